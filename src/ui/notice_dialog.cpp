#include "ui/notice_dialog.h"

#include <QPainter>

#include "core/settings.h"
#include "ui/art/art.h"
#include "ui/ui_style.h"
#include "ui/window_place.h"

namespace corvanda::ui {

NoticeDialog::NoticeDialog(const SettingsStore& store, const WindowScale& scale, QWidget* parent)
    : QDialog(parent), store_(store), scale_(scale) {
    MakeToolWindow(*this, {181, 99});

    text_ = new QLabel(this);
    text_->setObjectName("Label1");
    text_->setGeometry(40, 24, 129, 25);
    text_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    text_->setFont(ArialBold(kPx9pt));
    text_->setStyleSheet("color: black; background: transparent;");

    ok_ = MakeButton(this, {.name = "Command1", .place = {96, 64, 73, 25}, .isDefault = true}, &QDialog::accept);
}

void NoticeDialog::Prepare(const QString& text, const QString& caption) {
    setWindowTitle(caption);
    text_->setText(text);
    ok_->setText(TrQ(Text::OkButton, StoredLanguage(store_)));
    scale_.LayOut(*this);  // the table's scale may have changed since the last notice
    CentreOnScreen(*this);  // before it shows: the window manager then puts the frame just there
}

void NoticeDialog::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const qreal ratio = PaintAtScale(painter, *this, scale_.Factor());
    painter.drawPixmap(QRect(32, 8, 145, 51), art::SpeechBalloon(ratio));
    painter.drawPixmap(QRect(8, 56, 32, 32), art::ComputerPicture(ratio));
}

}  // namespace corvanda::ui
