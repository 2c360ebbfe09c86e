#include "game/game.h"

namespace corvanda {

bool Game::MayTakeBack() const { return !match_.Active() && !takeBack_.empty() && MaySuggest(); }

// Kept before each lay or pass of the person; a draw or a new hand forgets them all.
void Game::KeepForTakeBack() {
    if (match_.Active()) return;
    const std::size_t decisions = handLogs_.empty() ? 0 : handLogs_.back().decisions.size();
    takeBack_.push_back({board_, position_, hintCount_, hintSlots_, drawButton_, lastComputerCells_,
                         lastComputerTurn_, decisions, random_.State()});
}

void Game::TakeBack() {
    if (!MayTakeBack()) return;
    Command command(*this);
    Snapshot& s = takeBack_.back();
    board_ = s.board;
    position_ = s.position;
    hintCount_ = s.hintCount;
    hintSlots_ = s.hintSlots;
    drawButton_ = s.drawButton;
    lastComputerCells_ = s.lastComputerCells;
    lastComputerTurn_ = s.lastComputerTurn;
    if (!handLogs_.empty() && handLogs_.back().decisions.size() > s.decisions)
        handLogs_.back().decisions.resize(s.decisions);
    random_.Restore(s.random);
    takeBack_.pop_back();
}

}  // namespace corvanda
