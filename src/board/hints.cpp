/*
 * Keeps the list of hand slots whose tiles fit an open end: mode 0 fills it, 1 empties it and 2
 * tests only the last tile of the hand.
 */
#include "core/game.h"

namespace corvanda {

void Game::MarkSlot(int slot) {
    hintSlots_.push_back(slot);
    ++hintCount_;
}

void Game::UpdateHints(int mode) {
    switch (mode) {
        case 0: {
            if (hintCount_ != -1) return;  // already on: the markers stay as they are
            // Starts at 1, so while on it stays one above the number of marks: three playable
            // tiles give 4.
            hintCount_ = 1;
            const EndValues ends = FindEndValues();
            for (int s = 1; s <= 20 && !playerHand_[s].IsEmpty(); ++s)
                if (playerHand_[s].Carries(ends.A) || playerHand_[s].Carries(ends.B)) MarkSlot(s);
            shell_.Repaint();
            return;
        }
        case 1:
            hintSlots_.clear();
            hintCount_ = -1;
            return;
        case 2: {
            if (hintCount_ < 1) return;  // only meaningful while the markers are on
            const EndValues ends = FindEndValues();
            int s = 1;
            while (s < 20 && !playerHand_[s + 1].IsEmpty()) ++s;
            // In an empty hand s is still 1, hence the empty test below.
            const Tile t = playerHand_[s];
            if (!t.IsEmpty() && (t.Carries(ends.A) || t.Carries(ends.B))) MarkSlot(s);
            return;
        }
        default:
            return;
    }
}

}  // namespace corvanda
