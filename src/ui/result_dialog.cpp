#include "ui/result_dialog.h"

#include <QPainter>

#include "core/settings.h"
#include "ui/art/art.h"
#include "ui/ui_style.h"

namespace corvanda::ui {
namespace {

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, QRect place, const QFont& font,
                  const QColor& colour) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(place);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setFont(font);
    label->setStyleSheet(QString("color: %1; background: transparent;").arg(colour.name()));
    return label;
}

}  // namespace

ResultDialog::ResultDialog(const SettingsStore& store, const MatchResult& result, const QString& caption,
                           QWidget* parent)
    : QDialog(parent), playerWon_(result.playerWon) {
    MakeToolWindow(*this, {272, 122});
    setWindowTitle(caption);
    const Language lang = StoredLanguage(store);

    MakeLabel(this, "Label1", TrQ(result.playerWon ? Text::ResultWin : Text::ResultLose, lang), {48, 29, 169, 25},
              ArialBold(kPx1575pt), kResultGreen);
    const QString score =
        QString::number(result.playerTotal) + TrQ(Text::ScoreSeparator, lang) + QString::number(result.computerTotal);
    MakeLabel(this, "Label2", score, {8, 56, 249, 17}, SansSerifBold(kPx825pt), Qt::black);

    auto* ok = new QPushButton(TrQ(Text::OkButton, lang), this);
    ok->setObjectName("Command1");
    ok->setGeometry(184, 88, 73, 25);
    ok->setFont(ArialBold(kPx825pt));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    CentreOnScreen(*this);  // before it shows: the window manager then puts the frame just there
}

void ResultDialog::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const qreal ratio = devicePixelRatioF();
    // Both faces tell the same: two smiles for a win, two sad faces for a loss.
    const QPixmap& face = playerWon_ ? art::SmilingFace(ratio) : art::SadFace(ratio);
    painter.drawPixmap(QRect(8, 24, 32, 32), face);
    painter.drawPixmap(QRect(224, 24, 32, 32), face);
}

}  // namespace corvanda::ui
