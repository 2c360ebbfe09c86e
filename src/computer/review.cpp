/*
 * Turns the log of a hand into a review, and several reviews into a match summary. The expert
 * weighs each decision afresh, the move taken is looked up among the weighed actions, and its loss
 * goes to the mover's total. Luck is gathered in the same pass, so the decisions must be in
 * playing order.
 */
#include "computer/review.h"

#include <algorithm>
#include <array>
#include <optional>

namespace corvanda {
namespace {

// The loss per choice below which each rating holds, best first; above the last, a novice.
constexpr std::array<std::pair<double, Rating>, 5> kRatings = {{
    {0.010, Rating::Expert},
    {0.020, Rating::Advanced},
    {0.035, Rating::Intermediate},
    {0.055, Rating::Casual},
    {0.085, Rating::Beginner},
}};

// A move not listed gets the last row, the worst, since actions run best first; the list must not
// be empty.
const WeighedAction& Row(const Weighing& w, const Action& taken) {
    const auto it = std::ranges::find_if(w.actions, [&taken](const WeighedAction& a) { return a.action == taken; });
    return it == w.actions.end() ? w.actions.back() : *it;
}

MoveReview Weighed(const Decision& d, Expert& expert) {
    const Weighing w = expert.Weigh(d.view, d.rules, SeedOf(d.view, d.rules));
    const WeighedAction& best = w.actions.front();
    const WeighedAction& taken = Row(w, d.taken);
    MoveReview m;
    m.seat = d.seat;
    m.taken = d.taken;
    m.best = best.action;
    m.takenChance = Chance(taken.worth, w.inMatch);
    m.bestChance = Chance(best.worth, w.inMatch);
    m.loss = taken.loss;
    m.mark = MarkFor(m.loss);
    m.choice = w.actions.size() > 1;
    m.exact = w.exact;
    return m;
}

}  // namespace

Rating RatingFor(double lossPerChoice) {
    // The bounds ascend and are strict: 0.020 misses Advanced and gives Intermediate.
    for (const auto& [bound, rating] : kRatings)
        if (lossPerChoice < bound) return rating;
    return Rating::Novice;
}

HandReview Review(const HandLog& log, Expert& expert) {
    HandReview r;
    std::optional<double> drawChance;  // the person's last move was a draw, at this chance
    bool first = true;
    for (const Decision& d : log.decisions) {
        r.moves.push_back(Weighed(d, expert));
        const MoveReview& m = r.moves.back();
        r.inMatch = r.inMatch || (d.rules.match && d.rules.hand.scoringType);
        if (d.seat == Seat::Computer) {
            r.computerLoss += m.loss;
            continue;
        }
        if (first) r.luck += m.bestChance - expert.ChanceBeforeTheHand(d.rules);
        // A draw at 0.40 followed by a best chance of 0.46 adds 0.06. Computer moves in between
        // leave drawChance waiting.
        if (drawChance) r.luck += m.bestChance - *drawChance;
        first = false;
        r.personLoss += m.loss;
        if (m.choice) ++r.personChoices;
        drawChance = m.taken.kind == ActionKind::Draw ? std::optional(m.takenChance) : std::nullopt;
    }
    return r;
}

MatchReview Summarise(const std::vector<HandReview>& hands) {
    MatchReview s;
    for (const HandReview& h : hands) {
        s.personLoss += h.personLoss;
        s.computerLoss += h.computerLoss;
        s.luck += h.luck;
        s.personChoices += h.personChoices;
    }
    s.rated = s.personChoices >= kChoicesToRate;
    // With too few choices the 0.0 avoids dividing by zero but yields Expert, so rating means
    // something only when rated is set.
    s.rating = RatingFor(s.rated ? s.personLoss / s.personChoices : 0.0);
    return s;
}

}  // namespace corvanda
