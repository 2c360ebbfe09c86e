#pragma once
// A fresh game on an in-memory store, the fake shell and scripted numbers, with the means to
// set up any position through the game's own parts.

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

#include "core/settings.h"
#include "game/game_steps.h"
#include "support/fakes.h"
#include "support/setup.h"

namespace corvanda::testing {

using Tiles = std::vector<std::pair<int, int>>;

inline Tile T(int low, int high) { return Tile{static_cast<std::uint8_t>(low), static_cast<std::uint8_t>(high), 1}; }

inline Hand MakeHand(const Tiles& tiles) {
    Hand hand;
    for (auto [l, h] : tiles) hand.Add(T(l, h));
    return hand;
}

// The opening tile low-high across the centre, both hands, the rest of the set in the boneyard,
// nobody moving yet.
inline Position MakePosition(int low, int high, const Tiles& player, const Tiles& computer) {
    Position p;
    p.HandOf(Seat::Person) = MakeHand(player);
    p.HandOf(Seat::Computer) = MakeHand(computer);
    p.Bones().Remove(T(low, high));
    for (auto [l, h] : player) p.Bones().Remove(T(l, h));
    for (auto [l, h] : computer) p.Bones().Remove(T(l, h));
    p.SetUpByHand();       // tests lay out what they need, possible or not
    p.Open(T(low, high));  // after the hands, so that the table's clues count their tiles
    return p;
}

class GameTest : public ::testing::Test {
protected:
    // Deals the given tile numbers (person, computer, person, ...) and begins the hand.
    void DealAndBegin(const std::vector<int>& numbers, const std::vector<int>& later = {}) {
        std::vector<int> all = numbers;
        all.insert(all.end(), later.begin(), later.end());
        random.Set(RandomForTiles(all));
        game.Initialize();
        game.FirstHand();
    }

    // A position of our choosing on a board at rest.
    void Position(int low, int high, const Tiles& player, const Tiles& computer) {
        game.Initialize();
        Steps(game).ResetBoard();
        Steps(game).SetUp(MakePosition(low, high, player, computer));
        shell.Clear();
    }

    void Set(std::string_view section, std::string_view key, std::string_view text) {
        store.Write(section, key, text);
    }
    std::string Stored(std::string_view section, std::string_view key) const {
        return store.Read(section, key).value_or("<none>");
    }

    // Lays a tile on an arm as the board step does, with a tile that matches the end.
    void LayMatching(Side side, int other) {
        const int v = game.FindArmEnd(side).value;
        Steps(game).LayTile(side, T(std::min(v, other), std::max(v, other)));
    }

    MemorySettingsStore store;
    FakeShell shell;
    ScriptedRandom random;
    Game game{store, shell, random};
};

}  // namespace corvanda::testing
