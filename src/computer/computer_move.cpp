/*
 * Runs the computer's turn when its timer fires. ComputerMove repeats ComputerTurn for as long as
 * a run ends in a draw. Each run reads the open ends from the board and collects the slots that
 * fit; it then draws, passes, or lays the chosen tile. A lay or a pass that ends the hand returns
 * before hints are updated.
 */
#include "computer/choose_tile.h"
#include "core/game.h"
#include "core/settings.h"

namespace corvanda {
namespace {

struct OpenEnds {
    int e1 = 0, e2 = 0;  // values in board-cell order
    int left = 0;        // value of the end on the left arm
};

}  // namespace

void Game::Timer1Tick() {
    if (!timerPending_) return;  // the hand it was started for is gone
    timerPending_ = false;
    // A tick that arrives while ComputerMove is still running is dropped.
    if (computerDepth_ > 0) return;
    ComputerMove();
}

void Game::ComputerMove() {
    ++computerDepth_;
    while (ComputerTurn()) {
    }
    --computerDepth_;
}

// One run of the computer's turn. True when it drew a tile and must look again.
bool Game::ComputerTurn() {
    OpenEnds ends;
    int found = 0;
    for (int c = 0; c <= LastCell() && found < 2; ++c) {
        if (!cells_[c].Tag.IsEnd()) continue;
        const int value = cells_[c].Tag.Value();
        (found++ == 0 ? ends.e1 : ends.e2) = value;
        if (IsOnLeftArm(c)) ends.left = value;
    }

    std::vector<int> candidates;
    // The scan stops at the first empty slot, so the hand has to be packed from slot 1.
    for (int s = 1; s <= 20 && !computerHand_[s].IsEmpty(); ++s)
        if (computerHand_[s].Carries(ends.e1) || computerHand_[s].Carries(ends.e2)) candidates.push_back(s);

    if (candidates.empty()) {
        if (ComputerDraws() == 0) {
            ShowNotice(Text::NoticeDraw);
            shell_.Repaint();
            return true;
        }
        // PlaceTile clears lastTurnPassed_, so when it is set here no tile was laid since the last
        // pass and the hand is blocked.
        if (lastTurnPassed_) {
            ShowNotice(Text::NoticeBlocked);
            shell_.Repaint();
            shell_.SetBusyPointer(false);
            EndHand(0);
            return false;
        }
        lastTurnPassed_ = true;
        ShowNotice(Text::NoticePass);
        shell_.Repaint();
        shell_.SetBusyPointer(false);
        if (HelpingOn(store_)) UpdateHints(0);
        return false;
    }

    random_.Reseed();
    const std::string difficulty = DifficultyText(store_);
    const int a = ChooseTile({computerHand_, candidates, ends.e1, ends.e2, playedValueCount_, difficulty}, random_);
    const int slot = candidates[a - 1];
    const Tile tile = computerHand_[slot];
    const int side = tile.Carries(ends.left) ? 0 : 1;
    const int place = FindFreeCell(side);
    LayTile(side, tile);
    lastComputerCells_ = {place, place + 1};
    shell_.SetBusyPointer(false);
    if (ComputerPlaysTile(slot)) return false;
    if (CheckBlocked()) return false;
    if (HelpingOn(store_)) UpdateHints(0);
    return false;
}

bool Game::ComputerPlaysTile(int slot) {
    const Tile t = computerHand_[slot];
    playedValueCount_[t.Low] += 1;
    if (!t.IsDouble()) playedValueCount_[t.High] += 1;
    // Counted before the removal: a first empty slot of 2 means slot 1 held the last tile.
    const int n = FirstEmptySlot(computerHand_);
    RemoveFromHand(computerHand_, slot);
    if (n != 2) return false;
    EndHand(1);
    return true;
}

}  // namespace corvanda
