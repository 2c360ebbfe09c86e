#include "ui/result_dialog.h"

#include <QPainter>

#include "core/settings.h"
#include "ui/art/art.h"
#include "ui/ui_style.h"
#include "ui/window_place.h"

namespace corvanda::ui {
namespace {

QLabel* MakeLabel(QWidget* parent, const char* name, QRect place, const QFont& font, const QColor& colour) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(place);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setFont(font);
    label->setStyleSheet(QString("color: %1; background: transparent;").arg(colour.name()));
    return label;
}

}  // namespace

ResultDialog::ResultDialog(const SettingsStore& store, const WindowScale& scale, QWidget* parent)
    : QDialog(parent), store_(store), scale_(scale) {
    MakeToolWindow(*this, {272, 122});
    outcome_ = MakeLabel(this, "Label1", {48, 29, 169, 25}, ArialBold(kPx1575pt), kResultGreen);
    score_ = MakeLabel(this, "Label2", {8, 56, 249, 17}, SansSerifBold(kPx825pt), Qt::black);

    ok_ = MakeButton(this, {.name = "Command1", .place = {184, 88, 73, 25}, .isDefault = true}, &QDialog::accept);
}

void ResultDialog::Prepare(const MatchResult& result, const QString& caption) {
    setWindowTitle(caption);
    const Language lang = StoredLanguage(store_);
    playerWon_ = result.playerWon;
    outcome_->setText(TrQ(result.playerWon ? Text::ResultWin : Text::ResultLose, lang));
    score_->setText(QString::number(result.playerTotal) + TrQ(Text::ScoreSeparator, lang) +
                    QString::number(result.computerTotal));
    ok_->setText(TrQ(Text::OkButton, lang));
    update();
    scale_.LayOut(*this);  // the table's scale may have changed since the last match
    CentreOnScreen(*this);  // before it shows: the window manager then puts the frame just there
}

void ResultDialog::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const qreal ratio = PaintAtScale(painter, *this, scale_.Factor());
    // Both faces tell the same: two smiles for a win, two sad faces for a loss.
    const QPixmap& face = playerWon_ ? art::SmilingFace(ratio) : art::SadFace(ratio);
    painter.drawPixmap(QRect(8, 24, 32, 32), face);
    painter.drawPixmap(QRect(224, 24, 32, 32), face);
}

}  // namespace corvanda::ui
