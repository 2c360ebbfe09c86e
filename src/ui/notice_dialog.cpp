#include "ui/notice_dialog.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>

#include "core/settings.h"
#include "ui/art/art.h"
#include "ui/ui_style.h"
#include "ui/window_place.h"

namespace corvanda::ui {
namespace {

// The notice comes of the game's own accord, as a message box's warning does: a screen reader
// hears it as an alert, spoken as it shows, without the person moving the focus to it.
QAccessibleInterface* AlertFactory(const QString& key, QObject* object) {
    if (key != QLatin1String(NoticeDialog::staticMetaObject.className())) return nullptr;
    auto* notice = qobject_cast<QWidget*>(object);
    return notice ? new QAccessibleWidget(notice, QAccessible::AlertMessage) : nullptr;
}

}  // namespace

NoticeDialog::NoticeDialog(const SettingsStore& store, const WindowScale& scale, QWidget* parent)
    : QDialog(parent), store_(store), scale_(scale) {
    static const bool installed = [] {
        QAccessible::installFactory(&AlertFactory);
        return true;
    }();
    (void)installed;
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

void NoticeDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

void NoticeDialog::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const qreal ratio = PaintAtScale(painter, *this, scale_.Factor());
    painter.drawPixmap(QRect(32, 8, 145, 51), art::SpeechBalloon(ratio));
    painter.drawPixmap(QRect(8, 56, 32, 32), art::ComputerPicture(ratio));
}

}  // namespace corvanda::ui
