#pragma once
// The chance of winning a match from its totals, for weighing a hand's result by what it does to
// the match: near the target a won hand counts for more than its points. Each later hand is taken
// as an even contest whose winner scores points drawn from a fixed spread for the scoring type
// (measured from many hands between the computer's levels).

#include <optional>
#include <vector>

#include "core/codes.h"

namespace corvanda {

class MatchOdds {
public:
    MatchOdds() = default;
    MatchOdds(Scoring scoringType, int target);

    std::optional<Scoring> ScoringType() const { return type_; }
    int Target() const { return target_; }
    // The chance that the side with `mine` points wins against `theirs`, both before the target
    // or past it.
    double Win(int mine, int theirs) const;

private:
    std::optional<Scoring> type_;  // nothing until made for a match
    int target_ = 0;
    std::vector<double> table_;  // by the points each side still needs, 1..target
};

}  // namespace corvanda
