#include "computer/playout.h"

namespace corvanda::playout {
namespace {

// Counted in one pass over the bits: a popcount is a library call on the baseline x86-64.
rules::HandFigures Figures(std::uint32_t hand) {
    rules::HandFigures h;
    for (; hand != 0; hand &= hand - 1, ++h.tiles) h.pips += Pips(std::countr_zero(hand));
    return h;
}

// The rule both seats follow in a playout: mostly keep the value held most, shed heavy tiles and
// doubles; now and then a random lay, so that the samples do not all follow one line.
Lay PolicyLay(const Deal& d, std::uint32_t fitting, Rng& rng) {
    const int seat = d.toMove;
    const bool oneSide = d.ends[0] == d.ends[1];
    const bool explore = rng.Below(8) == 0;
    Lay best;
    int bestKey = -1;
    for (std::uint32_t f = fitting; f != 0; f &= f - 1) {
        const int t = std::countr_zero(f);
        const std::uint32_t rest = Item(d.hand, seat) & ~(1u << t);
        for (const Side side : {Side::Left, Side::Right}) {
            const int end = d.ends[Index(side)];
            if (Low(t) != end && High(t) != end) continue;
            if (side == Side::Right && oneSide) continue;
            int key;
            if (explore) {
                key = static_cast<int>(rng.Below(1000));
            } else {
                const int open = OtherEnd(t, end);
                key = 16 * std::popcount(rest & Carrying(open)) + 2 * Pips(t) +
                      (Low(t) == High(t) ? 10 : 0) + static_cast<int>(rng.Below(6));
                if (rest == 0) key += 100000;
            }
            if (key > bestKey) {
                bestKey = key;
                best = {static_cast<std::uint8_t>(t), side};
            }
        }
    }
    return best;
}

}  // namespace

Points Score(const Deal& d, std::optional<Scoring> scoringType) {
    return {rules::Score(scoringType, Figures(d.hand[0]), Figures(d.hand[1]))};
}

void ApplyLay(Deal& d, Lay lay, const HandRules& rules) {
    const int seat = d.toMove;
    const int t = lay.tile;
    std::uint8_t& end = d.ends[Index(lay.side)];
    end = static_cast<std::uint8_t>(OtherEnd(t, end));
    Item(d.hand, seat) &= ~(1u << t);
    Item(d.onBoard, Low(t)) += 1;
    if (High(t) != Low(t)) Item(d.onBoard, High(t)) += 1;
    d.lastPassed = false;
    d.toMove = static_cast<std::uint8_t>(1 - seat);
    // The ends are counted only where the option can use them: this runs millions of times a move.
    d.end = rules::AfterLay(Item(d.hand, seat) == 0, rules.blockedEnds, rules.blockedEnds && Exhausted(d));
}

Points PlayOut(Deal d, const HandRules& rules, Rng& rng) {
    while (!d.Over()) {
        const std::uint32_t fitting = d.Fitting(d.toMove);
        if (fitting != 0) {
            ApplyLay(d, PolicyLay(d, fitting, rng), rules);
        } else if (MayDraw(d)) {
            ApplyDraw(d);
        } else {
            ApplyPass(d);
        }
    }
    return Score(d, rules.scoringType);
}

}  // namespace corvanda::playout
