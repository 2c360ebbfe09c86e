// The position knows its own rules: each tile in one place, real ends, counts that are those of
// the board's tiles; and, in checked builds, it stops a caller that breaks what a move needs.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/position.h"
#include "support/game_fixture.h"
#include "support/seeded_random.h"

namespace corvanda {
namespace {

using testing::SeededRandom;
using testing::T;

// Seven tiles each from a seeded deal, 6-6 opened for whoever holds the first tile: a position
// reached as the game reaches one.
Position Dealt() {
    Position p;
    SeededRandom random(4);
    p.Refill();
    for (int i = 0; i < 7; ++i)
        for (const Seat s : {Seat::Person, Seat::Computer}) p.HandOf(s).Add(p.Bones().Take(random));
    const Tile opening = p.HandOf(Seat::Person).Remove(Slot{1});
    p.Open(opening);
    return p;
}

TEST(PositionChecks, BrokenRulesAreNamed) {
    struct Case {
        const char* name;
        std::function<void(Position&)> breakIt;
        const char* expected;  // null: nothing broken
    };
    const Case cases[] = {
        {"as dealt", [](Position&) {}, nullptr},
        {"a hand's tile also in the boneyard", [](Position& p) { p.Bones().Refill(); }, "a tile in two places"},
        {"a tile lost from a hand", [](Position& p) { p.HandOf(Seat::Computer).Remove(Slot{1}); }, "a tile nowhere"},
        {"a hand's tile copied to the other", [](Position& p) { p.HandOf(Seat::Computer).Add(p.HandOf(Seat::Person)[Slot{1}]); },
         "a tile in two places"},
        {"an end of no value", [](Position& p) { p.SetEnds(7, 1); }, "an open end of no value"},
        {"counts the board's tiles do not make", [](Position& p) { p.ClearCounts(); },
         "the board's counts are not those of its tiles"},
    };
    for (const Case& c : cases) {
        Position p = Dealt();
        c.breakIt(p);
        const char* broken = p.BrokenRule();
        EXPECT_EQ(std::string(broken ? broken : "nothing"), std::string(c.expected ? c.expected : "nothing")) << c.name;
    }
}

#ifdef CORVANDA_CHECKS
TEST(PositionChecksDeathTest, CallsThatBreakWhatAMoveNeedsStopTheProgram) {
    Position p = Dealt();
    SeededRandom random(1);
    const int end = p.End(Side::Left);
    EXPECT_DEATH(p.LayOnBoard(Side::Left, T((end + 1) % 7, (end + 1) % 7)), "a tile laid on an end it does not carry");
    EXPECT_DEATH(p.Apply(Seat::Person, {Move::Kind::Lay, Slot{20}, Side::Left}, random, false), "a lay from an empty slot");
    EXPECT_DEATH(
        {
            while (p.Bones().Left() > 0) p.Bones().Take(random);
            p.Draw(Seat::Person, random);
        },
        "a draw from an empty boneyard");
}
#endif

}  // namespace
}  // namespace corvanda
