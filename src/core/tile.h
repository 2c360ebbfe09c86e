#pragma once
// Tiles of the double-six set and the hands that hold them.

#include <array>
#include <cstdint>

namespace corvanda {

struct Tile {
    std::uint8_t Low = 7;    // 7 marks an empty hand slot
    std::uint8_t High = 7;
    std::uint8_t Taken = 0;  // TileSet only: out of the boneyard in this hand

    bool IsEmpty() const { return Low == 7; }  // every emptiness test looks at Low alone
    bool IsDouble() const { return Low == High; }
    bool Carries(int value) const { return Low == value || High == value; }
};

inline constexpr Tile EmptySlot{7, 7, 0};

inline constexpr int kSetSize = 28;
inline constexpr int kHandSlots = 21;  // a hand never holds more than 20, so slot 21 ends every scan

// Both arrays count from 1; element 0 is never used.
using TileSet = std::array<Tile, kSetSize + 1>;
using Hand = std::array<Tile, kHandSlots + 1>;

// The tile's number 1..28 in the set's order 0-0, 0-1 ... 0-6, 1-1 ... 6-6.
constexpr int TileNumber(int low, int high) {
    return 7 * low - low * (low - 1) / 2 + (high - low) + 1;
}
constexpr int TileNumber(Tile t) { return TileNumber(t.Low, t.High); }

// The set in its fixed order, every tile in the boneyard.
TileSet FreshTileSet();

// First empty slot among 1..20, or 21 when all twenty are filled.
int FirstEmptySlot(const Hand& hand);

// Number of tiles held (they fill slots 1..n).
int HandCount(const Hand& hand);

// Removes the tile in slot p; the tiles behind it move down, keeping their order.
void RemoveFromHand(Hand& hand, int p);

// An all-empty hand.
Hand EmptyHand();

}  // namespace corvanda
