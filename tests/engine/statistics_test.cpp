// The statistics figures from the stored counts, and clearing them.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/index.h"
#include "core/settings.h"
#include "scoring/statistics.h"

namespace corvanda {
namespace {

// Stored texts of W1, L1, W2, L2, W3, L3, W4, L4; nothing stored where the text is empty.
using Counts = std::array<std::string, 8>;
// The cells of one column, played, wins, losses.
using Column = std::array<std::string, 3>;

struct FiguresCase {
    const char* name;
    Counts counts;
    Column easy, medium, hard, total;
    Column expert = {"0", "0", "0"};
};

MemorySettingsStore StoreWith(const Counts& counts) {
    static constexpr const char* kKeys[] = {"W1", "L1", "W2", "L2", "W3", "L3", "W4", "L4"};
    MemorySettingsStore store;
    for (std::size_t i = 0; i < 8; ++i)
        if (!counts[i].empty()) store.Write(section::Stats, kKeys[i], counts[i]);
    return store;
}

class StatisticsFigures : public ::testing::TestWithParam<FiguresCase> {};

TEST_P(StatisticsFigures, CellsFromTheStore) {
    const FiguresCase& c = GetParam();
    const StatisticsTable table = ReadStatistics(StoreWith(c.counts));
    const std::array<Column, kStatColumns> expected = {c.easy, c.medium, c.hard, c.expert, c.total};
    for (int column = 0; column < kStatColumns; ++column)
        for (int row = 0; row < kStatRows; ++row)
            EXPECT_EQ(table.Cell(column, row), Item(Item(expected, column), row)) << "column " << column << ", row " << row;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StatisticsFigures,
    ::testing::Values(
        FiguresCase{"EmptyStore", {}, {"0", "0", "0"}, {"0", "0", "0"}, {"0", "0", "0"}, {"0", "0", "0"}},
        FiguresCase{"AllZero", {"0", "0", "0", "0", "0", "0"}, {"0", "0", "0"}, {"0", "0", "0"}, {"0", "0", "0"},
                    {"0", "0", "0"}},
        FiguresCase{"OneWinAtMedium", {"0", "0", "1", "0", "0", "0"}, {"0", "0", "0"}, {"1", "1", "0"},
                    {"0", "0", "0"}, {"1 (100%)", "1 (100%)", "0 (0%)"}},
        // 12.5 and 87.5: each half goes to the even neighbour, and the shares still add up to 100.
        FiguresCase{"OneAndSevenSpread", {"1", "2", "0", "0", "0", "5"}, {"3", "1", "2"}, {"0", "0", "0"},
                    {"5", "0", "5"}, {"8 (100%)", "1 (12%)", "7 (88%)"}},
        FiguresCase{"ThreeAndFive", {"3", "5", "0", "0", "0", "0"}, {"8", "3", "5"}, {"0", "0", "0"},
                    {"0", "0", "0"}, {"8 (100%)", "3 (38%)", "5 (62%)"}},
        FiguresCase{"ExpertAddsToTheTotal", {"0", "0", "1", "0", "0", "0", "3", "4"}, {"0", "0", "0"},
                    {"1", "1", "0"}, {"0", "0", "0"}, {"8 (100%)", "4 (50%)", "4 (50%)"}, {"7", "3", "4"}},
        FiguresCase{"OneAndTwo", {"0", "0", "0", "0", "1", "2"}, {"0", "0", "0"}, {"0", "0", "0"},
                    {"3", "1", "2"}, {"3 (100%)", "1 (33%)", "2 (67%)"}},
        FiguresCase{"FourHundredEach", {"400", "400", "0", "0", "0", "0"}, {"800", "400", "400"},
                    {"0", "0", "0"}, {"0", "0", "0"}, {"800 (100%)", "400 (50%)", "400 (50%)"}},
        // Sums beyond the 64-bit range, as a store edited by hand can hold.
        FiguresCase{"BeyondSixtyFourBits",
                    {"4000000000000000000", "4000000000000000000", "4000000000000000000", "4000000000000000000",
                     "4000000000000000000", "4000000000000000000"},
                    {"8000000000000000000", "4000000000000000000", "4000000000000000000"},
                    {"8000000000000000000", "4000000000000000000", "4000000000000000000"},
                    {"8000000000000000000", "4000000000000000000", "4000000000000000000"},
                    {"24000000000000000000 (100%)", "12000000000000000000 (50%)", "12000000000000000000 (50%)"}},
        // Past 2^53 a double loses the last digit, and from about 2^63 a 64-bit count cannot
        // hold it; every sum and share stays exact however long the counts.
        FiguresCase{"LongCountsExactly",
                    {"9007199254740993", "9223372036854775807", "9223372036854775807", "9007199254740993",
                     "123456789012345678901", "0"},
                    {"9232379236109516800", "9007199254740993", "9223372036854775807"},
                    {"9232379236109516800", "9223372036854775807", "9007199254740993"},
                    {"123456789012345678901", "123456789012345678901", "0"},
                    {"141921547484564712501 (100%)", "132689168248455195701 (93%)",
                     "9232379236109516800 (7%)"}},
        // The halves of 12.5 and 87.5 found exactly on 21-digit counts.
        FiguresCase{"LongCountsHalvesToEven", {"100000000000000000000", "700000000000000000000", "", "", "", ""},
                    {"800000000000000000000", "100000000000000000000", "700000000000000000000"},
                    {"0", "0", "0"}, {"0", "0", "0"},
                    {"800000000000000000000 (100%)", "100000000000000000000 (12%)",
                     "700000000000000000000 (88%)"}},
        // Wins and losses show the stored text as it stands; sums use the whole number it reads as,
        // and a text that is no count adds nothing.
        FiguresCase{"StoredTextsAsTheyStand", {" 2", "1.0", "x", "1", "", ""}, {"3", " 2", "1.0"},
                    {"1", "x", "1"}, {"0", "0", "0"}, {"4 (100%)", "2 (50%)", "2 (50%)"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Remembers every write, in order.
class RecordingStore final : public SettingsStore {
public:
    std::optional<std::string> Read(std::string_view section, std::string_view key) const override {
        return memory.Read(section, key);
    }
    void Write(std::string_view section, std::string_view key, std::string_view text) override {
        writes.emplace_back(std::string(section) + "/" + std::string(key), std::string(text));
        memory.Write(section, key, text);
    }
    MemorySettingsStore memory;
    std::vector<std::pair<std::string, std::string>> writes;
};

TEST(ClearStatistics, WritesEveryLevelsZerosInOrderAndTheFiguresFollow) {
    RecordingStore store;
    store.memory.Write(section::Stats, "W2", "17");
    store.memory.Write(section::Stats, "L3", "4");
    store.memory.Write(section::Stats, "W4", "9");
    ClearStatistics(store);
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"Stats/W1", "0"}, {"Stats/L1", "0"}, {"Stats/W2", "0"},
        {"Stats/L2", "0"}, {"Stats/W3", "0"}, {"Stats/L3", "0"}, {"Stats/W4", "0"}, {"Stats/L4", "0"}};
    EXPECT_EQ(store.writes, expected);
    const StatisticsTable table = ReadStatistics(store);
    EXPECT_EQ(table.Cell(1, kStatWins), "0");
    EXPECT_EQ(table.Cell(3, kStatWins), "0");
    EXPECT_EQ(table.Cell(kStatTotal, kStatPlayed), "0");
}

}  // namespace
}  // namespace corvanda
