#pragma once
// The tiles a player holds, in slots 1..n: new tiles go to the end, and a tile laid leaves a gap
// that the tiles behind it close, keeping their order. The same type for both players.

#include <array>
#include <cstdint>

#include "core/numbered.h"
#include "core/tile.h"

namespace corvanda {

// A tile's place in a hand, 1..20; kNoSlot (0) stands for none. A byte, as the moves and the
// lists of fitting slots the computer builds at every step keep it.
using Slot = Numbered<struct SlotNumber, std::uint8_t>;
inline constexpr Slot kNoSlot{0};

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
    Tile operator[](Slot slot) const {
        const int s = slot.Number();
        return s >= 1 && s <= count_ ? tiles_[static_cast<std::size_t>(s - 1)] : EmptySlot;
    }
    // The slot of the newest tile, Count(); kNoSlot when the hand is empty.
    Slot LastSlot() const { return Slot{count_}; }
    // The first empty slot, where a drawn tile goes: Count() + 1, or 21 when twenty are held.
    Slot FirstEmptySlot() const { return Slot{count_ + 1}; }

    // Puts the tile in the first empty slot; a full hand is left as it is.
    void Add(Tile t);
    // Takes out the tile of slot 1..Count().
    Tile Remove(Slot slot);
    void Clear() { count_ = 0; }
    // The slot 1..Count() holding low-high, or kNoSlot.
    Slot Find(int low, int high) const;

    const Tile* begin() const { return tiles_.data(); }
    const Tile* end() const { return tiles_.data() + count_; }

    friend bool operator==(const Hand& a, const Hand& b);

private:
    std::array<Tile, kMaxTiles> tiles_{};
    std::uint8_t count_ = 0;
};

}  // namespace corvanda
