#include "core/hand_rules.h"
#include "game/game.h"

namespace corvanda {

// The option is read only once the ends are exhausted.
bool Game::CheckBlocked() {
    const bool exhausted = position_.Blocked();
    if (!exhausted || !rules::EndsBlocked(AhogoOn(store_), exhausted)) return false;
    EndBlocked();
    return true;
}

void Game::EndBlocked() {
    ShowNotice(Text::NoticeBlocked);
    EndHand(EndMode::Scored);
}

void Game::ShowNotice(Text text) { shell_.ShowNotice(Tr(text, Lang())); }

}  // namespace corvanda
