#include "ui/table_widget.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <utility>

#include "core/settings.h"
#include "core/places.h"
#include "ui/art/art.h"
#include "ui/scale_window.h"
#include "ui/table_accessibility.h"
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

// Marks of the person's choice and of the computer's last tile. They must read on the green table
// and against every tile style, and stay apart from the yellow totals and the hint markers.
const QColor kMarkedPlace{255, 255, 0, 110};
const QColor kChosenFrame{255, 255, 0};
const QColor kChosenPlaceFrame{255, 255, 255};
const QColor kFocusFrame{255, 255, 255};
const QColor kComputerTileFrame{255, 0, 255};
constexpr int kChosenWidth = 2;
constexpr int kFocusDistance = 4;  // outside the hint marker, which reaches 3 pixels round a tile

QRect SquareAt(Point p) { return {p.x, p.y, kCellSize, kCellSize}; }

bool Hides(const std::vector<MovingTile>& moving, Cell cell) {
    return std::any_of(moving.begin(), moving.end(), [cell](const MovingTile& m) {
        return m.movement.kind == MoveKind::Lay && (m.movement.cell == cell || m.movement.cell + 1 == cell);
    });
}

bool Hides(const std::vector<MovingTile>& moving, Seat seat, Slot slot) {
    return std::any_of(moving.begin(), moving.end(), [seat, slot](const MovingTile& m) {
        return m.movement.kind != MoveKind::Lay && m.movement.seat == seat && m.movement.slot == slot;
    });
}

}  // namespace

const QPixmap& TableWidget::CellPicture(const Game& game, CellFace face, qreal ratio) {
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

TableWidget::TableWidget(Game& game, WindowScale& windows, QWidget* parent)
    : QWidget(parent), game_(game), windows_(windows), sounds_(game.Store()) {
    setMinimumSize(kClientWidth, kClientHeight);
    resize(kClientWidth, kClientHeight);
    drawButton_ = MakeButton(this, {.name = "Command1", .place = kDrawButton}, &TableWidget::OnDrawButton);
    // A click on the button leaves the keyboard focus on the table, where the arrows and Space
    // play; the button is still reached with Tab.
    drawButton_->setFocusPolicy(Qt::TabFocus);
    setFocusPolicy(Qt::StrongFocus);
    // paintEvent covers every pixel with the green first, so the window's own background is not
    // filled beneath the table before each paint (a whole screen of pixels when maximised).
    setAttribute(Qt::WA_OpaquePaintEvent);
    InstallTableAccessibility();
    motion_ = new TableMotion(*this);
    connect(motion_, &TableMotion::Landed, this, [this] { sounds_.Play(Sound::Laid); });
}

void TableWidget::resizeEvent(QResizeEvent*) {
    scale_ = TableScale(size());
    drawButton_->setGeometry(Scaled(kDrawButton));
    drawButton_->setFont(ScaledFont(ArialBold(kPx825pt), scale_.Factor()));
    NotifyTableChanged(*this);  // every item's rectangle moved
    windows_.SetFactor(scale_.Factor());
}

void TableWidget::Refresh() {
    drawButton_->setText(ToQString(game_.DrawButtonCaption()));
    pick_.reset();
    // The keyboard's frame stays where it was, so that a person playing from the keyboard goes on
    // from there; slots close up, so it moves in when the hand has shrunk past it.
    const Slot last = game_.PlayerHand().LastSlot();
    if (focusSlot_ && last == kNoSlot) focusSlot_.reset();
    if (focusSlot_) focusSlot_ = std::min(*focusSlot_, last);
    NotifyTableChanged(*this);
    Follow();
    update();
}

QRect TableWidget::SlotRect(Slot slot) {
    const Point p = PlayerHalfPlace(LowPicture(slot));
    return {p.x, p.y, kTileWidth, kCellSize};
}

QRect TableWidget::CellRect(const BoardCell& cell) { return {cell.Left, cell.Top, kCellSize, kCellSize}; }

QRect TableWidget::ComputerSlotRect(Slot slot) {
    const Point p = ComputerTilePlace(slot);
    return {p.x, p.y, kTileWidth, kCellSize};
}

QRect TableWidget::BoneyardRect() { return kFrame1; }

QRect TableWidget::BoneyardTileRect(int k) {
    const Point inFrame = BoneyardPlace(k);
    return {kFrame1.x() + inFrame.x, kFrame1.y() + inFrame.y, kTileWidth, kCellSize};
}

QRect TableWidget::TotalRect(int which) {
    return which == 0 ? kPlayerLabel | kPlayerTotal : kComputerLabel | kComputerTotal;
}

Picture TableWidget::HalfPictureAt(QPoint p) const {
    const Picture last{2 * game_.PlayerHand().Count()};
    for (Picture i{1}; i <= last; ++i)
        if (Scaled(SquareAt(PlayerHalfPlace(i))).contains(p)) return i;
    return kNoPicture;
}

Cell TableWidget::CellAt(QPoint p) const {
    // Later cells are painted over earlier ones, so the topmost is found from the end.
    const auto& cells = game_.Cells();
    for (Cell c = game_.LastCell(); c >= Cell{0}; --c)
        if (Scaled(CellRect(Item(cells, c))).contains(p)) return c;
    return kNoCell;
}

void TableWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const qreal ratio = PictureRatio();
    Follow();
    const std::vector<MovingTile> moving = motion_->Now();
    painter.fillRect(rect(), kTableGreen);
    PaintHints(painter, ratio);
    PaintCells(painter, ratio, moving);
    PaintMarks(painter);
    PaintLastComputerTile(painter, moving);
    PaintHands(painter, ratio, moving);
    PaintHandFrames(painter);
    PaintSidePanel(painter, ratio);
    PaintTotals(painter);
    PaintMoving(painter, moving, ratio);
}

void TableWidget::PaintHints(QPainter& painter, qreal ratio) const {
    for (const Slot slot : game_.HintSlots())
        Blit(painter, HintMarkerPlace(slot), kMarkerWidth, kMarkerHeight, art::HintMarker(ratio));
}

void TableWidget::PaintCells(QPainter& painter, qreal ratio, const std::vector<MovingTile>& moving) const {
    const auto& cells = game_.Cells();
    for (Cell c{0}; c <= game_.LastCell(); ++c) {
        if (Hides(moving, c)) continue;
        const BoardCell& cell = Item(cells, c);
        Blit(painter, {cell.Left, cell.Top}, kCellSize, kCellSize, CellPicture(game_, cell.Face, ratio));
    }
}

void TableWidget::PaintMarks(QPainter& painter) const {
    const auto& cells = game_.Cells();
    const std::optional<int> side = ChosenSide();
    QRect chosen;
    for (Cell c{0}; c <= game_.LastCell(); ++c) {
        if (!IsMarked(c)) continue;
        painter.fillRect(Scaled(CellRect(Item(cells, c))), kMarkedPlace);
        if (side && (game_.IsOnLeftArm(c) ? 0 : 1) == *side) chosen |= CellRect(Item(cells, c));
    }
    if (!chosen.isNull()) FrameOutside(painter, chosen, kChosenPlaceFrame);
}

// The frame shows once the tile has landed.
void TableWidget::PaintLastComputerTile(QPainter& painter, const std::vector<MovingTile>& moving) const {
    const auto [first, second] = game_.LastComputerCells();
    const Cell last = game_.LastCell();
    if (first == kNoCell || second == kNoCell || first > last || second > last || Hides(moving, first)) return;
    const auto& cells = game_.Cells();
    FrameOutside(painter, CellRect(Item(cells, first)) | CellRect(Item(cells, second)), kComputerTileFrame);
}

void TableWidget::PaintHandFrames(QPainter& painter) const {
    if (const std::optional<Slot> slot = ChosenSlot())
        FrameOutside(painter, SlotRect(*slot), kChosenFrame, kChosenWidth, kChosenWidth);
    if (focusSlot_) FrameOutside(painter, SlotRect(*focusSlot_), kFocusFrame, 1, kFocusDistance);
}

void TableWidget::PaintHands(QPainter& painter, qreal ratio, const std::vector<MovingTile>& moving) const {
    const TileStyle style = game_.FaceStyle();
    const Hand& player = game_.PlayerHand();
    for (Slot s{1}; s <= player.LastSlot(); ++s) {
        if (Hides(moving, Seat::Person, s)) continue;
        Blit(painter, PlayerHalfPlace(LowPicture(s)), kCellSize, kCellSize, art::Face(style, player[s].Low, false, ratio));
        Blit(painter, PlayerHalfPlace(HighPicture(s)), kCellSize, kCellSize, art::Face(style, player[s].High, false, ratio));
    }
    const Hand& computer = game_.ComputerHand();
    for (Slot s{1}; s <= computer.LastSlot(); ++s) {
        if (Hides(moving, Seat::Computer, s)) continue;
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
    painter.save();
    painter.setTransform(scale_.Transform());
    DrawEtchedFrame(painter, kFrame1);
    DrawEtchedFrame(painter, kFrame2);
    painter.restore();
    for (int k = game_.GetPosition().Bones().Drawn(); k <= 13; ++k)
        painter.drawPixmap(Scaled(BoneyardTileRect(k)), art::FaceDown(ratio));
}

void TableWidget::PaintTotals(QPainter& painter) const {
    const Language lang = game_.Lang();
    painter.save();
    painter.setTransform(scale_.Transform());
    painter.setFont(ArialBold(kPx9pt));
    painter.setPen(kLabelBlue);
    painter.drawText(kPlayerLabel, Qt::AlignLeft | Qt::AlignTop, TrQ(Text::TotalsPlayer, lang));
    painter.drawText(kComputerLabel, Qt::AlignLeft | Qt::AlignTop, TrQ(Text::TotalsComputer, lang));
    painter.setPen(kTotalYellow);
    painter.drawText(kPlayerTotal, Qt::AlignRight | Qt::AlignTop, ToQString(game_.TotalText(Seat::Person)));
    painter.drawText(kComputerTotal, Qt::AlignRight | Qt::AlignTop, ToQString(game_.TotalText(Seat::Computer)));
    painter.restore();
}

// Pictures are drawn for the pixels they cover: the screen's pixel ratio times the table's scale.
qreal TableWidget::PictureRatio() const { return devicePixelRatioF() * scale_.Factor(); }

// Pictures come at the ratio of the pixels they cover; drawn into their placed rectangle they keep
// every pixel of the artwork.
void TableWidget::Blit(QPainter& painter, Point p, int width, int height, const QPixmap& pixmap) const {
    painter.drawPixmap(Scaled(QRect(p.x, p.y, width, height)), pixmap);
}

// A frame of the given width just outside r, `distance` pixels out, painted as four strips so that
// it covers whole pixels at any scale. Around board cells a 1-pixel frame lies in the gaps between
// tiles and never covers a face.
void TableWidget::FrameOutside(QPainter& painter, const QRect& r, const QColor& colour, int width, int distance) const {
    const QRect outer = r.adjusted(-distance, -distance, distance, distance);
    const int side = outer.height() - 2 * width;
    for (const QRect strip : {QRect(outer.left(), outer.top(), outer.width(), width),
                              QRect(outer.left(), outer.bottom() - width + 1, outer.width(), width),
                              QRect(outer.left(), outer.top() + width, width, side),
                              QRect(outer.right() - width + 1, outer.top() + width, width, side)})
        painter.fillRect(Scaled(strip), colour);
}

// The drag's cursors are drawn for the table's scale and shown at the size they cover on it.
void TableWidget::SetPictureCursor(const QPixmap& picture) {
    QPixmap shown = picture;
    shown.setDevicePixelRatio(devicePixelRatioF());
    setCursor(QCursor(shown));
}

void TableWidget::mousePressEvent(QMouseEvent* event) {
    if (dragPicture_ || !game_.AcceptsInput()) return;
    pressPoint_ = event->position().toPoint();
    dragMoved_ = false;
    const Picture picture = HalfPictureAt(pressPoint_);
    pressedAway_ = picture == kNoPicture;
    if (pressedAway_) return;
    const Tile tile = game_.PlayerHand()[SlotOfPicture(picture)];
    dragPicture_ = picture;
    dragCell_ = kNoCell;
    SetPictureCursor(art::DragIcon(TileNumber(tile) - 1, PictureRatio()));
}

void TableWidget::mouseMoveEvent(QMouseEvent* event) {
    if (!dragPicture_) return;
    if (!dragMoved_ && (event->position().toPoint() - pressPoint_).manhattanLength() >= QApplication::startDragDistance()) {
        dragMoved_ = true;
        LetGo();  // a tile dragged away replaces one chosen by a click
    }
    const Cell cell = CellAt(event->position().toPoint());
    if (cell == dragCell_) return;  // moving within the cell changes nothing
    if (dragCell_ != kNoCell) LeaveCell();
    if (cell != kNoCell) EnterCell(cell);
}

void TableWidget::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    const bool click = !dragMoved_ && (p - pressPoint_).manhattanLength() < QApplication::startDragDistance();
    if (std::exchange(pressedAway_, false)) {
        if (click) ClickAway(p);
        return;
    }
    if (!dragPicture_) return;
    const Picture picture = *dragPicture_;
    const Cell cell = CellAt(p);
    // The drag ends before the drop is played: the drop may open modal windows, and the game may
    // set the hourglass on the main window, which shows once this widget's own cursor is gone.
    EndDrag();
    if (click) {
        Choose(SlotOfPicture(picture));
        return;
    }
    update();  // the tile goes back to the hand if the drop is refused
    if (cell == kNoCell) return;
    // A tile laid by the drag settles from where it was let go.
    const QPointF at = scale_.Transform().inverted().map(QPointF(p));
    dropped_ = QRect(static_cast<int>(at.x()) - kTileWidth / 2, static_cast<int>(at.y()) - kCellSize / 2, kTileWidth, kCellSize);
    game_.DragDrop(picture, cell);
    dropped_.reset();
}

void TableWidget::EnterCell(Cell cell) {
    buff_ = cursor();
    const DragSign sign = game_.DragEnter(*dragPicture_, cell);
    const qreal ratio = PictureRatio();
    SetPictureCursor(sign == DragSign::Drop ? art::DropSign(ratio) : art::NoDropSign(ratio));
    dragCell_ = cell;
}

void TableWidget::LeaveCell() {
    setCursor(buff_);
    dragCell_ = kNoCell;
}

void TableWidget::EndDrag() {
    dragPicture_.reset();
    dragCell_ = kNoCell;
    unsetCursor();
}

void TableWidget::OnDrawButton() {
    if (!game_.AcceptsInput()) return;
    game_.DrawButtonClick();
}

}  // namespace corvanda::ui
