#pragma once
// The expert level: a search over the tiles it cannot see. It deals the unseen tiles between the
// other hand and the boneyard many times over, as what the table has shown allows, plays every
// lay it has out to the end of the hand in each deal, and keeps the lay with the best expected
// result for the match (or, in practice, the best chance of winning the hand). Once nothing more can
// be drawn it solves the rest of the hand exactly instead.

#include <cstdint>

#include "computer/endgame.h"
#include "computer/match_odds.h"
#include "computer/playout.h"
#include "computer/table_view.h"
#include "computer/weighing.h"
#include "core/random_source.h"
#include "core/tile.h"

namespace corvanda {

// The options and totals the move is weighed by, read once when the move starts.
struct ExpertRules {
    playout::HandRules hand;
    bool match = false;  // totals and a target; practice plays to win the hand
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
    int playouts = 24000;  // per move, shared among the lays
    int minSamples = 48;
    int maxSamples = 1600;
    bool exactEndgames = true;  // off, the end of a hand is played out like the rest (for comparing)
};

// A seed for the search drawn from everything the view and the rules hold: the coach weighs a
// position from it, so that it takes nothing from the game's source of chance and weighing the
// same position again gives the same figures.
std::uint64_t SeedOf(const TableView& view, const ExpertRules& rules);

class Expert {
public:
    Expert() = default;
    explicit Expert(SearchBudget budget) : budget_(budget) {}

    // The lay for a view holding at least one tile that fits. Takes two numbers from `random`
    // for the search's own seed, so the same numbers give the same move.
    ExpertPlay Choose(const TableView& view, const ExpertRules& rules, RandomSource& random);
    ExpertPlay Choose(const TableView& view, const ExpertRules& rules, RandomSource& random, DealSampler& sampler);

    // Every action the view has, weighed as Choose weighs its lays, best first: the first is the
    // lay Choose takes from the same numbers. With nothing that fits, the one action is the draw
    // or the pass. Takes the same two numbers from `random` as Choose.
    Weighing Weigh(const TableView& view, const ExpertRules& rules, RandomSource& random);
    // The same from a seed of the search's own, for weighing a position again with the same figures.
    Weighing Weigh(const TableView& view, const ExpertRules& rules, std::uint64_t seed);
    // The chance of the seat whose rules they are before a hand is dealt: the match's by its
    // totals, an even one in practice.
    double ChanceBeforeTheHand(const ExpertRules& rules);

private:
    const MatchOdds& Odds(Scoring scoringType, int target);
    Judge JudgeFor(const ExpertRules& rules);
    Weighing Ranked(const TableView& view, const ExpertRules& rules, const std::vector<Action>& actions,
                    playout::Rng& rng, DealSampler& sampler);
    std::vector<Worth> Sampled(const TableView& view, const ExpertRules& rules, const std::vector<Action>& actions,
                               const Judge& judge, playout::Rng& rng, DealSampler& sampler);
    std::vector<Worth> Solved(const TableView& view, const ExpertRules& rules, const std::vector<Action>& actions,
                              const Judge& judge, playout::Rng& rng, DealSampler& sampler);

    SearchBudget budget_;
    MatchOdds odds_;  // kept while the scoring type and target stay the same
    EndgameSolver solver_;
};

}  // namespace corvanda
