#pragma once
// The rules that hold after every event of a hand, checked from the outside.

#include <algorithm>
#include <cstdlib>
#include <array>
#include <string>
#include <vector>

#include "core/game.h"
#include "core/settings.h"

namespace corvanda::testing {

// Empty when all hold; otherwise what broke. Overlaps are looked for among cells from
// `firstNewCell` on against all others, so that a caller checking after every event pays only
// for the cells that event added.
inline std::vector<std::string> BrokenInvariants(const Game& g, int firstNewCell = 0) {
    std::vector<std::string> broken;
    auto fail = [&](std::string what) { broken.push_back(std::move(what)); };
    const auto& cells = g.Cells();

    std::array<int, kSetSize + 1> seen{};  // tile number -> places found
    auto note = [&](int a, int b) { seen[TileNumber(std::min(a, b), std::max(a, b))] += 1; };
    note(cells[0].Face.value, cells[1].Face.value);
    int ends = 0, freeHalves = 0;
    std::array<int, 7> recount{};
    auto count = [&](int a, int b) {
        recount[a] += 1;
        if (a != b) recount[b] += 1;
    };
    count(cells[0].Face.value, cells[1].Face.value);
    for (int c = 0; c <= g.LastCell(); ++c) {
        if (cells[c].Tag.IsEnd()) ++ends;
        if (cells[c].Tag.IsFree()) ++freeHalves;
    }
    for (int c = 2; c + 1 <= g.LastCell(); c += 2) {
        if (cells[c].Tag.IsFree()) continue;
        note(cells[c].Face.value, cells[c + 1].Face.value);
        count(cells[c].Face.value, cells[c + 1].Face.value);
    }
    for (const Hand* hand : {&g.PlayerHand(), &g.ComputerHand()}) {
        if (HandCount(*hand) > 20) fail("a hand holds more than 20 tiles");
        for (int s = 1; s <= HandCount(*hand); ++s) note((*hand)[s].Low, (*hand)[s].High);
    }
    for (int k = 1; k <= kSetSize; ++k)
        if (g.Tiles()[k].Taken == 0) seen[k] += 1;
    for (int k = 1; k <= kSetSize; ++k)
        if (seen[k] != 1) fail("tile " + std::to_string(k) + " found " + std::to_string(seen[k]) + " times");
    if (ends != 2) fail(std::to_string(ends) + " open ends");
    if (freeHalves != 4) fail(std::to_string(freeHalves) + " free halves");
    if (g.FindFreeCell(0) < 0 || g.FindFreeCell(1) < 0) fail("an arm without a free place");
    if (g.FindArmEnd(0).cell < 0 || g.FindArmEnd(1).cell < 0) fail("an arm without an open end");
    for (int v = 0; v < 7; ++v)
        if (recount[v] != g.BoardValueCount()[v]) fail("BoardValueCount of " + std::to_string(v) + " is off");
    if (g.DrawnCount() > DrawLimit(g.Store())) fail("more draws than the allowance");
    for (int c = std::max(firstNewCell, 0); c <= g.LastCell(); ++c)
        for (int d = 0; d < c; ++d)
            if (std::abs(cells[c].Left - cells[d].Left) < 20 && std::abs(cells[c].Top - cells[d].Top) < 20)
                fail("cells " + std::to_string(d) + " and " + std::to_string(c) + " overlap");
    return broken;
}

}  // namespace corvanda::testing
