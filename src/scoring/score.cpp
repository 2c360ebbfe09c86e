/*
 * Reduces each hand to its tile count and pip sum and leaves the scoring to the shared rules, so
 * HandPips and ScoreHand work from the same figures.
 */
#include "scoring/score.h"

#include "core/hand_rules.h"

namespace corvanda {
namespace {

rules::HandFigures Figures(const Hand& hand) {
    rules::HandFigures h{hand.Count(), 0};
    for (const Tile t : hand) h.pips += t.Low + t.High;
    return h;
}

}  // namespace

int HandPips(const Hand& hand) { return rules::CountedPips(Figures(hand)); }

Points ScoreHand(std::optional<Scoring> scoringType, const Hand& player, const Hand& computer) {
    const auto [p, c] = rules::Score(scoringType, Figures(player), Figures(computer));
    return {p, c};
}

}  // namespace corvanda
