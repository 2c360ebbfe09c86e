/*
 * Chooses or weighs actions by their expected worth over many deals of the unseen tiles. Choose
 * and Weigh both build the action list and hand it to Ranked, which goes to Solved when the rest
 * of the hand can be solved exactly and to Sampled otherwise. Both take each action in the same
 * weighted deals and average what the Judge makes of the final points. The viewing seat is seat 0
 * in these deals. One seeded generator runs through the steps in a fixed order, so with
 * ClueSampler the same seed and input give the same ranking.
 */
#include "computer/expert.h"

#include <algorithm>
#include <bit>
#include <vector>

namespace corvanda {
namespace {

using playout::Deal;
using playout::kTiles;
using playout::Rng;

// Turns the tile number into a bit index from 0, as used in the tile masks of Deal.
int Number(Tile t) { return TileNumber(t) - 1; }

// Every action the view's seat has: each lay of a tile on each end it fits, one end only when both
// show one value; with nothing that fits, the draw while one is left, else the pass.
std::vector<Action> Actions(const TableView& view) {
    std::vector<Action> actions;
    for (const Tile t : view.own) {
        if (t.Carries(view.endLeft)) actions.push_back({ActionKind::Lay, t, Side::Left});
        if (t.Carries(view.endRight) && view.endRight != view.endLeft) actions.push_back({ActionKind::Lay, t, Side::Right});
    }
    if (actions.empty())
        actions.push_back({rules::MayDraw(view.drawsLeft, view.boneyardCount) ? ActionKind::Draw : ActionKind::Pass, {}, Side::Left});
    return actions;
}

void Take(Deal& d, const Action& action, const playout::HandRules& rules) {
    switch (action.kind) {
    case ActionKind::Lay: playout::ApplyLay(d, {static_cast<std::uint8_t>(Number(action.tile)), action.side}, rules); break;
    case ActionKind::Draw: playout::ApplyDraw(d); break;
    case ActionKind::Pass: playout::ApplyPass(d); break;
    }
}

Deal Known(const TableView& view) {
    Deal d;
    for (const Tile t : view.own) d.hand[0] |= 1u << Number(t);
    d.ends = {static_cast<std::uint8_t>(view.endLeft), static_cast<std::uint8_t>(view.endRight)};
    // Each pass takes the lowest set bit and clears it. A double adds 1 to its value, any other
    // tile 1 to each of its two values.
    for (std::uint32_t b = view.onBoard; b != 0; b &= b - 1) {
        const int t = std::countr_zero(b);
        Item(d.onBoard, playout::Low(t)) += 1;
        if (playout::High(t) != playout::Low(t)) Item(d.onBoard, playout::High(t)) += 1;
    }
    // Clamped before narrowing to eight bits, where a negative count would wrap to a large one.
    d.drawsLeft = static_cast<std::uint8_t>(std::clamp(view.drawsLeft, 0, 13));
    d.lastPassed = view.lastTurnPassed;
    d.toMove = 0;
    return d;
}

std::uint64_t SeedFrom(RandomSource& random) {
    // Each number keeps 24 bits (0.5 becomes 8388608), so the seed has 48. Separate statements fix
    // which number is drawn first.
    const auto a = static_cast<std::uint64_t>(random.Next() * 16777216.0f);
    const auto b = static_cast<std::uint64_t>(random.Next() * 16777216.0f);
    return a << 24 | b;
}

}  // namespace

double ClueSampler::Sample(const TableView& view, Rng& rng, Deal& deal) {
    std::uint32_t left = view.Unseen();
    double weight = 1.0;
    deal.hand[1] = 0;
    const int count = std::min(view.otherCount, std::popcount(left));
    for (int i = 0; i < count; ++i) {
        std::uint32_t allowed = left;
        const HandClues::Values excluded = i < view.otherClues.Count() ? view.otherClues.Excluded(i) : 0;
        for (int v = 0; v < 7; ++v)
            if (excluded & HandClues::Bit(v)) allowed &= ~playout::Carrying(v);
        // No unseen tile meets the clue, so this place may take any of them; with 10 left the
        // weight is multiplied by 0.02 and then by 10.
        if (allowed == 0) {
            allowed = left;
            weight *= kUnmetClue;
        }
        const auto choices = static_cast<std::uint32_t>(std::popcount(allowed));
        // Undoes the bias of drawing place by place: with 6 choices and then 4, an ordered pick
        // comes up once in 24 times and weighs 24.
        weight *= choices;
        const int t = playout::NthBit(allowed, rng.Below(choices));
        deal.hand[1] |= 1u << t;
        left &= ~(1u << t);
    }
    // The rest is the boneyard, in a random order of drawing.
    deal.boneCount = 0;
    // Shuffles while filling: the tile at random position k moves to the end and the new tile
    // takes k. When k equals boneCount, the new tile simply goes last.
    for (; left != 0; left &= left - 1) {
        const int k = static_cast<int>(rng.Below(static_cast<std::uint32_t>(deal.boneCount) + 1));
        deal.bones[deal.boneCount] = deal.bones[static_cast<std::size_t>(k)];
        deal.bones[static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(std::countr_zero(left));
        ++deal.boneCount;
    }
    return weight;
}

const MatchOdds& Expert::Odds(Scoring scoringType, int target) {
    if (odds_.ScoringType() != scoringType || odds_.Target() != target) odds_ = MatchOdds(scoringType, target);
    return odds_;
}

Worth Judge::Of(const playout::Points& p) const {
    const int mine = p.seat[0];
    const int theirs = p.seat[1];
    Worth w;
    w.hand = mine > theirs ? 1.0 : mine < theirs ? 0.0 : 0.5;
    // Outside a match the match figure repeats the hand result, with a tie at 0.5.
    w.match = odds ? odds->Win(myTotal + mine, otherTotal + theirs) : w.hand;
    w.points = static_cast<double>(mine - theirs);
    return w;
}

Judge Expert::JudgeFor(const ExpertRules& rules) {
    Judge j;
    // The judge points into odds_, which a later call with another scoring type or target
    // overwrites, so it should not outlive the current call.
    if (rules.match && rules.hand.scoringType) j.odds = &Odds(*rules.hand.scoringType, rules.target);
    j.myTotal = rules.myTotal;
    j.otherTotal = rules.otherTotal;
    return j;
}

ExpertPlay Expert::Choose(const TableView& view, const ExpertRules& rules, RandomSource& random) {
    ClueSampler sampler;
    return Choose(view, rules, random, sampler);
}

ExpertPlay Expert::Choose(const TableView& view, const ExpertRules& rules, RandomSource& random,
                          DealSampler& sampler) {
    // Seeded ahead of the early returns, so every call takes two numbers from random even when
    // there is nothing to search.
    Rng rng(SeedFrom(random));
    const std::vector<Action> actions = Actions(view);
    // Actions lists a draw or a pass only when no tile fits, so the first entry tells the kind of
    // them all.
    if (actions.empty() || actions.front().kind != ActionKind::Lay) return {};
    if (actions.size() == 1) return {actions.front().tile, actions.front().side};
    const Action best = Ranked(view, rules, actions, rng, sampler).actions.front().action;
    return {best.tile, best.side};
}

Weighing Expert::Weigh(const TableView& view, const ExpertRules& rules, RandomSource& random) {
    return Weigh(view, rules, SeedFrom(random));
}

Weighing Expert::Weigh(const TableView& view, const ExpertRules& rules, std::uint64_t seed) {
    ClueSampler sampler;
    Rng rng(seed);
    return Ranked(view, rules, Actions(view), rng, sampler);
}

double Expert::ChanceBeforeTheHand(const ExpertRules& rules) {
    const Judge judge = JudgeFor(rules);
    return judge.odds ? judge.odds->Win(rules.myTotal, rules.otherTotal) : 0.5;
}

std::uint64_t SeedOf(const TableView& view, const ExpertRules& rules) {
    std::uint64_t h = 0x6a09e667f3bcc909ull;
    // Each value is folded into the state left by the one before, so order counts: the same tiles
    // held in another order give another seed.
    auto mix = [&h](std::uint64_t v) { h = Rng(h ^ v).Next(); };
    for (const Tile t : view.own) mix(static_cast<std::uint64_t>(TileNumber(t)));
    mix(view.onBoard);
    mix(static_cast<std::uint64_t>(view.endLeft * 7 + view.endRight));
    mix(static_cast<std::uint64_t>(view.otherCount) << 32 | static_cast<std::uint64_t>(view.boneyardCount) << 16 |
        static_cast<std::uint64_t>(view.drawsLeft) << 1 | (view.lastTurnPassed ? 1u : 0u));
    for (int i = 0; i < view.otherClues.Count(); ++i) mix(view.otherClues.Excluded(i));
    mix(static_cast<std::uint64_t>(rules.myTotal) << 32 | static_cast<std::uint64_t>(rules.otherTotal));
    // Packed so the fields stay apart: blockedEnds in bit 0, the scoring type from bit 1 with 0
    // for none, match in bit 4 and the target from bit 8.
    mix(static_cast<std::uint64_t>(rules.target) << 8 | (rules.match ? 1u : 0u) << 4 | (rules.hand.blockedEnds ? 1u : 0u) |
        static_cast<std::uint64_t>(rules.hand.scoringType ? 1 + Index(*rules.hand.scoringType) : 0) << 1);
    return h;
}

Weighing Expert::Ranked(const TableView& view, const ExpertRules& rules, const std::vector<Action>& actions, Rng& rng,
                        DealSampler& sampler) {
    const Judge judge = JudgeFor(rules);
    Weighing w;
    w.exact = budget_.exactEndgames && SolvableExactly(view);
    w.inMatch = judge.odds != nullptr;
    const std::vector<Worth> worths =
        w.exact ? Solved(view, rules, actions, judge, rng, sampler) : Sampled(view, rules, actions, judge, rng, sampler);
    for (std::size_t i = 0; i < actions.size(); ++i)
        w.actions.push_back({actions[i], worths[i], judge.Value(worths[i]), 0.0});
    // Stable, so that of two lays worth the same the first in the hand stays first, as before.
    std::stable_sort(w.actions.begin(), w.actions.end(),
                     [](const WeighedAction& a, const WeighedAction& b) { return a.value > b.value; });
    // Measured from the best value once sorted: 0.61 and 0.58 give losses of 0 and 0.03.
    for (WeighedAction& a : w.actions) a.loss = w.actions.front().value - a.value;
    return w;
}

// The search proper: the unseen tiles dealt many times by the sampler; in each deal every action
// is taken and the hand played out by the quick rule, every action meeting the same luck.
std::vector<Worth> Expert::Sampled(const TableView& view, const ExpertRules& rules, const std::vector<Action>& actions,
                                   const Judge& judge, Rng& rng, DealSampler& sampler) {
    const int n = static_cast<int>(actions.size());
    // With the default budget, 3 actions would get 8000 samples each and are held to 1600.
    const int samples = std::clamp(budget_.playouts / std::max(n, 1), budget_.minSamples, budget_.maxSamples);
    std::vector<Worth> total(actions.size());
    double weights = 0;
    const Deal known = Known(view);
    for (int s = 0; s < samples; ++s) {
        Deal deal = known;
        const double weight = sampler.Sample(view, rng, deal);
        if (weight <= 0) continue;
        weights += weight;
        const std::uint64_t playoutSeed = rng.Next();
        for (std::size_t c = 0; c < actions.size(); ++c) {
            Deal d = deal;
            Take(d, actions[c], rules.hand);
            Rng same(playoutSeed);
            // An action can end the hand by itself, and then there is nothing left to play out.
            const playout::Points p = d.Over() ? playout::Score(d, rules.hand.scoringType) : playout::PlayOut(d, rules.hand, same);
            total[c] += judge.Of(p).Scaled(weight);
        }
    }
    // Dividing by the summed weights gives a weighted mean; if no sample had weight, the worths
    // are all 0.
    for (Worth& t : total) t = t.Scaled(weights > 0 ? 1.0 / weights : 0.0);
    return total;
}

// Nothing can be drawn any more: every hand the other may hold, when they are few enough, else as
// many as the search samples, each solved to its end with both seats playing their best.
std::vector<Worth> Expert::Solved(const TableView& view, const ExpertRules& rules, const std::vector<Action>& actions,
                                  const Judge& judge, Rng& rng, DealSampler& sampler) {
    const Deal known = Known(view);
    std::vector<WeighedDeal> deals = EveryDeal(view, known, static_cast<std::size_t>(budget_.maxSamples));
    if (deals.empty()) {
        for (int s = 0; s < budget_.maxSamples; ++s) {
            WeighedDeal wd{known, 0.0};
            wd.weight = sampler.Sample(view, rng, wd.deal);
            deals.push_back(wd);
        }
    }
    std::vector<Worth> total(actions.size());
    double weights = 0;
    for (const WeighedDeal& wd : deals) {
        if (wd.weight <= 0) continue;
        weights += wd.weight;
        // The table is shared by the actions of one deal, whose lines of play can meet in the same
        // position. Its key holds the hands, ends, turn and last pass but not the boneyard, so
        // entries must not carry over to another deal.
        solver_.Reset();
        for (std::size_t c = 0; c < actions.size(); ++c) {
            Deal d = wd.deal;
            Take(d, actions[c], rules.hand);
            total[c] += solver_.Solve(d, rules.hand, judge).Scaled(wd.weight);
        }
    }
    for (Worth& t : total) t = t.Scaled(weights > 0 ? 1.0 / weights : 0.0);
    return total;
}

}  // namespace corvanda
