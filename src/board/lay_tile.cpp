/*
 * Lays a tile on one arm of the chain. LayTile fills the free place already waiting there, after
 * PlaceTile has appended the arm's next one. The end tag then moves from the old end to the tile's
 * far half, and the value counts follow.
 */
#include <string>

#include "board/layout.h"
#include "core/game.h"

namespace corvanda {

void Game::CountOnBoard(Tile tile) {
    boardValueCount_[tile.Low] += 1;
    if (!tile.IsDouble()) boardValueCount_[tile.High] += 1;
}

void Game::PlaceTile(int side) {
    turnedFaces_ = 0;
    const bool right = side == 1;
    const int k = right ? ++rightArmLength_ : ++leftArmLength_;
    const int free = FindFreeCell(right ? 1 : 0);
    const BoardCell& reference = cells_[right ? free + 1 : free];
    const NewPlace place = PlaceFor(right, k, reference.Left, reference.Top);
    for (const PlacedCell& c : {place.first, place.second})
        cells_.push_back(BoardCell{c.left, c.top, CellTag(kFreeTag), CellFace{c.outline, 0}});
    turnedFaces_ = FillsUprightPlace(right, k) ? 1 : 0;
    lastTurnPassed_ = false;
}

void Game::LayTile(int side, Tile tile) {
    const ArmEnd end = FindArmEnd(side);
    // Looked up before PlaceTile, which appends the arm's next free place; the index then reaches
    // the two halves being filled.
    const int free = FindFreeCell(side);
    PlaceTile(side);

    const bool right = side == 1;
    BoardCell& nearHalf = cells_[right ? free : free + 1];
    BoardCell& farHalf = cells_[right ? free + 1 : free];
    const bool lowMatches = tile.Low == end.value;  // a double matching the end takes this case
    // Low 2, High 5 on an end of 5: lowMatches is false, so the near half shows 5 and 2 stays
    // open.
    const int nearValue = lowMatches ? tile.Low : tile.High;
    const int open = lowMatches ? tile.High : tile.Low;
    const FaceKind kind = turnedFaces_ ? FaceKind::Turned : FaceKind::Level;

    nearHalf.Face = {kind, static_cast<std::uint8_t>(nearValue)};
    farHalf.Face = {kind, static_cast<std::uint8_t>(open)};
    nearHalf.Tag.clear();
    farHalf.Tag = CellTag::End(open);
    cells_[end.cell].Tag.clear();
    CountOnBoard(tile);
}

}  // namespace corvanda
