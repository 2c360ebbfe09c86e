/*
 * Follows the start of a hand: the deal, the choice of the leading tile, its place and counts on
 * the board, and the first turn after it. The opening cases script the random numbers so that a
 * chosen deal comes out, then call the deal and the opening step one by one. The later tests hand
 * out the tiles themselves and run the whole start, where the computer answers at once if the
 * person led. The last one ends a hand and checks that nothing of it reaches the next.
 */
#include "support/game_fixture.h"

namespace corvanda::testing {
namespace {

// A double leads before any other tile, and the highest double before lower ones. Without doubles
// the larger half decides, then the smaller: 0-6 leads before 4-5 although it has fewer pips, and
// 5-6 before 4-6.
struct OpeningCase {
    const char* name;
    std::vector<int> deal;  // tile numbers, person first, alternating
    int leader;
    int low, high;
};

// Tile numbers: 0-0 1, 0-6 7, 1-1 8, 2-2 14, 3-5 21, 4-4 23, 4-5 24, 4-6 25, 5-5 26, 5-6 27, 6-6 28.
const OpeningCase kOpenings[] = {
    {"PersonHoldsSixSix", {28, 2, 3, 4, 5, 6, 9, 10, 11, 12, 13, 15, 16, 17}, 0, 6, 6},
    {"ComputerFiveFiveBeatsPersonFourFour", {23, 26, 2, 3, 4, 5, 6, 9, 10, 11, 12, 13, 15, 16}, 1, 5, 5},
    {"NoDoubleHighestHigherValueFirst", {25, 27, 2, 3, 4, 5, 6, 9, 10, 11, 12, 13, 15, 16}, 1, 5, 6},
    {"ZeroSixBeforeFourFive", {24, 7, 2, 3, 4, 5, 6, 9, 10, 11, 12, 17, 15, 16}, 1, 0, 6},
    {"LowDoubleBeatsAnyOtherTile", {27, 1, 2, 3, 4, 5, 6, 9, 10, 11, 12, 13, 15, 16}, 1, 0, 0},
};

class OpeningTest : public GameTest, public ::testing::WithParamInterface<OpeningCase> {};

TEST_P(OpeningTest, HighestTileLeadsAndTheOtherPlayerMoves) {
    const OpeningCase& c = GetParam();
    random.Set(RandomForTiles(c.deal));
    game.Initialize();
    Steps(game).DealTiles();
    const Seat holder = Steps(game).PlaceOpeningTile();
    EXPECT_EQ(Index(holder), c.leader);
    EXPECT_EQ(game.Cells()[0].Face, (CellFace{FaceKind::Level, static_cast<std::uint8_t>(c.low)}));
    EXPECT_EQ(game.Cells()[1].Face, (CellFace{FaceKind::Level, static_cast<std::uint8_t>(c.high)}));
    // The tag marks the open end of an arm together with its value. Straight after the opening
    // both ends are halves of the same tile.
    EXPECT_EQ(game.GetBoard().Tag(Cell{0}), "Ultimo" + std::to_string(c.low));
    EXPECT_EQ(game.GetBoard().Tag(Cell{1}), "Ultimo" + std::to_string(c.high));
    EXPECT_EQ(game.GetPosition().HandOf(holder).Count(), 6);
    EXPECT_EQ(game.GetPosition().HandOf(Other(holder)).Count(), 7);
}

INSTANTIATE_TEST_SUITE_P(Cases, OpeningTest, ::testing::ValuesIn(kOpenings),
                         [](const auto& info) { return std::string(info.param.name); });

class BeginHandTest : public GameTest {
protected:
    // Resetting the board takes the 0-0 off again but leaves both hands, and the start of the hand
    // then picks the leading tile from them.
    void BeginWith(const Tiles& person, const Tiles& computer) {
        Position(0, 0, person, computer);  // only for the boneyard marks; the board is reset next
        Steps(game).ResetBoard();
        SetPassed(game, true);  // a pass left over from the hand before
        Steps(game).BeginHand();
    }
};

TEST_F(BeginHandTest, OpeningIsCountedOnceForADoubleAndOncePerValueOtherwise) {
    // There is no double here, and the computer's 3-5 is the highest of the tiles with a 5, so it
    // leads and the person is next.
    BeginWith({{0, 1}, {0, 2}, {0, 3}, {0, 4}, {1, 2}, {1, 3}, {1, 4}},
              {{3, 5}, {0, 5}, {1, 5}, {2, 3}, {2, 4}, {2, 5}, {3, 4}});
    const std::array<std::int16_t, 7> threeFive{0, 0, 0, 1, 0, 1, 0};
    EXPECT_EQ(game.GetPosition().OnBoard(), threeFive);
    EXPECT_EQ(game.GetPosition().Played(), (std::array<std::uint8_t, 7>{0, 0, 0, 1, 0, 1, 0}));
    EXPECT_FALSE(game.GetPosition().LastTurnPassed());
    EXPECT_EQ(shell.Count("notice"), 0);  // the person moves next: nothing else happened
    EXPECT_EQ(game.LastCell(), Cell{5});

    BeginWith({{0, 1}, {0, 3}, {0, 4}, {1, 2}, {1, 3}, {1, 4}, {5, 6}},
              {{2, 2}, {0, 5}, {1, 5}, {2, 3}, {2, 4}, {0, 6}, {1, 6}});
    // The 2-2 adds one, not two, because the counts are of tiles: the blocked check takes 7 as the
    // sign that a value is used up.
    EXPECT_EQ(game.GetPosition().OnBoard(), (std::array<std::int16_t, 7>{0, 0, 1, 0, 0, 0, 0}));
}

TEST_F(BeginHandTest, FreePlacesOutlinedAndTheComputerAnswersThePersonsOpening) {
    // The 4-6 is the computer's only tile with a 6, so its answer to the 6-6 is certain.
    BeginWith({{6, 6}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {1, 2}, {1, 3}},
              {{4, 6}, {0, 5}, {1, 5}, {2, 3}, {2, 4}, {0, 0}, {1, 1}});
    EXPECT_EQ(game.PlayerHand().Count(), 6);
    EXPECT_EQ(game.ComputerHand().Count(), 6);  // it laid its 4-6 at once
    EXPECT_EQ(game.LastCell(), Cell{7});
    // Both ends were 6, so the 4-6 went on the left arm; the right arm's first place is still free.
    EXPECT_EQ(game.Cells()[4].Face.kind, FaceKind::OutlineLeft);
    EXPECT_EQ(game.Cells()[5].Face.kind, FaceKind::OutlineRight);
    // The laid tile turns its 6 towards the opening, which leaves its 4 as the open end on the
    // left.
    EXPECT_EQ(game.Cells()[3].Face, (CellFace{FaceKind::Level, 6}));
}

TEST_F(BeginHandTest, HintsShownWhenThePersonMovesFirstAndHelpingIsOn) {
    Set(section::Options, key::Helping, "1");
    BeginWith({{0, 1}, {0, 2}, {0, 3}, {0, 6}, {1, 2}, {1, 3}, {1, 4}},
              {{5, 6}, {0, 5}, {1, 5}, {2, 3}, {2, 4}, {0, 4}, {1, 6}});
    EXPECT_EQ(Slots(game.HintSlots()), (std::vector<int>{4}));  // only 0-6 fits 5 or 6
    // One marker, and the counter is always one ahead of the markers while they are up.
    EXPECT_EQ(game.HintCount(), 2);
}

TEST_F(GameTest, NextHandStartsWithTheDrawButtonAndAFullBoneyard) {
    Set(section::Options, key::Reserve, "5");
    DealAndBegin({2, 28, 3, 4, 5, 6, 9, 10, 11, 12, 13, 15, 16, 17});  // computer leads 6-6
    // The deal leaves 14 tiles in the boneyard. With a reserve of 5, nine may be drawn, and after
    // the ninth the button turns to Pass.
    for (int i = 0; i < 9; ++i) game.DrawButtonClick();
    ASSERT_EQ(game.DrawButton(), DrawButtonState::Pass);
    SetPassed(game, true);
    // Ending the hand deals the next one at once, so the numbers must be in place before the call.
    // With the same deal the computer leads again and the person is to move, so no draw has
    // happened yet when the checks run.
    random.Set(RandomForTiles({2, 28, 3, 4, 5, 6, 9, 10, 11, 12, 13, 15, 16, 17}));
    Steps(game).EndHand(EndMode::Abandon);
    EXPECT_EQ(game.DrawButton(), DrawButtonState::Draw);
    EXPECT_EQ(game.GetPosition().Bones().Drawn(), 0);
    EXPECT_EQ(game.GetPosition().Bones().Shown(), 14);
    EXPECT_FALSE(game.GetPosition().LastTurnPassed());
    EXPECT_EQ(game.PlayerHand().Count(), 7);
}

}  // namespace
}  // namespace corvanda::testing
