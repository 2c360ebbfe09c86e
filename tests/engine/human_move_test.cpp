/*
 * Drives the person's move by drag and drop, from the sign shown over a cell to the tile lying on
 * the board. An accepted drop lays the tile, closes the gap in the hand and shuts out input until
 * the timer tick, on which the computer moves. A refused drop must leave the board, the hand and
 * the shell untouched, and a drop of the last tile ends the hand without a timer. The final tests
 * pin down where tiles and markers are drawn.
 */
#include "core/places.h"
#include "support/game_fixture.h"

namespace corvanda::testing {
namespace {

// Opening 3-5: cells 2 and 3 are the left free place (end 3), cells 4 and 5 the right (end 5).
class HumanMoveTest : public GameTest {
protected:
    // None of the computer's tiles fits 3 or 5. Once the person lays the 5-6, its 6-6 is the only
    // one that fits, so its answer is known in advance.
    void SetUp() override {
        Position(3, 5, {{1, 3}, {5, 6}, {3, 5}, {0, 2}, {4, 4}}, {{0, 0}, {1, 1}, {2, 2}, {6, 6}, {0, 1}});
    }
};

// A tile has two pictures, one for each half: slot s owns 2s - 1 and 2s. Pictures 3 and 4 are both
// the 5-6 in slot 2, and picture 11 would be slot 6, which is empty here.
struct SignCase {
    int picture;
    int cell;
    DragSign sign;
};

TEST_F(HumanMoveTest, SignFollowsWhetherTheDropWouldBeAccepted) {
    const SignCase cases[] = {
        {1, 2, DragSign::Drop},   {2, 3, DragSign::Drop},   {1, 4, DragSign::NoDrop},  // 1-3 fits only the left
        {3, 5, DragSign::Drop},   {4, 2, DragSign::NoDrop},                            // 5-6 fits only the right
        {5, 2, DragSign::Drop},   {6, 4, DragSign::Drop},                              // 3-5 fits both
        {7, 2, DragSign::NoDrop}, {7, 5, DragSign::NoDrop},                            // 0-2 fits neither
        {1, 0, DragSign::NoDrop}, {3, 1, DragSign::NoDrop},                            // laid cells, open ends
        {11, 2, DragSign::NoDrop},                                                     // an empty slot
    };
    for (const SignCase& c : cases)
        EXPECT_EQ(game.DragEnter(Picture{c.picture}, Cell{c.cell}), c.sign) << "picture " << c.picture << " cell " << c.cell;
}

TEST_F(HumanMoveTest, AcceptedDropLaysTheTileAndStartsTheComputersTurn) {
    game.DragDrop(Picture{4}, Cell{5});  // 5-6 on the right arm
    EXPECT_EQ(game.FindArmEnd(Side::Right).value, 6);
    EXPECT_EQ(game.PlayerHand().Count(), 4);
    EXPECT_EQ(game.PlayerHand()[Slot{2}].Low, 3);  // the tiles behind close up
    EXPECT_EQ(game.GetPosition().Played()[6], 1);
    EXPECT_EQ(shell.Count("busy"), 1);
    EXPECT_EQ(shell.Count("timer"), 1);
    EXPECT_FALSE(game.AcceptsInput());
    game.DragDrop(Picture{1}, Cell{2});  // nothing more until the computer has moved
    EXPECT_EQ(game.PlayerHand().Count(), 4);

    // The fake shell only records that a timer was asked for, so the test has to deliver the tick
    // itself.
    game.Timer1Tick();
    EXPECT_TRUE(game.AcceptsInput());
    EXPECT_EQ(shell.Count("arrow"), 1);
    EXPECT_EQ(game.ComputerHand().Count(), 4);  // its only fitting tile, the 6-6, is laid
    // The opening leaves 5 as the last cell and each lay adds two: 7 after the person's 5-6, 9
    // after the computer's 6-6.
    EXPECT_EQ(game.LastCell(), Cell{9});
    game.Timer1Tick();  // a stray tick starts nothing
    EXPECT_EQ(game.LastCell(), Cell{9});
}

TEST_F(HumanMoveTest, RefusedDropsChangeNothing) {
    const auto cellsBefore = game.Cells().size();
    // Besides tiles that don't fit and cells already laid, this tries a cell beyond the board (99)
    // and pictures outside the hand: 0 lies before the first, and 41 would be slot 21.
    for (auto [picture, cell] : {std::pair{1, 4}, {7, 2}, {3, 1}, {1, 0}, {1, 99}, {0, 2}, {41, 2}})
        game.DragDrop(Picture{picture}, Cell{cell});
    EXPECT_EQ(game.Cells().size(), cellsBefore);
    EXPECT_EQ(game.PlayerHand().Count(), 5);
    EXPECT_TRUE(shell.calls.empty());
}

TEST_F(HumanMoveTest, LastTileEndsTheHandAtOnce) {
    Position(3, 5, {{5, 6}}, {{0, 0}, {1, 1}});
    Set(section::Options, key::Scoring, "0");
    game.DragDrop(Picture{1}, Cell{4});
    EXPECT_EQ(shell.Count("timer"), 0);
    EXPECT_EQ(shell.Count("sheet"), 1);
    EXPECT_EQ(game.GetMatch().PlayerTotal(), 2);  // the computer's 0-0 and 1-1
    EXPECT_EQ(game.GetMatch().HandNumber(), 1);
}

// A row holds ten tiles, so slot 11 starts the second row. Playing slot 3 moves the later tiles
// down by one, which brings the 5-6 from slot 11 to slot 10 and back into the first row.
TEST_F(HumanMoveTest, PlayingFromTheFirstRowMovesTheEleventhTileUp) {
    Tiles eleven{{0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 6}, {1, 2}, {1, 4}, {1, 6}, {2, 4}, {2, 6}, {5, 6}};
    Position(3, 5, eleven, {{0, 0}});
    game.DragDrop(Picture{2 * 11}, Cell{4});  // the 5-6 in slot 11
    EXPECT_EQ(game.PlayerHand().Count(), 10);
    Position(3, 5, eleven, {{0, 0}});
    game.DragDrop(Picture{5}, Cell{2});  // the 0-3 in slot 3
    EXPECT_EQ(game.PlayerHand()[Slot{10}].High, 6);
    EXPECT_EQ(game.PlayerHand()[Slot{10}].Low, 5);
    EXPECT_TRUE(game.PlayerHand()[Slot{11}].IsEmpty());
    EXPECT_EQ(PlayerHalfPlace(Picture{19}), (Point{458, 249}));  // where slot 10 is drawn
}

// Slots are 50 apart and the two halves of a tile 20, so slot 10 starts at 8 + 9 * 50 = 458. The
// second row lies 31 lower, and a marker sits 3 to the left of and 3 above its tile.
TEST(PlacesTest, HandRowsAndMarkers) {
    EXPECT_EQ(PlayerHalfPlace(Picture{1}), (Point{8, 249}));
    EXPECT_EQ(PlayerHalfPlace(Picture{2}), (Point{28, 249}));
    EXPECT_EQ(PlayerHalfPlace(Picture{21}), (Point{8, 280}));
    EXPECT_EQ(PlayerHalfPlace(Picture{22}), (Point{28, 280}));
    EXPECT_EQ(ComputerTilePlace(Slot{11}), (Point{8, 41}));
    EXPECT_EQ(HintMarkerPlace(Slot{1}), (Point{5, 246}));
    EXPECT_EQ(HintMarkerPlace(Slot{11}), (Point{5, 277}));
    EXPECT_EQ(BoneyardPlace(7), (Point{56, 16}));
    EXPECT_EQ(BoneyardPlace(13), (Point{56, 160}));
}

}  // namespace
}  // namespace corvanda::testing
