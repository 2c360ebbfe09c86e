#pragma once
// The expert level: a search over the tiles it cannot see. It deals the unseen tiles between the
// other hand and the boneyard many times over, as what the table has shown allows, plays every
// lay it has out to the end of the hand in each deal, and keeps the lay with the best expected
// result for the match (or, in practice, for the points of the hand).

#include <cstdint>

#include "computer/match_odds.h"
#include "computer/playout.h"
#include "computer/table_view.h"
#include "core/random_source.h"
#include "core/tile.h"

namespace corvanda {

// The options and totals the move is weighed by, read once when the move starts.
struct ExpertRules {
    playout::HandRules hand;
    bool match = false;  // totals and a target; practice plays for the points of the hand
    int myTotal = 0;
    int otherTotal = 0;
    int target = 0;
};

// How the unseen tiles are dealt for one sample of the search.
class DealSampler {
public:
    virtual ~DealSampler() = default;
    // Fills the other hand and the boneyard's order of `deal`; gives the weight of the sample.
    virtual double Sample(const TableView& view, playout::Rng& rng, playout::Deal& deal) = 0;
};

// Deals by the clues: each tile of the other hand, oldest first, from the unseen tiles it may
// be. The weight of a deal is the number of choices it had at each step, which makes every split
// the clues allow count alike; a clue that cannot be met (a person may draw while holding a tile
// that fits) is let go, at a heavy cost in weight.
class ClueSampler final : public DealSampler {
public:
    double Sample(const TableView& view, playout::Rng& rng, playout::Deal& deal) override;
};

struct ExpertPlay {
    Tile tile;
    Side side = Side::Left;
};

struct SearchBudget {
    int playouts = 6000;  // per move, shared among the lays
    int minSamples = 48;
    int maxSamples = 400;
};

class Expert {
public:
    Expert() = default;
    explicit Expert(SearchBudget budget) : budget_(budget) {}

    // The lay for a view holding at least one tile that fits. Takes two numbers from `random`
    // for the search's own seed, so the same numbers give the same move.
    ExpertPlay Choose(const TableView& view, const ExpertRules& rules, RandomSource& random);
    ExpertPlay Choose(const TableView& view, const ExpertRules& rules, RandomSource& random, DealSampler& sampler);

private:
    const MatchOdds& Odds(Scoring scoringType, int target);

    SearchBudget budget_;
    MatchOdds odds_;  // kept while the scoring type and target stay the same
};

}  // namespace corvanda
