/*
 * Checks how stored settings, which are plain texts, are turned into values the game can use. Two
 * layers are tested apart: ValidateSettings, which rewrites a stored text that fails its key's
 * rule, and the typed readers, which must give a usable answer for whatever text they find. Both
 * rest on the same small parts, tested here too: the numeric rule, rounding to whole numbers and
 * the order of texts. The two layers judge some keys differently, so a text that passes the first
 * may still give a default or no value in the second.
 */
#include "core/settings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace corvanda {
namespace {

using ::testing::ElementsAreArray;

// --- Reading and writing ---

TEST(ReadSetting, GivesTheStoredTextOrTheDefaultAsText) {
    // Nothing is written by a read: the default, given as a number or a text, comes back as text
    // while the key stays missing.
    MemorySettingsStore store;
    EXPECT_EQ(ReadSetting(store, section::Options, key::TileStyle, 2), "2");
    EXPECT_EQ(ReadSetting(store, section::Forms, "F1T", -120), "-120");
    EXPECT_EQ(ReadSetting(store, section::Forms, "F1T", "0"), "0");
    WriteSetting(store, section::Options, key::TileStyle, "");
    // A stored empty text is a text, not a missing key.
    EXPECT_EQ(ReadSetting(store, section::Options, key::TileStyle, 2), "");
    WriteSetting(store, section::Options, key::TileStyle, "Español");
    EXPECT_EQ(ReadSetting(store, section::Options, key::TileStyle, 2), "Español");
    // The same key in another section is another setting.
    EXPECT_EQ(ReadSetting(store, section::Forms, key::TileStyle, 7), "7");
}

// --- The start-up repair, one stored key at a time ---

struct RepairCase {
    std::string_view section;
    std::string_view key;
    // The text in the store before the check runs.
    std::string_view stored;
    // The text expected afterwards. When it equals the stored one, the text must survive as it
    // was, blanks and odd spelling included.
    std::string_view after;
};

class SettingsRepair : public ::testing::TestWithParam<RepairCase> {};

TEST_P(SettingsRepair, RepairsOnlyAFailingKey) {
    const RepairCase& c = GetParam();
    MemorySettingsStore store;
    WriteSetting(store, c.section, c.key, c.stored);
    ValidateSettings(store);
    // The default here is a text no case expects, so a key that was removed instead of rewritten
    // would show up.
    EXPECT_EQ(ReadSetting(store, c.section, c.key, "<missing>"), c.after)
        << c.section << "/" << c.key << " = \"" << c.stored << "\"";
    // Every other key is missing and must stay missing.
    EXPECT_EQ(store.Entries().size(), 1u);
}

constexpr std::string_view kArabicOne = "\xD9\xA1";  // ARABIC-INDIC DIGIT ONE
// A digit to a reader, but not one of the ASCII digits the numeric rule accepts.
constexpr std::string_view kFullwidthOne = "\xEF\xBC\x91";

// Positions need only be numeric; no range is applied, so a negative or a huge number stays. 1e999
// is beyond a double and counts as not numeric, like the empty text and the hexadecimal one.
INSTANTIATE_TEST_SUITE_P(Positions, SettingsRepair, ::testing::Values(
    RepairCase{section::Forms, "F1T", "x", "0"},
    RepairCase{section::Forms, "F4T", "1035", "1035"},
    RepairCase{section::Forms, "F7T", "-120", "-120"},
    RepairCase{section::Forms, "F1L", " 12.5\t", " 12.5\t"},
    RepairCase{section::Forms, "F4L", "99999999999999999999", "99999999999999999999"},  // numeric, not 16-bit
    RepairCase{section::Forms, "F7L", "1e999", "0"},
    RepairCase{section::Forms, "F7L", "", "0"},
    RepairCase{section::Forms, "F7L", "0x1", "0"}));

// The scale must be a number from 100 to 400, both included, and fractions are allowed. Anything
// else becomes 100, even 401, which is not pulled back to the nearer bound.
INSTANTIATE_TEST_SUITE_P(Scale, SettingsRepair, ::testing::Values(
    RepairCase{section::Forms, key::Scale, "100", "100"},
    RepairCase{section::Forms, key::Scale, "400", "400"},
    RepairCase{section::Forms, key::Scale, "137.5", "137.5"},
    RepairCase{section::Forms, key::Scale, "99", "100"},
    RepairCase{section::Forms, key::Scale, "401", "100"},
    RepairCase{section::Forms, key::Scale, "-150", "100"},
    RepairCase{section::Forms, key::Scale, "150%", "100"},
    RepairCase{section::Forms, key::Scale, "1e999", "100"},
    RepairCase{section::Forms, key::Scale, "", "100"}));

// Switches are matched as exact texts, "0" or "1". Texts that equal one as numbers, such as "1.0",
// " 1" and "+1", still fail and are set back.
INSTANTIATE_TEST_SUITE_P(Switches, SettingsRepair, ::testing::Values(
    RepairCase{section::Options, key::Language, "2", "0"},
    RepairCase{section::Options, key::Language, "1", "1"},
    RepairCase{section::Options, key::Helping, "yes", "0"},
    RepairCase{section::Options, key::Helping, "1.0", "0"},
    RepairCase{section::Options, key::Helping, "0", "0"},
    RepairCase{section::Options, key::Ahogo, " 1", "0"},
    RepairCase{section::Options, key::Ahogo, "+1", "0"},
    RepairCase{section::Options, key::Ahogo, "", "0"},
    RepairCase{section::Options, key::Ahogo, "1", "1"},
    // The table's movements are on unless switched off: a text that means neither is set back to on.
    RepairCase{section::Options, key::Animations, "0", "0"},
    RepairCase{section::Options, key::Animations, "1", "1"},
    RepairCase{section::Options, key::Animations, "no", "1"},
    RepairCase{section::Options, key::Animations, "", "1"},
    RepairCase{section::Options, key::Sound, "1", "1"},
    RepairCase{section::Options, key::Sound, "on", "0"},
    RepairCase{section::Options, key::Sound, "2", "0"}));

// Two tests apply: the text must be numeric and must lie from "0" to "2" in text order. That is
// why "1e3" passes, since it starts with 1, while "2.5" fails, since a longer text follows its own
// beginning. "-1" fails because the minus sign comes before the digits.
INSTANTIATE_TEST_SUITE_P(Scoring, SettingsRepair, ::testing::Values(
    RepairCase{section::Options, key::Scoring, "10", "10"},  // text order puts it between "0" and "2"
    RepairCase{section::Options, key::Scoring, "1.5", "1.5"},
    RepairCase{section::Options, key::Scoring, "1e3", "1e3"},
    RepairCase{section::Options, key::Scoring, "2", "2"},
    RepairCase{section::Options, key::Scoring, "0", "0"},
    RepairCase{section::Options, key::Scoring, "3", "0"},
    RepairCase{section::Options, key::Scoring, "-1", "0"},
    RepairCase{section::Options, key::Scoring, "2.5", "0"},   // after "2" in text order
    RepairCase{section::Options, key::Scoring, " 1", "0"},    // a blank comes before "0"
    RepairCase{section::Options, key::Scoring, "1x", "0"},    // in range as text, not numeric
    RepairCase{section::Options, key::Scoring, "", "0"}));

// The same pair of tests with the bounds "1" and "4". "10" lies just after "1" and passes; "4.5"
// comes after "4" and fails, and "+2" fails because the plus sign comes before "1".
INSTANTIATE_TEST_SUITE_P(Difficulty, SettingsRepair, ::testing::Values(
    RepairCase{section::Options, key::Difficulty, "3", "3"},
    RepairCase{section::Options, key::Difficulty, "10", "10"},
    RepairCase{section::Options, key::Difficulty, "0", "1"},
    RepairCase{section::Options, key::Difficulty, "4", "4"},
    RepairCase{section::Options, key::Difficulty, "5", "1"},
    RepairCase{section::Options, key::Difficulty, "4.5", "1"},
    RepairCase{section::Options, key::Difficulty, "3.5", "3.5"},  // in text order between "1" and "4"
    RepairCase{section::Options, key::Difficulty, "+2", "1"},
    RepairCase{section::Options, key::Difficulty, "abc", "1"}));

// Here the bounds 0 and 9 are compared as numbers, with no rounding first, so 9.5 is already too
// high and "10" fails, unlike under the two text rules above. Blanks around the number do no harm
// and are kept. A failing text becomes "2", not the nearest bound.
INSTANTIATE_TEST_SUITE_P(TileStyle, SettingsRepair, ::testing::Values(
    RepairCase{section::Options, key::TileStyle, "9", "9"},
    RepairCase{section::Options, key::TileStyle, "0", "0"},
    RepairCase{section::Options, key::TileStyle, "-0", "-0"},
    RepairCase{section::Options, key::TileStyle, "1.5", "1.5"},  // compared as a number
    RepairCase{section::Options, key::TileStyle, " 9 ", " 9 "},
    RepairCase{section::Options, key::TileStyle, "10", "2"},
    RepairCase{section::Options, key::TileStyle, "9.5", "2"},
    RepairCase{section::Options, key::TileStyle, "-1", "2"},
    RepairCase{section::Options, key::TileStyle, "abc", "2"},
    RepairCase{section::Options, key::TileStyle, "1e999", "2"},
    RepairCase{section::Options, key::TileStyle, "99999999999999999999", "2"},
    RepairCase{section::Options, key::TileStyle, kArabicOne, "2"},
    RepairCase{section::Options, key::TileStyle, "0x1", "2"}));

// "10" passes and "6" does not, which no single numeric range would give: the bounds are "1" and
// "5" in text order.
INSTANTIATE_TEST_SUITE_P(Reserve, SettingsRepair, ::testing::Values(
    RepairCase{section::Options, key::Reserve, "1", "1"},
    RepairCase{section::Options, key::Reserve, "5", "5"},
    RepairCase{section::Options, key::Reserve, "10", "10"},
    RepairCase{section::Options, key::Reserve, "0", "2"},
    RepairCase{section::Options, key::Reserve, "6", "2"},
    RepairCase{section::Options, key::Reserve, "", "2"}));

// Counts must be numbers from 0 to 5000. The value decides, not the spelling: 5e3 is exactly 5000
// and stays, while 5000.5 is over and goes.
INSTANTIATE_TEST_SUITE_P(Statistics, SettingsRepair, ::testing::Values(
    RepairCase{section::Stats, "W2", "5000", "5000"},
    RepairCase{section::Stats, "W2", "5001", "0"},  // set back to "0", not to 5000
    RepairCase{section::Stats, "L3", "-3", "0"},
    RepairCase{section::Stats, "L1", "1.5", "1.5"},
    RepairCase{section::Stats, "L2", "5e3", "5e3"},
    RepairCase{section::Stats, "W1", "5000.5", "0"},
    RepairCase{section::Stats, "W3", "abc", "0"},
    RepairCase{section::Stats, "W3", "1e999", "0"},
    RepairCase{section::Stats, "W4", "12", "12"},
    RepairCase{section::Stats, "W4", "-1", "0"},
    RepairCase{section::Stats, "L4", "x", "0"}));

// The key is the number of a scoring type and the text is the chosen target. Bounds are "0" and
// "2" in text order, so "10" passes and "3" fails. A failing text becomes "0", although a missing
// key is read as 1.
INSTANTIATE_TEST_SUITE_P(GameTo, SettingsRepair, ::testing::Values(
    RepairCase{section::GameTo, "0", "3", "0"},
    RepairCase{section::GameTo, "1", "10", "10"},
    RepairCase{section::GameTo, "1", "2", "2"},
    RepairCase{section::GameTo, "2", "-1", "0"},
    RepairCase{section::GameTo, "2", kFullwidthOne, "0"}));

// Missing keys are not filled in with defaults; supplying those is left to whoever reads the
// setting.
TEST(ValidateSettings, WritesNothingToAnEmptyStore) {
    MemorySettingsStore store;
    ValidateSettings(store);
    EXPECT_TRUE(store.Entries().empty());
}

// Records every read and write in order, so that the order of the repair can be seen.
class RecordingStore final : public SettingsStore {
public:
    // Reading is const in the interface, so the log has to be mutable for a read to be noted.
    std::optional<std::string> Read(std::string_view section, std::string_view key) const override {
        log.push_back("read " + std::string(section) + "/" + std::string(key));
        return inner.Read(section, key);
    }
    void Write(std::string_view section, std::string_view key, std::string_view text) override {
        log.push_back("write " + std::string(section) + "/" + std::string(key) + "=" + std::string(text));
        inner.Write(section, key, text);
    }
    // The test fills this store directly, which keeps its own writes out of the log.
    MemorySettingsStore inner;
    mutable std::vector<std::string> log;
};

// The text "x" breaks the rule of each key in the list, so each must give one read followed at
// once by one write. A key added to the check, dropped from it or moved must be changed here too,
// at the same place.
TEST(ValidateSettings, ChecksEveryKeyInOrderAndRepairsEachAtOnce) {
    RecordingStore store;
    const std::vector<std::pair<std::string, std::string>> keys = {
        {"Forms/F1T", "0"}, {"Forms/F4T", "0"}, {"Forms/F7T", "0"}, {"Forms/F1L", "0"}, {"Forms/F4L", "0"},
        {"Forms/F7L", "0"}, {"Forms/Escala", "100"}, {"Opciones/Helping", "0"}, {"Opciones/Tutor", "0"}, {"Opciones/Sonido", "0"}, {"Opciones/Ahogo", "0"}, {"Opciones/Idioma", "0"},
        {"Opciones/Animaciones", "1"},
        {"Opciones/Puntuacion", "0"}, {"Opciones/Dificultad", "1"}, {"Opciones/Fichas", "2"},
        {"Opciones/Pozo", "2"}, {"Stats/L1", "0"}, {"Stats/L2", "0"}, {"Stats/L3", "0"}, {"Stats/W1", "0"},
        {"Stats/W2", "0"}, {"Stats/W3", "0"}, {"Stats/L4", "0"}, {"Stats/W4", "0"}, {"GameTo/0", "0"}, {"GameTo/1", "0"}, {"GameTo/2", "0"}};
    std::vector<std::string> expected;
    for (const auto& [address, repair] : keys) {
        const auto slash = address.find('/');
        store.inner.Write(address.substr(0, slash), address.substr(slash + 1), "x");
        expected.push_back("read " + address);
        expected.push_back("write " + address + "=" + repair);
    }
    ValidateSettings(store);
    // Matches length and order as well as content, so a second read of a key, or writes saved up
    // for the end, would fail.
    EXPECT_THAT(store.log, ElementsAreArray(expected));
}

TEST(ValidateSettings, LeavesGoodTextsAloneAndMissingGameToReadsAsOne) {
    MemorySettingsStore store;
    WriteSetting(store, section::Options, key::Scoring, "1");
    WriteSetting(store, section::GameTo, "0", "2");
    ValidateSettings(store);
    // Two texts went in and both are good, so two entries must remain: the check has neither added
    // nor removed a key.
    EXPECT_EQ(store.Entries().size(), 2u);
    EXPECT_EQ(GameToChoice(store, Scoring::PerUnit), 2);
    EXPECT_EQ(GameToChoice(store, Scoring::PerTen), 1);
    EXPECT_EQ(GameToChoice(store, Scoring::PerTile), 1);
}

// Reading and storing treat a bad range differently. A stored value outside 100 to 400 is read as
// 100, whether it is too low or too high.
TEST(ScalePercent, ReadsWholePercentsWithinRangeAndStoresThemBackInRange) {
    MemorySettingsStore store;
    EXPECT_EQ(ScalePercent(store), 100);  // a fresh store
    // 137.5 lies halfway between two whole numbers and goes to the even one, 138.
    const std::pair<std::string_view, int> cases[] = {
        {"150", 150}, {"137.5", 138}, {" 200 ", 200}, {"400", 400}, {"401", 100}, {"99.4", 100}, {"x", 100}};
    for (const auto& [stored, read] : cases) {
        WriteSetting(store, section::Forms, key::Scale, stored);
        EXPECT_EQ(ScalePercent(store), read) << stored;
    }
    // Storing limits the number to the nearer bound: 90 is kept as 100 and 1000 as 400.
    for (const auto& [given, kept] : {std::pair{137, "137"}, {90, "100"}, {1000, "400"}}) {
        StoreScalePercent(store, given);
        EXPECT_EQ(ReadSetting(store, section::Forms, key::Scale, ""), kept);
    }
}

// --- The numeric rule ---

struct NumberCase {
    // An owned string, not a view, because some cases build their text on the spot and a view
    // would outlive it.
    std::string text;
    // Empty when the text is not numeric, which is different from a value of zero.
    std::optional<double> value;
};

class ParseNumberTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(ParseNumberTest, ReadsOnlyNumericTexts) {
    const NumberCase& c = GetParam();
    EXPECT_EQ(ParseNumber(c.text), c.value) << "\"" << c.text << "\"";
    // IsNumeric must say yes exactly when ParseNumber gives a value, so both are checked on the
    // same text.
    EXPECT_EQ(IsNumeric(c.text), c.value.has_value()) << "\"" << c.text << "\"";
}

// Spaces and tabs may surround the number, and digits may be missing on one side of the point.
// Size is judged on the whole value: a 1 with 400 zeros and an exponent of -400 is 1, though its
// digits alone would overflow a double.
INSTANTIATE_TEST_SUITE_P(Numeric, ParseNumberTest, ::testing::Values(
    NumberCase{"0", 0.0}, NumberCase{"42", 42.0}, NumberCase{"+1", 1.0}, NumberCase{"-0", 0.0},
    NumberCase{"-120", -120.0}, NumberCase{" \t12 \t", 12.0}, NumberCase{"1.5", 1.5}, NumberCase{".5", 0.5},
    NumberCase{"5.", 5.0}, NumberCase{"-.25", -0.25}, NumberCase{"1e3", 1000.0}, NumberCase{"1E+3", 1000.0},
    NumberCase{"25e-1", 2.5}, NumberCase{"007", 7.0}, NumberCase{"99999999999999999999", 1e20},
    NumberCase{"1e-999", 0.0},   // too small for a double: zero, not unusable
    NumberCase{"0." + std::string(400, '0') + "1", 0.0},
    NumberCase{"1" + std::string(400, '0') + "e-400", 1.0},
    NumberCase{"1e308", 1e308}));

// A value too large for a double is refused, while one too small was accepted above as zero. Line
// breaks are not blanks, and neither a decimal comma nor names such as inf and nan count. The last
// text is built with its length, since otherwise it would end at the zero byte and be a plain "1".
INSTANTIATE_TEST_SUITE_P(NotNumeric, ParseNumberTest, ::testing::Values(
    NumberCase{"", {}}, NumberCase{" ", {}}, NumberCase{"\t", {}}, NumberCase{".", {}}, NumberCase{"+", {}},
    NumberCase{"-", {}}, NumberCase{"e5", {}}, NumberCase{".e5", {}}, NumberCase{"1e", {}}, NumberCase{"1e+", {}},
    NumberCase{"1.2.3", {}}, NumberCase{"1 2", {}}, NumberCase{"1,5", {}}, NumberCase{"--1", {}},
    NumberCase{"+-1", {}}, NumberCase{"- 1", {}}, NumberCase{"abc", {}}, NumberCase{"1x", {}},
    NumberCase{"inf", {}}, NumberCase{"-infinity", {}}, NumberCase{"nan", {}}, NumberCase{"0x1", {}},
    NumberCase{"1e999", {}}, NumberCase{"-1e999", {}}, NumberCase{"1e99999999999999999999", {}},
    NumberCase{std::string(400, '9'), {}}, NumberCase{"\n1", {}}, NumberCase{"1\r", {}},
    NumberCase{std::string(kArabicOne), {}}, NumberCase{std::string(kFullwidthOne), {}},
    NumberCase{"1\xC2\xA0", {}},  // a no-break space is not a blank
    NumberCase{"Español", {}}, NumberCase{std::string("1\0", 2), {}}));

// --- Whole numbers: halves to the even neighbour, then the range ---

struct WholeCase {
    std::string_view text;
    // The result within -32768 to 32767, empty when the text is not numeric or the rounded number
    // falls outside.
    std::optional<std::int64_t> int16;
    // The same for 0 to 255.
    std::optional<std::int64_t> byte;
};

class WholeNumberTest : public ::testing::TestWithParam<WholeCase> {};

TEST_P(WholeNumberTest, RoundsHalvesToEvenWithinTheRange) {
    const WholeCase& c = GetParam();
    const auto int16 = ToInt16(c.text);
    const auto byte = ToByte(c.text);
    // Both results are widened to 64 bits so that they can be compared with the table's one column
    // type.
    EXPECT_EQ(int16 ? std::optional<std::int64_t>(*int16) : std::nullopt, c.int16) << "\"" << c.text << "\"";
    EXPECT_EQ(byte ? std::optional<std::int64_t>(*byte) : std::nullopt, c.byte) << "\"" << c.text << "\"";
}

// Rounding comes first and the range is tested on the rounded number. So -32768.5 goes to the even
// -32768 and fits, while 32767.5 goes to 32768 and does not. For a byte, -0.5 becomes 0 and fits,
// -0.6 becomes -1 and does not; 254.5 gives 254, but 255.5 gives 256 and is refused.
INSTANTIATE_TEST_SUITE_P(Cases, WholeNumberTest, ::testing::Values(
    WholeCase{"0.5", 0, 0}, WholeCase{"1.5", 2, 2}, WholeCase{"2.5", 2, 2}, WholeCase{"3.5", 4, 4},
    WholeCase{"-0.5", 0, 0}, WholeCase{"-1.5", -2, {}}, WholeCase{"-2.5", -2, {}}, WholeCase{"0.49", 0, 0},
    WholeCase{"0.51", 1, 1}, WholeCase{"-0", 0, 0}, WholeCase{"1e3", 1000, {}}, WholeCase{" 7 ", 7, 7},
    WholeCase{"255", 255, 255}, WholeCase{"255.5", 256, {}}, WholeCase{"254.5", 254, 254},
    WholeCase{"256", 256, {}}, WholeCase{"-1", -1, {}}, WholeCase{"-0.6", -1, {}},
    WholeCase{"32767", 32767, {}}, WholeCase{"32767.4", 32767, {}}, WholeCase{"32767.5", {}, {}},
    WholeCase{"32768", {}, {}}, WholeCase{"-32768", -32768, {}}, WholeCase{"-32768.5", -32768, {}},
    WholeCase{"-32769", {}, {}}, WholeCase{"99999999999999999999", {}, {}}, WholeCase{"1e999", {}, {}},
    WholeCase{"", {}, {}}, WholeCase{"abc", {}, {}}, WholeCase{"0x1", {}, {}}, WholeCase{kArabicOne, {}, {}}));

// The lower limit, -2^63, is exact as a double, but the upper, 2^63 - 1, is not and rounds up to
// 2^63. A plain comparison with the converted limit would let 2^63 through, and converting that to
// a 64-bit integer is undefined.
TEST(RoundWhole, StaysDefinedAtTheEdgesOfItsRange) {
    constexpr auto lo = std::numeric_limits<std::int64_t>::min();
    constexpr auto hi = std::numeric_limits<std::int64_t>::max();
    EXPECT_EQ(RoundWhole(-0x1p63, lo, hi), lo);
    EXPECT_EQ(RoundWhole(0x1p63, lo, hi), std::nullopt);
    EXPECT_EQ(RoundWhole(1e300, lo, hi), std::nullopt);
    EXPECT_EQ(RoundWhole(std::numeric_limits<double>::infinity(), lo, hi), std::nullopt);
    // Comparisons with NaN are false, so a test that only asks whether a number is too low or too
    // high would let it pass.
    EXPECT_EQ(RoundWhole(std::nan(""), lo, hi), std::nullopt);
    // The neighbours end in 495 and 496, and the even one is taken. Above 2^52 a double has no
    // halves left, so this is the last half there is.
    EXPECT_EQ(RoundWhole(4503599627370495.5, lo, hi), 4503599627370496);  // 2^52 - 0.5
    EXPECT_EQ(RoundWhole(2.5, 0, 9), 2);
    // 9.5 itself is above 9, and its even neighbour 10 is too; the answer is nothing, not the
    // bound.
    EXPECT_EQ(RoundWhole(9.5, 0, 9), std::nullopt);
}

// --- Text order ---

struct OrderCase {
    std::string_view a;
    std::string_view b;
    // Whether a comes strictly before b; for equal texts it is false.
    bool before;
};

class TextOrderTest : public ::testing::TestWithParam<OrderCase> {};

TEST_P(TextOrderTest, ComparesByCharacterCode) {
    const OrderCase& c = GetParam();
    EXPECT_EQ(TextBefore(c.a, c.b), c.before) << "\"" << c.a << "\" before \"" << c.b << "\"";
}

// This order explains the odd texts that pass the start-up check: "10" falls between "1" and "2"
// because the first differing character decides, and a text comes before any longer one that
// begins with it. The empty text comes first of all.
INSTANTIATE_TEST_SUITE_P(Cases, TextOrderTest, ::testing::Values(
    OrderCase{"0", "10", true}, OrderCase{"10", "2", true}, OrderCase{"-1", "0", true},
    OrderCase{" 1", "0", true}, OrderCase{"1", "10", true}, OrderCase{"10", "1", false},
    OrderCase{"2", "2", false}, OrderCase{"", "0", true}, OrderCase{"0", "", false},
    OrderCase{"2.5", "2", false}, OrderCase{"z", "\xC3\x91", true}));  // bytes compare as unsigned

// --- Typed readers on odd texts ---

struct ReaderCase {
    // Used only in the failure message, to tell which reader was at fault.
    const char* reader;
    // A plain function pointer: free functions and lambdas that capture nothing both fit, so one
    // table can hold readers with different result types once they are turned into int.
    int (*read)(const SettingsStore&);
    std::string_view section;
    std::string_view key;
    std::optional<std::string_view> stored;  // nothing: the key is missing
    int expected;
};

// Turns "no scoring type" into -1, a number no real type has, so that it fits the table's int.
int ScoringOrMinusOne(const SettingsStore& s) {
    const auto type = ScoringType(s);
    return type ? static_cast<int>(Index(*type)) : -1;
}
// Bound to the per-ten type, whose key is "1"; GameToCase must store under that same key.
int GameToOfType1(const SettingsStore& s) { return GameToChoice(s, Scoring::PerTen); }
int Helping(const SettingsStore& s) { return HelpingOn(s) ? 1 : 0; }
int Ahogo(const SettingsStore& s) { return AhogoOn(s) ? 1 : 0; }
int Animations(const SettingsStore& s) { return AnimationsOn(s) ? 1 : 0; }
int Sound(const SettingsStore& s) { return SoundOn(s) ? 1 : 0; }

// This helper and those below fix the reader together with its section and key, so a case states
// only the text and the answer. Empty braces as the text mean that the key is missing.
ReaderCase LanguageCase(std::optional<std::string_view> text, int expected) {
    return {"Language", [](const SettingsStore& s) { return static_cast<int>(StoredLanguage(s)); }, section::Options, key::Language, text, expected};
}
ReaderCase HelpingCase(std::optional<std::string_view> text, int expected) {
    return {"HelpingOn", Helping, section::Options, key::Helping, text, expected};
}
ReaderCase AnimationsCase(std::optional<std::string_view> text, int expected) {
    return {"AnimationsOn", Animations, section::Options, key::Animations, text, expected};
}
ReaderCase SoundCase(std::optional<std::string_view> text, int expected) {
    return {"SoundOn", Sound, section::Options, key::Sound, text, expected};
}
ReaderCase AhogoCase(std::optional<std::string_view> text, int expected) {
    return {"AhogoOn", Ahogo, section::Options, key::Ahogo, text, expected};
}
ReaderCase ScoringCase(std::optional<std::string_view> text, int expected) {
    return {"ScoringType", ScoringOrMinusOne, section::Options, key::Scoring, text, expected};
}
ReaderCase StyleCase(std::optional<std::string_view> text, int expected) {
    return {"StoredTileStyle", [](const SettingsStore& s) { return static_cast<int>(StoredTileStyle(s)); },
            section::Options, key::TileStyle, text, expected};
}
ReaderCase GameToCase(std::optional<std::string_view> text, int expected) {
    return {"GameToChoice", GameToOfType1, section::GameTo, "1", text, expected};
}
// DrawLimit already returns an int, so it goes into the table without a wrapper.
ReaderCase DrawCase(std::optional<std::string_view> text, int expected) {
    return {"DrawLimit", DrawLimit, section::Options, key::Reserve, text, expected};
}

class TypedReaders : public ::testing::TestWithParam<ReaderCase> {};

// ValidateSettings is not run here on purpose of the table: the readers face the raw text,
// including texts the start-up check would have replaced.
TEST_P(TypedReaders, NeverFailOnAStoredText) {
    const ReaderCase& c = GetParam();
    MemorySettingsStore store;
    if (c.stored) WriteSetting(store, c.section, c.key, *c.stored);
    EXPECT_EQ(c.read(store), c.expected) << c.reader << " of \"" << c.stored.value_or("<missing>") << "\"";
}

INSTANTIATE_TEST_SUITE_P(Language, TypedReaders, ::testing::Values(
    LanguageCase({}, 0), LanguageCase("1", 1), LanguageCase("1.0", 1), LanguageCase(" 1", 1),
    LanguageCase("+1", 1), LanguageCase("0.1e1", 1), LanguageCase("0", 0), LanguageCase("2", 0),
    LanguageCase("1.4", 0), LanguageCase("", 0), LanguageCase("English", 0), LanguageCase(kArabicOne, 0)));

// The switches do not share one rule. Ahogo is on for any number other than zero, even -1 or
// 0.001, whereas 1.5 leaves Helping off. For Animations the default of on applies only to a
// missing key; an unreadable text reads as off.
INSTANTIATE_TEST_SUITE_P(Switches, TypedReaders, ::testing::Values(
    HelpingCase({}, 0), HelpingCase("1", 1), HelpingCase("1.5", 0), HelpingCase("yes", 0),
    AnimationsCase({}, 1), AnimationsCase("1", 1), AnimationsCase("0", 0), AnimationsCase("x", 0),
    SoundCase({}, 0), SoundCase("1", 1), SoundCase("0", 0),
    AhogoCase({}, 0), AhogoCase("1", 1), AhogoCase("-1", 1), AhogoCase("0.001", 1), AhogoCase("-0", 0),
    AhogoCase("1e-999", 0), AhogoCase("", 0), AhogoCase("x", 0), AhogoCase("1e999", 0)));

// The number is rounded before the type is chosen, so 1.5 gives type 2. A missing key means type
// 0, but an unusable text or a number outside 0 to 2 gives no type at all.
INSTANTIATE_TEST_SUITE_P(Scoring, TypedReaders, ::testing::Values(
    ScoringCase({}, 0), ScoringCase("2", 2), ScoringCase("1.5", 2), ScoringCase("-0", 0),
    ScoringCase("x", -1), ScoringCase("", -1), ScoringCase("99999999999999999999", -1), ScoringCase("7", -1),
    ScoringCase("-1", -1)));

INSTANTIATE_TEST_SUITE_P(TileStyle, TypedReaders, ::testing::Values(
    StyleCase({}, 2), StyleCase("9", 9), StyleCase("0", 0), StyleCase("9.4", 9), StyleCase("3.5", 4),
    StyleCase("2.5", 2), StyleCase("-0.5", 0), StyleCase("9.5", 2), StyleCase("10", 2), StyleCase("-1", 2),
    StyleCase("abc", 2), StyleCase("", 2), StyleCase("1e999", 2), StyleCase("7 ", 7)));

// Rounded to a whole number, then 0, 1 or 2 is taken as it is; anything else falls back to 1. So
// "10", which the start-up check lets stand, reads as 1.
INSTANTIATE_TEST_SUITE_P(GameTo, TypedReaders, ::testing::Values(
    GameToCase({}, 1), GameToCase("0", 0), GameToCase("2", 2), GameToCase("2.5", 2), GameToCase("-0.5", 0),
    GameToCase("3", 1), GameToCase("10", 1), GameToCase("x", 1), GameToCase("", 1)));

// The limit is 14 less the rounded number, held between 0 and 13. Thus 5 gives 9, 12.5 rounds to
// 12 and gives 2, 0 would give 14 and is cut to 13, and 20 gives 0. Huge numbers end at the same
// bounds, while a text that is not numeric counts as the default 2 and gives 12.
INSTANTIATE_TEST_SUITE_P(DrawLimit, TypedReaders, ::testing::Values(
    DrawCase({}, 12), DrawCase("2", 12), DrawCase("1", 13), DrawCase("5", 9), DrawCase("0", 13),
    DrawCase("-5", 13), DrawCase("14", 0), DrawCase("20", 0), DrawCase("1.5", 12), DrawCase("2.5", 12),
    DrawCase("0.5", 13), DrawCase("12.5", 2), DrawCase("13.5", 0), DrawCase("-1e300", 13),
    DrawCase("1e300", 0), DrawCase("1e999", 12), DrawCase("abc", 12), DrawCase("", 12)));

// Only the per-tile key is stored, so the per-unit choice must still come from the default.
TEST(GameToChoice, ReadsTheKeyOfItsScoringType) {
    MemorySettingsStore store;
    WriteSetting(store, section::GameTo, "2", "0");
    EXPECT_EQ(GameToChoice(store, Scoring::PerTile), 0);
    EXPECT_EQ(GameToChoice(store, Scoring::PerUnit), 1);
}

// The text is neither trimmed nor turned into a number, so a caller must expect a leading blank; a
// missing key gives "1".
TEST(DifficultyText, IsTheStoredTextAsItStands) {
    MemorySettingsStore store;
    EXPECT_EQ(DifficultyText(store), "1");
    WriteSetting(store, section::Options, key::Difficulty, " 3");
    EXPECT_EQ(DifficultyText(store), " 3");
}

}  // namespace
}  // namespace corvanda
