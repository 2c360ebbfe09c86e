/*
 * Shows the match totals as two painted columns in a dialog whose headings and buttons are real
 * child widgets. Construction builds the widgets once; from then on each showing or activation
 * runs the same refresh of captions, scale, position and accessibility. Painting reads the rows
 * straight from the game, so no copy of them is held here. The cell geometry is shared with the
 * accessibility code, which keeps reported places equal to painted ones.
 */
#include "ui/score_sheet_dialog.h"

#include <QEvent>
#include <QPainter>

#include "ui/review_dialog.h"
#include "ui/score_sheet_accessibility.h"
#include "ui/ui_style.h"
#include "ui/window_place.h"

namespace corvanda::ui {
namespace {

// Everything below is placed relative to the frame.
const QRect kFrame{8, 8, 129, 225};
constexpr int kRowTop = 48;
constexpr int kRowStep = 16;

// The headings at x 8 and 64 are 57 wide, so they share the pixel column of the divider at 64. The
// transparent background lets the painted rules show through.
QLabel* MakeHeading(QWidget* parent, const char* name, int x) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(kFrame.x() + x, kFrame.y() + 24, 57, 17);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setFont(ArialBold(kPx9pt));
    label->setStyleSheet(QString("color: %1; background: transparent;").arg(kLabelBlue.name()));
    return label;
}

}  // namespace

// Row 2, column 1 gives x 8+16+56 = 80 and y 8+48+32 = 88.
QRect ScoreSheetDialog::CellRect(int row, int column) {
    return {kFrame.x() + 16 + 56 * column, kFrame.y() + kRowTop + kRowStep * row, 41, 17};
}

ScoreSheetDialog::ScoreSheetDialog(Game& game, const WindowScale& scale, QWidget* parent)
    : QDialog(parent), game_(game), table_(scale), scale_(scale) {
    InstallScoreSheetAccessibility();
    MakeToolWindow(*this, {145, 313});
    headPlayer_ = MakeHeading(this, "Label3_0", 8);
    headComputer_ = MakeHeading(this, "Label3_1", 64);
    ok_ = MakeButton(this, {.name = "Command1", .place = {8, 248, 129, 25}, .isDefault = true}, &QDialog::hide);
    review_ = MakeButton(this, {.name = "Command2", .place = {8, 280, 129, 25}}, &ScoreSheetDialog::Review);
    Prepare();
}

// The order matters: centring needs the size that the layout sets, and assistive tools are told
// last, once words and places are current.
void ScoreSheetDialog::Prepare() {
    const Language lang = game_.Lang();
    setWindowTitle(TrQ(Text::ScoreCaption, lang));
    ok_->setText(TrQ(Text::OkButton, lang));
    review_->setText(TrQ(Text::ReviewButton, lang));
    headPlayer_->setText(TrQ(Text::ScoreHeadPlayer, lang));
    headComputer_->setText(TrQ(Text::ScoreHeadComputer, lang));
    scale_.LayOut(*this);  // the table's scale at this showing
    CentreOnScreen(*this);
    NotifyScoreSheetChanged(*this);
}

// Over the sheet, which stays open beneath it; Enter there still presses OK.
void ScoreSheetDialog::Review() {
    RunReview(game_, table_, this);
    // Focus left on the review button would make Space open the review again.
    ok_->setFocus();
}

void ScoreSheetDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    Prepare();
}

void ScoreSheetDialog::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    // Losing activation raises this event too, and needs no refresh.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) Prepare();
}

void ScoreSheetDialog::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintAtScale(painter, *this, scale_.Factor());
    DrawEtchedFrame(painter, kFrame);
    // PaintRows relies on this shift, and subtracts the frame's corner from each cell to match.
    painter.translate(kFrame.topLeft());
    painter.fillRect(QRect(QPoint(8, 40), QPoint(120, 40)), Qt::black);
    painter.fillRect(QRect(QPoint(64, 16), QPoint(64, 216)), Qt::black);
    PaintRows(painter);
}

void ScoreSheetDialog::PaintRows(QPainter& painter) const {
    const ScoreSheet& sheet = game_.GetMatch().Sheet();
    painter.setFont(ArialBold(kPx9pt));
    for (int k = 0; k < static_cast<int>(sheet.rows.size()); ++k) {
        const ScoreSheet::Row& row = Item(sheet.rows, k);
        if (!row.shown) continue;
        painter.setPen(kSheetRed);
        const QPoint frame = kFrame.topLeft();  // the painter stands at the frame
        const Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignTop;
        painter.drawText(CellRect(k, 0).translated(-frame), centred, QString::number(row.player));
        painter.drawText(CellRect(k, 1).translated(-frame), centred, QString::number(row.computer));
    }
    // Drawn after the numbers so the strokes lie over them; flat caps keep the ends at the given
    // x.
    painter.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::FlatCap));
    for (int k = 0; k < static_cast<int>(sheet.struck.size()); ++k) {
        if (!Item(sheet.struck, k)) continue;
        // Eight pixels below the cell's top is its middle: row 0 is struck at 56.
        const int y = kRowTop + 8 + kRowStep * k;
        painter.drawLine(24, y, 48, y);
        painter.drawLine(80, y, 104, y);
    }
}

}  // namespace corvanda::ui
