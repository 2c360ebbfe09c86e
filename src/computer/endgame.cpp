#include "computer/endgame.h"

#include <bit>

namespace corvanda {
namespace {

using playout::Deal;

// Twelve tiles between the two hands at most: a hint solved that far stays within a few
// milliseconds (bench/coach).
constexpr int kExactTiles = 12;
// 16,384 positions, 640 kB for each search that solves; a position the table has no room for is
// only solved again.
constexpr int kTableBits = 14;
constexpr std::size_t kTableSize = std::size_t{1} << kTableBits;
constexpr std::size_t kProbes = 4;

std::uint64_t KeyOf(const Deal& d) {
    return std::uint64_t{d.hand[0]} | std::uint64_t{d.hand[1]} << 28 | std::uint64_t{d.ends[0]} << 56 |
           std::uint64_t{d.ends[1]} << 59 | std::uint64_t{d.toMove} << 62 | std::uint64_t{d.lastPassed} << 63;
}

std::size_t HomeOf(std::uint64_t key) { return static_cast<std::size_t>((key * 0x9e3779b97f4a7c15ull) >> (64 - kTableBits)); }

std::uint64_t Choose(int n, int k) {
    if (k < 0 || k > n) return 0;
    std::uint64_t c = 1;
    for (int i = 1; i <= k; ++i) c = c * static_cast<std::uint64_t>(n - k + i) / static_cast<std::uint64_t>(i);
    return c;
}

// The weight the clues give a set of tiles as the other hand: its orderings over the hand's
// places, oldest first, each place refusing the values its clue excludes; a refused placing is let
// go at a cost, as the sampler lets go a clue it cannot meet.
double ClueWeight(const std::vector<int>& tiles, const HandClues& clues) {
    const std::size_t k = tiles.size();
    std::vector<double> ways(std::size_t{1} << k, 0.0);
    ways[0] = 1.0;
    for (std::uint32_t used = 0; used < ways.size(); ++used) {
        if (ways[used] == 0.0) continue;
        const int place = std::popcount(used);
        if (static_cast<std::size_t>(place) == k) continue;
        const HandClues::Values excluded = place < clues.Count() ? clues.Excluded(place) : 0;
        for (std::size_t t = 0; t < k; ++t) {
            if (used & (1u << t)) continue;
            const int tile = tiles[t];
            const auto carried = static_cast<HandClues::Values>(HandClues::Bit(playout::Low(tile)) | HandClues::Bit(playout::High(tile)));
            ways[used | (1u << t)] += ways[used] * ((carried & excluded) ? kUnmetClue : 1.0);
        }
    }
    return ways.back();
}

}  // namespace

bool SolvableExactly(const TableView& view) {
    const bool noDraw = !rules::MayDraw(view.drawsLeft, view.boneyardCount);
    return noDraw && view.own.Count() + view.otherCount <= kExactTiles;
}

EndgameSolver::EndgameSolver() = default;

void EndgameSolver::Reset() {
    if (table_.empty()) table_.resize(kTableSize);  // only once a hand comes to its end
    if (++generation_ == 0) {
        table_.assign(kTableSize, Entry{});
        generation_ = 1;
    }
}

EndgameSolver::Entry* EndgameSolver::Find(std::uint64_t key) {
    const std::size_t home = HomeOf(key);
    for (std::size_t i = 0; i < kProbes; ++i) {
        Entry& e = table_[(home + i) & (kTableSize - 1)];
        if (e.generation != generation_ || e.key == key) return &e;
    }
    return &table_[home];
}

Worth EndgameSolver::Solve(const Deal& deal, const playout::HandRules& rules, const Judge& judge) {
    if (table_.empty()) Reset();
    rules_ = &rules;
    judge_ = &judge;
    return Finish(deal);
}

Worth EndgameSolver::Finish(const Deal& d) {
    return d.Over() ? judge_->Of(playout::Score(d, rules_->scoringType)) : Search(d);
}

// Seat 0 takes the lay worth most to it, seat 1 the lay worth least to seat 0; with nothing that
// fits, a seat passes, since nothing can be drawn.
Worth EndgameSolver::Search(const Deal& d) {
    const std::uint64_t key = KeyOf(d);
    Entry* entry = Find(key);
    if (entry->generation == generation_ && entry->key == key) return entry->worth;
    const std::uint32_t fitting = d.Fitting(d.toMove);
    Worth best;
    if (fitting == 0) {
        Deal next = d;
        playout::ApplyPass(next);
        best = Finish(next);
    } else {
        const bool maximise = d.toMove == 0;
        double bestValue = 0;
        bool first = true;
        for (std::uint32_t f = fitting; f != 0; f &= f - 1) {
            const int t = std::countr_zero(f);
            for (const Side side : {Side::Left, Side::Right}) {
                const int end = d.ends[Index(side)];
                if (playout::Low(t) != end && playout::High(t) != end) continue;
                if (side == Side::Right && d.ends[0] == d.ends[1]) continue;
                Deal next = d;
                playout::ApplyLay(next, {static_cast<std::uint8_t>(t), side}, *rules_);
                const Worth w = Finish(next);
                const double v = judge_->Value(w);
                if (first || (maximise ? v > bestValue : v < bestValue)) {
                    best = w;
                    bestValue = v;
                    first = false;
                }
            }
        }
    }
    entry = Find(key);  // the search below may have taken the slot
    *entry = {key, generation_, best};
    return best;
}

std::vector<WeighedDeal> EveryDeal(const TableView& view, const Deal& known, std::size_t limit) {
    std::vector<int> unseen;
    for (std::uint32_t u = view.Unseen(); u != 0; u &= u - 1) unseen.push_back(std::countr_zero(u));
    const int n = static_cast<int>(unseen.size());
    const int k = std::min(view.otherCount, n);
    std::vector<WeighedDeal> deals;
    if (Choose(n, k) > limit) return deals;
    // Every k of the n unseen tiles, by a mask over their indices in lexicographic order.
    std::uint32_t pick = k == 0 ? 0 : (1u << k) - 1;
    const std::uint32_t end = 1u << n;
    while (pick < end) {
        WeighedDeal wd{known, 0.0};
        std::vector<int> held;
        wd.deal.hand[1] = 0;
        wd.deal.boneCount = 0;
        for (int i = 0; i < n; ++i) {
            const int tile = unseen[static_cast<std::size_t>(i)];
            if (pick & (1u << i)) {
                held.push_back(tile);
                wd.deal.hand[1] |= 1u << tile;
            } else {
                wd.deal.bones[wd.deal.boneCount++] = static_cast<std::uint8_t>(tile);
            }
        }
        wd.weight = ClueWeight(held, view.otherClues);
        deals.push_back(wd);
        if (pick == 0) break;
        const std::uint32_t low = pick & (~pick + 1);
        const std::uint32_t ripple = pick + low;
        pick = ripple | (((pick ^ ripple) >> 2) / low);
    }
    return deals;
}

}  // namespace corvanda
