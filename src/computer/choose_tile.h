#pragma once
// Which of its fitting tiles the computer lays, by difficulty. A pure computation.

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/random_source.h"
#include "core/tile.h"

namespace corvanda {

struct ChoiceInput {
    const Hand& hand;
    const std::vector<int>& candidates;  // hand slots that fit an end, in slot order; never empty
    int e1 = 0;                          // the open ends in board-cell order
    int e2 = 0;
    const std::array<std::uint8_t, 7>& played;  // PlayedValueCount
    std::string_view difficulty;                // "1" easy, "2" medium, "3" hard
};

// The value a tile would leave open, scored on the first end it fits.
int ExposedValue(Tile tile, int e1, int e2);

// Per value, the tiles of the hand that carry it, a double counting once.
std::array<int, 7> OwnValueCount(const Hand& hand);

// A position 1..n in the candidate list. Easy takes one number from the random source.
int ChooseTile(const ChoiceInput& in, RandomSource& random);

}  // namespace corvanda
