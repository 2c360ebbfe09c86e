#include "computer/expert.h"

#include <algorithm>
#include <bit>
#include <vector>

namespace corvanda {
namespace {

using playout::Deal;
using playout::kTiles;
using playout::Lay;
using playout::Rng;

constexpr double kUnmetClue = 0.02;

int Number(Tile t) { return TileNumber(t) - 1; }

// Every lay the view's hand has, each end a tile fits; one end only when both show one value.
SmallList<Lay, 2 * Hand::kMaxTiles> Lays(const TableView& view) {
    SmallList<Lay, 2 * Hand::kMaxTiles> lays;
    for (const Tile t : view.own) {
        if (t.Carries(view.endLeft)) lays.push_back({static_cast<std::uint8_t>(Number(t)), Side::Left});
        if (t.Carries(view.endRight) && view.endRight != view.endLeft)
            lays.push_back({static_cast<std::uint8_t>(Number(t)), Side::Right});
    }
    return lays;
}

Deal Known(const TableView& view) {
    Deal d;
    for (const Tile t : view.own) d.hand[0] |= 1u << Number(t);
    d.ends = {static_cast<std::uint8_t>(view.endLeft), static_cast<std::uint8_t>(view.endRight)};
    for (std::uint32_t b = view.onBoard; b != 0; b &= b - 1) {
        const int t = std::countr_zero(b);
        Item(d.onBoard, playout::Low(t)) += 1;
        if (playout::High(t) != playout::Low(t)) Item(d.onBoard, playout::High(t)) += 1;
    }
    d.drawsLeft = static_cast<std::uint8_t>(std::clamp(view.drawsLeft, 0, 13));
    d.lastPassed = view.lastTurnPassed;
    d.toMove = 0;
    return d;
}

std::uint64_t SeedFrom(RandomSource& random) {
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
        if (allowed == 0) {
            allowed = left;
            weight *= kUnmetClue;
        }
        const auto choices = static_cast<std::uint32_t>(std::popcount(allowed));
        weight *= choices;
        const int t = playout::NthBit(allowed, rng.Below(choices));
        deal.hand[1] |= 1u << t;
        left &= ~(1u << t);
    }
    // The rest is the boneyard, in a random order of drawing.
    deal.boneCount = 0;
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

ExpertPlay Expert::Choose(const TableView& view, const ExpertRules& rules, RandomSource& random) {
    ClueSampler sampler;
    return Choose(view, rules, random, sampler);
}

ExpertPlay Expert::Choose(const TableView& view, const ExpertRules& rules, RandomSource& random,
                          DealSampler& sampler) {
    Rng rng(SeedFrom(random));
    const auto lays = Lays(view);
    auto play = [&view](Lay lay) {
        for (const Tile t : view.own)
            if (Number(t) == lay.tile) return ExpertPlay{t, lay.side};
        return ExpertPlay{};
    };
    if (lays.size() <= 1) return lays.empty() ? ExpertPlay{} : play(lays.front());

    const MatchOdds* odds = rules.match && rules.hand.scoringType ? &Odds(*rules.hand.scoringType, rules.target) : nullptr;
    auto value = [&](const playout::Points& p) {
        if (odds) return odds->Win(rules.myTotal + p.seat[0], rules.otherTotal + p.seat[1]);
        return static_cast<double>(p.seat[0] - p.seat[1]);
    };

    const int n = static_cast<int>(lays.size());
    const int samples = std::clamp(budget_.playouts / n, budget_.minSamples, budget_.maxSamples);
    std::vector<double> total(lays.size(), 0.0);
    const Deal known = Known(view);
    for (int s = 0; s < samples; ++s) {
        Deal deal = known;
        const double weight = sampler.Sample(view, rng, deal);
        if (weight <= 0) continue;
        const std::uint64_t playoutSeed = rng.Next();
        for (std::size_t c = 0; c < lays.size(); ++c) {
            Deal d = deal;
            playout::ApplyLay(d, lays[c], rules.hand);
            Rng same(playoutSeed);  // every lay meets the same luck in this deal
            total[c] += weight * value(d.Over() ? playout::Score(d, rules.hand.scoringType)
                                               : playout::PlayOut(d, rules.hand, same));
        }
    }
    const auto best = std::max_element(total.begin(), total.end()) - total.begin();
    return play(lays[static_cast<std::size_t>(best)]);
}

}  // namespace corvanda
