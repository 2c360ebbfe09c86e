#pragma once
// A person who plays sensibly: the first tile of the hand that fits a free place, else the draw
// button (which draws or passes).

#include "core/places.h"
#include "game/game.h"

namespace corvanda::testing {

// Lays the first fitting tile and gives true, or gives false when none fits.
inline bool LayFirstFit(Game& game) {
    for (Slot s{1}; s <= game.PlayerHand().LastSlot(); ++s)
        for (Cell c{0}; c <= game.LastCell(); ++c)
            if (game.DragEnter(HighPicture(s), c) == DragSign::Drop) {
                game.DragDrop(HighPicture(s), c);
                return true;
            }
    return false;
}

inline void PlayFirstFitOrDraw(Game& game) {
    if (!LayFirstFit(game)) game.DrawButtonClick();
}

}  // namespace corvanda::testing
