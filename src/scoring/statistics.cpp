#include "scoring/statistics.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/settings.h"

namespace corvanda {
namespace {

// Counts may be anything up to the largest 64-bit value (the store can be edited by hand while
// the game runs), so sums and the products of a percentage are taken one size wider.
__extension__ using Wide = __int128;

constexpr std::array<char, kDifficulties> kLevels = {'1', '2', '3', '4'};

std::string CountKey(char kind, char difficulty) { return std::string{kind, difficulty}; }

std::string StoredCount(const SettingsStore& store, char kind, char difficulty) {
    return ReadSetting(store, section::Stats, CountKey(kind, difficulty), "0");
}

// A text that is not a whole number from 0 upwards counts as no match at all.
Wide CountOf(const std::string& text) {
    return ToWhole(text, 0, std::numeric_limits<std::int64_t>::max()).value_or(0);
}

std::string WholeText(Wide value) {
    std::string digits;
    do {
        digits.push_back(static_cast<char>('0' + static_cast<int>(value % 10)));
        value /= 10;
    } while (value > 0);
    std::reverse(digits.begin(), digits.end());
    return digits;
}

// count * 100 / played to the nearest whole number, a half going to the even neighbour, so that
// the two shares always add up to 100 (12.5 and 87.5 give 12 and 88).
Wide Percent(Wide count, Wide played) {
    const Wide scaled = count * 100;
    Wide quotient = scaled / played;
    const Wide twiceRest = 2 * (scaled % played);
    if (twiceRest > played || (twiceRest == played && quotient % 2 == 1)) ++quotient;
    return quotient;
}

std::string WithShare(Wide count, Wide played) {
    return WholeText(count) + " (" + WholeText(Percent(count, played)) + "%)";
}

}  // namespace

StatisticsTable ReadStatistics(const SettingsStore& store) {
    StatisticsTable table;
    Wide wins = 0;
    Wide losses = 0;
    for (int d = 0; d < kDifficulties; ++d) {
        auto& column = table.cells[d];
        column[kStatWins] = StoredCount(store, 'W', kLevels[d]);
        column[kStatLosses] = StoredCount(store, 'L', kLevels[d]);
        const Wide w = CountOf(column[kStatWins]);
        const Wide l = CountOf(column[kStatLosses]);
        column[kStatPlayed] = WholeText(w + l);
        wins += w;
        losses += l;
    }
    const Wide played = wins + losses;
    auto& total = table.cells[kStatTotal];
    if (played == 0) {
        total = {"0", "0", "0"};
        return table;
    }
    total[kStatPlayed] = WholeText(played) + " (100%)";
    total[kStatWins] = WithShare(wins, played);
    total[kStatLosses] = WithShare(losses, played);
    return table;
}

void ClearStatistics(SettingsStore& store) {
    for (char d : kLevels) {
        WriteSetting(store, section::Stats, CountKey('W', d), "0");
        WriteSetting(store, section::Stats, CountKey('L', d), "0");
    }
}

}  // namespace corvanda
