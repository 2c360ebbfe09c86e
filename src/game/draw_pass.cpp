#include "core/hand_rules.h"
#include "game/game.h"

namespace corvanda {

void Game::DrawButtonClick() {
    if (!AcceptsInput()) return;
    Command command(*this);
    const int limit = DrawLimit(store_);
    const Language lang = Lang();
    if (drawButton_ == DrawButtonState::Draw) {
        if (!position_.Bones().MayDraw(limit)) {
            shell_.Ask(Tr(Text::NoMoreDraws, lang), Tr(Text::Caption, lang), Buttons::Ok, Icon::None);
            // Without this a person holding nothing that fits could neither draw nor pass, and the
            // hand could never end (a reserve grown during the hand, or one that allows no draws).
            drawButton_ = DrawButtonState::Pass;
            return;
        }
        ForgetComputerTurn();  // the person has moved: the computer's last tile needs no frame
        Record(Seat::Person, {ActionKind::Draw, {}, Side::Left});
        takeBack_.clear();  // a tile seen cannot be unseen
        position_.Draw(Seat::Person, random_);
        if (!position_.Bones().MayDraw(limit)) drawButton_ = DrawButtonState::Pass;
        if (HelpingOn(store_)) UpdateHints(HintMode::AddDrawn);
        return;
    }
    if (position_.HasPlayable(Seat::Person)) {
        shell_.Ask(Tr(Text::CanPlay, lang), Tr(Text::Caption, lang), Buttons::Ok, Icon::Exclamation);
        return;
    }
    KeepForTakeBack();
    Record(Seat::Person, {ActionKind::Pass, {}, Side::Left});
    PersonPasses();
}

void Game::PersonPasses() {
    if (rules::AfterPass(position_.LastTurnPassed()) == rules::HandEnd::Closed) {
        EndBlocked();
        return;
    }
    position_.Pass(Seat::Person);
    ForgetComputerTurn();
    UpdateHints(HintMode::Remove);
    shell_.SetBusyPointer(true);
    ComputerMove();
}

bool Game::ComputerDraws() {
    const int limit = DrawLimit(store_);
    if (!position_.Bones().MayDraw(limit)) return false;
    position_.Draw(Seat::Computer, random_);
    if (position_.Bones().Drawn() == limit) drawButton_ = DrawButtonState::Pass;
    return true;
}

}  // namespace corvanda
