/*
 * Turns a hand picture dropped on a free place into a move. DragDrop repeats DragEnter's test,
 * lays the tile, takes it from the hand and starts the timer unless the hand has ended.
 */
#include "core/game.h"

namespace corvanda {
namespace {

bool IsHandPicture(int picture) { return picture >= 1 && picture <= 2 * 20; }

}  // namespace

DragSign Game::DragEnter(int picture, int cell) const {
    if (cell < 0 || cell > LastCell() || !cells_[cell].Tag.IsFree() || !IsHandPicture(picture))
        return DragSign::NoDrop;
    // Each slot has two pictures: 1 and 2 give slot 1, 39 and 40 give slot 20.
    const Tile tile = playerHand_[(picture + 1) / 2];
    if (tile.IsEmpty()) return DragSign::NoDrop;
    const int side = IsOnLeftArm(cell) ? 0 : 1;
    return tile.Carries(FindArmEnd(side).value) ? DragSign::Drop : DragSign::NoDrop;
}

void Game::DragDrop(int picture, int cell) {
    if (!AcceptsInput() || DragEnter(picture, cell) != DragSign::Drop) return;
    const int slot = (picture + 1) / 2;
    lastComputerCells_ = {-1, -1};
    // The tile is read from its slot here, before PlayerPlaysTile removes it.
    LayTile(IsOnLeftArm(cell) ? 0 : 1, playerHand_[slot]);
    UpdateHints(1);
    if (PlayerPlaysTile(slot)) return;
    if (CheckBlocked()) return;
    shell_.SetBusyPointer(true);
    timerPending_ = true;
    shell_.StartTimer1();
}

bool Game::PlayerPlaysTile(int slot) {
    const Tile t = playerHand_[slot];
    playedValueCount_[t.Low] += 1;
    if (!t.IsDouble()) playedValueCount_[t.High] += 1;
    // Taken before the removal, so 2 means the tile played was the only one left.
    const int n = FirstEmptySlot(playerHand_);
    RemoveFromHand(playerHand_, slot);
    if (n != 2) return false;
    EndHand(0);
    return true;
}

}  // namespace corvanda
