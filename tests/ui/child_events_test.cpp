// What a screen reader is told when a parent's children change: which items leave and come, and
// the index each one has at that moment, so that a reader keeping its own copy of the children
// can follow them.

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "ui/child_events.h"
#include "ui/table_tree.h"

namespace corvanda::ui {

void PrintTo(const ChildChange& change, std::ostream* out) {
    *out << "item " << change.item << (change.added ? " comes to " : " leaves from ") << change.index;
}

namespace {

// A reader's copy of the children taken through the steps in turn: a removal must find its item
// at its index, an arrival a place in the list.
std::vector<int> Follow(std::vector<int> copy, const std::vector<ChildChange>& changes) {
    for (const ChildChange& change : changes) {
        const auto at = copy.begin() + change.index;
        if (change.added) {
            EXPECT_LE(change.index, static_cast<int>(copy.size())) << ::testing::PrintToString(change);
            if (change.index > static_cast<int>(copy.size())) continue;
            copy.insert(at, change.item);
        } else {
            EXPECT_LT(change.index, static_cast<int>(copy.size())) << ::testing::PrintToString(change);
            if (change.index >= static_cast<int>(copy.size())) continue;
            EXPECT_EQ(*at, change.item) << ::testing::PrintToString(change);
            copy.erase(at);
        }
    }
    return copy;
}

struct Case {
    const char* what;
    std::vector<int> before;
    std::vector<int> after;
    bool replaceAll;
    std::vector<ChildChange> changes;
};

// Tiles as the table's tree numbers them, by their number in the set less one: 0-1 0-2 0-3 1-5
// 2-4 0-4 1-2 (the window tests' deal), then 0-6 drawn.
constexpr int k01 = 1, k02 = 2, k03 = 3, k15 = 11, k24 = 15, k04 = 4, k12 = 8, k06 = 6;
using tree::kBoard, tree::kComputerMove, tree::kHand, tree::kPanel;
const std::vector<int> kDealt = {k01, k02, k03, k15, k24, k04, k12};

TEST(ChildChangesTest, EachStepHasTheIndexOfItsMoment) {
    const Case cases[] = {
        {"a tile laid from the middle of the hand", kDealt, {k01, k02, k03, k24, k04, k12}, false, {{k15, 3, false}}},
        {"the first tile laid", kDealt, {k02, k03, k15, k24, k04, k12}, false, {{k01, 0, false}}},
        {"the last tile laid", {k12}, {}, false, {{k12, 0, false}}},
        {"a tile drawn comes at the end", kDealt, {k01, k02, k03, k15, k24, k04, k12, k06}, false, {{k06, 7, true}}},
        {"a tile taken back returns to its place", {k01, k02, k03, k24, k04, k12}, kDealt, false, {{k15, 3, true}}},
        // Those that left go the last first, so every one is told at the place it was seen at.
        {"two tiles leave", kDealt, {k01, k03, k15, k24, k12}, false, {{k04, 5, false}, {k02, 1, false}}},
        {"a new deal takes every tile away, even one dealt again",
         {k01, k02, k03},
         {k24, k02},
         true,
         {{k03, 2, false}, {k02, 1, false}, {k01, 0, false}, {k24, 0, true}, {k02, 1, true}}},
        {"the computer's move comes before the panel", {kHand, kBoard, kPanel}, {kHand, kBoard, kComputerMove, kPanel},
         false, {{kComputerMove, 2, true}}},
        {"one tile leaves and another comes", {k01, k02, k03}, {k01, k03, k06}, false,
         {{k02, 1, false}, {k06, 2, true}}},
        {"nothing changes", kDealt, kDealt, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<ChildChange> changes = ChildChanges(c.before, c.after, c.replaceAll);
        EXPECT_EQ(changes, c.changes);
        EXPECT_EQ(Follow(c.before, changes), c.after);
    }
}

}  // namespace
}  // namespace corvanda::ui
