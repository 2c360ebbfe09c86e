#include <string>

#include "core/game.h"
#include "core/settings.h"

namespace corvanda {

void Game::NewGame(int index) {
    const int lang = Lang();
    if (matchActive_ &&
        shell_.Ask(Tr(Text::AskAbandon, lang), Tr(Text::Caption, lang), Buttons::YesNo, Icon::Question) ==
            Answer::No)
        return;
    EndHand(255);
    EndMatch(255);
    if (index == 0) {
        matchActive_ = false;
        return;
    }
    matchActive_ = true;
    if (TileStyle(store_) >= 5) WriteSetting(store_, section::Options, key::Scoring, "2");
}

void Game::SwitchLanguage(int language) {
    if (Lang() == language) return;
    WriteSetting(store_, section::Options, key::Language, std::to_string(language));
    // The draw button and the totals are shown from their state, so they follow the new language.
}

}  // namespace corvanda
