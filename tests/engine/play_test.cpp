// Whole hands and matches played by a person who picks at random among the things a person can do.
#include <gtest/gtest.h>

#include "game/game.h"
#include "core/settings.h"
#include "support/fakes.h"
#include "support/invariants.h"
#include "support/person_moves.h"
#include "support/seeded_random.h"

namespace corvanda::testing {
namespace {

// One game with its own settings and shell, so runs share nothing. The game and the person draw
// from separate random streams, and both come from the one seed, so a failing run can be repeated
// from its number.
struct Session {
    explicit Session(unsigned seed) : random(seed), person(seed * 7919u + 1) {}
    MemorySettingsStore store;
    FakeShell shell;
    SeededRandom random;
    SeededRandom person;
    // Must stay below the store, shell and random source: members are built in the order they are
    // declared, and the game is given these three.
    Game game{store, shell, random};

    // One thing a person might do: a drop anywhere on the board, a draw or pass, or a timer tick.
    void Act() {
        if (!game.AcceptsInput()) {
            game.Timer1Tick();
            return;
        }
        const int n = game.PlayerHand().Count();
        switch (person.Pick(4)) {
            case 0:
            case 1:
                // Picks one of the n tiles and one of its halves: the first tile gives picture 1
                // or 2, the seventh 13 or 14. Many of these drops don't fit, which tests refusals;
                // the default case below keeps the hand moving.
                game.DragDrop(Picture{2 * static_cast<int>(person.Pick(static_cast<unsigned>(n))) + 1 + static_cast<int>(person.Pick(2))},
                              Cell(static_cast<int>(person.Pick(static_cast<unsigned>(game.LastCell().Number() + 1)))));
                break;
            case 2:
                game.DrawButtonClick();
                break;
            default:
                PlayFirstFitOrDraw(game);
        }
    }
};

TEST(PlayTest, ThousandsOfRandomEventsKeepEveryRule) {
    int totalMatches = 0;
    for (unsigned seed = 1; seed <= 40; ++seed) {
        Session s(seed);
        // The options are spread over the seeds: seed 4, for instance, plays level 2 with scoring
        // type 1, reserve 5, and both the blocked rule and the hints off.
        s.store.Write(section::Options, key::Difficulty, std::to_string(1 + seed % 3));
        s.store.Write(section::Options, key::Scoring, std::to_string(seed % 3));
        s.store.Write(section::Options, key::Reserve, std::to_string(1 + seed % 5));
        s.store.Write(section::Options, key::Ahogo, std::to_string(seed % 2));
        s.store.Write(section::Options, key::Helping, std::to_string((seed / 2) % 2));
        s.game.Initialize();
        s.game.FirstHand();
        for (int event = 0; event < 3000; ++event) {
            s.Act();
            const auto broken = BrokenInvariants(s.game);
            ASSERT_TRUE(broken.empty()) << "seed " << seed << " event " << event << ": " << broken.front();
        }
        int matches = 0;
        for (const char* k : {"W1", "L1", "W2", "L2", "W3", "L3"})
            matches += std::stoi(s.store.Read(section::Stats, k).value_or("0"));
        // A finished match adds one win or loss to the statistics and shows one result, so the two
        // counts must agree.
        EXPECT_EQ(matches, s.shell.Count("result")) << "seed " << seed;
        EXPECT_GT(s.shell.Count("sheet"), 20) << "seed " << seed << ": hands should get scored";
        totalMatches += matches;
    }
    // Guards against a run that keeps the rules only because hardly any match ever ends.
    EXPECT_GT(totalMatches, 10);
}

}  // namespace
}  // namespace corvanda::testing
