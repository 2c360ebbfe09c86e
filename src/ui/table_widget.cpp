#include "ui/table_widget.h"

#include <QMouseEvent>
#include <QPainter>

#include "core/places.h"
#include "ui/art/art.h"
#include "ui/ui_style.h"

namespace corvanda::ui {
namespace {

const QRect kFrame1{520, 8, 105, 225};
const QRect kFrame2{520, 232, 105, 65};
const QRect kDrawButton{528, 200, 89, 25};
const QRect kPlayerLabel{536, 248, 33, 17};
const QRect kComputerLabel{536, 272, 33, 17};
const QRect kPlayerTotal{568, 248, 49, 17};
const QRect kComputerTotal{568, 272, 49, 17};
constexpr int kTileWidth = 40;
constexpr int kMarkerWidth = 46;
constexpr int kMarkerHeight = 26;

QRect CellRect(Point p) { return {p.x, p.y, kCellSize, kCellSize}; }

// Pixmaps come at the widget's pixel ratio; drawing them into their logical rectangle keeps every
// device pixel of the artwork.
void Blit(QPainter& painter, Point p, int width, int height, const QPixmap& pixmap) {
    painter.drawPixmap(QRect(p.x, p.y, width, height), pixmap);
}

const QPixmap& CellPicture(const Game& game, CellFace face, qreal ratio) {
    switch (face.kind) {
        case FaceKind::Level: return art::Face(game.FaceStyle(), face.value, false, ratio);
        case FaceKind::Turned: return art::Face(game.FaceStyle(), face.value, true, ratio);
        case FaceKind::OutlineLeft: return art::Outline(art::OutlineHalf::Left, ratio);
        case FaceKind::OutlineRight: return art::Outline(art::OutlineHalf::Right, ratio);
        case FaceKind::OutlineTop: return art::Outline(art::OutlineHalf::Top, ratio);
        case FaceKind::OutlineBottom: break;
    }
    return art::Outline(art::OutlineHalf::Bottom, ratio);
}

}  // namespace

TableWidget::TableWidget(Game& game, std::function<void()> afterCall, QWidget* parent)
    : QWidget(parent), game_(game), afterCall_(std::move(afterCall)) {
    setFixedSize(kClientWidth, kClientHeight);
    drawButton_ = new QPushButton(this);
    drawButton_->setObjectName("Command1");
    drawButton_->setGeometry(kDrawButton);
    drawButton_->setFont(ArialBold(kPx825pt));
    connect(drawButton_, &QPushButton::clicked, this, &TableWidget::OnDrawButton);
}

void TableWidget::Refresh() {
    drawButton_->setText(ToQString(game_.DrawButtonCaption()));
    update();
}

int TableWidget::HalfPictureAt(QPoint p) const {
    const int pictures = 2 * HandCount(game_.PlayerHand());
    for (int i = 1; i <= pictures; ++i)
        if (CellRect(PlayerHalfPlace(i)).contains(p)) return i;
    return -1;
}

int TableWidget::CellAt(QPoint p) const {
    // Later cells are painted over earlier ones, so the topmost is found from the end.
    const auto& cells = game_.Cells();
    for (int c = static_cast<int>(cells.size()) - 1; c >= 0; --c)
        if (CellRect({cells[c].Left, cells[c].Top}).contains(p)) return c;
    return -1;
}

void TableWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const qreal ratio = devicePixelRatioF();
    painter.fillRect(rect(), kTableGreen);
    PaintHints(painter, ratio);
    PaintCells(painter, ratio);
    PaintHands(painter, ratio);
    PaintSidePanel(painter, ratio);
    PaintTotals(painter);
}

void TableWidget::PaintHints(QPainter& painter, qreal ratio) const {
    for (const int slot : game_.HintSlots())
        Blit(painter, HintMarkerPlace(slot), kMarkerWidth, kMarkerHeight, art::HintMarker(ratio));
}

void TableWidget::PaintCells(QPainter& painter, qreal ratio) const {
    for (const BoardCell& cell : game_.Cells())
        Blit(painter, {cell.Left, cell.Top}, kCellSize, kCellSize, CellPicture(game_, cell.Face, ratio));
}

void TableWidget::PaintHands(QPainter& painter, qreal ratio) const {
    const int style = game_.FaceStyle();
    const Hand& player = game_.PlayerHand();
    for (int s = 1; s <= HandCount(player); ++s) {
        Blit(painter, PlayerHalfPlace(2 * s - 1), kCellSize, kCellSize, art::Face(style, player[s].Low, false, ratio));
        Blit(painter, PlayerHalfPlace(2 * s), kCellSize, kCellSize, art::Face(style, player[s].High, false, ratio));
    }
    const Hand& computer = game_.ComputerHand();
    for (int s = 1; s <= HandCount(computer); ++s) {
        const Point p = ComputerTilePlace(s);
        if (!game_.ComputerRevealed()) {
            Blit(painter, p, kTileWidth, kCellSize, art::FaceDown(ratio));
            continue;
        }
        Blit(painter, p, kCellSize, kCellSize, art::Face(style, computer[s].Low, false, ratio));
        Blit(painter, {p.x + kCellSize, p.y}, kCellSize, kCellSize, art::Face(style, computer[s].High, false, ratio));
    }
}

void TableWidget::PaintSidePanel(QPainter& painter, qreal ratio) const {
    DrawEtchedFrame(painter, kFrame1);
    DrawEtchedFrame(painter, kFrame2);
    for (int k = game_.DrawnCount(); k <= 13; ++k) {
        const Point inFrame = BoneyardPlace(k);
        Blit(painter, {kFrame1.x() + inFrame.x, kFrame1.y() + inFrame.y}, kTileWidth, kCellSize, art::FaceDown(ratio));
    }
}

void TableWidget::PaintTotals(QPainter& painter) const {
    const int lang = game_.Lang();
    painter.setFont(ArialBold(kPx9pt));
    painter.setPen(kLabelBlue);
    painter.drawText(kPlayerLabel, Qt::AlignLeft | Qt::AlignTop, TrQ(Text::TotalsPlayer, lang));
    painter.drawText(kComputerLabel, Qt::AlignLeft | Qt::AlignTop, TrQ(Text::TotalsComputer, lang));
    painter.setPen(kTotalYellow);
    painter.drawText(kPlayerTotal, Qt::AlignRight | Qt::AlignTop, ToQString(game_.TotalText(0)));
    painter.drawText(kComputerTotal, Qt::AlignRight | Qt::AlignTop, ToQString(game_.TotalText(1)));
}

void TableWidget::mousePressEvent(QMouseEvent* event) {
    if (dragPicture_ || !game_.AcceptsInput()) return;
    const int picture = HalfPictureAt(event->position().toPoint());
    if (picture < 0) return;
    const Tile tile = game_.PlayerHand()[SlotOfPicture(picture)];
    dragPicture_ = picture;
    dragCell_ = -1;
    setCursor(QCursor(art::DragIcon(TileNumber(tile) - 1, devicePixelRatioF())));
}

void TableWidget::mouseMoveEvent(QMouseEvent* event) {
    if (!dragPicture_) return;
    const int cell = CellAt(event->position().toPoint());
    if (cell == dragCell_) return;  // moving within the cell changes nothing
    if (dragCell_ >= 0) LeaveCell();
    if (cell >= 0) EnterCell(cell);
}

void TableWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (!dragPicture_) return;
    const int picture = *dragPicture_;
    const int cell = CellAt(event->position().toPoint());
    // The drag ends before the drop is played: the drop may open modal windows, and the game may
    // set the hourglass on the main window, which shows once this widget's own cursor is gone.
    EndDrag();
    if (cell < 0) return;
    game_.DragDrop(picture, cell);
    afterCall_();
}

void TableWidget::EnterCell(int cell) {
    buff_ = cursor();
    const DragSign sign = game_.DragEnter(*dragPicture_, cell);
    const qreal ratio = devicePixelRatioF();
    setCursor(QCursor(sign == DragSign::Drop ? art::DropSign(ratio) : art::NoDropSign(ratio)));
    dragCell_ = cell;
}

void TableWidget::LeaveCell() {
    setCursor(buff_);
    dragCell_ = -1;
}

void TableWidget::EndDrag() {
    dragPicture_.reset();
    dragCell_ = -1;
    unsetCursor();
}

void TableWidget::OnDrawButton() {
    if (!game_.AcceptsInput()) return;
    game_.DrawButtonClick();
    afterCall_();
}

}  // namespace corvanda::ui
