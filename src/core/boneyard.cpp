#include "core/boneyard.h"

#include <algorithm>

namespace corvanda {

Tile Boneyard::Take(RandomSource& random) {
    if (Left() == 0) return EmptySlot;  // never spin forever
    for (;;) {
        const float r = random.Next();
        const int k = std::clamp(static_cast<int>(28.0f * r + 1.0f), 1, kSetSize);
        Tile& drawn = Item(tiles_, k);
        if (drawn.Taken == 1) continue;  // rejection over the whole set, not the boneyard
        drawn.Taken = 1;
        ++taken_;
        return drawn;
    }
}

void Boneyard::Remove(Tile t) {
    Tile& held = Item(tiles_, TileNumber(t));
    if (held.Taken == 1) return;
    held.Taken = 1;
    ++taken_;
}

}  // namespace corvanda
