#include <algorithm>

#include "core/game.h"

namespace corvanda {

Tile Game::DrawRandomTile() {
    const bool anyLeft = std::any_of(tileSet_.begin() + 1, tileSet_.end(), [](Tile t) { return t.Taken == 0; });
    if (!anyLeft) return EmptySlot;  // callers never let it come to this; never spin forever
    for (;;) {
        const float r = random_.Next();
        const int k = std::clamp(static_cast<int>(28.0f * r + 1.0f), 1, kSetSize);
        if (tileSet_[k].Taken == 1) continue;  // rejection over the whole set, not the boneyard
        tileSet_[k].Taken = 1;
        return tileSet_[k];
    }
}

void Game::DealTiles() {
    ++handsDealt_;
    tileSet_ = FreshTileSet();
    rightArmLength_ = leftArmLength_ = 0;
    random_.Reseed();
    for (int d = 1; d <= 7; ++d) {
        playerHand_[d] = DrawRandomTile();
        computerHand_[d] = DrawRandomTile();
    }
    for (int s = 8; s <= kHandSlots; ++s) playerHand_[s] = computerHand_[s] = EmptySlot;
}

}  // namespace corvanda
