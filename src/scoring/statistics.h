#pragma once
// The figures of the statistics window, read from the stored win and loss counts, and the command
// that clears those counts.

#include <array>
#include <string>

#include "core/codes.h"
#include "core/settings_store.h"

namespace corvanda {

// Columns 0..3 are the difficulties (easy, medium, hard, expert) and 4 the total; rows are
// matches played, wins and losses.
inline constexpr int kStatColumns = kDifficulties + 1;
inline constexpr int kStatTotal = kDifficulties;
inline constexpr int kStatRows = 3;
enum StatRow : int { kStatPlayed = 0, kStatWins = 1, kStatLosses = 2 };

struct StatisticsTable {
    std::array<std::array<std::string, kStatRows>, kStatColumns> cells;
    const std::string& Cell(int column, int row) const { return cells.at(static_cast<std::size_t>(column)).at(static_cast<std::size_t>(row)); }
};

// Each difficulty's wins and losses are the stored texts as they stand; every other cell is a
// whole number, the total's wins and losses followed by their share in per cent when any match
// was played.
StatisticsTable ReadStatistics(const SettingsStore& store);

// Writes "0" to W1, L1, W2, L2, W3, L3, W4 and L4, in that order.
void ClearStatistics(SettingsStore& store);

}  // namespace corvanda
