/*
 * Builds the statistics table from the stored win and loss counts, and sets those counts back to
 * zero. ReadStatistics shows each stored text as it stands but adds up the number CountOf reads
 * from it, so a stored 2e3 appears unchanged while 2000 goes into the matches played.
 */
#include "scoring/statistics.h"

#include <cstdint>
#include <limits>

#include "core/settings.h"
#include "scoring/whole_number.h"

namespace corvanda {
namespace {

// In column order, and the second character of each stored key: W1 holds the wins of column 0.
constexpr std::array<char, kDifficulties> kLevels = {'1', '2', '3', '4'};

std::string CountKey(char kind, char difficulty) { return std::string{kind, difficulty}; }

std::string StoredCount(const SettingsStore& store, char kind, char difficulty) {
    return ReadSetting(store, section::Stats, CountKey(kind, difficulty), "0");
}

// A count in plain digits is taken exactly, however long; another numeric text ("1.0", "2e3") is
// rounded to a whole number, and a text that is no count from 0 upwards counts as no match at all.
WholeNumber CountOf(const std::string& text) {
    if (auto exact = WholeNumber::FromDigits(text)) return *exact;
    const auto rounded = ToWhole(text, 0, std::numeric_limits<std::int64_t>::max());
    return rounded ? *WholeNumber::FromDigits(std::to_string(*rounded)) : WholeNumber();
}

// The shares of wins and losses add up to 100 even at a half: 1 win and 7 losses are 12.5 and
// 87.5, shown as 12% and 88%.
std::string WithShare(const WholeNumber& count, const WholeNumber& played) {
    return count.Text() + " (" + std::to_string(RoundedPercent(count, played)) + "%)";
}

}  // namespace

StatisticsTable ReadStatistics(const SettingsStore& store) {
    StatisticsTable table;
    WholeNumber wins;
    WholeNumber losses;
    for (std::size_t d = 0; d < kDifficulties; ++d) {
        auto& column = table.cells[d];
        column[kStatWins] = StoredCount(store, 'W', kLevels[d]);
        column[kStatLosses] = StoredCount(store, 'L', kLevels[d]);
        const WholeNumber w = CountOf(column[kStatWins]);
        const WholeNumber l = CountOf(column[kStatLosses]);
        column[kStatPlayed] = (w + l).Text();
        wins = wins + w;
        losses = losses + l;
    }
    const WholeNumber played = wins + losses;
    auto& total = table.cells[kStatTotal];
    // RoundedPercent needs a whole above zero, so a table without matches is finished here.
    if (played.IsZero()) {
        total = {"0", "0", "0"};
        return table;
    }
    total[kStatPlayed] = played.Text() + " (100%)";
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
