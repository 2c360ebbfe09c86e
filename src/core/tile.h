#pragma once
// Tiles of the double-six set.

#include <array>
#include <cstdint>

#include "core/index.h"

namespace corvanda {

struct Tile {
    std::uint8_t Low = 7;    // 7 marks an empty hand slot
    std::uint8_t High = 7;
    std::uint8_t Taken = 0;  // TileSet only: out of the boneyard in this hand

    bool IsEmpty() const { return Low == 7; }  // every emptiness test looks at Low alone
    bool IsDouble() const { return Low == High; }
    bool Carries(int value) const { return Low == value || High == value; }
    // The value left open when the tile is laid against an end of `value` (which it carries).
    int OtherThan(int value) const { return Low == value ? High : Low; }
};

inline constexpr Tile EmptySlot{7, 7, 0};

inline constexpr int kSetSize = 28;

// Counts from 1; element 0 is never used.
using TileSet = std::array<Tile, kSetSize + 1>;

// Per pip value, a count of tiles that carry it.
using ValueCount = std::array<std::uint8_t, 7>;

// Counts the tile once for each value it carries: a double counts once. Without a branch, as
// the computer's choice counts a whole hand this way at every move.
template <typename Count>
constexpr void CountValues(Tile t, std::array<Count, 7>& count) {
    count[t.Low] = static_cast<Count>(count[t.Low] + 1);
    count[t.High] = static_cast<Count>(count[t.High] + (t.IsDouble() ? 0 : 1));
}

// The tile's number 1..28 in the set's order 0-0, 0-1 ... 0-6, 1-1 ... 6-6.
constexpr int TileNumber(int low, int high) {
    return 7 * low - low * (low - 1) / 2 + (high - low) + 1;
}
constexpr int TileNumber(Tile t) { return TileNumber(t.Low, t.High); }

// The set in its fixed order, every tile in the boneyard.
TileSet FreshTileSet();

}  // namespace corvanda
