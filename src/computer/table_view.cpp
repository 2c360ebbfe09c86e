#include "computer/table_view.h"

namespace corvanda {

std::uint32_t TableView::Unseen() const {
    std::uint32_t seen = onBoard;
    for (const Tile t : own) seen |= 1u << (TileNumber(t) - 1);
    return ((1u << kSetSize) - 1) & ~seen;
}

TableView SeenFrom(const Position& position, Seat me, int drawLimit) {
    TableView v;
    v.own = position.HandOf(me);
    v.endLeft = position.End(Side::Left);
    v.endRight = position.End(Side::Right);
    v.onBoard = position.OnBoardTiles();
    v.otherCount = position.HandOf(Other(me)).Count();
    v.boneyardCount = position.Bones().Left();
    v.drawsLeft = drawLimit > position.Bones().Drawn() ? drawLimit - position.Bones().Drawn() : 0;
    v.lastTurnPassed = position.LastTurnPassed();
    v.otherClues = position.Clues(Other(me));
    // A position set up by hand may not have followed the clues; the count is the table's to see.
    if (v.otherClues.Count() != v.otherCount) v.otherClues.Reset(v.otherCount);
    return v;
}

}  // namespace corvanda
