#pragma once
// The steps of a hand, and positions set up directly, for what drives a game step by step: the
// tests, the soak and the benchmarks. The windows see only Game's commands and its state.

#include "game/game.h"

namespace corvanda {

class GameSteps {
public:
    explicit GameSteps(Game& game) : g_(game) {}

    void DealTiles() { g_.DealTiles(); }
    Tile DrawRandomTile() { return g_.DrawRandomTile(); }
    void StartNewHand() { g_.StartNewHand(); }
    void BeginHand() { g_.BeginHand(); }
    Seat PlaceOpeningTile() { return g_.PlaceOpeningTile(); }
    bool ComputerDraws() { return g_.ComputerDraws(); }
    void ApplyTileStyle(TileStyle style) { g_.ApplyTileStyle(style); }
    void ResetBoard() { g_.ResetBoard(); }
    EndValues FindEndValues() const { return g_.FindEndValues(); }
    Cell FindFreeCell(Side side) const { return g_.FindFreeCell(side); }
    void LayTile(Side side, Tile tile) { g_.LayTile(side, tile); }
    bool PlayerPlaysTile(Slot slot) { return g_.PlayerPlaysTile(slot); }
    void UpdateHints(HintMode mode) { g_.UpdateHints(mode); }
    bool CheckBlocked() { return g_.CheckBlocked(); }
    void ShowNotice(Text text) { g_.ShowNotice(text); }
    void ComputerMove() { g_.ComputerMove(); }
    bool ComputerPlaysTile(Slot slot) { return g_.ComputerPlaysTile(slot); }
    void EndHand(EndMode mode) { g_.EndHand(mode); }
    void EndMatch(EndMode mode) { g_.EndMatch(mode); }
    void RecordResult(Outcome outcome) { g_.RecordResult(outcome); }
    void SetUp(const Position& position) { g_.SetUp(position); }
    void SetUp(const Match& match) { g_.SetUp(match); }
    void SetUp(DrawButtonState button) { g_.SetUp(button); }

private:
    Game& g_;
};

inline GameSteps Steps(Game& game) { return GameSteps(game); }

}  // namespace corvanda
