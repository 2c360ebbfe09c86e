/*
 * Ends the hand, if the setting allows it, once neither open end can be matched.
 */
#include "core/game.h"
#include "core/settings.h"

namespace corvanda {

bool Game::CheckBlocked() {
    const EndValues ends = FindEndValues();
    // Seven tiles carry each value, so 7 leaves none to play.
    if (boardValueCount_[ends.A] < 7 || boardValueCount_[ends.B] < 7 || !AhogoOn(store_)) return false;
    ShowNotice(Text::NoticeBlocked);
    EndHand(0);
    return true;
}

void Game::ShowNotice(Text text) { shell_.ShowNotice(Tr(text, Lang())); }

}  // namespace corvanda
