#pragma once
// Which of its fitting tiles the computer lays, by difficulty, and on which arm. Pure
// computations over what the computer may know.

#include <array>

#include "core/codes.h"
#include "core/hand.h"
#include "core/position.h"
#include "core/random_source.h"

namespace corvanda {

struct ChoiceInput {
    const Hand& hand;
    const SlotList& candidates;  // hand slots that fit an end, in slot order; never empty
    int e1 = 0;                  // the open ends in board-cell order
    int e2 = 0;
    const ValueCount& played;    // PlayedValueCount
    Difficulty difficulty = Difficulty::Easy;
};

// The value a tile would leave open, scored on the first end it fits.
int ExposedValue(Tile tile, int e1, int e2);

// Per value, the tiles of the hand that carry it, a double counting once.
std::array<int, 7> OwnValueCount(const Hand& hand);

// A position 1..n in the candidate list. Easy takes one number from the random source; a
// difficulty the program never writes plays as easy.
int ChooseTile(const ChoiceInput& in, RandomSource& random);

struct ComputerPlay {
    Slot slot = kNoSlot;
    Side side = Side::Left;
};

// The tile among the candidates of the seat's hand, laid on the left arm whenever it fits there.
ComputerPlay ChoosePlay(const Position& position, const SlotList& candidates, Difficulty difficulty,
                        RandomSource& random, Seat seat = Seat::Computer);

}  // namespace corvanda
