/*
 * Rebuilds from the cells, hands and boneyard where each tile lies, how often each value shows and
 * which cells end or extend each arm, then holds that against what the board and the position
 * store. Disagreements are gathered as text and the checks go on, so one fault may yield several
 * lines; SoakPerson reports just the first. The game is only read, and the tile tally is judged
 * once all three sources have been added.
 */
#pragma once
// The rules that hold after every event of a hand, checked from the outside.

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "game/game.h"

namespace corvanda::testing {

// Empty when all hold; otherwise what broke. Overlaps are looked for among cells from
// `firstNewCell` on against all others, so that a caller checking after every event pays only
// for the cells that event added.
inline std::vector<std::string> BrokenInvariants(const Game& g, Cell firstNewCell = Cell{0}) {
    std::vector<std::string> broken;
    auto fail = [&](std::string what) { broken.push_back(std::move(what)); };
    const Board& board = g.GetBoard();
    const Position& position = g.GetPosition();
    const auto cells = board.Cells();
    auto cell = [&](Cell c) { return Item(cells, c); };

    // Tile numbers start at 1, so element 0 stays unused.
    std::array<int, kSetSize + 1> seen{};  // tile number -> places found
    auto note = [&](int a, int b) { seen[static_cast<std::size_t>(TileNumber(std::min(a, b), std::max(a, b)))] += 1; };
    std::array<int, 7> recount{};
    // A double counts once for its value: 3-5 adds one to both 3 and 5, but 3-3 adds a single one
    // to 3.
    auto count = [&](int a, int b) {
        recount[static_cast<std::size_t>(a)] += 1;
        if (a != b) recount[static_cast<std::size_t>(b)] += 1;
    };
    // Cells 0 and 1 hold the opening tile; the loop over later pairs starts at 2 and would miss
    // it.
    note(cell(Cell{0}).Face.value, cell(Cell{1}).Face.value);
    count(cell(Cell{0}).Face.value, cell(Cell{1}).Face.value);
    // Roles read back from the cells by the arm test, as the board's own data must agree with.
    int ends = 0, freeHalves = 0;
    // Indexed 0 for left and 1 for right, which must agree with Index(Side) below.
    std::array<Cell, 2> firstFree{kNoCell, kNoCell}, endCell{kNoCell, kNoCell};
    for (Cell c{0}; c <= board.LastCell(); ++c) {
        const CellTag tag = board.Tag(c);
        const int arm = board.IsOnLeftArm(c) ? 0 : 1;
        if (tag.IsEnd()) {
            ++ends;
            if (Item(endCell, arm) == kNoCell) Item(endCell, arm) = c;
        }
        if (tag.IsFree()) {
            ++freeHalves;
            if (Item(firstFree, arm) == kNoCell) Item(firstFree, arm) = c;
        }
    }
    // Two neighbouring cells make one tile. A free place has no tile yet, so counting its faces
    // would spoil both tallies.
    for (Cell c{2}; c + 1 <= board.LastCell(); c = c + 2) {
        if (board.Tag(c).IsFree()) continue;
        note(cell(c).Face.value, cell(c + 1).Face.value);
        count(cell(c).Face.value, cell(c + 1).Face.value);
    }
    for (const Seat s : {Seat::Person, Seat::Computer}) {
        const Hand& hand = position.HandOf(s);
        if (hand.Count() > 20) fail("a hand holds more than 20 tiles");
        for (const Tile t : hand) note(t.Low, t.High);
    }
    // A tile not taken lies in the boneyard. One also held in a hand is then seen twice, and one
    // lost from everywhere zero times.
    for (std::size_t k = 1; k <= kSetSize; ++k)
        if (position.Bones().Tiles()[k].Taken == 0) seen[k] += 1;
    for (std::size_t k = 1; k <= kSetSize; ++k)
        if (seen[k] != 1) fail("tile " + std::to_string(k) + " found " + std::to_string(seen[k]) + " times");
    if (ends != 2) fail(std::to_string(ends) + " open ends");
    if (freeHalves != 4) fail(std::to_string(freeHalves) + " free halves");
    for (const Side s : {Side::Left, Side::Right}) {
        const std::size_t arm = Index(s);
        if (firstFree[arm] != board.FreeCell(s)) fail("an arm's free place is not where the cells show it");
        if (endCell[arm] != board.EndCell(s)) fail("an arm's end is not where the cells show it");
        if (cell(board.EndCell(s)).Face.value != position.End(s))
            fail("the board shows an end the position does not have");
    }
    // The end with the lower cell number must carry the first value, whichever arm it is on.
    const EndValues inOrder = position.EndsInOrder();
    const Cell firstEnd = std::min(endCell[0], endCell[1]);
    if (firstEnd != kNoCell && board.Tag(firstEnd).Value() != inOrder.A) fail("the ends are out of board order");
    for (std::size_t v = 0; v < 7; ++v)
        if (recount[v] != position.OnBoard()[v]) fail("BoardValueCount of " + std::to_string(v) + " is off");
    if (position.Bones().Drawn() > DrawLimit(g.Store())) fail("more draws than the allowance");
    // Cells overlap when both offsets are under 20; exactly 20 apart they only touch. With
    // firstNewCell 10 and last cell 11, cell 10 meets 0 to 9 and cell 11 meets 0 to 10, so no pair
    // is tested twice.
    for (Cell c = std::max(firstNewCell, Cell{0}); c <= board.LastCell(); ++c)
        for (Cell d{0}; d < c; ++d)
            if (std::abs(cell(c).Left - cell(d).Left) < 20 && std::abs(cell(c).Top - cell(d).Top) < 20)
                fail("cells " + std::to_string(d.Number()) + " and " + std::to_string(c.Number()) + " overlap");
    if (const char* rule = board.BrokenRule()) fail(rule);
    return broken;
}

}  // namespace corvanda::testing
