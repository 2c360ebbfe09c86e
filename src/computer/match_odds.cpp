#include "computer/match_odds.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>

namespace corvanda {
namespace {

// The points a won hand brings, by scoring type: weights of 1, 2, 3, ... points (the first entry
// is one point). Coarse figures from hands between the hard level and itself.
constexpr std::array<double, 60> kPerUnit = {
    1, 2, 3, 4, 5, 6, 6, 7, 7, 7, 7, 7, 7, 7, 7, 7, 6, 6, 6, 6, 5, 5, 5, 5, 5, 4, 4, 4, 4, 4,
    3, 3, 3, 3, 3, 3, 2, 2, 2, 2, 2, 2, 2, 1.5, 1.5, 1.5, 1.5, 1, 1, 1, 1, 1, 1, 1, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5};
constexpr std::array<double, 6> kPerTen = {20, 30, 25, 14, 7, 4};
constexpr std::array<double, 8> kPerTile = {30, 25, 18, 12, 7, 4, 2, 2};

std::span<const double> Spread(int type) {
    if (type == 1) return kPerTen;
    if (type == 2) return kPerTile;
    return kPerUnit;
}

}  // namespace

MatchOdds::MatchOdds(int scoringType, int target) : type_(scoringType), target_(std::max(target, 1)) {
    const std::span<const double> spread = Spread(scoringType);
    double sum = 0;
    for (double w : spread) sum += w;
    const int n = target_;
    table_.assign(static_cast<std::size_t>(n + 1) * static_cast<std::size_t>(n + 1), 0.0);
    auto at = [&](int a, int b) -> double& { return table_[static_cast<std::size_t>(a * (n + 1) + b)]; };
    // W(a, b), a and b the points still needed: half the time we win the hand, half they do.
    for (int a = 1; a <= n; ++a)
        for (int b = 1; b <= n; ++b) {
            double w = 0;
            for (std::size_t k = 0; k < spread.size(); ++k) {
                const int p = static_cast<int>(k) + 1;
                const double weight = spread[k] / sum;
                w += 0.5 * weight * (a - p <= 0 ? 1.0 : at(a - p, b));
                w += 0.5 * weight * (b - p <= 0 ? 0.0 : at(a, b - p));
            }
            at(a, b) = w;
        }
}

double MatchOdds::Win(int mine, int theirs) const {
    if (mine >= target_) return 1.0;
    if (theirs >= target_) return 0.0;
    const int n = target_;
    const int a = n - std::max(mine, 0);
    const int b = n - std::max(theirs, 0);
    return table_[static_cast<std::size_t>(std::min(a, n) * (n + 1) + std::min(b, n))];
}

}  // namespace corvanda
