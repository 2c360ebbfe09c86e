/*
 * Deals a new hand: the position is refilled first, then seven tiles go to each seat in turn, the
 * person first.
 */
#include "game/game.h"

namespace corvanda {

Tile Game::DrawRandomTile() { return position_.Bones().Take(random_); }

void Game::DealTiles() {
    ++handsDealt_;
    position_.Refill();
    random_.Reseed();
    Hand& player = position_.HandOf(Seat::Person);
    Hand& computer = position_.HandOf(Seat::Computer);
    for (int d = 1; d <= 7; ++d) {
        player.Add(DrawRandomTile());
        computer.Add(DrawRandomTile());
    }
}

}  // namespace corvanda
