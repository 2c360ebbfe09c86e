#include "computer/match_odds.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>

namespace corvanda {
namespace {

// The points a won hand brings, by scoring type: per mille of the won hands that brought 1, 2,
// 3, ... points, over 200,000 hands of the hard level against itself (`tournament --spread`).
constexpr std::array<double, 90> kPerUnit = {
    6.6, 29, 15.7, 39.6, 27.3, 55.1, 35.3, 54.1, 36.2, 74.9, 33.1, 38.9, 27.4, 32, 29.1, 28, 26.9,
    28.1, 24.1, 22.7, 22.1, 20.3, 18.8, 18.5, 16.8, 15.9, 14.9, 14.2, 13.4, 12.6, 11.2, 11.1, 10,
    9.7, 8.6, 8.6, 7.2, 7.2, 6.7, 6.6, 5.9, 5.6, 5, 4.9, 4.3, 4.1, 3.5, 3.6, 3.4, 3.1, 2.9, 2.6,
    2.3, 2.1, 2.3, 2, 1.9, 1.6, 1.4, 1.6, 1.4, 1.1, 1.2, 1, 1.1, 1, 0.8, 0.8, 0.7, 0.7, 0.8, 0.6,
    0.6, 0.5, 0.5, 0.4, 0.4, 0.3, 0.3, 0.3, 0.3, 0.3, 0.3, 0.2, 0.2, 0.2, 0.2, 0.2, 0.2, 0.1};
constexpr std::array<double, 11> kPerTen = {
    373.7, 290.3, 167.5, 86.9, 43.5, 20.7, 9.9, 4.7, 2, 0.6, 0.1};
constexpr std::array<double, 15> kPerTile = {
    262.6, 223.1, 171, 118.7, 80.6, 52.4, 33.9, 21.8, 13.6, 8.4, 5.5, 3.4, 2.6, 1.6, 0.5};

std::span<const double> Spread(Scoring type) {
    if (type == Scoring::PerTen) return kPerTen;
    if (type == Scoring::PerTile) return kPerTile;
    return kPerUnit;
}

}  // namespace

MatchOdds::MatchOdds(Scoring scoringType, int target) : type_(scoringType), target_(std::max(target, 1)) {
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
