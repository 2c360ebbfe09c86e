#include "game/game.h"

namespace corvanda {

bool Game::CheckBlocked() {
    if (!position_.Blocked() || !AhogoOn(store_)) return false;
    ShowNotice(Text::NoticeBlocked);
    EndHand(EndMode::Scored);
    return true;
}

void Game::ShowNotice(Text text) { shell_.ShowNotice(Tr(text, Lang())); }

}  // namespace corvanda
