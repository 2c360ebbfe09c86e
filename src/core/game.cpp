#include "core/game.h"

#include <limits>
#include <string>

#include "core/settings.h"

namespace corvanda {

Game::Game(SettingsStore& store, Shell& shell, RandomSource& random)
    : store_(store), shell_(shell), random_(random) {
    ResetBoard();
}

void Game::Initialize() {
    ValidateSettings(store_);
    hintCount_ = -1;
    hintSlots_.clear();
    matchTargets_ = {{{101, 11, 10}, {151, 21, 25}, {201, 31, 40}}};
    handNumber_ = 0;
    ResetBoard();
    drawnCount_ = 0;
    lastTurnPassed_ = false;
    matchActive_ = true;
    playerTotal_ = computerTotal_ = 0;
    timerPending_ = false;
}

void Game::FirstHand() {
    DealTiles();
    BeginHand();
}

int Game::MatchTarget(int choice, int scoringType) const {
    if (choice < 0 || choice > 2 || scoringType < 0 || scoringType > 2)
        return std::numeric_limits<int>::max();  // no target: such a type scores nothing anyway
    return matchTargets_[choice][scoringType];
}

int Game::Lang() const { return Language(store_); }

std::string Game::DrawButtonCaption() const {
    const Text id = drawButton_ == DrawButtonState::Draw ? Text::DrawButtonDraw : Text::DrawButtonPass;
    return std::string(Tr(id, Lang()));
}

std::string Game::TotalText(int which) const {
    if (!matchActive_) return std::string(Tr(Text::PracticeWord, Lang()));
    return std::to_string(which == 0 ? playerTotal_ : computerTotal_);
}

bool Game::ConfirmExit() {
    const int lang = Lang();
    return shell_.Ask(Tr(Text::AskExit, lang), Tr(Text::Caption, lang), Buttons::YesNo, Icon::Question) ==
           Answer::Yes;
}

void Game::LoadStyleFaces(int style) { faceStyle_ = (style >= 0 && style <= 9) ? style : 2; }

// Laid cells keep their value and orientation; they are painted from the faces in force, so
// loading the new faces is the whole redraw.
void Game::ApplyTileStyle(int style) { LoadStyleFaces(style); }

}  // namespace corvanda
