#include "core/game.h"
#include "core/settings.h"

namespace corvanda {

bool Game::HandHasPlayable(const Hand& hand) const {
    const EndValues ends = FindEndValues();
    for (int s = 1; s <= kHandSlots && !hand[s].IsEmpty(); ++s)
        if (hand[s].Carries(ends.A) || hand[s].Carries(ends.B)) return true;
    return false;
}

void Game::DrawButtonClick() {
    if (!AcceptsInput()) return;
    const int limit = DrawLimit(store_);
    const int lang = Lang();
    if (drawButton_ == DrawButtonState::Draw) {
        if (drawnCount_ >= limit) {
            shell_.Ask(Tr(Text::NoMoreDraws, lang), Tr(Text::Caption, lang), Buttons::Ok, Icon::None);
            // Without this a person holding nothing that fits could neither draw nor pass, and the
            // hand could never end (a reserve grown during the hand, or one that allows no draws).
            SetDrawButton(DrawButtonState::Pass);
            return;
        }
        lastComputerCells_ = {-1, -1};  // the person has moved: the computer's last tile needs no frame
        const int s = FirstEmptySlot(playerHand_);
        playerHand_[s] = DrawRandomTile();
        ++drawnCount_;
        if (drawnCount_ >= limit) SetDrawButton(DrawButtonState::Pass);
        if (HelpingOn(store_)) UpdateHints(2);
        return;
    }
    if (HandHasPlayable(playerHand_)) {
        shell_.Ask(Tr(Text::CanPlay, lang), Tr(Text::Caption, lang), Buttons::Ok, Icon::Exclamation);
        return;
    }
    if (lastTurnPassed_) {
        ShowNotice(Text::NoticeBlocked);
        EndHand(0);
        return;
    }
    lastTurnPassed_ = true;
    lastComputerCells_ = {-1, -1};
    UpdateHints(1);
    shell_.SetBusyPointer(true);
    ComputerMove();
}

int Game::ComputerDraws() {
    const int limit = DrawLimit(store_);
    if (drawnCount_ >= limit) return 1;
    const Tile t = DrawRandomTile();
    const int s = FirstEmptySlot(computerHand_);
    computerHand_[s] = t;
    ++drawnCount_;
    if (drawnCount_ == limit) SetDrawButton(DrawButtonState::Pass);
    return 0;
}

}  // namespace corvanda
