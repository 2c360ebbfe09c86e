#pragma once
// What a player can tell of the hand it cannot see. A player who draws or passes shows that no
// tile then held carries either open value; a tile drawn afterwards may carry anything. So each
// tile held gets the set of values it cannot carry, and the sets shrink from the oldest tile to
// the newest. The clues never say which slot a tile sits in: a laid tile takes away the oldest
// entry it could have been, which never rules out the true split of the hand, only loosens it.

#include <array>
#include <cstdint>

#include "core/tile.h"

namespace corvanda {

class HandClues {
public:
    static constexpr int kMax = 20;
    using Values = std::uint8_t;  // bit v: value v

    static constexpr Values Bit(int value) { return static_cast<Values>(1u << value); }
    static constexpr Values Of(Tile t) { return static_cast<Values>(Bit(t.Low) | Bit(t.High)); }

    // `count` tiles held, nothing known of any.
    void Reset(int count) {
        count_ = static_cast<std::uint8_t>(count < 0 ? 0 : count > kMax ? kMax : count);
        excluded_ = {};
    }
    // No tile held now carries any of `values`.
    void Exclude(Values values) {
        for (int i = 0; i < count_; ++i) excluded_[static_cast<std::size_t>(i)] |= values;
    }
    // One more tile, nothing known of it.
    void Add() {
        if (count_ < kMax) excluded_[count_++] = 0;
    }
    // The tile left the hand: the oldest entry that allows it goes, or the newest when none does
    // (a clue was wrong: a person may draw while holding a tile that fits).
    void Remove(Tile t) {
        if (count_ == 0) return;
        int k = count_ - 1;
        for (int i = 0; i < count_; ++i)
            if ((excluded_[static_cast<std::size_t>(i)] & Of(t)) == 0) {
                k = i;
                break;
            }
        for (int i = k; i + 1 < count_; ++i) excluded_[static_cast<std::size_t>(i)] = excluded_[static_cast<std::size_t>(i + 1)];
        --count_;
    }

    int Count() const { return count_; }
    // Entry 0 is the oldest tile held.
    Values Excluded(int i) const { return excluded_[static_cast<std::size_t>(i)]; }

private:
    std::array<Values, kMax> excluded_{};
    std::uint8_t count_ = 0;
};

}  // namespace corvanda
