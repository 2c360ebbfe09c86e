#pragma once
// The points of a finished hand, by the scoring type in force.

#include <optional>

#include "core/codes.h"
#include "core/hand.h"

namespace corvanda {

struct Points {
    int player = 0;
    int computer = 0;
};

// The pips left in a hand; a lone 0-0 counts ten.
int HandPips(const Hand& hand);

// Per unit the winner (the lower pip total) scores the loser's pips; per ten the same divided by
// ten and rounded up; per tile the player with fewer tiles scores the other's count. A tie, or a
// type the program never writes, scores nothing.
Points ScoreHand(std::optional<Scoring> scoringType, const Hand& player, const Hand& computer);

}  // namespace corvanda
