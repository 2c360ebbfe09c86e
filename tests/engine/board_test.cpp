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
    std::pair<Point, Point> FreePlace(int side) {
        const int k = game.FindFreeCell(side);
        const BoardCell& a = game.Cells()[k];
        const BoardCell& b = game.Cells()[k + 1];
        const Point pa{a.Left, a.Top}, pb{b.Left, b.Top};
        return side == 1 ? std::pair{pa, pb} : std::pair{pb, pa};
    }
};

struct ArmCase {
    int left, top;
    bool onLeft;
};

TEST_F(BoardTest, ArmTestBoundsAreExact) {
    const ArmCase cases[] = {
        {265, 150, false}, {264, 150, true}, {400, 120, true}, {400, 176, true},  {100, 119, false},
        {500, 121, false}, {100, 177, true}, {247, 128, true}, {267, 128, false}, {10, 60, false},
    };
    for (const ArmCase& c : cases) {
        auto& cell = GameProbe::Cells(game)[5];
        cell.Left = c.left;
        cell.Top = c.top;
        EXPECT_EQ(game.IsOnLeftArm(5), c.onLeft) << c.left << "," << c.top;
    }
}

TEST_F(BoardTest, StartingBoard) {
    game.ResetBoard();
    EXPECT_EQ(game.LastCell(), 5);
    EXPECT_EQ(game.FindFreeCell(0), 2);
    EXPECT_EQ(game.FindFreeCell(1), 4);
    const EndValues ends = game.FindEndValues();
    EXPECT_EQ(ends.A, 4);  // both end cells read 4 until the opening tile is laid
    EXPECT_EQ(ends.B, 4);
    Position(3, 5, {}, {});
    EXPECT_EQ(game.FindArmEnd(0).cell, 0);
    EXPECT_EQ(game.FindArmEnd(1).cell, 1);
    EXPECT_EQ(game.FindArmEnd(1).value, 5);
}

TEST_F(BoardTest, EndValuesWithOneOrNoDigitTag) {
    GameProbe::Cells(game)[0].Tag = "";
    EndValues ends = game.FindEndValues();
    EXPECT_EQ(ends.A, 5);
    EXPECT_EQ(ends.B, 0);
    GameProbe::Cells(game)[1].Tag = "";
    ends = game.FindEndValues();
    EXPECT_EQ(ends.A, 0);
    EXPECT_EQ(ends.B, 0);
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
            LayMatching(c.side, 1);
            ++laid[c.side];
        }
        const auto [nearHalf, farHalf] = FreePlace(c.side);
        EXPECT_EQ(nearHalf, c.nearHalf) << "side " << c.side << " place " << c.place;
        EXPECT_EQ(farHalf, c.farHalf) << "side " << c.side << " place " << c.place;
    }
}

TEST_F(BoardTest, FirstTileOnEachArmFillsTheStartingPlace) {
    game.LayTile(1, Tile{5, 6, 0});
    EXPECT_EQ(game.Cells()[4].Face, (CellFace{FaceKind::Level, 5}));
    EXPECT_EQ(game.Cells()[5].Face, (CellFace{FaceKind::Level, 6}));
    EXPECT_EQ(game.Cells()[5].Tag, "Ultimo6");
    EXPECT_EQ(game.Cells()[1].Tag, "");
    EXPECT_EQ(game.Cells()[6].Tag, "Libres");
    EXPECT_EQ((Point{game.Cells()[6].Left, game.Cells()[6].Top}), (Point{289, 128}));
    EXPECT_EQ((Point{game.Cells()[7].Left, game.Cells()[7].Top}), (Point{309, 128}));

    Position(3, 5, {}, {});
    game.LayTile(0, Tile{1, 3, 0});  // the High half matches: it goes beside the old end
    EXPECT_EQ(game.Cells()[3].Face.value, 3);
    EXPECT_EQ(game.Cells()[2].Face.value, 1);
    EXPECT_EQ(game.Cells()[2].Tag, "Ultimo1");
    EXPECT_EQ((Point{game.Cells()[6].Left, game.Cells()[6].Top}), (Point{205, 128}));
    EXPECT_EQ((Point{game.Cells()[7].Left, game.Cells()[7].Top}), (Point{225, 128}));
}

TEST_F(BoardTest, DoubleKeepsTheEndAndCountsOnce) {
    GameProbe::Passed(game) = true;
    game.LayTile(1, Tile{5, 5, 0});
    EXPECT_EQ(game.FindArmEnd(1).value, 5);
    EXPECT_EQ(game.BoardValueCount()[5], 2);  // the opening 3-5 and the 5-5
    EXPECT_FALSE(game.LastTurnPassed());      // any tile laid breaks a run of passes
}

TEST_F(BoardTest, UprightTilesShowTurnedFaces) {
    for (int side : {1, 0}) {
        Position(3, 5, {}, {});
        for (int n = 1; n <= 14; ++n) {
            const int filled = game.FindFreeCell(side);
            LayMatching(side, 2);
            const int firstUpright = side == 1 ? 10 : 11;
            const bool upright = n >= firstUpright && n <= firstUpright + 2;
            EXPECT_EQ(game.TurnedFaces(), upright ? 1 : 0) << "side " << side << " tile " << n;
            EXPECT_EQ(game.Cells()[filled].Face.kind, upright ? FaceKind::Turned : FaceKind::Level);
            EXPECT_EQ(game.Cells()[filled + 1].Face.kind, upright ? FaceKind::Turned : FaceKind::Level);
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
        for (int n = 0; n < 27; ++n) LayMatching(n < onRight ? 1 : 0, 4);
        const auto& cells = game.Cells();
        for (int c = 2; c <= game.LastCell(); ++c) {
            const bool isLeft = game.IsOnLeftArm(c);
            const Bounds& b = isLeft ? left : right;
            EXPECT_GE(cells[c].Left, b.minLeft) << onRight << " cell " << c;
            EXPECT_LE(cells[c].Left, b.maxLeft) << onRight << " cell " << c;
            EXPECT_GE(cells[c].Top, b.minTop) << onRight << " cell " << c;
            EXPECT_LE(cells[c].Top, b.maxTop) << onRight << " cell " << c;
            for (int d = 0; d < c; ++d) {
                const bool overlap = std::abs(cells[c].Left - cells[d].Left) < 20 &&
                                     std::abs(cells[c].Top - cells[d].Top) < 20;
                EXPECT_FALSE(overlap) << onRight << ": cells " << d << " and " << c;
            }
        }
        EXPECT_EQ(game.RightArmLength(), onRight);
        EXPECT_EQ(game.LeftArmLength(), 27 - onRight);
        EXPECT_NE(game.FindFreeCell(0), -1);
        EXPECT_NE(game.FindFreeCell(1), -1);
        EXPECT_FALSE(game.IsOnLeftArm(game.FindFreeCell(1)));
        EXPECT_TRUE(game.IsOnLeftArm(game.FindFreeCell(0)));
    }
}

}  // namespace
}  // namespace corvanda::testing
