/*
 * Keeps a hand packed from the front of a fixed array, with slot s at index s - 1, so whatever
 * lies from the count onward is stale.
 */
#include "core/hand.h"

#include <algorithm>

namespace corvanda {

void Hand::Add(Tile t) {
    if (count_ == kMaxTiles || t.IsEmpty()) return;
    tiles_[count_++] = t;
}

Tile Hand::Remove(Slot which) {
    const int slot = which.Number();
    if (slot < 1 || slot > count_) return EmptySlot;
    const Tile t = tiles_[static_cast<std::size_t>(slot - 1)];
    // Removing slot 2 of 4 copies index 2 to 1 and 3 to 2; index 3 keeps its old tile, hidden by
    // the lowered count.
    for (int i = slot; i < count_; ++i) tiles_[static_cast<std::size_t>(i - 1)] = tiles_[static_cast<std::size_t>(i)];
    --count_;
    return t;
}

Slot Hand::Find(int low, int high) const {
    for (int s = 1; s <= count_; ++s)
        if (tiles_[static_cast<std::size_t>(s - 1)].Low == low && tiles_[static_cast<std::size_t>(s - 1)].High == high)
            return Slot{s};
    return kNoSlot;
}

bool operator==(const Hand& a, const Hand& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](Tile x, Tile y) { return x.Low == y.Low && x.High == y.High; });
}

}  // namespace corvanda
