/*
 * Checks the computer's side of the game at two levels. ChooseTile and ExposedValue are called as
 * plain functions with tiles and two open ends, so the choice of a tile is tested apart from a
 * running game. The fixture tests lay out a position, script the random numbers and run
 * ComputerMove or ComputerPlaysTile, then read ends, hands, notices, totals and the turn report
 * back from the game. Position comes before SetHand, SetDrawn and SetPassed, so that those adjust
 * the position just laid out.
 */
#include "computer/choose_tile.h"
#include "support/game_fixture.h"

namespace corvanda::testing {
namespace {

// Slots and the expected result count from 1. The open ends are e1 and e2, played is indexed by
// pip value from 0 to 6, and r is the one number the random source is scripted with.
struct ChoiceCase {
    const char* name;
    const char* difficulty;
    Tiles hand;
    std::vector<int> candidates;
    int e1, e2;
    std::array<std::uint8_t, 7> played;
    float r;
    int expected;
};

// Easy scales r by the number of candidates: 0.7 times 3 is 2.1, so two are skipped and the third
// is taken. Medium looks at the value a tile would expose: 2-6 leaves a 6, found on three tiles of
// the hand, and beats 2-3, whose 3 is on two. Hard adds the tiles already played: value 1 has 1
// held and 5 played, against 1 and 2 for value 6. On a tie medium prefers the heavier tile and
// hard the lighter.
const ChoiceCase kChoices[] = {
    {"OneCandidateAtEveryLevel1", "1", {{2, 6}, {0, 0}}, {1}, 2, 5, {}, 0.9f, 1},
    {"OneCandidateAtEveryLevel2", "2", {{2, 6}, {0, 0}}, {1}, 2, 5, {}, 0.f, 1},
    {"OneCandidateAtEveryLevel3", "3", {{2, 6}, {0, 0}}, {1}, 2, 5, {}, 0.f, 1},
    {"EasyTakesRSeventenths", "1", {{2, 6}, {2, 3}, {5, 5}}, {1, 2, 3}, 2, 5, {}, 0.7f, 3},
    {"EasyTakesRZero", "1", {{2, 6}, {2, 3}, {5, 5}}, {1, 2, 3}, 2, 5, {}, 0.0f, 1},
    {"MediumOwnCountOfTheExposedValue", "2", {{2, 6}, {2, 3}, {6, 6}, {1, 6}, {3, 4}}, {1, 2}, 2, 5, {}, 0.f, 1},
    {"MediumTieGoesToTheHeavierTile", "2", {{0, 2}, {2, 5}}, {1, 2}, 2, 5, {}, 0.f, 2},
    {"MediumTieHeavierFirst", "2", {{2, 5}, {0, 2}}, {1, 2}, 2, 5, {}, 0.f, 1},
    {"MediumEqualSumsLowerSlot", "2", {{1, 2}, {0, 3}}, {1, 2}, 2, 3, {}, 0.f, 1},
    {"HardEqualKnownLighterTile", "3", {{0, 2}, {2, 5}}, {1, 2}, 2, 5, {}, 0.f, 1},
    {"HardMoreKnownWinsOverPips", "3", {{2, 6}, {1, 2}}, {1, 2}, 2, 4, {0, 5, 0, 0, 0, 0, 2}, 0.f, 2},
    {"ScoredOnTheFirstEndItFits", "2", {{1, 4}, {1, 1}, {0, 4}}, {1, 3}, 4, 1, {}, 0.f, 1},
    {"UnknownDifficultyPlaysEasy", "10", {{2, 6}, {2, 3}}, {1, 2}, 2, 5, {}, 0.6f, 2},
};

class ChooseTileTest : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(ChooseTileTest, PicksThePosition) {
    const ChoiceCase& c = GetParam();
    const Hand hand = MakeHand(c.hand);
    ScriptedRandom random({c.r});
    SlotList candidates;
    for (const int s : c.candidates) candidates.push_back(Slot{s});
    MemorySettingsStore store;  // the difficulty as the store holds it
    store.Write(section::Options, key::Difficulty, c.difficulty);
    EXPECT_EQ(ChooseTile({hand, candidates, c.e1, c.e2, c.played, StoredDifficulty(store)}, random), c.expected);
    // Medium and hard must take no random number, while easy takes one even with a single
    // candidate, and so does the unknown "10". The string_view makes the comparison go by text,
    // since two char pointers would compare by address.
    EXPECT_EQ(random.drawn, std::string_view(c.difficulty) == "2" || std::string_view(c.difficulty) == "3" ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, ChooseTileTest, ::testing::ValuesIn(kChoices),
                         [](const auto& info) { return std::string(info.param.name); });

// The first end is tried before the second. With ends 4 and 1 the tile 1-4 covers the 4 and leaves
// 1; with the ends swapped it covers the 1 and leaves 4. 2-5 does not fit 0, so the second end
// decides and 2 stays open.
TEST(ExposedValueTest, FirstMatchingTestDecides) {
    EXPECT_EQ(ExposedValue(Tile{1, 4, 0}, 4, 1), 1);
    EXPECT_EQ(ExposedValue(Tile{1, 4, 0}, 1, 4), 4);
    EXPECT_EQ(ExposedValue(Tile{3, 3, 0}, 3, 5), 3);
    EXPECT_EQ(ExposedValue(Tile{2, 5, 0}, 0, 5), 2);
}

class ComputerMoveTest : public GameTest {};

TEST_F(ComputerMoveTest, ArmChoice) {
    struct Case {
        int low, high;
        Tiles hand;
        int side;  // arm of the laid tile
        int endLeft, endRight;
    };
    const Case cases[] = {
        {3, 5, {{5, 6}}, 1, 3, 6},  // fits only the right end
        {3, 5, {{3, 5}}, 0, 5, 5},  // fits both: the left arm, leaving 5 open there
        {4, 4, {{1, 4}}, 0, 1, 4},  // equal ends: the left arm
    };
    for (const Case& c : cases) {
        Position(c.low, c.high, {{0, 0}}, c.hand);
        // The 0-1 added below fits none of the ends 3, 4 and 5, so there is still one candidate
        // and the result depends on the arm alone.
        Tiles hand = c.hand;
        hand.push_back({0, 1});  // keep a second tile so the hand goes on
        SetHand(game, Seat::Computer, MakeHand(hand));
        Steps(game).ComputerMove();
        EXPECT_EQ(game.FindArmEnd(Side::Left).value, c.endLeft) << c.low << "-" << c.high;
        EXPECT_EQ(game.FindArmEnd(Side::Right).value, c.endRight) << c.low << "-" << c.high;
        EXPECT_EQ(c.side == 0 ? game.GetBoard().ArmLength(Side::Left) : game.GetBoard().ArmLength(Side::Right), 1);
        EXPECT_EQ(random.reseeds, 1);  // reseeded on every move with a candidate
        // The cases share one random source, so the count is cleared to let the next case see its
        // own move only.
        random.reseeds = 0;
    }
}

TEST_F(ComputerMoveTest, DrawsOneTileAtATimeWithANoticeEach) {
    Position(6, 6, {{0, 1}}, {{0, 2}});
    random.Set(RandomForTiles({4, 7}));  // first 0-3 (no fit), then 0-6 (fits)
    Steps(game).ComputerMove();
    EXPECT_EQ(shell.Notices(), (std::vector<std::string>{"Pido una ficha", "Pido una ficha"}));
    EXPECT_EQ(game.GetPosition().Bones().Drawn(), 2);
    EXPECT_EQ(game.ComputerHand().Count(), 2);  // 0-2 and 0-3 left, 0-6 laid
    EXPECT_EQ(game.FindArmEnd(Side::Left).value, 0);
}

TEST_F(ComputerMoveTest, PassesWhenNoDrawIsLeft) {
    Set(section::Options, key::Helping, "1");
    Set(section::Options, key::Language, "1");
    Position(6, 6, {{1, 6}}, {{0, 2}});
    // Twelve draws use up the allowance, so the computer has to pass. The person's 1-6 fits the
    // open 6, which keeps the hand from being blocked: slot 1 is hinted and the hand number stays
    // 0.
    SetDrawn(game, 12);
    Steps(game).ComputerMove();
    EXPECT_EQ(shell.Notices(), (std::vector<std::string>{"I Pass"}));
    EXPECT_TRUE(game.GetPosition().LastTurnPassed());
    EXPECT_EQ(Slots(game.HintSlots()), (std::vector<int>{1}));
    EXPECT_EQ(game.GetMatch().HandNumber(), 0);
}

TEST_F(ComputerMoveTest, BlockedAfterThePersonsPassWhateverAhogoSays) {
    Set(section::Options, key::Ahogo, "0");
    Position(6, 6, {{1, 2}}, {{0, 2}});
    SetDrawn(game, 12);
    // This stands for the person's pass just before. The computer's own pass then makes two in a
    // row, which ends the hand; without it the turn would end as a plain pass.
    SetPassed(game, true);
    Steps(game).ComputerMove();
    EXPECT_EQ(shell.Notices(), (std::vector<std::string>{"Juego ahogado"}));
    EXPECT_EQ(game.GetMatch().HandNumber(), 1);
}

TEST_F(ComputerMoveTest, LayingItsLastTileEndsTheHandWithoutHints) {
    Set(section::Options, key::Helping, "1");
    // The person is left holding 0-0 and 1-1, so the computer scores 0 + 2 = 2 when its 5-6 goes
    // out.
    Position(3, 5, {{0, 0}, {1, 1}}, {{5, 6}});
    std::vector<float> script{0.0f};  // the easy choice takes one number before the next deal
    // The deal alternates, person first: tile 2 goes to the person and tile 28, the 6-6, to the
    // computer. The opening therefore comes from the computer's hand and the person keeps all
    // seven tiles.
    for (float r : RandomForTiles({2, 28, 3, 4, 5, 6, 9, 10, 11, 12, 13, 15, 16, 17})) script.push_back(r);
    random.Set(script);
    Steps(game).ComputerMove();
    EXPECT_EQ(game.GetMatch().ComputerTotal(), 2);
    EXPECT_EQ(game.GetMatch().HandNumber(), 1);
    EXPECT_EQ(game.Cells()[0].Face.value, 6);  // the next hand's opening 6-6 is already laid
    EXPECT_EQ(game.PlayerHand().Count(), 7);
}

TEST_F(ComputerMoveTest, PlayedValuesCountADoubleOnce) {
    Position(4, 5, {{0, 0}}, {{4, 4}, {2, 5}, {0, 1}});
    Steps(game).ComputerPlaysTile(Slot{1});
    EXPECT_EQ(game.GetPosition().Played()[4], 2);  // the opening 4-5 and the 4-4
    // The first move closed the gap in the hand, so 2-5 now sits in slot 1 and the same slot
    // number lays another tile.
    Steps(game).ComputerPlaysTile(Slot{1});
    EXPECT_EQ(game.GetPosition().Played()[2], 1);
    EXPECT_EQ(game.GetPosition().Played()[5], 2);
    EXPECT_EQ(game.ComputerHand().Count(), 1);
    EXPECT_EQ(game.ComputerHand()[Slot{1}].High, 1);
}

}  // namespace
}  // namespace corvanda::testing

namespace corvanda::testing {
namespace {

TEST_F(ComputerMoveTest, ItsLastTileIsMarkedUntilThePersonsNextMove) {
    Position(3, 5, {{0, 1}, {5, 5}, {1, 3}}, {{5, 6}, {0, 0}});
    Steps(game).ComputerMove();
    EXPECT_EQ(game.LastComputerCells(), (std::array{Cell{4}, Cell{5}}));  // the right arm's first place
    game.DrawButtonClick();
    EXPECT_EQ(game.LastComputerCells(), (std::array{kNoCell, kNoCell}));

    // The click above already cleared the mark, so the position is laid out again to check that
    // laying a tile clears it as drawing does.
    Position(3, 5, {{0, 1}, {5, 5}, {1, 3}}, {{5, 6}, {0, 0}});
    Steps(game).ComputerMove();
    game.DragDrop(Picture{5}, Cell{2});  // the 1-3 on the left arm
    EXPECT_EQ(game.LastComputerCells(), (std::array{kNoCell, kNoCell}));
}

// What the computer's turn is reported as: its draws, then the tile and arm, or its pass.
TEST_F(ComputerMoveTest, ReportsItsTurn) {
    struct Case {
        const char* name;
        Tiles computer;
        std::vector<int> draws;  // tile numbers drawn, in order
        int drawnBefore;         // the allowance already used
        ComputerTurnReport expected;
    };
    const Case cases[] = {
        {"LaysAtOnce", {{5, 6}, {0, 0}}, {}, 0, {0, true, Tile{5, 6, 0}, Side::Right, false}},
        {"DrawsTwiceThenLays", {{0, 2}}, {4, 7}, 0, {2, true, Tile{0, 6, 0}, Side::Left, false}},
        {"DrawsOnceThenPasses", {{0, 2}}, {4}, 11, {1, false, Tile{}, Side::Left, true}},
        {"Passes", {{0, 2}}, {}, 12, {0, false, Tile{}, Side::Left, true}},
    };
    for (const Case& c : cases) {
        // Only the case that lays at once gets ends 3 and 5. The others get 6 and 6, which 0-2
        // does not fit, so they have to draw or pass.
        Position(c.draws.empty() && c.drawnBefore == 0 ? 3 : 6, c.draws.empty() && c.drawnBefore == 0 ? 5 : 6,
                 {{1, 3}, {1, 4}}, c.computer);
        SetDrawn(game, c.drawnBefore);
        random.Set(RandomForTiles(c.draws));
        Steps(game).ComputerMove();
        const ComputerTurnReport& report = game.LastComputerTurn();
        EXPECT_EQ(report.drawn, c.expected.drawn) << c.name;
        EXPECT_EQ(report.laid, c.expected.laid) << c.name;
        EXPECT_EQ(report.passed, c.expected.passed) << c.name;
        if (c.expected.laid) {
            EXPECT_EQ(TileNumber(report.tile), TileNumber(c.expected.tile)) << c.name;
            EXPECT_EQ(report.side, c.expected.side) << c.name;
        }
        // The person's move (a draw, where one is left) ends the report, as it ends the frame.
        if (c.drawnBefore + static_cast<int>(c.draws.size()) >= 12) continue;
        // The two passing cases stop above, at 11 + 1 and 12 + 0 draws, because this click would
        // no longer be a draw.
        game.DrawButtonClick();
        EXPECT_TRUE(game.LastComputerTurn().IsEmpty()) << c.name;
    }
}

}  // namespace
}  // namespace corvanda::testing
