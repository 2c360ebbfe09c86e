#pragma once
// Views of small hands made by hand, as the expert's and the coach's tests weigh them.

#include <algorithm>
#include <string>

#include "computer/expert.h"
#include "computer/table_view.h"
#include "support/game_fixture.h"

namespace corvanda::testing {

inline std::uint32_t Mask(const Tiles& tiles) {
    std::uint32_t m = 0;
    for (auto [l, h] : tiles) m |= 1u << (TileNumber(l, h) - 1);
    return m;
}

inline std::string Name(Tile t) { return std::to_string(t.Low) + "-" + std::to_string(t.High); }

struct ViewSpec {
    int endLeft, endRight;
    Tiles own;
    Tiles board;
    int otherCount;
    int drawsLeft;
    HandClues::Values otherExcluded;  // what every tile of the other hand cannot carry
};

// The rest of the set, neither owned nor on the board nor in the other hand, is the boneyard.
inline TableView ViewOf(const ViewSpec& c) {
    TableView v;
    v.own = MakeHand(c.own);
    v.endLeft = c.endLeft;
    v.endRight = c.endRight;
    v.onBoard = Mask(c.board);
    v.otherCount = c.otherCount;
    v.boneyardCount = 28 - static_cast<int>(c.own.size() + c.board.size()) - c.otherCount;
    v.drawsLeft = c.drawsLeft;
    v.otherClues.Reset(c.otherCount);
    v.otherClues.Exclude(c.otherExcluded);
    return v;
}

// A match to 101 at the given totals.
inline ExpertRules MatchAt(int myTotal, int otherTotal) {
    ExpertRules r;
    r.match = true;
    r.myTotal = myTotal;
    r.otherTotal = otherTotal;
    r.target = 101;
    return r;
}

inline ExpertRules OnTheLine() { return MatchAt(100, 100); }

// A late position, no draw left, where the obvious lay and the best part ways. The unseen tiles
// are 1-1, 1-2 and 6-6, two in the other hand and one in the boneyard; the ends are 2 and 6, and
// the seat deciding holds 0-2 and 4-6.
//  - The 0-2 on the 2 keeps the 4-6 for the 6, which only the 6-6 can cover, leaving a 6: a sure
//    win. Holding 1-1 and 1-2 the other cannot lay, 5 points; else they lay the 6-6 and keep
//    the 1-1 or the 1-2, 2 or 3. A mean of 3.3.
//  - The 4-6 on the 6, shedding the heavy tile, keeps the 0-2 for the 2. Holding 1-1 and 6-6 the
//    other cannot lay, and the decider goes out: 14. Holding 1-2 and 6-6, the 1-2 covers the 2,
//    neither can lay, and the hand closes on the decider's 2 pips against their 12: 12. Holding
//    1-1 and 1-2 they lay both and go out: 2 lost. Two hands won in three, a mean of 8.
inline TableView LatePosition() {
    const Tiles own = {{0, 2}, {4, 6}};
    const Tiles unseen = {{1, 1}, {1, 2}, {6, 6}};
    Tiles board;
    for (int low = 0; low <= 6; ++low)
        for (int high = low; high <= 6; ++high)
            if (std::ranges::find(own, std::pair{low, high}) == own.end() &&
                std::ranges::find(unseen, std::pair{low, high}) == unseen.end())
                board.push_back({low, high});
    return ViewOf({2, 6, own, board, 2, 0, 0});
}

}  // namespace corvanda::testing
