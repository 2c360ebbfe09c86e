/*
 * Sets up small positions and calls single game steps on them, first for the markers that show
 * which of the person's tiles fit an open end, then for the check that ends a hand when neither
 * end can be played on. The marker tests change the hand between calls and read back the marked
 * slots and a counter. The blocked tests overwrite the counts of tiles on the board and look at
 * the answer, the notice and the hand number.
 */
#include "support/game_fixture.h"

namespace corvanda::testing {
namespace {

class HintsTest : public GameTest {};

// The counter is -1 while no markers are up and otherwise one more than the number of markers: two
// marked slots give 3, three give 4. That keeps "off" apart from "on, with nothing to mark", which
// is 1.
TEST_F(HintsTest, ShowAddAndRemove) {
    Position(3, 5, {{0, 1}, {3, 3}, {2, 4}, {1, 5}}, {{0, 0}});
    Steps(game).UpdateHints(HintMode::Remove);
    EXPECT_EQ(game.HintCount(), -1);
    Steps(game).UpdateHints(HintMode::Show);
    EXPECT_EQ(Slots(game.HintSlots()), (std::vector<int>{2, 4}));  // a double fits on its value
    EXPECT_EQ(game.HintCount(), 3);
    EXPECT_EQ(shell.Count("repaint"), 1);

    SetHand(game, Seat::Person, MakeHand({{5, 6}, {3, 3}, {2, 4}, {1, 5}}));  // ends or hand changed: shown markers stay as they are
    Steps(game).UpdateHints(HintMode::Show);
    EXPECT_EQ(Slots(game.HintSlots()), (std::vector<int>{2, 4}));

    SetHand(game, Seat::Person, MakeHand({{5, 6}, {3, 3}, {2, 4}, {1, 5}, {0, 5}}));  // as if just drawn into slot 5
    Steps(game).UpdateHints(HintMode::AddDrawn);
    EXPECT_EQ(Slots(game.HintSlots()), (std::vector<int>{2, 4, 5}));
    // The 0-2 in slot 6 fits neither 3 nor 5, so the counter stays at 4.
    SetHand(game, Seat::Person, MakeHand({{5, 6}, {3, 3}, {2, 4}, {1, 5}, {0, 5}, {0, 2}}));
    Steps(game).UpdateHints(HintMode::AddDrawn);
    EXPECT_EQ(game.HintCount(), 4);
    Steps(game).UpdateHints(HintMode::Remove);
    EXPECT_TRUE(game.HintSlots().empty());
    EXPECT_EQ(game.HintCount(), -1);
}

TEST_F(HintsTest, OnWithNothingToMarkThenADrawnTileFits) {
    Set(section::Options, key::Helping, "1");
    Position(6, 6, {{0, 1}}, {{0, 2}});
    random.Set(RandomForTiles({28 - 1}));  // 5-6
    Steps(game).UpdateHints(HintMode::Show);
    EXPECT_EQ(game.HintCount(), 1);
    game.DrawButtonClick();
    EXPECT_EQ(Slots(game.HintSlots()), (std::vector<int>{2}));
}

struct BlockedCase {
    const char* name;
    int low, high;                   // the two ends, as an opening tile
    // Indexed by value, 0 to 6. Seven tiles of the set carry a given value, so 7 means none is
    // left to play on that end.
    std::array<std::int16_t, 7> count;  // on the board
    const char* ahogo;
    bool blocked;
};

const BlockedCase kBlocked[] = {
    {"OnlyOneEndExhausted", 3, 5, {0, 0, 0, 7, 0, 6, 0}, "1", false},
    {"SameValueBothEnds", 5, 5, {0, 0, 0, 0, 0, 7, 0}, "1", true},
    {"BothExhausted", 3, 5, {0, 0, 0, 7, 0, 7, 0}, "1", true},
    {"OptionOff", 3, 5, {0, 0, 0, 7, 0, 7, 0}, "0", false},
};

class BlockedTest : public GameTest, public ::testing::WithParamInterface<BlockedCase> {};

TEST_P(BlockedTest, EndsTheHandOnlyWhenBothEndsAreExhaustedAndTheOptionIsOn) {
    const BlockedCase& c = GetParam();
    Set(section::Options, key::Ahogo, c.ahogo);
    Position(c.low, c.high, {{0, 1}}, {{0, 2}});
    // Only the counts matter to the check, so they are written straight in rather than reached by
    // a dozen lays.
    EditPosition(game, [&](corvanda::Position& p) { p.SetOnBoard(c.count); });
    EXPECT_EQ(Steps(game).CheckBlocked(), c.blocked);
    EXPECT_EQ(shell.Notices(), c.blocked ? std::vector<std::string>{"Juego ahogado"} : std::vector<std::string>{});
    EXPECT_EQ(game.GetMatch().HandNumber(), c.blocked ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, BlockedTest, ::testing::ValuesIn(kBlocked),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace corvanda::testing
