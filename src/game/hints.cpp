/*
 * Keeps the markers on the person's playable tiles. hintSlots_ lists the marked slots; hintCount_
 * is -1 with the markers off and one more than the number marked with them on, so two fitting
 * tiles give 3.
 */
#include <algorithm>

#include "game/game.h"

namespace corvanda {

void Game::MarkSlot(Slot slot) {
    hintSlots_.push_back(slot);
    ++hintCount_;
}

void Game::UpdateHints(HintMode mode) {
    switch (mode) {
        case HintMode::Show: {
            if (hintCount_ != -1) return;  // already on: the markers stay as they are
            hintCount_ = 1;
            for (const Slot s : position_.Fitting(Seat::Person)) MarkSlot(s);
            shell_.Repaint();
            return;
        }
        case HintMode::Remove:
            hintSlots_.clear();
            hintCount_ = -1;
            return;
        case HintMode::AddDrawn: {
            if (hintCount_ < 1) return;  // only meaningful while the markers are on
            const Hand& hand = PlayerHand();
            const Slot s = std::max(Slot{1}, hand.LastSlot());  // the newest tile
            if (!hand[s].IsEmpty() && position_.Fits(hand[s])) MarkSlot(s);
            return;
        }
    }
}

// The setting must be read into before ahead of any write to it; an unchanged setting leaves the
// markers alone.
void Game::UpdateHintsIfChanged(bool before) {
    if (HelpingOn(store_) != before) UpdateHints(before ? HintMode::Remove : HintMode::Show);
}

}  // namespace corvanda
