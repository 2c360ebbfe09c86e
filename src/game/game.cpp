/*
 * Holds the game's start-up, the texts its window reads and small steps the turn flow is built
 * from. Initialize puts board, match and counters at rest, and FirstHand then deals and begins
 * play, so they run in that order. Board and position describe the same table in two forms, so
 * LayTile and ResetBoard change both together.
 */
#include "game/game.h"

#include <string>

namespace corvanda {

// Store, shell and random source are held by reference and must outlive the game.
Game::Game(SettingsStore& store, Shell& shell, RandomSource& random)
    : store_(store), shell_(shell), random_(random) {}

void Game::Initialize() {
    ValidateSettings(store_);
    hintCount_ = -1;
    hintSlots_.clear();
    match_ = Match();
    ResetBoard();
    position_.Bones().ResetDraws();
    position_.SetLastTurnPassed(false);
    timerPending_ = false;
}

void Game::FirstHand() {
    // Commands opened further in only deepen the count, so the windows hear StateChanged once,
    // after the deal and the start of the hand.
    Command command(*this);
    DealTiles();
    BeginHand();
}

std::string Game::DrawButtonCaption() const {
    // The language is read from the store at each call, so a switch needs no caption refreshed
    // here.
    const Text id = drawButton_ == DrawButtonState::Draw ? Text::DrawButtonDraw : Text::DrawButtonPass;
    return std::string(Tr(id, Lang()));
}

std::string Game::TotalText(Seat seat) const {
    if (!match_.Active()) return std::string(Tr(Text::PracticeWord, Lang()));
    return std::to_string(seat == Seat::Person ? match_.PlayerTotal() : match_.ComputerTotal());
}

bool Game::ConfirmExit() {
    const Language lang = Lang();
    return shell_.Ask(Tr(Text::AskExit, lang), Tr(Text::Caption, lang), Buttons::YesNo, Icon::Question) ==
           Answer::Yes;
}

// A style read from outside the ten draws as marble, the stored default.
void Game::LoadStyleFaces(TileStyle style) {
    faceStyle_ = Index(style) < kTileStyles.size() ? style : TileStyle::Marble;
}

// Laid cells keep their value and orientation; they are painted from the faces in force, so
// loading the new faces is the whole redraw.
void Game::ApplyTileStyle(TileStyle style) {
    Command command(*this);
    LoadStyleFaces(style);
}

void Game::ForgetComputerTurn() {
    lastComputerCells_ = {kNoCell, kNoCell};
    lastComputerTurn_ = {};
}

void Game::ResetBoard() {
    board_.Reset();
    position_.SetEnds(4, 4);
    ForgetComputerTurn();
}

void Game::LayTile(Side side, Tile tile) {
    board_.Lay(side, tile);
    position_.LayOnBoard(side, tile);
}

void Game::SetUp(const Position& position) {
    Command command(*this);
    position_ = position;
    if (board_.LastCell() > Cell{5}) return;
    board_.LayOpening(Tile{static_cast<std::uint8_t>(position.End(Side::Left)),
                           static_cast<std::uint8_t>(position.End(Side::Right)), 0});
}

}  // namespace corvanda
