#pragma once
// The table as a screen reader walks it, read from the game at the moment of asking: the hand
// (a list of its tiles), the board (the two open ends and the computer's last tile), what the
// computer just did, and the side panel (boneyard, the computer's tile count, the totals). The
// draw button is a real widget and follows these parts as the table's last child.

#include <QAccessible>
#include <QRect>
#include <QString>
#include <vector>

#include "core/hand.h"

namespace corvanda::ui {

class TableWidget;

namespace tree {

// A part by a fixed number: the 28 tiles by their number in the set less one, then the rest.
enum Node : int {
    kLastTile = 27,
    kHand,
    kBoard,
    kPanel,
    kLeftEnd,
    kRightEnd,
    kLaidLast,      // the computer's last tile, until the person's next move
    kComputerMove,  // what the computer did in its latest turn, until the person's next move
    kBoneyard,
    kComputerHand,
    kPlayerTotal,
    kComputerTotal,
    kNodeCount,
    kRoot = -1  // the table itself
};

inline bool IsTile(int node) { return node >= 0 && node <= kLastTile; }

// The parts inside `node` (kRoot: the table's own parts, without the draw button), in order.
std::vector<int> Children(const TableWidget& table, int node);
int ParentOf(int node);

QAccessible::Role Role(int node);
QString Name(const TableWidget& table, int node);
QString Description(const TableWidget& table, int node);
QAccessible::State State(const TableWidget& table, int node);
QRect LocalRect(const TableWidget& table, int node);  // in the table's pixels
// The hand slot of a tile node, or kNoSlot when the hand does not hold it.
Slot SlotOf(const TableWidget& table, int node);

}  // namespace tree
}  // namespace corvanda::ui
