#pragma once
// The tiles not in a hand or on the board, and the draws taken from them this hand. Both players
// share one allowance of draws per hand.

#include <cstdint>

#include "core/hand_rules.h"
#include "core/random_source.h"
#include "core/tile.h"

namespace corvanda {

class Boneyard {
public:
    // The whole set back, no draws taken.
    void Refill() {
        tiles_ = FreshTileSet();
        taken_ = 0;
    }
    void ResetDraws() { drawn_ = 0; }

    // A tile taken at random from those left: numbers are drawn over the whole set until one
    // names a tile still here. The empty tile when none is left (callers never let it come to that).
    Tile Take(RandomSource& random);
    // Takes a given tile out, as when a position is set up by hand.
    void Remove(Tile t);

    bool MayDraw(int allowance) const { return rules::MayDraw(allowance - drawn_, Left()); }
    void CountDraw() { ++drawn_; }
    int Drawn() const { return drawn_; }
    void SetDrawn(int n) { drawn_ = static_cast<std::uint8_t>(n); }
    // Pictures of the boneyard still shown: fourteen less the draws.
    int Shown() const { return 14 - drawn_; }
    int Left() const { return kSetSize - taken_; }

    const TileSet& Tiles() const { return tiles_; }
    bool Holds(Tile t) const { return Item(tiles_, TileNumber(t)).Taken == 0; }

private:
    TileSet tiles_ = FreshTileSet();
    std::uint8_t drawn_ = 0;
    std::uint8_t taken_ = 0;
};

}  // namespace corvanda
