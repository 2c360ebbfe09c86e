#include "core/tile.h"

namespace corvanda {

TileSet FreshTileSet() {
    TileSet set{};
    int k = 1;
    for (int low = 0; low <= 6; ++low)
        for (int high = low; high <= 6; ++high)
            set[k++] = Tile{static_cast<std::uint8_t>(low), static_cast<std::uint8_t>(high), 0};
    return set;
}

int FirstEmptySlot(const Hand& hand) {
    for (int s = 1; s <= 20; ++s)
        if (hand[s].IsEmpty()) return s;
    return 21;
}

int HandCount(const Hand& hand) { return FirstEmptySlot(hand) - 1; }

void RemoveFromHand(Hand& hand, int p) {
    const int n = FirstEmptySlot(hand);
    for (int i = p; i <= n - 2; ++i) hand[i] = hand[i + 1];
    hand[n - 1] = EmptySlot;
}

Hand EmptyHand() {
    Hand hand;
    hand.fill(EmptySlot);
    return hand;
}

}  // namespace corvanda
