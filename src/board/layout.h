#pragma once
// Where an arm's next free place goes. Within a stretch the chain is staggered over two rows 21
// pixels apart; at the sides of the playing area each arm turns upright for three tiles and then
// runs back level along its own pair of rows.

#include "board/board.h"

namespace corvanda {

struct PlacedCell {
    int left = 0;
    int top = 0;
    FaceKind outline = FaceKind::OutlineLeft;
};

struct NewPlace {
    PlacedCell first;   // cell LastCell + 1: the near half on the right arm, the far half on the left
    PlacedCell second;  // cell LastCell + 2
};

// Place k (k >= 1) of an arm, from the far half R of the arm's current free place.
NewPlace PlaceFor(bool rightArm, int k, int referenceLeft, int referenceTop);

// True when the tile going into place k - 1 of the arm stands upright.
constexpr bool FillsUprightPlace(bool rightArm, int k) {
    return rightArm ? (k >= 10 && k <= 12) : (k >= 11 && k <= 13);
}

}  // namespace corvanda
