#include <optional>

#include "game/game.h"

namespace corvanda {

void Game::StartNewHand() {
    drawButton_ = DrawButtonState::Draw;
    timerPending_ = false;  // a computer move asked for by the last hand has no business in this one
    ResetBoard();
    position_.Bones().ResetDraws();
    takeBack_.clear();
    BeginHandLog();
    DealTiles();
    BeginHand();
}

void Game::BeginHand() {
    position_.ClearCounts();
    const Seat holder = PlaceOpeningTile();
    position_.SetLastTurnPassed(false);
    const Seat leader = Other(holder);
    position_.SetToMove(leader);

    UpdateHints(HintMode::Remove);
    if (leader == Seat::Computer) {
        ComputerMove();
    } else if (HelpingOn(store_)) {
        UpdateHints(HintMode::Show);
    }
}

Seat Game::PlaceOpeningTile() {
    auto lay = [this](Seat seat, Slot slot) {
        const Tile t = position_.HandOf(seat).Remove(slot);
        board_.LayOpening(t);
        position_.Open(t);
    };
    // Doubles highest first, then the others by higher and then lower value.
    auto holder = [&](int low, int high) -> std::optional<Seat> {
        for (const Seat seat : {Seat::Person, Seat::Computer}) {
            if (const Slot j = position_.HandOf(seat).Find(low, high); j != kNoSlot) {
                lay(seat, j);
                return seat;
            }
        }
        return std::nullopt;
    };
    for (int v = 6; v >= 0; --v)
        if (const auto seat = holder(v, v)) return *seat;
    for (int h = 6; h >= 1; --h)
        for (int l = h - 1; l >= 0; --l)
            if (const auto seat = holder(l, h)) return *seat;
    return Seat::Computer;  // fourteen tiles always include one of the list
}

}  // namespace corvanda
