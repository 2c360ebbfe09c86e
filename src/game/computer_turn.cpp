#include "computer/choose_tile.h"
#include "core/hand_rules.h"
#include "game/game.h"

namespace corvanda {

void Game::Timer1Tick() {
    if (!timerPending_) return;  // the hand it was started for is gone
    Command command(*this);
    timerPending_ = false;
    if (computerDepth_ > 0) return;
    ComputerMove();
}

void Game::ComputerMove() {
    Command command(*this);
    ++computerDepth_;
    lastComputerTurn_ = {};
    while (ComputerTurn()) {
    }
    --computerDepth_;
}

// One run of the computer's turn. True when it drew a tile and must look again.
bool Game::ComputerTurn() {
    const SlotList candidates = position_.Fitting(Seat::Computer);
    if (candidates.empty()) return ComputerCannotLay();
    ComputerLays(candidates);
    return false;
}

// Nothing fits: draw while the allowance lasts, else pass, and a pass after a pass blocks the game.
bool Game::ComputerCannotLay() {
    const bool draws = position_.Bones().MayDraw(DrawLimit(store_));
    Record(Seat::Computer, {draws ? ActionKind::Draw : ActionKind::Pass, {}, Side::Left});
    if (ComputerDraws()) {
        ++lastComputerTurn_.drawn;
        ShowNotice(Text::NoticeDraw);
        shell_.Repaint();
        return true;
    }
    if (rules::AfterPass(position_.LastTurnPassed()) == rules::HandEnd::Closed) {
        ShowNotice(Text::NoticeBlocked);
        shell_.Repaint();
        shell_.SetBusyPointer(false);
        EndHand(EndMode::Scored);
        return false;
    }
    position_.Pass(Seat::Computer);
    lastComputerTurn_.passed = true;
    ShowNotice(Text::NoticePass);
    shell_.Repaint();
    shell_.SetBusyPointer(false);
    if (HelpingOn(store_)) UpdateHints(HintMode::Show);
    return false;
}

void Game::ComputerLays(const SlotList& candidates) {
    random_.Reseed();
    const Difficulty difficulty = StoredDifficulty(store_);
    const ComputerPlay play =
        difficulty == Difficulty::Expert ? ExpertLays() : ChoosePlay(position_, candidates, difficulty, random_);
    const Cell place = FindFreeCell(play.side);
    const Tile tile = ComputerHand()[play.slot];
    Record(Seat::Computer, {ActionKind::Lay, tile, play.side});
    LayTile(play.side, tile);
    lastComputerCells_ = {place, place + 1};
    lastComputerTurn_.laid = true;
    lastComputerTurn_.tile = tile;
    lastComputerTurn_.side = play.side;
    shell_.SetBusyPointer(false);
    if (ComputerPlaysTile(play.slot)) return;
    if (CheckBlocked()) return;
    position_.SetToMove(Seat::Person);
    if (HelpingOn(store_)) UpdateHints(HintMode::Show);
}

// The expert thinks for a while: the person's last tile is put on the screen first, under the
// busy pointer, and the search sees only what the computer's seat may know.
ComputerPlay Game::ExpertLays() {
    shell_.Repaint();
    shell_.SetBusyPointer(true);
    const ExpertRules rules = RulesFor(Seat::Computer);
    const TableView view = SeenFrom(position_, Seat::Computer, DrawLimit(store_));
    const ExpertPlay play = expert_.Choose(view, rules, random_);
    return {ComputerHand().Find(play.tile.Low, play.tile.High), play.side};
}

}  // namespace corvanda
