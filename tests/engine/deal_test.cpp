/*
 * Checks how tiles are numbered, held, dealt and drawn. A tile's number from 1 to 28 is its place
 * in the fixed set, and a random number from 0 up to but not including 1 is scaled to such a
 * number, which is what lets scripted values pick known tiles. The set's Taken marks tie the parts
 * together: dealing and drawing set them, and a new deal starts by clearing them. Tests that need
 * exact tiles script the source, while the others use the real one and check rules that hold for
 * whatever it yields.
 */
#include <cmath>
#include <set>

#include "core/clock_random_source.h"
#include "support/game_fixture.h"

namespace corvanda::testing {
namespace {

// Seven tiles have 0 as their low value, six have 1, and so on down to one for 6, which makes 28
// in all. That is why 1-1 is number 8, the first after the seven.
TEST(TileSetTest, FixedOrderAndClosedFormAgree) {
    const TileSet set = FreshTileSet();
    int k = 1;
    for (int low = 0; low <= 6; ++low)
        for (int high = low; high <= 6; ++high, ++k) {
            EXPECT_EQ(Item(set, k).Low, low);
            EXPECT_EQ(Item(set, k).High, high);
            EXPECT_EQ(Item(set, k).Taken, 0);
            EXPECT_EQ(TileNumber(low, high), k);
        }
    EXPECT_EQ(TileNumber(1, 1), 8);
    EXPECT_EQ(TileNumber(6, 6), 28);
}

struct RemoveCase {
    Tiles before;
    int slot;
    Tiles after;
};

class RemoveFromHandTest : public ::testing::TestWithParam<RemoveCase> {};

TEST_P(RemoveFromHandTest, ClosesTheGap) {
    Hand hand = MakeHand(GetParam().before);
    const Tile removed = hand.Remove(Slot{GetParam().slot});
    EXPECT_FALSE(removed.IsEmpty());
    const Hand expected = MakeHand(GetParam().after);
    EXPECT_EQ(hand.Count(), expected.Count());
    // Going on to slot 21 also checks the slots behind the last tile, so a copy left over after
    // the shift would be found.
    for (Slot s{1}; s <= Slot{21}; ++s) {
        EXPECT_EQ(hand[s].Low, expected[s].Low) << "slot " << s;
        EXPECT_EQ(hand[s].High, expected[s].High) << "slot " << s;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, RemoveFromHandTest,
                         ::testing::Values(RemoveCase{{{0, 1}, {2, 3}, {4, 5}}, 1, {{2, 3}, {4, 5}}},
                                           RemoveCase{{{0, 1}, {2, 3}, {4, 5}}, 3, {{0, 1}, {2, 3}}},
                                           RemoveCase{{{6, 6}}, 1, {}},
                                           RemoveCase{{{0, 1}, {1, 1}, {2, 2}, {3, 3}, {4, 4}}, 3,
                                                      {{0, 1}, {1, 1}, {3, 3}, {4, 4}}}));

TEST(HandTest, TwentyTilesLeaveSlotTwentyOneEmpty) {
    Tiles twenty;
    // The low value wraps after 6, so tiles such as 0-6 occur more than once; a hand accepts
    // duplicates.
    for (int i = 0; i < 20; ++i) twenty.push_back({i % 7, 6});
    const Hand hand = MakeHand(twenty);
    EXPECT_EQ(hand.FirstEmptySlot(), Slot{21});
    EXPECT_TRUE(hand[Slot{21}].IsEmpty());
    Hand full = hand;
    full.Add(T(0, 0));  // a twenty-first tile has no slot
    EXPECT_EQ(full, hand);
    Hand copy = hand;
    // Slot 20 holds the last tile, so nothing shifts into it. The second removal finds it empty
    // and must leave the count at 19.
    copy.Remove(Slot{20});
    EXPECT_EQ(copy.FirstEmptySlot(), Slot{20});
    EXPECT_TRUE(copy.Remove(Slot{20}).IsEmpty());  // no tile there any more
    EXPECT_EQ(copy.Count(), 19);
}

class DealTest : public GameTest {};

// A fixed run of numbers gives a fixed pair of hands; repeated numbers are drawn again.
TEST_F(DealTest, GoldenSequence) {
    // Sixteen numbers deal fourteen tiles, because the second 0.0 and the second 0.5 hit tiles
    // already taken. A repeat does not pass the turn: 0.0 gives the person 0-0, 0.99999994 gives
    // the computer 6-6, and 0.5 times 28 is 14, so the person gets tile 15, the 2-3.
    random.Set({0.0f, 0.0f, 0.99999994f, 0.5f, 0.5f, 0.25f, 0.75f, 0.1f, 0.9f, 0.3f, 0.6f, 0.45f, 0.05f,
                0.85f, 0.15f, 0.65f});
    Steps(game).DealTiles();
    const Tiles person{{0, 0}, {2, 3}, {3, 6}, {5, 5}, {2, 5}, {0, 1}, {0, 4}};
    const Tiles computer{{6, 6}, {1, 1}, {0, 2}, {1, 2}, {1, 6}, {4, 5}, {3, 3}};
    const Hand p = MakeHand(person), c = MakeHand(computer);
    for (Slot s{1}; s <= Slot{21}; ++s) {
        EXPECT_EQ(game.PlayerHand()[s].Low, p[s].Low) << s;
        EXPECT_EQ(game.PlayerHand()[s].High, p[s].High) << s;
        EXPECT_EQ(game.ComputerHand()[s].Low, c[s].Low) << s;
        EXPECT_EQ(game.ComputerHand()[s].High, c[s].High) << s;
    }
    EXPECT_EQ(random.reseeds, 1);
}

TEST_F(DealTest, FourteenDifferentTilesTakenAndTheRestInTheBoneyard) {
    ClockRandomSource real;
    Game g(store, shell, real);
    for (int round = 0; round < 50; ++round) {
        Steps(g).DealTiles();
        std::set<int> dealt;
        for (Slot s{1}; s <= Slot{7}; ++s) {
            dealt.insert(TileNumber(g.PlayerHand()[s]));
            dealt.insert(TileNumber(g.ComputerHand()[s]));
        }
        // A set drops duplicates, so a size of 14 proves that no tile was dealt twice, within a
        // hand or across both.
        EXPECT_EQ(dealt.size(), 14u);
        int taken = 0;
        for (int k = 1; k <= kSetSize; ++k) {
            taken += Item(g.GetPosition().Bones().Tiles(), k).Taken;
            EXPECT_EQ(Item(g.GetPosition().Bones().Tiles(), k).Taken == 1, dealt.count(k) == 1) << k;
        }
        EXPECT_EQ(taken, 14);
        for (Slot s{8}; s <= Slot{21}; ++s) {
            EXPECT_TRUE(g.PlayerHand()[s].IsEmpty());
            EXPECT_EQ(g.ComputerHand()[s].High, 7);
        }
    }
}

TEST_F(DealTest, DrawnTileReturnsToTheSetAtTheNextDeal) {
    // The deal uses the first fourteen numbers and leaves 28 for the single draw. The second
    // script omits 28, so its mark can be 0 only if the new deal cleared it.
    random.Set(RandomForTiles({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 28}));
    Steps(game).DealTiles();
    EXPECT_EQ(TileNumber(Steps(game).DrawRandomTile()), 28);
    EXPECT_EQ(game.GetPosition().Bones().Tiles()[28].Taken, 1);
    random.Set(RandomForTiles({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}));
    Steps(game).DealTiles();
    EXPECT_EQ(game.GetPosition().Bones().Tiles()[28].Taken, 0);
}

TEST_F(DealTest, EdgesOfTheUnitInterval) {
    random.Set({0.0f});
    // With the whole set free, the first number is accepted at once; a taken tile would call for
    // another.
    EditPosition(game, [](corvanda::Position& p) { p.Bones().Refill(); });
    EXPECT_EQ(TileNumber(Steps(game).DrawRandomTile()), 1);
    // This is the largest float below 1. Times 28 it must stay under 28, or the result would be
    // tile 29, past the end of the set.
    random.Set({std::nextafter(1.0f, 0.0f)});
    EXPECT_EQ(TileNumber(Steps(game).DrawRandomTile()), 28);
}

TEST(ClockRandomSourceTest, StaysInsideTheUnitInterval) {
    ClockRandomSource random;
    // The bounds start at the wrong ends so that the first number replaces both. Spread evenly,
    // 200000 numbers put about 200 in the lowest thousandth and as many in the highest, so missing
    // either is very unlikely.
    float lowest = 1, highest = 0;
    for (int i = 0; i < 200000; ++i) {
        const float r = random.Next();
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
        lowest = std::min(lowest, r);
        highest = std::max(highest, r);
    }
    EXPECT_LT(lowest, 0.001f);
    EXPECT_GT(highest, 0.999f);
}

}  // namespace
}  // namespace corvanda::testing
