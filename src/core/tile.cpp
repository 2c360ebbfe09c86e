/*
 * Fills the set in the order TileNumber computes, counting from 1: tile 1-1 gets number 8.
 */
#include "core/tile.h"

namespace corvanda {

TileSet FreshTileSet() {
    TileSet set{};
    int k = 1;
    for (int low = 0; low <= 6; ++low)
        for (int high = low; high <= 6; ++high)
            Item(set, k++) = Tile{static_cast<std::uint8_t>(low), static_cast<std::uint8_t>(high), 0};
    return set;
}

}  // namespace corvanda
