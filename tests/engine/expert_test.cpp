// The expert level: what it may know, that it never looks further, and what it does with it in
// small positions made by hand.

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "computer/expert.h"
#include "computer/table_view.h"
#include "support/game_fixture.h"
#include "support/hand_views.h"
#include "support/seeded_random.h"

namespace corvanda::testing {
namespace {

// Every field of the view, for comparing two of them.
std::string Describe(const TableView& v) {
    std::string s = "own";
    for (const Tile t : v.own) s += " " + Name(t);
    s += " ends " + std::to_string(v.endLeft) + "," + std::to_string(v.endRight) + " board " +
         std::to_string(v.onBoard) + " other " + std::to_string(v.otherCount) + " bones " +
         std::to_string(v.boneyardCount) + " draws " + std::to_string(v.drawsLeft) + " passed " +
         std::to_string(v.lastTurnPassed) + " clues";
    for (int i = 0; i < v.otherClues.Count(); ++i) s += " " + std::to_string(v.otherClues.Excluded(i));
    return s;
}

// ---- What the table tells of a hand

TEST(HandClues, DrawsAndPassesExcludeTheEndsOfTheTilesThenHeld) {
    Position p = MakePosition(2, 5, {{0, 0}, {1, 1}}, {{6, 6}});
    ScriptedRandom random(RandomForTiles({TileNumber(3, 3)}));
    p.Draw(Seat::Person, random);  // nothing held fitted 2 or 5
    const HandClues& clues = p.Clues(Seat::Person);
    ASSERT_EQ(clues.Count(), 3);
    const auto twoAndFive = static_cast<HandClues::Values>(HandClues::Bit(2) | HandClues::Bit(5));
    EXPECT_EQ(clues.Excluded(0), twoAndFive);
    EXPECT_EQ(clues.Excluded(1), twoAndFive);
    EXPECT_EQ(clues.Excluded(2), 0) << "the tile just drawn may carry anything";
    p.SetEnds(3, 4);
    p.Pass(Seat::Person);
    EXPECT_EQ(p.Clues(Seat::Person).Excluded(0), twoAndFive | HandClues::Bit(3) | HandClues::Bit(4));
    EXPECT_EQ(p.Clues(Seat::Person).Excluded(2), HandClues::Bit(3) | HandClues::Bit(4));
    EXPECT_EQ(p.Clues(Seat::Computer).Excluded(0), 0) << "the other seat showed nothing";
}

TEST(HandClues, ALaidTileTakesTheOldestEntryItCouldBe) {
    HandClues clues;
    clues.Reset(2);
    clues.Exclude(HandClues::Bit(2) | HandClues::Bit(5));
    clues.Add();
    clues.Remove(T(2, 3));  // only the newest entry allows a 2
    ASSERT_EQ(clues.Count(), 2);
    EXPECT_EQ(clues.Excluded(0), HandClues::Bit(2) | HandClues::Bit(5));
    EXPECT_EQ(clues.Excluded(1), HandClues::Bit(2) | HandClues::Bit(5));
    clues.Remove(T(0, 1));  // any entry allows it: the oldest goes, which keeps the looser one
    ASSERT_EQ(clues.Count(), 1);
    clues.Remove(T(2, 2));  // a clue proved wrong: still one entry fewer
    EXPECT_EQ(clues.Count(), 0);
}

TEST(TableView, HoldsWhatTheSeatMayKnow) {
    Position p = MakePosition(2, 5, {{0, 0}, {1, 1}, {4, 6}}, {{6, 6}, {2, 3}});
    p.Bones().SetDrawn(3);
    const TableView v = SeenFrom(p, Seat::Computer, 12);
    EXPECT_EQ(v.own, p.HandOf(Seat::Computer));
    EXPECT_EQ(v.endLeft, 2);
    EXPECT_EQ(v.endRight, 5);
    EXPECT_EQ(v.otherCount, 3);
    EXPECT_EQ(v.boneyardCount, 28 - 6);
    EXPECT_EQ(v.drawsLeft, 9);
    EXPECT_EQ(v.onBoard, Mask({{2, 5}}));
    EXPECT_EQ(v.Unseen(), ((1u << 28) - 1) & ~Mask({{2, 5}, {6, 6}, {2, 3}}));
}

// ---- It never cheats: the same view, however the unseen tiles lie, gives the same move

struct SplitCase {
    const char* name;
    int low, high;   // the opening
    Tiles computer;
    Tiles personA;   // two hands of the same size from the unseen tiles
    Tiles personB;
};

const SplitCase kSplits[] = {
    {"TwoEndsManyLays", 3, 5, {{3, 6}, {5, 5}, {1, 3}, {2, 5}, {0, 4}}, {{0, 0}, {1, 1}, {6, 6}, {0, 5}},
     {{2, 2}, {4, 4}, {3, 3}, {1, 5}}},
    {"DoublesAtStake", 6, 6, {{0, 6}, {1, 6}, {4, 6}, {2, 2}}, {{2, 6}, {3, 6}, {5, 6}}, {{0, 1}, {1, 2}, {0, 2}}},
    {"LongHandAgainstShort", 1, 4, {{1, 1}, {4, 4}, {1, 2}, {4, 5}, {0, 1}, {3, 4}}, {{6, 6}},
     {{0, 0}}},
};

void PrintTo(const SplitCase& c, std::ostream* os) { *os << c.name; }

class ExpertSplit : public GameTest, public ::testing::WithParamInterface<SplitCase> {
protected:
    std::string view;  // what the computer's seat saw before its move
    // The computer's move at the expert level from the position, the random numbers the same.
    Hand MoveWith(const Tiles& person) {
        Set(section::Options, key::Difficulty, "4");
        const SplitCase& c = GetParam();
        Position(c.low, c.high, person, c.computer);
        random.Set({0.25f, 0.75f});
        view = Describe(SeenFrom(game.GetPosition(), Seat::Computer, DrawLimit(store)));
        Steps(game).ComputerMove();
        return game.ComputerHand();
    }
};

TEST_P(ExpertSplit, SameMoveWhateverTheSplit) {
    const SplitCase& c = GetParam();
    const Hand afterA = MoveWith(c.personA);
    const std::string viewA = view;
    const int leftA = game.FindArmEnd(Side::Left).value;
    const int rightA = game.FindArmEnd(Side::Right).value;
    EXPECT_EQ(afterA.Count(), static_cast<int>(c.computer.size()) - 1) << "it lays a tile";
    const Hand afterB = MoveWith(c.personB);
    EXPECT_EQ(view, viewA) << "the view the game builds for the computer's seat";
    EXPECT_EQ(afterA, afterB);
    EXPECT_EQ(game.FindArmEnd(Side::Left).value, leftA);
    EXPECT_EQ(game.FindArmEnd(Side::Right).value, rightA);
}

INSTANTIATE_TEST_SUITE_P(Cases, ExpertSplit, ::testing::ValuesIn(kSplits),
                         [](const auto& info) { return std::string(info.param.name); });

// The same with a clue: after the person drew at ends 3 and 5, both splits keep to it.
TEST(ExpertView, SameViewAndMoveWithAClueWhateverTheSplit) {
    auto position = [](const Tiles& person) {
        corvanda::Position p = MakePosition(3, 5, person, {{3, 6}, {5, 5}, {1, 3}, {2, 5}});
        SeededRandom draw(3);
        p.Draw(Seat::Person, draw);
        return p;
    };
    const corvanda::Position a = position({{0, 0}, {1, 1}, {6, 6}});
    const corvanda::Position b = position({{0, 1}, {2, 2}, {4, 6}});
    const TableView va = SeenFrom(a, Seat::Computer, 12);
    const TableView vb = SeenFrom(b, Seat::Computer, 12);
    EXPECT_EQ(va.Unseen(), vb.Unseen());
    ASSERT_EQ(va.otherClues.Count(), vb.otherClues.Count());
    for (int i = 0; i < va.otherClues.Count(); ++i) EXPECT_EQ(va.otherClues.Excluded(i), vb.otherClues.Excluded(i));
    SeededRandom ra(11), rb(11);
    Expert ea, eb;
    const ExpertPlay pa = ea.Choose(va, {}, ra);
    const ExpertPlay pb = eb.Choose(vb, {}, rb);
    EXPECT_EQ(Name(pa.tile), Name(pb.tile));
    EXPECT_EQ(pa.side, pb.side);
}

// ---- In the game

class ExpertGame : public GameTest {};

// The person's tile is painted, and the hourglass up, before the search starts; the other levels
// move as they always did, without the extra repaint.
TEST_F(ExpertGame, RepaintsAndShowsTheHourglassBeforeItThinks) {
    for (const char* level : {"4", "3"}) {
        Set(section::Options, key::Difficulty, level);
        Position(3, 5, {{0, 0}, {1, 1}, {2, 2}}, {{3, 6}, {5, 5}, {1, 3}, {2, 5}});
        Steps(game).ComputerMove();
        std::vector<std::string> kinds;
        for (const ShellCall& c : shell.calls) kinds.push_back(c.kind);
        const std::vector<std::string> expected =
            std::string(level) == "4" ? std::vector<std::string>{"repaint", "busy", "arrow"} : std::vector<std::string>{"arrow"};
        EXPECT_EQ(kinds, expected) << "level " << level;
        EXPECT_EQ(game.ComputerHand().Count(), 3) << "level " << level;
    }
}

TEST_F(ExpertGame, DrawsOnlyWhenNothingFitsAndKeepsItsOwnStatistics) {
    Set(section::Options, key::Difficulty, "4");
    Position(6, 6, {{0, 1}}, {{0, 2}});
    random.Set(RandomForTiles({4, 7}));  // first 0-3 (no fit), then 0-6 (fits)
    Steps(game).ComputerMove();
    EXPECT_EQ(shell.Notices(), (std::vector<std::string>{"Pido una ficha", "Pido una ficha"}));
    EXPECT_EQ(game.ComputerHand().Count(), 2);
    Steps(game).RecordResult(Outcome::Won);
    Steps(game).RecordResult(Outcome::Lost);
    EXPECT_EQ(Stored(section::Stats, "W4"), "1");
    EXPECT_EQ(Stored(section::Stats, "L4"), "1");
    EXPECT_EQ(Stored(section::Stats, "W3"), "<none>");
}

// ---- Small positions made by hand

struct ChoiceCase {
    const char* name;
    ViewSpec view;
    ExpertRules rules;
    Tile tile;
    Side side;
};

const ChoiceCase kChoices[] = {
    // Its last tile, fitting either end: it goes out.
    {"LastTileGoesOut", {5, 2, {{2, 5}}, {{5, 6}, {2, 6}}, 5, 10, 0}, {}, T(2, 5), Side::Left},
    // Every other 6 is on the board: the double first keeps the 6 open for the 6-1, a sure way out;
    // the 6-1 first would strand the double.
    {"DoubleFirstIsASureWayOut", {6, 3, {{6, 1}, {6, 6}}, {{0, 6}, {2, 6}, {3, 6}, {4, 6}, {5, 6}, {0, 3}}, 5, 6, 0},
     {}, T(6, 6), Side::Left},
    // The person passed on 2 and 5 and no draw is left: the 4-5 leaves 2 and 5, the person must
    // pass, and so must the computer with its 4-0: blocked, and its 4 pips beat any two tiles the
    // person can hold. The 0-4 would let the person play on.
    {"BlocksWhenTheBlockWins",
     {2, 4, {{4, 5}, {0, 4}}, {{0, 0}, {0, 1}, {1, 1}, {0, 3}, {1, 3}, {2, 6}, {4, 6}}, 2, 0,
      static_cast<HandClues::Values>(HandClues::Bit(2) | HandClues::Bit(5))},
     OnTheLine(), T(4, 5), Side::Right},
};

void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << c.name; }

class ExpertChoice : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(ExpertChoice, TakesTheLayThatWins) {
    const ChoiceCase& c = GetParam();
    for (unsigned seed = 1; seed <= 5; ++seed) {
        SeededRandom random(seed);
        Expert expert;
        const ExpertPlay play = expert.Choose(ViewOf(c.view), c.rules, random);
        EXPECT_EQ(Name(play.tile), Name(c.tile)) << "seed " << seed;
        const int left = c.view.endLeft;
        const int right = c.view.endRight;
        if (left != right && !(c.tile.Carries(left) && c.tile.Carries(right))) {
            EXPECT_EQ(play.side, c.side) << "seed " << seed;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ExpertChoice, ::testing::ValuesIn(kChoices),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- In a match the hand is weighed by what it does to the match: on the line (either side
// wins the match with the hand) only winning it counts; far from the target the odds grow about
// evenly with the points. In practice winning the hand counts, the points only between lays
// that win it as often. The position is LatePosition's (support/hand_views.h).

struct MatchCase {
    const char* name;
    ExpertRules rules;
    Tile tile;
    Side side;
};

const MatchCase kMatches[] = {
    {"InPracticeTheSureWin", {}, T(0, 2), Side::Left},
    {"OnTheLineTheSureWin", OnTheLine(), T(0, 2), Side::Left},
    {"FarFromTheTargetThePoints", MatchAt(0, 0), T(4, 6), Side::Right},
};

void PrintTo(const MatchCase& c, std::ostream* os) { *os << c.name; }

class ExpertInAMatch : public ::testing::TestWithParam<MatchCase> {};

TEST_P(ExpertInAMatch, WeighsTheHandByTheMatch) {
    const MatchCase& c = GetParam();
    const TableView view = LatePosition();
    for (unsigned seed = 1; seed <= 3; ++seed) {
        SeededRandom random(seed);
        Expert expert;
        const ExpertPlay play = expert.Choose(view, c.rules, random);
        EXPECT_EQ(Name(play.tile), Name(c.tile)) << "seed " << seed;
        EXPECT_EQ(play.side, c.side) << "seed " << seed;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ExpertInAMatch, ::testing::ValuesIn(kMatches),
                         [](const auto& info) { return std::string(info.param.name); });

// Near the end of a match a won hand is worth more than its points; far from it, points count.
TEST(MatchOdds, AWonHandCountsMoreNearTheTarget) {
    const MatchOdds odds(Scoring::PerUnit, 101);
    EXPECT_DOUBLE_EQ(odds.Win(101, 0), 1.0);
    EXPECT_DOUBLE_EQ(odds.Win(0, 101), 0.0);
    EXPECT_NEAR(odds.Win(0, 0), 0.5, 1e-9);
    EXPECT_NEAR(odds.Win(50, 50), 0.5, 1e-9);
    EXPECT_GT(odds.Win(60, 0), odds.Win(30, 0));
    // Needing one point, any won hand does: more points add nothing.
    EXPECT_DOUBLE_EQ(odds.Win(100 + 5, 100), odds.Win(100 + 40, 100));
    const MatchOdds perTile(Scoring::PerTile, 10);
    EXPECT_GT(perTile.Win(9, 9), perTile.Win(8, 9));
}

}  // namespace
}  // namespace corvanda::testing
