/*
 * Computes the pixel positions and outlines of the two halves of an arm's next free place.
 * PlaceFor picks the arm, and k picks the stretch. The first level stretch steps on from the
 * reference cell, while the upright and returning stretches depend on k alone.
 */
#include "board/layout.h"

namespace corvanda {
namespace {

constexpr int Alternate(int k, int odd, int even) { return k % 2 == 1 ? odd : even; }

NewPlace RightPlace(int k, int refLeft, int refTop) {
    if (k <= 8) {
        // Switches to the other row: a reference at 149 gives 128, one at 128 gives 149.
        const int row = refTop > 135 ? 128 : 149;
        return {{refLeft + 1, row, FaceKind::OutlineLeft}, {refLeft + 21, row, FaceKind::OutlineRight}};
    }
    if (k <= 11) {
        const int x = Alternate(k, 457, 435);
        return {{x, 317 - 21 * k, FaceKind::OutlineBottom}, {x, 297 - 21 * k, FaceKind::OutlineTop}};
    }
    const int row = Alternate(k, 86, 65);
    // k = 12 gives lefts 435 and 415 in row 65; k = 13 gives 414 and 394 in row 86.
    return {{687 - 21 * k, row, FaceKind::OutlineRight}, {667 - 21 * k, row, FaceKind::OutlineLeft}};
}

NewPlace LeftPlace(int k, int refLeft, int refTop) {
    if (k <= 9) {
        const int row = refTop > 135 ? 128 : 149;
        return {{refLeft - 21, row, FaceKind::OutlineLeft}, {refLeft - 1, row, FaceKind::OutlineRight}};
    }
    if (k <= 12) {
        const int x = Alternate(k, 58, 36);
        return {{x, 21 * k - 41, FaceKind::OutlineBottom}, {x, 21 * k - 61, FaceKind::OutlineTop}};
    }
    const int row = Alternate(k, 212, 191);
    return {{21 * k - 195, row, FaceKind::OutlineRight}, {21 * k - 215, row, FaceKind::OutlineLeft}};
}

}  // namespace

NewPlace PlaceFor(bool rightArm, int k, int referenceLeft, int referenceTop) {
    return rightArm ? RightPlace(k, referenceLeft, referenceTop) : LeftPlace(k, referenceLeft, referenceTop);
}

}  // namespace corvanda
