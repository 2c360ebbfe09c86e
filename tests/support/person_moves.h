#pragma once
// A person who plays sensibly: the first tile of the hand that fits a free place, else the draw
// button (which draws or passes).

#include "game/game.h"

namespace corvanda::testing {

// Lays the first fitting tile and gives true, or gives false when none fits.
inline bool LayFirstFit(Game& game) {
    for (int s = 1; s <= game.PlayerHand().Count(); ++s)
        for (Cell c{0}; c <= game.LastCell(); ++c)
            if (game.DragEnter(2 * s, c) == DragSign::Drop) {
                game.DragDrop(2 * s, c);
                return true;
            }
    return false;
}

inline void PlayFirstFitOrDraw(Game& game) {
    if (!LayFirstFit(game)) game.DrawButtonClick();
}

}  // namespace corvanda::testing
