#include <string>

#include "game/game.h"

namespace corvanda {

void Game::NewGame(GameKind kind) {
    Command command(*this);
    const Language lang = Lang();
    if (match_.Active() &&
        shell_.Ask(Tr(Text::AskAbandon, lang), Tr(Text::Caption, lang), Buttons::YesNo, Icon::Question) ==
            Answer::No)
        return;
    EndHand(EndMode::Abandon);
    EndMatch(EndMode::Abandon);
    if (kind == GameKind::Practice) {
        match_.SetActive(false);
        return;
    }
    match_.SetActive(true);
    if (const auto required = ScoringRequiredBy(StoredTileStyle(store_)))
        WriteSetting(store_, section::Options, key::Scoring, std::to_string(Index(*required)));
}

void Game::SwitchLanguage(Language language) {
    if (Lang() == language) return;
    Command command(*this);
    WriteSetting(store_, section::Options, key::Language, std::to_string(static_cast<int>(language)));
    // The draw button and the totals are shown from their state, so they follow the new language.
}

bool Game::ChooseTileStyle(TileStyle style, const std::function<void()>& beforeNewHand) {
    Command command(*this);
    const TileStyle previous = StoredTileStyle(store_);
    const auto required = ScoringRequiredBy(style);
    if (match_.Active() && required && ScoringType(store_) != required) {
        const Language lang = Lang();
        if (shell_.Ask(Tr(Text::StyleIncompatible, lang), Tr(Text::Caption, lang), Buttons::OkCancel,
                       Icon::Exclamation) != Answer::Ok)
            return false;
        if (beforeNewHand) beforeNewHand();
        EndHand(EndMode::Abandon);
        EndMatch(EndMode::Abandon);
        WriteSetting(store_, section::Options, key::TileStyle, std::to_string(Index(style)));
        WriteSetting(store_, section::Options, key::Scoring, std::to_string(Index(*required)));
    } else {
        WriteSetting(store_, section::Options, key::TileStyle, std::to_string(Index(style)));
    }
    if (StoredTileStyle(store_) != previous) {
        ApplyTileStyle(StoredTileStyle(store_));
        shell_.Repaint();
    }
    return true;
}

OptionsOpen Game::ChoosableOptions() const {
    OptionsOpen open;
    if (!match_.Active()) return open;  // practice keeps no totals: no scoring type, no target
    open.target = true;
    const auto required = ScoringRequiredBy(StoredTileStyle(store_));
    for (const Scoring s : kScorings) open.scoringType[Index(s)] = !required || *required == s;
    return open;
}

bool Game::ApplyOptions(const OptionChoices& c, bool changed, const std::function<void()>& beforeNewHand) {
    Command command(*this);
    const bool inMatch = match_.Active();
    const bool hintsBefore = HelpingOn(store_);
    // The hints box takes effect whatever follows, even when the confirmation is refused.
    WriteSetting(store_, section::Options, key::Helping, c.helping ? "1" : "0");
    // The tutor's box, too; written only when it changes, the key being an addition older stores lack.
    if (c.tutor != TutorOn(store_)) WriteSetting(store_, section::Options, key::Tutor, c.tutor ? "1" : "0");
    // The table's movements and sounds belong to the windows; they too take effect at once.
    if (c.animations != AnimationsOn(store_))
        WriteSetting(store_, section::Options, key::Animations, c.animations ? "1" : "0");
    if (c.sound != SoundOn(store_)) WriteSetting(store_, section::Options, key::Sound, c.sound ? "1" : "0");
    if (changed) {
        const Language lang = Lang();
        const Text text = inMatch ? Text::OptionsEndMatch : Text::OptionsEndHand;
        if (shell_.Ask(Tr(text, lang), Tr(Text::Caption, lang), Buttons::OkCancel, Icon::Exclamation) != Answer::Ok) {
            UpdateHintsIfChanged(hintsBefore);
            return false;
        }
        WriteSetting(store_, section::Options, key::Ahogo, c.blockedEnds ? "1" : "0");
        WriteSetting(store_, section::Options, key::Reserve, std::to_string(c.reserve));
        if (beforeNewHand) beforeNewHand();
        // The new hand begins here, before the new scoring type, target and difficulty are stored,
        // so a first move the computer makes in it is made at the old difficulty.
        EndHand(EndMode::Abandon);
        EndMatch(EndMode::Abandon);
    }
    WriteSetting(store_, section::Options, key::Scoring, std::to_string(Index(c.scoringType)));
    WriteSetting(store_, section::GameTo, std::to_string(Index(c.scoringType)), std::to_string(c.target));
    WriteSetting(store_, section::Options, key::Difficulty, std::to_string(c.difficulty));
    UpdateHintsIfChanged(hintsBefore);
    return true;
}

}  // namespace corvanda
