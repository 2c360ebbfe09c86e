/*
 * Answers a screen reader's questions about the table: which parts a node has, its parent, role,
 * words, state and rectangle. Nothing is cached, so each answer follows the game and the widget's
 * focus and choice at that moment. Tiles are numbered by their place in the set, not in the hand,
 * so a node keeps meaning the same tile when slots close up, and SlotOf must find its slot first.
 * Children and ParentOf describe the same tree from both ends and must be changed together.
 */
#include "ui/table_tree.h"

#include "core/places.h"
#include "ui/spoken_words.h"
#include "ui/table_widget.h"
#include "ui/ui_style.h"

namespace corvanda::ui::tree {
namespace {

const Game& GameOf(const TableWidget& table) { return table.GameState(); }

// One place that is not kNoCell is enough, whichever of the two it is.
bool Playable(const TableWidget& table, Slot slot) {
    const auto places = GameOf(table).PlacesFor(slot);
    return places[0] != kNoCell || places[1] != kNoCell;
}

// Both cells must also lie within the board as it stands now, since CellsRect indexes the cells
// without a check of its own.
bool HasLaidLast(const Game& game) {
    const auto [first, second] = game.LastComputerCells();
    return first != kNoCell && second != kNoCell && first <= game.LastCell() && second <= game.LastCell();
}

// Tile nodes count the set in its order 0-0, 0-1 ... 0-6, 1-1 ... 6-6.
Tile TileOfNode(int node) {
    // Searches for the tile whose number gives this node, so the numbering itself stays in
    // TileNumber. Node 7, for example, passes over the seven tiles 0-0 to 0-6 and stops at 1-1.
    for (std::uint8_t low = 0; low <= 6; ++low)
        for (std::uint8_t high = low; high <= 6; ++high)
            if (TileNumber(low, high) - 1 == node) return Tile{low, high, 0};
    return EmptySlot;
}

QString EndWords(const Game& game, Side side) { return QString::number(game.FindArmEnd(side).value); }

// Takes the tile and the end from the turn's report, which is why Children offers this node only
// when the report says a tile was laid.
QString LaidLastName(const Game& game) {
    const ComputerTurnReport& turn = game.LastComputerTurn();
    const Language lang = game.Lang();
    const Words& end = turn.side == Side::Left ? spoken::kLeftEnd : spoken::kRightEnd;
    return spoken::kLaidLast.In(lang).arg(TileWords(turn.tile.Low, turn.tile.High), end.In(lang));
}

QRect CellsRect(const Game& game, Cell first, Cell second) {
    const auto& cells = game.Cells();
    return TableWidget::CellRect(Item(cells, first)) | TableWidget::CellRect(Item(cells, second));
}

}  // namespace

// Slots count from 1, and a tile's number is one more than its node.
Slot SlotOf(const TableWidget& table, int node) {
    const Hand& hand = GameOf(table).PlayerHand();
    for (Slot s{1}; s <= hand.LastSlot(); ++s)
        if (TileNumber(hand[s]) - 1 == node) return s;
    return kNoSlot;
}

std::vector<int> Children(const TableWidget& table, int node) {
    const Game& game = GameOf(table);
    switch (node) {
        case kRoot: {
            std::vector<int> parts{kHand, kBoard};
            // The panel's index depends on this: it is the third part without a report and the
            // fourth with one.
            if (!game.LastComputerTurn().IsEmpty()) parts.push_back(kComputerMove);
            parts.push_back(kPanel);
            return parts;
        }
        case kHand: {
            std::vector<int> tiles;
            const Hand& hand = game.PlayerHand();
            for (Slot s{1}; s <= hand.LastSlot(); ++s) tiles.push_back(TileNumber(hand[s]) - 1);
            return tiles;
        }
        case kBoard: {
            std::vector<int> parts{kLeftEnd, kRightEnd};
            // The cells give the tile its rectangle and the report gives it its name, so both are
            // required.
            if (HasLaidLast(game) && game.LastComputerTurn().laid) parts.push_back(kLaidLast);
            return parts;
        }
        case kPanel: return {kBoneyard, kComputerHand, kPlayerTotal, kComputerTotal};
        default: return {};
    }
}

// The answer is fixed for each number, whether or not Children lists the node at present. The
// default covers the root's own parts.
int ParentOf(int node) {
    if (IsTile(node)) return kHand;
    switch (node) {
        case kLeftEnd:
        case kRightEnd:
        case kLaidLast: return kBoard;
        case kBoneyard:
        case kComputerHand:
        case kPlayerTotal:
        case kComputerTotal: return kPanel;
        default: return kRoot;
    }
}

QAccessible::Role Role(int node) {
    if (IsTile(node)) return QAccessible::ListItem;
    switch (node) {
        case kHand: return QAccessible::List;
        case kBoard:
        case kPanel: return QAccessible::Grouping;
        case kComputerMove: return QAccessible::Notification;
        default: return QAccessible::StaticText;
    }
}

QString Name(const TableWidget& table, int node) {
    const Game& game = GameOf(table);
    const Language lang = game.Lang();
    switch (node) {
        case kHand: {
            const int count = game.PlayerHand().Count();
            return count == 1 ? spoken::kHandOne.In(lang) : spoken::kHand.In(lang).arg(count);
        }
        case kBoard: return spoken::kBoard.In(lang);
        case kPanel: return spoken::kPanel.In(lang);
        case kLeftEnd: return spoken::kLeftEndName.In(lang) + ": " + EndWords(game, Side::Left);
        case kRightEnd: return spoken::kRightEndName.In(lang) + ": " + EndWords(game, Side::Right);
        case kLaidLast: return LaidLastName(game);
        case kComputerMove: return ComputerTurnWords(game.LastComputerTurn(), lang);
        case kBoneyard:
            return spoken::kBoneyardName.In(lang) + ": " + QString::number(game.GetPosition().Bones().Shown());
        case kComputerHand:
            return spoken::kComputerHandName.In(lang) + ": " + QString::number(game.ComputerHand().Count());
        case kPlayerTotal: return TrQ(Text::TotalsPlayer, lang) + " " + ToQString(game.TotalText(Seat::Person));
        case kComputerTotal: return TrQ(Text::TotalsComputer, lang) + " " + ToQString(game.TotalText(Seat::Computer));
        default: break;
    }
    // The name comes from the number alone, so a tile that has left the hand can still be named.
    const Tile tile = TileOfNode(node);
    return TileWords(tile.Low, tile.High);
}

// Empty for everything but a tile the hand holds now.
QString Description(const TableWidget& table, int node) {
    const Slot slot = IsTile(node) ? SlotOf(table, node) : kNoSlot;
    if (slot == kNoSlot) return {};
    return (Playable(table, slot) ? spoken::kCanBePlayed : spoken::kCannotBePlayed).In(GameOf(table).Lang());
}

QAccessible::State State(const TableWidget& table, int node) {
    QAccessible::State s;
    s.readOnly = true;
    if (const Slot slot = IsTile(node) ? SlotOf(table, node) : kNoSlot; slot != kNoSlot) {
        s.readOnly = false;
        s.focusable = s.selectable = true;
        // With no focus or choice the comparison is simply false.
        s.focused = table.FocusSlot() == slot;
        s.selected = table.ChosenSlot() == slot;
        // A tile that cannot be played is disabled but stays focusable, as the keyboard can still
        // stand on it.
        s.disabled = !Playable(table, slot);
    } else if (node == kLeftEnd || node == kRightEnd) {
        // The chosen side is 0 for left and 1 for right, which matches the distance from kLeftEnd;
        // with no side chosen neither end is focused.
        s.focused = table.ChosenSide() == node - kLeftEnd;
    }
    return s;
}

// The rectangles are in design pixels, before the table's scale is applied. An empty one means the
// part has no place on the table now.
QRect LocalRect(const TableWidget& table, int node) {
    const Game& game = GameOf(table);
    if (IsTile(node)) {
        const Slot slot = SlotOf(table, node);
        return slot != kNoSlot ? TableWidget::SlotRect(slot) : QRect();
    }
    switch (node) {
        case kLeftEnd:
        case kRightEnd: {
            // Depends on kRightEnd following kLeftEnd directly, and on Side numbering its ends in
            // the same order from 0.
            const Cell cell = game.FindArmEnd(static_cast<Side>(node - kLeftEnd)).cell;
            return cell == kNoCell ? QRect() : TableWidget::CellRect(Item(game.Cells(), cell));
        }
        case kLaidLast:
        case kComputerMove: {
            if (!HasLaidLast(game)) return {};
            const auto [first, second] = game.LastComputerCells();
            return CellsRect(game, first, second);
        }
        case kBoneyard: return TableWidget::BoneyardRect();
        case kComputerHand: {
            QRect all;
            for (Slot s{1}; s <= game.ComputerHand().LastSlot(); ++s)
                all |= TableWidget::ComputerSlotRect(s);
            return all;
        }
        case kPlayerTotal: return TableWidget::TotalRect(0);
        case kComputerTotal: return TableWidget::TotalRect(1);
        default: break;
    }
    // What remains is made of other parts and takes the box around them; empty rectangles add
    // nothing. The board therefore spans its open ends and the computer's last tile, not
    // necessarily every tile in the chain.
    QRect all;
    for (const int child : Children(table, node)) all |= LocalRect(table, child);
    return all;
}

}  // namespace corvanda::ui::tree
