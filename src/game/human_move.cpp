/*
 * Turns a tile dragged by the person into a lay. DragDrop repeats the test of DragEnter, lays the
 * tile on the board, then takes it from the hand, and unless the hand is over passes the turn to
 * the computer, whose move waits for a timer.
 */
#include "core/places.h"
#include "game/game.h"

namespace corvanda {
namespace {

bool IsHandPicture(Picture picture) { return picture >= Picture{1} && picture <= Picture{2 * Hand::kMaxTiles}; }

}  // namespace

DragSign Game::DragEnter(Picture picture, Cell cell) const {
    if (cell < Cell{0} || cell > LastCell() || !board_.IsFree(cell) || !IsHandPicture(picture)) return DragSign::NoDrop;
    const Tile tile = PlayerHand()[SlotOfPicture(picture)];
    if (tile.IsEmpty()) return DragSign::NoDrop;
    return position_.Fits(tile, board_.FreeSide(cell)) ? DragSign::Drop : DragSign::NoDrop;
}

void Game::DragDrop(Picture picture, Cell cell) {
    if (!AcceptsInput() || DragEnter(picture, cell) != DragSign::Drop) return;
    Command command(*this);
    const Slot slot = SlotOfPicture(picture);
    const Action lay{ActionKind::Lay, PlayerHand()[slot], board_.FreeSide(cell)};
    if (!TutorAllows(lay)) return;
    // The snapshot comes before the changes below, since TakeBack restores board, position and
    // markers from it; a lay the tutor refuses leaves none.
    KeepForTakeBack();
    Record(Seat::Person, lay);
    ForgetComputerTurn();
    LayTile(lay.side, lay.tile);
    UpdateHints(HintMode::Remove);
    // True means the person is out and EndHand has run, so the turn must not pass to the computer
    // here.
    if (PlayerPlaysTile(slot)) return;
    if (CheckBlocked()) return;
    position_.SetToMove(Seat::Computer);
    shell_.SetBusyPointer(true);
    timerPending_ = true;
    shell_.StartTimer1();
}

// An end the tile does not fit keeps kNoCell; the entries are placed by Index(side).
std::array<Cell, 2> Game::PlacesFor(Slot slot) const {
    std::array<Cell, 2> places{kNoCell, kNoCell};
    const Tile tile = PlayerHand()[slot];
    if (tile.IsEmpty()) return places;
    for (const Side side : {Side::Left, Side::Right})
        if (position_.Fits(tile, side)) places[Index(side)] = board_.FreeCell(side);
    return places;
}

// The tile leaves the hand; the last one ends the hand. The blocked test follows (CheckBlocked),
// as the lay's rule has it: being out comes first.
bool Game::PlaysTile(Seat seat, Slot slot) {
    position_.TakeFromHand(seat, slot);
    if (!position_.HandOf(seat).Empty()) return false;
    EndHand(seat == Seat::Person ? EndMode::Scored : EndMode::ComputerOut);
    return true;
}

}  // namespace corvanda
