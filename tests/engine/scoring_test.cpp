/*
 * Ends hands on purpose and checks what follows: the points, the score sheet, the totals, the end
 * of a match and the stored counts of wins and losses. Most tests store the options they need, lay
 * out both hands, and then call one game step through Steps, usually EndHand, reading the result
 * from the match, the settings store and a shell that records its calls. Options must be stored
 * before the step that reads them. Points build on each other: the tiles left decide the hand, its
 * points go into a running total, and a total that reaches the target closes the match.
 */
#include "support/game_fixture.h"

namespace corvanda::testing {
namespace {

// Ten is for 0-0 held alone. With 0-1 beside it the blank adds nothing and the hand counts 1; an
// empty hand counts 0, so it cannot be confused with a lone 0-0.
TEST(HandPipsTest, LoneDoubleBlankCountsTen) {
    EXPECT_EQ(HandPips(MakeHand({{0, 0}})), 10);
    EXPECT_EQ(HandPips(MakeHand({{0, 0}, {0, 1}})), 1);
    EXPECT_EQ(HandPips(MakeHand({})), 0);
    EXPECT_EQ(HandPips(MakeHand({{3, 4}, {0, 1}})), 8);
}

// The type is the stored text, not the enum, so a case can also hold a text that names no scoring
// type.
struct ScoreCase {
    const char* name;
    const char* type;
    Tiles player, computer;
    int playerPoints, computerPoints;
};

// The side with less left takes the other side's full count, not the difference: 8 pips against 12
// give 12. Per ten, that count is divided by ten and rounded up, so 21 gives 3, 20 gives 2 and 2
// gives 1. Per tile, only the number of tiles matters: 6-6 and 5-5 beat three light tiles and earn
// 3. Equal counts give nobody points.
const ScoreCase kScores[] = {
    {"UnitBlockedLowerPipsWins", "0", {{3, 4}, {0, 1}}, {{6, 6}}, 12, 0},
    {"UnitComputerLower", "0", {{6, 6}}, {{3, 4}}, 0, 12},
    {"UnitLoneDoubleBlank", "0", {}, {{0, 0}}, 10, 0},
    {"TenLoneDoubleBlank", "1", {}, {{0, 0}}, 1, 0},
    {"TileLoneDoubleBlank", "2", {}, {{0, 0}}, 1, 0},
    {"UnitEqualPips", "0", {{1, 2}}, {{0, 3}}, 0, 0},
    {"TenTwentyOne", "1", {}, {{6, 6}, {4, 5}}, 3, 0},
    {"TenTwenty", "1", {}, {{6, 6}, {3, 5}}, 2, 0},
    {"TenOne", "1", {{0, 1}}, {{1, 1}}, 1, 0},
    {"TilesFewerWins", "2", {{6, 6}, {5, 5}}, {{0, 0}, {0, 1}, {0, 2}}, 3, 0},
    {"TilesEqualCounts", "2", {{6, 6}, {5, 5}, {4, 4}}, {{0, 0}, {0, 1}, {0, 2}}, 0, 0},
    {"TypeNeverWritten", "10", {}, {{6, 6}}, 0, 0},
};

class ScoreTest : public GameTest, public ::testing::WithParamInterface<ScoreCase> {};

// The match starts empty, so the first row and the running total are both the points of this one
// hand. A hand worth 0 to both still takes a row and moves the hand number to 1.
TEST_P(ScoreTest, PointsOfTheHand) {
    const ScoreCase& c = GetParam();
    Set(section::Options, key::Scoring, c.type);
    Position(3, 5, c.player, c.computer);
    Steps(game).EndHand(EndMode::Scored);
    EXPECT_EQ(game.GetMatch().Sheet().rows[0].player, c.playerPoints);
    EXPECT_EQ(game.GetMatch().Sheet().rows[0].computer, c.computerPoints);
    EXPECT_EQ(game.GetMatch().PlayerTotal(), c.playerPoints);
    EXPECT_EQ(game.GetMatch().HandNumber(), 1);
    EXPECT_EQ(game.TotalText(Seat::Person), std::to_string(c.playerPoints));
}

INSTANTIATE_TEST_SUITE_P(Cases, ScoreTest, ::testing::ValuesIn(kScores),
                         [](const auto& info) { return std::string(info.param.name); });

class SheetTest : public GameTest {};

// Rows hold running totals, not the points of single hands. Each of the first three hands leaves
// the computer 0-1, worth 1, so the third row reads 3. A row is struck once a later one is
// written, which is why the third is still unmarked.
TEST_F(SheetTest, RowsStrikeMarksAndScroll) {
    Position(3, 5, {}, {{0, 1}});
    Steps(game).EndHand(EndMode::Scored);
    EXPECT_TRUE(game.GetMatch().Sheet().rows[0].shown);
    EXPECT_FALSE(game.GetMatch().Sheet().rows[1].shown);
    EXPECT_FALSE(game.GetMatch().Sheet().struck[0]);
    for (int i = 0; i < 2; ++i) {
        SetHand(game, Seat::Person, MakeHand({}));
        SetHand(game, Seat::Computer, MakeHand({{0, 1}}));
        Steps(game).EndHand(EndMode::Scored);
    }
    EXPECT_TRUE(game.GetMatch().Sheet().rows[2].shown);
    EXPECT_TRUE(game.GetMatch().Sheet().struck[0]);
    EXPECT_TRUE(game.GetMatch().Sheet().struck[1]);
    EXPECT_FALSE(game.GetMatch().Sheet().struck[2]);
    EXPECT_EQ(game.GetMatch().Sheet().rows[2].player, 3);
    // Seven hands of 1 and a last one of 2 take the total from 3 to 12. The sheet keeps ten rows:
    // the eleventh hand pushes out the row reading 1, the first row now reads 2, and the hand
    // number stays at 10.
    for (int i = 0; i < 8; ++i) {
        SetHand(game, Seat::Person, MakeHand({}));
        SetHand(game, Seat::Computer, MakeHand({{0, i == 7 ? 2 : 1}}));
        Steps(game).EndHand(EndMode::Scored);
    }
    // Eleven hands: 1, 2, ..., 10, then 12. The first row has scrolled off.
    EXPECT_EQ(game.GetMatch().HandNumber(), 10);
    EXPECT_EQ(game.GetMatch().Sheet().rows[0].player, 2);
    EXPECT_EQ(game.GetMatch().Sheet().rows[8].player, 10);
    EXPECT_EQ(game.GetMatch().Sheet().rows[9].player, 12);
    EXPECT_EQ(game.GetMatch().PlayerTotal(), 12);
    for (bool struck : game.GetMatch().Sheet().struck) EXPECT_TRUE(struck);
}

// Scored, this position would give the player 12. Abandoned, it must leave no trace in the match
// or on the screen.
TEST_F(SheetTest, AbandonedHandWritesNothing) {
    Position(3, 5, {}, {{6, 6}});
    Steps(game).EndHand(EndMode::Abandon);
    EXPECT_EQ(game.GetMatch().HandNumber(), 0);
    EXPECT_FALSE(game.GetMatch().Sheet().rows[0].shown);
    EXPECT_EQ(shell.Count("sheet"), 0);
}

// With the match inactive the hand is still counted, but the sheet is not shown and both totals
// give way to a word.
TEST_F(SheetTest, PracticeScoresUnseen) {
    Position(3, 5, {}, {{6, 6}});
    SetMatchActive(game, false);
    Steps(game).EndHand(EndMode::Scored);
    EXPECT_EQ(shell.Count("sheet"), 0);
    EXPECT_EQ(game.TotalText(Seat::Person), "Práctica");
    EXPECT_EQ(game.TotalText(Seat::Computer), "Práctica");
    EXPECT_EQ(game.GetMatch().HandNumber(), 1);
}

struct MatchEndCase {
    const char* name;
    const char* difficulty;
    // Totals standing before the last hand, written to the sheet as one row.
    int playerBefore, computerBefore;
    Tiles player, computer;
    const char* statKey;
    const char* scoreLine;
    bool won;
};

// The hand's points are added to the totals before it: 95 + 15 = 110, 95 + 22 = 117 and 100 + 1 =
// 101. The last case shows that reaching 101 exactly is enough. The stored key joins L or W to the
// difficulty.
const MatchEndCase kMatchEnds[] = {
    {"LossAtEasy", "1", 64, 95, {{6, 6}, {1, 2}}, {}, "L1", "64 - 110", false},
    {"WinAtMedium", "2", 95, 87, {}, {{6, 6}, {4, 6}}, "W2", "117 - 87", true},
    {"LossAtHard", "3", 0, 100, {{0, 1}}, {}, "L3", "0 - 101", false},
};

class MatchEndTest : public GameTest, public ::testing::WithParamInterface<MatchEndCase> {};

TEST_P(MatchEndTest, ResultShownRecordedAndTheNextMatchBegins) {
    const MatchEndCase& c = GetParam();
    Set(section::Options, key::Difficulty, c.difficulty);
    Set(section::Stats, c.statKey, "4");
    Set(section::GameTo, "0", "0");  // to 101; with no key the match would go to 151
    Position(3, 5, c.player, c.computer);
    EditMatch(game, [&](Match& m) { m.WriteSheetRow({c.playerBefore, c.computerBefore}); });
    Steps(game).EndHand(EndMode::Scored);
    EXPECT_EQ(shell.Count("sheet"), 1);
    ASSERT_EQ(shell.Count("result"), 1);
    EXPECT_EQ(shell.lastResult.playerWon, c.won);
    EXPECT_EQ(shell.Of("result").front(), c.scoreLine);
    EXPECT_EQ(Stored(section::Stats, c.statKey), "5");
    // By the time EndHand returns, the next match has begun, so the final score is found only in
    // what the shell was given.
    EXPECT_EQ(game.GetMatch().PlayerTotal(), 0);
    EXPECT_EQ(game.GetMatch().ComputerTotal(), 0);
    EXPECT_EQ(game.GetMatch().HandNumber(), 0);
    EXPECT_FALSE(game.GetMatch().Sheet().rows[0].shown);
    EXPECT_EQ(shell.Count("hide-sheet"), 1);
    EXPECT_EQ(game.TotalText(Seat::Person), "0");
}

INSTANTIATE_TEST_SUITE_P(Cases, MatchEndTest, ::testing::ValuesIn(kMatchEnds),
                         [](const auto& info) { return std::string(info.param.name); });

// A session that ends while the result window is open must not lose the match: the count is
// written first, then the window shows.
TEST(MatchEndOrderTest, TheResultIsStoredBeforeItsWindowShows) {
    FakeShell shell;
    // This store notes its writes among the shell's calls, so one list shows writes and windows in
    // their true order.
    WriteNotingStore store(shell);
    ScriptedRandom random;
    Game game{store, shell, random};
    game.Initialize();
    store.Write(section::GameTo, "0", "0");
    Steps(game).ResetBoard();
    Steps(game).SetUp(MakePosition(3, 5, {}, {{6, 6}}));
    EditMatch(game, [](Match& m) { m.WriteSheetRow({100, 0}); });
    // Drops the calls made while setting up, among them the write of the target, so that only
    // those of EndHand are compared.
    shell.Clear();
    Steps(game).EndHand(EndMode::Scored);
    std::vector<std::string> order;
    for (const ShellCall& call : shell.calls)
        if (call.kind == "write" || call.kind == "result") order.push_back(call.kind + " " + call.text);
    EXPECT_EQ(order, (std::vector<std::string>{"write Stats/W1", "result 112 - 0"}));
}

TEST_F(GameTest, RecordResultWritesOneKeyOfTheDifficulty) {
    Set(section::Options, key::Difficulty, "2");
    // A missing count starts from zero, so the first win stores 1.
    Steps(game).RecordResult(Outcome::Won);
    EXPECT_EQ(Stored(section::Stats, "W2"), "1");
    Set(section::Stats, "L3", "1.5");  // passes the start-up check; reads as 2
    Set(section::Options, key::Difficulty, "3");
    Steps(game).RecordResult(Outcome::Lost);
    EXPECT_EQ(Stored(section::Stats, "L3"), "3");
    Set(section::Options, key::Difficulty, "10");  // passes the start-up check; records nothing
    Steps(game).RecordResult(Outcome::Lost);
    EXPECT_EQ(store.Entries().size(), 3u);  // the difficulty, W2 and L3
}

// Counts past the range a double holds exactly, or past 64 bits, still go up by exactly one.
TEST_F(GameTest, RecordResultCountsOnExactlyFromLongCounts) {
    // 9007199254740993 is 2^53 + 1, which a double would round to 2^53; the second count is the
    // largest signed 64-bit number; the third carries through every digit and grows by one.
    const std::pair<const char*, const char*> counts[] = {{"9007199254740993", "9007199254740994"},
                                                          {"9223372036854775807", "9223372036854775808"},
                                                          {"999999999999999999999", "1000000000000000000000"}};
    Set(section::Options, key::Difficulty, "1");
    for (const auto& [before, after] : counts) {
        Set(section::Stats, "W1", before);
        Steps(game).RecordResult(Outcome::Won);
        EXPECT_EQ(Stored(section::Stats, "W1"), after) << before;
    }
}

TEST_F(GameTest, MatchTargetsByChoiceAndType) {
    game.Initialize();
    // Rows are the stored choice, columns the scoring type: per unit, per ten, per tile.
    const int expected[3][3] = {{101, 11, 10}, {151, 21, 25}, {201, 31, 40}};
    for (int choice = 0; choice < 3; ++choice)
        for (int type = 0; type < 3; ++type)
            EXPECT_EQ(game.GetMatch().Target(choice, static_cast<Scoring>(type)), expected[choice][type]);
}

}  // namespace
}  // namespace corvanda::testing
