#pragma once
// A fresh game on an in-memory store, the fake shell and scripted numbers, with the means to
// set up any position directly.

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>
#include <vector>

#include "game/game.h"
#include "core/settings.h"
#include "support/fakes.h"

namespace corvanda {

class GameProbe {
public:
    static Hand& Player(Game& g) { return g.playerHand_; }
    static Hand& Computer(Game& g) { return g.computerHand_; }
    static TileSet& Set(Game& g) { return g.tileSet_; }
    static std::uint8_t& Drawn(Game& g) { return g.drawnCount_; }
    static bool& Passed(Game& g) { return g.lastTurnPassed_; }
    static bool& MatchMode(Game& g) { return g.matchActive_; }
    static DrawButtonState& Button(Game& g) { return g.drawButton_; }
    static int& PlayerTotal(Game& g) { return g.playerTotal_; }
    static int& ComputerTotal(Game& g) { return g.computerTotal_; }
    static std::uint8_t& Hands(Game& g) { return g.handNumber_; }
    static std::vector<BoardCell>& Cells(Game& g) { return g.cells_; }
    static std::array<std::int16_t, 7>& BoardCount(Game& g) { return g.boardValueCount_; }
    static std::array<std::uint8_t, 7>& PlayedCount(Game& g) { return g.playedValueCount_; }
};

namespace testing {

using Tiles = std::vector<std::pair<int, int>>;

inline Hand MakeHand(const Tiles& tiles) {
    Hand hand = EmptyHand();
    int s = 1;
    for (auto [l, h] : tiles) hand[s++] = Tile{static_cast<std::uint8_t>(l), static_cast<std::uint8_t>(h), 1};
    return hand;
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

    // A position of our choosing: the opening tile low-high on the board, both hands, the rest of
    // the set in the boneyard, nobody moving yet.
    void Position(int low, int high, const Tiles& player, const Tiles& computer) {
        game.Initialize();
        game.ResetBoard();
        auto& cells = GameProbe::Cells(game);
        cells[0].Face = {FaceKind::Level, static_cast<std::uint8_t>(low)};
        cells[0].Tag = "Ultimo" + std::to_string(low);
        cells[1].Face = {FaceKind::Level, static_cast<std::uint8_t>(high)};
        cells[1].Tag = "Ultimo" + std::to_string(high);
        auto& count = GameProbe::BoardCount(game);
        auto& played = GameProbe::PlayedCount(game);
        count = {};
        played = {};
        count[low] += 1;
        played[low] += 1;
        if (high != low) {
            count[high] += 1;
            played[high] += 1;
        }
        GameProbe::Player(game) = MakeHand(player);
        GameProbe::Computer(game) = MakeHand(computer);
        TileSet& set = GameProbe::Set(game);
        set = FreshTileSet();
        auto take = [&](int l, int h) { set[TileNumber(l, h)].Taken = 1; };
        take(low, high);
        for (auto [l, h] : player) take(l, h);
        for (auto [l, h] : computer) take(l, h);
        GameProbe::Drawn(game) = 0;
        GameProbe::Passed(game) = false;
        shell.Clear();
    }

    void Set(std::string_view section, std::string_view key, std::string_view text) {
        store.Write(section, key, text);
    }
    std::string Stored(std::string_view section, std::string_view key) const {
        return store.Read(section, key).value_or("<none>");
    }

    // Lays a tile on an arm as the board step does, with a tile that matches the end.
    void LayMatching(int side, int other) {
        const int v = game.FindArmEnd(side).value;
        game.LayTile(side, Tile{static_cast<std::uint8_t>(std::min(v, other)),
                                static_cast<std::uint8_t>(std::max(v, other)), 0});
    }

    MemorySettingsStore store;
    FakeShell shell;
    ScriptedRandom random;
    Game game{store, shell, random};
};

}  // namespace testing
}  // namespace corvanda
