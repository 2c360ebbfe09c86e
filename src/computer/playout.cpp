#include "computer/playout.h"

namespace corvanda::playout {
namespace {

int HandPips(std::uint32_t hand) {
    if (hand == 1u) return 10;  // the lone 0-0 counts ten
    int sum = 0;
    for (; hand != 0; hand &= hand - 1) sum += Pips(std::countr_zero(hand));
    return sum;
}

int RoundUpTenth(int pips) { return static_cast<int>(pips / 10.0 + 0.9); }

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
        const std::uint32_t rest = d.hand[seat] & ~(1u << t);
        for (const Side side : {Side::Left, Side::Right}) {
            const int end = d.ends[Index(side)];
            if (kTiles.low[t] != end && kTiles.high[t] != end) continue;
            if (side == Side::Right && oneSide) continue;
            int key;
            if (explore) {
                key = static_cast<int>(rng.Below(1000));
            } else {
                const int open = OtherEnd(t, end);
                key = 16 * std::popcount(rest & kTiles.carrying[open]) + 2 * Pips(t) +
                      (kTiles.low[t] == kTiles.high[t] ? 10 : 0) + static_cast<int>(rng.Below(6));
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

Points Score(const Deal& d, int scoringType) {
    int a = 0;
    int b = 0;
    if (scoringType == 2) {
        a = std::popcount(d.hand[0]);
        b = std::popcount(d.hand[1]);
    } else {
        a = HandPips(d.hand[0]);
        b = HandPips(d.hand[1]);
    }
    auto points = [scoringType](int loser) { return scoringType == 1 ? RoundUpTenth(loser) : loser; };
    Points p;
    if (scoringType < 0 || scoringType > 2) return p;
    if (a < b) p.seat[0] = points(b);
    if (b < a) p.seat[1] = points(a);
    return p;
}

void ApplyLay(Deal& d, Lay lay, const HandRules& rules) {
    const int seat = d.toMove;
    const int t = lay.tile;
    std::uint8_t& end = d.ends[Index(lay.side)];
    end = static_cast<std::uint8_t>(OtherEnd(t, end));
    d.hand[seat] &= ~(1u << t);
    d.onBoard[kTiles.low[t]] += 1;
    if (kTiles.high[t] != kTiles.low[t]) d.onBoard[kTiles.high[t]] += 1;
    d.lastPassed = false;
    d.toMove = static_cast<std::uint8_t>(1 - seat);
    if (d.hand[seat] == 0) d.over = true;
    if (rules.blockedEnds && d.onBoard[d.ends[0]] >= 7 && d.onBoard[d.ends[1]] >= 7) d.over = true;
}

Points PlayOut(Deal d, const HandRules& rules, Rng& rng) {
    while (!d.over) {
        const std::uint32_t fitting = d.Fitting(d.toMove);
        if (fitting != 0) {
            ApplyLay(d, PolicyLay(d, fitting, rng), rules);
            continue;
        }
        if (d.drawsLeft > 0 && d.boneCount > 0) {
            d.hand[d.toMove] |= 1u << d.bones[--d.boneCount];
            --d.drawsLeft;
            continue;
        }
        if (d.lastPassed) break;  // a pass after a pass: blocked
        d.lastPassed = true;
        d.toMove = static_cast<std::uint8_t>(1 - d.toMove);
    }
    return Score(d, rules.scoringType);
}

}  // namespace corvanda::playout
