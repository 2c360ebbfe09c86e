#pragma once
// The tiles a player holds, in slots 1..n: new tiles go to the end, and a tile laid leaves a gap
// that the tiles behind it close, keeping their order. The same type for both players.

#include <array>
#include <cstdint>

#include "core/tile.h"

namespace corvanda {

class Hand {
public:
    // A hand never holds more than 20: seven dealt and at most thirteen drawn.
    static constexpr int kMaxTiles = 20;

    Hand() = default;
    // Slots 1..n from the list, in order.
    template <typename... T>
    static Hand Of(T... tiles) {
        Hand h;
        (h.Add(tiles), ...);
        return h;
    }

    int Count() const { return count_; }
    bool Empty() const { return count_ == 0; }
    // Slot 1..Count(); any other slot reads as the empty tile.
    Tile operator[](int slot) const {
        return slot >= 1 && slot <= count_ ? tiles_[static_cast<std::size_t>(slot - 1)] : EmptySlot;
    }
    // The first empty slot, where a drawn tile goes: Count() + 1, or 21 when twenty are held.
    int FirstEmptySlot() const { return count_ + 1; }

    // Puts the tile in the first empty slot; a full hand is left as it is.
    void Add(Tile t);
    // Takes out the tile of slot 1..Count().
    Tile Remove(int slot);
    void Clear() { count_ = 0; }
    // The slot 1..Count() holding low-high, or 0.
    int Find(int low, int high) const;

    const Tile* begin() const { return tiles_.data(); }
    const Tile* end() const { return tiles_.data() + count_; }

    friend bool operator==(const Hand& a, const Hand& b);

private:
    std::array<Tile, kMaxTiles> tiles_{};
    std::uint8_t count_ = 0;
};

}  // namespace corvanda
