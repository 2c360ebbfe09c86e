#include "core/game.h"
#include "core/settings.h"

namespace corvanda {

void Game::StartNewHand() {
    SetDrawButton(DrawButtonState::Draw);
    timerPending_ = false;  // a computer move asked for by the last hand has no business in this one
    ResetBoard();
    drawnCount_ = 0;
    DealTiles();
    BeginHand();
}

void Game::BeginHand() {
    boardValueCount_ = {};
    playedValueCount_ = {};
    const int leader = PlaceOpeningTile();
    lastTurnPassed_ = false;

    const Tile opening{cells_[0].Face.value, cells_[1].Face.value, 0};
    CountOnBoard(opening);
    playedValueCount_[opening.Low] += 1;
    if (!opening.IsDouble()) playedValueCount_[opening.High] += 1;

    cells_[2].Face = cells_[4].Face = {FaceKind::OutlineLeft, 0};
    cells_[3].Face = cells_[5].Face = {FaceKind::OutlineRight, 0};

    UpdateHints(1);
    if (leader == 0) {
        ComputerMove();
    } else if (HelpingOn(store_)) {
        UpdateHints(0);
    }
}

namespace {

// The slot 1..7 of the hand holding low-high, or 0.
int FindInFirstSeven(const Hand& hand, int low, int high) {
    for (int j = 1; j <= 7; ++j)
        if (hand[j].Low == low && hand[j].High == high) return j;
    return 0;
}

}  // namespace

int Game::PlaceOpeningTile() {
    auto lay = [this](Hand& hand, int slot) {
        const Tile t = hand[slot];
        cells_[0].Face = {FaceKind::Level, t.Low};
        cells_[0].Tag = CellTag::End(t.Low);
        cells_[1].Face = {FaceKind::Level, t.High};
        cells_[1].Tag = CellTag::End(t.High);
        RemoveFromHand(hand, slot);
    };
    // Doubles highest first, then the others by higher and then lower value.
    auto tryTile = [&](int low, int high) -> int {
        if (const int j = FindInFirstSeven(playerHand_, low, high)) {
            lay(playerHand_, j);
            return 0;
        }
        if (const int j = FindInFirstSeven(computerHand_, low, high)) {
            lay(computerHand_, j);
            return 1;
        }
        return -1;
    };
    for (int v = 6; v >= 0; --v)
        if (const int leader = tryTile(v, v); leader >= 0) return leader;
    for (int h = 6; h >= 1; --h)
        for (int l = h - 1; l >= 0; --l)
            if (const int leader = tryTile(l, h); leader >= 0) return leader;
    return 1;  // fourteen tiles always include one of the list
}

}  // namespace corvanda
