#include "game/game.h"

namespace corvanda {

void Game::EndBlocked() {
    ShowNotice(Text::NoticeBlocked);
    EndHand(EndMode::Scored);
}

void Game::ShowNotice(Text text) { shell_.ShowNotice(Tr(text, Lang())); }

}  // namespace corvanda
