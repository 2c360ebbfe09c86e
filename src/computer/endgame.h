#pragma once
// The end of a hand once nothing more can be drawn: no chance is left but the other hand, so the
// rest of the hand can be solved exactly for each hand the other may hold, both seats playing
// their best, instead of being played out by a quick rule.

#include <cstdint>
#include <functional>
#include <vector>

#include "computer/playout.h"
#include "computer/table_view.h"
#include "computer/weighing.h"

namespace corvanda {

// A deal where a clue of the other hand is not met (a person may draw while holding a tile that
// fits) is let go at this cost in weight.
inline constexpr double kUnmetClue = 0.02;

// Nothing more can be drawn by either seat, and the hands are small enough to solve in the time
// of a move.
bool SolvableExactly(const TableView& view);

// Solves deals with both hands known and no draw left. Keeps its table of solved positions
// between calls of one deal; Reset before another deal.
class EndgameSolver {
public:
    EndgameSolver();
    void Reset();
    // What the deal is worth to seat 0 with best play from both seats from here on.
    Worth Solve(const playout::Deal& deal, const playout::HandRules& rules, const Judge& judge);

private:
    struct Entry {
        std::uint64_t key = 0;
        std::uint32_t generation = 0;
        Worth worth;
    };
    Worth Search(const playout::Deal& d);
    Worth Finish(const playout::Deal& d);
    Entry* Find(std::uint64_t key);

    std::vector<Entry> table_;
    std::uint32_t generation_ = 1;
    const playout::HandRules* rules_ = nullptr;
    const Judge* judge_ = nullptr;
};

// Every hand the other seat may hold, each with its weight by the clues (as the search's sampler
// weighs a deal), when there are at most `limit`; empty when there are more. The boneyard gets the
// rest, in no particular order, since no draw is left.
struct WeighedDeal {
    playout::Deal deal;
    double weight = 0;
};
std::vector<WeighedDeal> EveryDeal(const TableView& view, const playout::Deal& known, std::size_t limit);

}  // namespace corvanda
