#include <algorithm>

#include "board/layout.h"
#include "core/places.h"
#include "support/game_fixture.h"

namespace corvanda::testing {
namespace {

class BoardTest : public GameTest {
protected:
    void SetUp() override { Position(3, 5, {}, {}); }

    // The free place of an arm as (near half, far half) positions.
    std::pair<Point, Point> FreePlace(Side side) {
        const Cell k = Steps(game).FindFreeCell(side);
        const BoardCell& a = Item(game.Cells(), k);
        const BoardCell& b = Item(game.Cells(), k + 1);
        const Point pa{a.Left, a.Top}, pb{b.Left, b.Top};
        return side == Side::Right ? std::pair{pa, pb} : std::pair{pb, pa};
    }
};

struct ArmCase {
    int left, top;
    bool onLeft;
};

TEST(ArmTest, BoundsAreExact) {
    const ArmCase cases[] = {
        {265, 150, false}, {264, 150, true}, {400, 120, true}, {400, 176, true},  {100, 119, false},
        {500, 121, false}, {100, 177, true}, {247, 128, true}, {267, 128, false}, {10, 60, false},
    };
    for (const ArmCase& c : cases) EXPECT_EQ(IsOnLeftArmAt(c.left, c.top), c.onLeft) << c.left << "," << c.top;
}

TEST_F(BoardTest, StartingBoard) {
    Steps(game).ResetBoard();
    EXPECT_EQ(game.LastCell(), Cell{5});
    EXPECT_EQ(Steps(game).FindFreeCell(Side::Left), Cell{2});
    EXPECT_EQ(Steps(game).FindFreeCell(Side::Right), Cell{4});
    const EndValues ends = Steps(game).FindEndValues();
    EXPECT_EQ(ends.A, 4);  // both end cells read 4 until the opening tile is laid
    EXPECT_EQ(ends.B, 4);
    Position(3, 5, {}, {});
    EXPECT_EQ(game.FindArmEnd(Side::Left).cell, Cell{0});
    EXPECT_EQ(game.FindArmEnd(Side::Right).cell, Cell{1});
    EXPECT_EQ(game.FindArmEnd(Side::Right).value, 5);
}

// The ends read in the order their cells stand, whichever arm was laid on last: a tile fills a
// free place opened earlier, so the newest tile's end is not always the later cell.
TEST_F(BoardTest, EndsReadInBoardOrder) {
    struct Step {
        Side side;
        int other;
        int a, b;  // the ends in board order afterwards
    };
    const Step steps[] = {
        {Side::Right, 6, 3, 6},  // right end in cell 5, left still in 0
        {Side::Left, 1, 1, 6},   // left end in cell 2, before cell 5
        {Side::Right, 2, 1, 2},  // right end in cell 7
        {Side::Right, 4, 1, 4},  // right end in cell 11, left still in 2
        {Side::Left, 0, 0, 4},   // left end in cell 8, before 11
        {Side::Right, 5, 0, 5},  // right end in cell 13
        {Side::Left, 6, 5, 6},   // left end in cell 14, after 13: the right arm's end comes first
    };
    for (const Step& s : steps) {
        LayMatching(s.side, s.other);
        const EndValues ends = Steps(game).FindEndValues();
        EXPECT_EQ(ends.A, s.a);
        EXPECT_EQ(ends.B, s.b);
        const Cell first = std::min(game.FindArmEnd(Side::Left).cell, game.FindArmEnd(Side::Right).cell);
        EXPECT_EQ(game.GetBoard().Tag(first).Value(), ends.A);
    }
}

struct PlaceCase {
    int side;
    int place;
    Point nearHalf, farHalf;
};

// The places each arm opens, place by place.
const PlaceCase kPlaces[] = {
    {1, 0, {268, 149}, {288, 149}},  {1, 1, {289, 128}, {309, 128}}, {1, 2, {310, 149}, {330, 149}},
    {1, 8, {436, 149}, {456, 149}},  {1, 9, {457, 128}, {457, 108}}, {1, 10, {435, 107}, {435, 87}},
    {1, 11, {457, 86}, {457, 66}},   {1, 12, {435, 65}, {415, 65}},  {1, 13, {414, 86}, {394, 86}},
    {0, 0, {246, 149}, {226, 149}},  {0, 1, {225, 128}, {205, 128}}, {0, 9, {57, 128}, {37, 128}},
    {0, 10, {36, 149}, {36, 169}},   {0, 11, {58, 170}, {58, 190}},  {0, 12, {36, 191}, {36, 211}},
    {0, 13, {58, 212}, {78, 212}},   {0, 14, {79, 191}, {99, 191}},
};

TEST_F(BoardTest, EachArmOpensItsPlacesWhereTheyBelong) {
    int laid[2] = {0, 0};
    for (const PlaceCase& c : kPlaces) {
        while (laid[c.side] < c.place) {
            LayMatching(static_cast<Side>(c.side), 1);
            ++laid[c.side];
        }
        const auto [nearHalf, farHalf] = FreePlace(static_cast<Side>(c.side));
        EXPECT_EQ(nearHalf, c.nearHalf) << "side " << c.side << " place " << c.place;
        EXPECT_EQ(farHalf, c.farHalf) << "side " << c.side << " place " << c.place;
    }
}

TEST_F(BoardTest, FirstTileOnEachArmFillsTheStartingPlace) {
    Steps(game).LayTile(Side::Right, Tile{5, 6, 0});
    EXPECT_EQ(game.Cells()[4].Face, (CellFace{FaceKind::Level, 5}));
    EXPECT_EQ(game.Cells()[5].Face, (CellFace{FaceKind::Level, 6}));
    EXPECT_EQ(game.GetBoard().Tag(Cell{5}), "Ultimo6");
    EXPECT_EQ(game.GetBoard().Tag(Cell{1}), "");
    EXPECT_EQ(game.GetBoard().Tag(Cell{6}), "Libres");
    EXPECT_EQ((Point{game.Cells()[6].Left, game.Cells()[6].Top}), (Point{289, 128}));
    EXPECT_EQ((Point{game.Cells()[7].Left, game.Cells()[7].Top}), (Point{309, 128}));

    Position(3, 5, {}, {});
    Steps(game).LayTile(Side::Left, Tile{1, 3, 0});  // the High half matches: it goes beside the old end
    EXPECT_EQ(game.Cells()[3].Face.value, 3);
    EXPECT_EQ(game.Cells()[2].Face.value, 1);
    EXPECT_EQ(game.GetBoard().Tag(Cell{2}), "Ultimo1");
    EXPECT_EQ((Point{game.Cells()[6].Left, game.Cells()[6].Top}), (Point{205, 128}));
    EXPECT_EQ((Point{game.Cells()[7].Left, game.Cells()[7].Top}), (Point{225, 128}));
}

TEST_F(BoardTest, DoubleKeepsTheEndAndCountsOnce) {
    SetPassed(game, true);
    Steps(game).LayTile(Side::Right, Tile{5, 5, 0});
    EXPECT_EQ(game.FindArmEnd(Side::Right).value, 5);
    EXPECT_EQ(game.GetPosition().OnBoard()[5], 2);  // the opening 3-5 and the 5-5
    EXPECT_FALSE(game.GetPosition().LastTurnPassed());      // any tile laid breaks a run of passes
}

TEST_F(BoardTest, UprightTilesShowTurnedFaces) {
    for (const Side side : {Side::Right, Side::Left}) {
        Position(3, 5, {}, {});
        for (int n = 1; n <= 14; ++n) {
            const Cell filled = Steps(game).FindFreeCell(side);
            LayMatching(side, 2);
            const int firstUpright = side == Side::Right ? 10 : 11;
            const bool upright = n >= firstUpright && n <= firstUpright + 2;
            EXPECT_EQ(game.GetBoard().TurnedFaces(), upright ? 1 : 0) << "side " << Index(side) << " tile " << n;
            EXPECT_EQ(Item(game.Cells(), filled).Face.kind, upright ? FaceKind::Turned : FaceKind::Level);
            EXPECT_EQ(Item(game.Cells(), filled + 1).Face.kind, upright ? FaceKind::Turned : FaceKind::Level);
        }
    }
}

struct Bounds {
    int minLeft, maxLeft, minTop, maxTop;
};

// Every way of sharing the 27 tiles a hand can lay between the arms: all cells inside the arm's
// area, on their own arm, and no two cells overlapping.
TEST_F(BoardTest, WholeArmsStayInBoundsWithoutOverlap) {
    const Bounds right{100, 477, 65, 169}, left{36, 392, 128, 232};
    for (int onRight = 0; onRight <= 27; ++onRight) {
        Position(3, 5, {}, {});
        for (int n = 0; n < 27; ++n) LayMatching(n < onRight ? Side::Right : Side::Left, 4);
        const auto& cells = game.Cells();
        for (Cell c{2}; c <= game.LastCell(); ++c) {
            const bool isLeft = game.IsOnLeftArm(c);
            const Bounds& b = isLeft ? left : right;
            EXPECT_GE(Item(cells, c).Left, b.minLeft) << onRight << " cell " << c;
            EXPECT_LE(Item(cells, c).Left, b.maxLeft) << onRight << " cell " << c;
            EXPECT_GE(Item(cells, c).Top, b.minTop) << onRight << " cell " << c;
            EXPECT_LE(Item(cells, c).Top, b.maxTop) << onRight << " cell " << c;
            for (Cell d{0}; d < c; ++d) {
                const bool overlap = std::abs(Item(cells, c).Left - Item(cells, d).Left) < 20 &&
                                     std::abs(Item(cells, c).Top - Item(cells, d).Top) < 20;
                EXPECT_FALSE(overlap) << onRight << ": cells " << d << " and " << c;
            }
        }
        EXPECT_EQ(game.GetBoard().ArmLength(Side::Right), onRight);
        EXPECT_EQ(game.GetBoard().ArmLength(Side::Left), 27 - onRight);
        EXPECT_NE(Steps(game).FindFreeCell(Side::Left), kNoCell);
        EXPECT_NE(Steps(game).FindFreeCell(Side::Right), kNoCell);
        EXPECT_FALSE(game.IsOnLeftArm(Steps(game).FindFreeCell(Side::Right)));
        EXPECT_TRUE(game.IsOnLeftArm(Steps(game).FindFreeCell(Side::Left)));
    }
}

}  // namespace
}  // namespace corvanda::testing
