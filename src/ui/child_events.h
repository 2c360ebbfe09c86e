#pragma once
// Telling assistive tools that items of our own making came into a parent or left it, each with
// its place among the parent's children.
//
// Qt 6.4's AT-SPI bridge gives neither place: it sends a child's leaving with the index -1 (its
// removal never looks the child up) and a child's coming with the parent's child count. A screen
// reader that keeps its own copy of the tree then cannot tell which child went, nor where one
// came. Where that bridge has its connection to the accessibility bus open, these signals go out
// on it, in the bridge's own form but with the right index; elsewhere as Qt's own events.

#include <QAccessible>
#include <vector>

namespace corvanda::ui {

// One step from a parent's children before to its children after: `item` leaves from `index`,
// or comes to `index`.
struct ChildChange {
    int item;
    int index;
    bool added;
    bool operator==(const ChildChange&) const = default;
};

// The steps from `before` to `after` (items named by any numbers; those in both stand in the same
// order in both): first the items that left, all of them when `replaceAll`, the last first, each
// with the index it holds just before it goes; then the items that came, the first first, each
// with the index it comes to. Taken in turn they make `before` into `after`.
std::vector<ChildChange> ChildChanges(const std::vector<int>& before, const std::vector<int>& after,
                                      bool replaceAll);

// `child` still stands at `index` among its parent's children, and is about to go.
void TellChildRemoved(QAccessibleInterface& child, int index);
// `child` stands at `index` among its parent's children now.
void TellChildAdded(QAccessibleInterface& child, int index);

}  // namespace corvanda::ui
