// Playing without the drag: a click on a hand tile chooses it and marks the free places where it
// fits, a click on a marked place lays it there; the keyboard moves a focus frame along the hand
// and lays the focused tile. Every move goes through the game's drop, so its checks, hints and
// Timer1 run exactly as for a drag. The choice is the widget's own passing state, let go whenever
// the game has been called.

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>

#include "core/places.h"
#include "ui/table_accessibility.h"
#include "ui/table_widget.h"

namespace corvanda::ui {
namespace {

int SideOf(const Game& game, Cell cell) { return game.IsOnLeftArm(cell) ? 0 : 1; }

int PlaceCount(const std::array<Cell, 2>& places) {
    return (places[0] != kNoCell ? 1 : 0) + (places[1] != kNoCell ? 1 : 0);
}

// The one place of a tile that fits one arm only, or kNoCell.
Cell OnlyPlace(const std::array<Cell, 2>& places) {
    if (PlaceCount(places) != 1) return kNoCell;
    return places[0] != kNoCell ? places[0] : places[1];
}

}  // namespace

std::optional<Slot> TableWidget::ChosenSlot() const { return pick_ ? std::optional(pick_->slot) : std::nullopt; }

std::optional<int> TableWidget::ChosenSide() const { return pick_ ? pick_->side : std::nullopt; }

bool TableWidget::IsMarked(Cell cell) const {
    if (!pick_ || cell < Cell{0} || cell > game_.LastCell() || !game_.GetBoard().IsFree(cell)) return false;
    return Item(pick_->places, SideOf(game_, cell)) != kNoCell;
}

// Modal windows already keep events away from the table; a key sent straight to it (a test, an
// accessibility action) must be stopped all the same.
bool TableWidget::AcceptsPlay() const {
    return game_.AcceptsInput() && !dragPicture_ && QApplication::activeModalWidget() == nullptr;
}

void TableWidget::Choose(Slot slot) {
    if (!AcceptsPlay() || slot < Slot{1} || slot > game_.PlayerHand().LastSlot()) return;
    pick_ = Pick{slot, game_.PlacesFor(slot), std::nullopt};
    // The keyboard goes on from the tile chosen, so that its frame and the choice never disagree.
    focusSlot_ = slot;
    NotifyFocus(*this);
    update();
}

void TableWidget::ShowSuggestion(const std::optional<Action>& action) {
    pick_.reset();
    const Slot slot = action && action->kind == ActionKind::Lay ? game_.PlayerHand().Find(action->tile.Low, action->tile.High)
                                                                : kNoSlot;
    if (slot != kNoSlot) {
        std::array<Cell, 2> places = game_.PlacesFor(slot);
        places[Index(Other(action->side))] = kNoCell;
        pick_ = Pick{slot, places, static_cast<int>(Index(action->side))};
    }
    update();
}

void TableWidget::LetGo() {
    if (!pick_) return;
    pick_.reset();
    update();
}

void TableWidget::Lay(Slot slot, Cell cell) {
    pick_.reset();
    update();
    game_.DragDrop(LowPicture(slot), cell);
}

void TableWidget::ClickAway(QPoint p) {
    const Cell cell = CellAt(p);
    if (pick_ && IsMarked(cell) && AcceptsPlay()) {
        Lay(pick_->slot, cell);
        return;
    }
    LetGo();
}

void TableWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    const Picture picture = AcceptsPlay() ? HalfPictureAt(p) : kNoPicture;
    const Cell place = picture == kNoPicture ? kNoCell : OnlyPlace(game_.PlacesFor(SlotOfPicture(picture)));
    if (place != kNoCell) {
        Lay(SlotOfPicture(picture), place);
        return;
    }
    mousePressEvent(event);  // anything else is taken as a second press
}

void TableWidget::keyPressEvent(QKeyEvent* event) {
    if (!AcceptsPlay() || event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
        case Qt::Key_Left:
        case Qt::Key_Right:
            if (ChosenSide()) {
                ChooseSide(event->key() == Qt::Key_Left ? 0 : 1);
                return;
            }
            [[fallthrough]];
        case Qt::Key_Home:
        case Qt::Key_End: MoveFocus(event->key()); return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space: Confirm(); return;
        case Qt::Key_D: drawButton_->click(); return;
        case Qt::Key_Escape:
            if (pick_) {
                LetGo();
                NotifyFocus(*this);
                return;
            }
            break;
        default: break;
    }
    QWidget::keyPressEvent(event);
}

void TableWidget::MoveFocus(int key) {
    const Slot last = game_.PlayerHand().LastSlot();
    if (last == kNoSlot) return;
    Slot slot = focusSlot_.value_or(kNoSlot);
    if (key == Qt::Key_Home || (key == Qt::Key_Right && !focusSlot_)) slot = Slot{1};
    else if (key == Qt::Key_End || (key == Qt::Key_Left && !focusSlot_)) slot = last;
    else slot = Slot{std::clamp(slot.Number() + (key == Qt::Key_Right ? 1 : -1), 1, last.Number())};
    pick_.reset();
    focusSlot_ = slot;
    NotifyFocus(*this);
    update();
}

// Enter on a tile that fits one arm lays it; on one that fits both it marks the two places and
// waits for the arm; a second Enter lays it on the arm chosen.
void TableWidget::Confirm() {
    if (pick_ && pick_->side) {
        Lay(pick_->slot, Item(pick_->places, *pick_->side));
        return;
    }
    // A tile chosen by a click is the one meant; the keyboard's frame stands on it too.
    const std::optional<Slot> slot = pick_ ? ChosenSlot() : focusSlot_;
    if (!slot) return;
    const std::array<Cell, 2> places = game_.PlacesFor(*slot);
    if (const Cell place = OnlyPlace(places); place != kNoCell) {
        Lay(*slot, place);
    } else if (PlaceCount(places) == 2) {
        pick_ = Pick{*slot, places, 0};
        NotifyFocus(*this);
        update();
    } else {
        QApplication::beep();
    }
}

void TableWidget::ChooseSide(int side) {
    pick_->side = side;
    NotifyFocus(*this);
    update();
}

}  // namespace corvanda::ui
