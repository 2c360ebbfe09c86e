#include <string>

#include "core/game.h"

namespace corvanda {
namespace {

// Bounds of the arm test: the centre line and the two edges of the middle band.
constexpr int kCentreLine = 265;
constexpr int kUpperBound = 120;
constexpr int kLowerBound = 176;

struct StartCell {
    int left;
    int top;
    std::string_view tag;
};
constexpr StartCell kStartCells[6] = {
    {247, 128, "Ultimo4"}, {267, 128, "Ultimo4"}, {226, 149, "Libres"},
    {246, 149, "Libres"},  {268, 149, "Libres"},  {288, 149, "Libres"},
};


}  // namespace

void Game::ResetBoard() {
    rightArmLength_ = leftArmLength_ = 0;
    lastComputerCells_ = {-1, -1};
    cells_.resize(6);
    for (int c = 0; c < 6; ++c) {
        cells_[c].Left = kStartCells[c].left;
        cells_[c].Top = kStartCells[c].top;
        cells_[c].Tag = CellTag(kStartCells[c].tag);
        cells_[c].Face = c < 2 ? CellFace{FaceKind::Level, 4}
                               : CellFace{c % 2 == 0 ? FaceKind::OutlineLeft : FaceKind::OutlineRight, 0};
    }
}

bool Game::IsOnLeftArm(int cell) const {
    const BoardCell& c = cells_[cell];
    const bool right = (c.Left >= kCentreLine && kUpperBound < c.Top && c.Top < kLowerBound) || c.Top < kUpperBound;
    return !right;
}

EndValues Game::FindEndValues() const {
    EndValues ends;
    int found = 0;
    for (const BoardCell& c : cells_) {
        if (!c.Tag.IsEnd()) continue;
        (found == 0 ? ends.A : ends.B) = c.Tag.Value();
        if (++found == 2) break;
    }
    return ends;
}

ArmEnd Game::FindArmEnd(int side) const {
    for (int c = 0; c <= LastCell(); ++c) {
        if (cells_[c].Tag.IsEnd() && IsOnLeftArm(c) == (side != 1)) return {c, cells_[c].Tag.Value()};
    }
    return {};
}

int Game::FindFreeCell(int side) const {
    for (int c = 0; c <= LastCell(); ++c)
        if (cells_[c].Tag.IsFree() && IsOnLeftArm(c) == (side != 1)) return c;
    return -1;
}

}  // namespace corvanda
