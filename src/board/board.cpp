#include "board/board.h"

#include <cstdio>
#include <cstdlib>

#include "board/layout.h"

namespace corvanda {
namespace {

// Bounds of the arm test: the centre line and the two edges of the middle band.
constexpr int kCentreLine = 265;
constexpr int kUpperBound = 120;
constexpr int kLowerBound = 176;

constexpr BoardCell kStartCells[6] = {
    {247, 128, {FaceKind::Level, 4}},       {267, 128, {FaceKind::Level, 4}},
    {226, 149, {FaceKind::OutlineLeft, 0}}, {246, 149, {FaceKind::OutlineRight, 0}},
    {268, 149, {FaceKind::OutlineLeft, 0}}, {288, 149, {FaceKind::OutlineRight, 0}},
};

}  // namespace

void Board::Reset() {
    for (int c = 0; c < 6; ++c) cells_[static_cast<std::size_t>(c)] = kStartCells[c];
    count_ = 6;
    arms_[Index(Side::Left)] = {Cell{0}, Cell{2}, 0};
    arms_[Index(Side::Right)] = {Cell{1}, Cell{4}, 0};
    // TurnedFaces keeps the last hand's value until the next tile is laid; only the cells' own
    // faces are painted, so nothing shows it.
    Check();
}

void Board::LayOpening(Tile t) {
    cells_[0].Face = {FaceKind::Level, t.Low};
    cells_[1].Face = {FaceKind::Level, t.High};
    Check();
}

Cell Board::Lay(Side side, Tile tile) {
    Arm& arm = arms_[Index(side)];
    const bool right = side == Side::Right;
    const Cell free = arm.freeCell;

    // The next free place, placed from the far half of this one.
    arm.length = static_cast<std::uint8_t>(arm.length + 1);
    const BoardCell& reference = Item(cells_, right ? free + 1 : free);
    const NewPlace place = PlaceFor(right, arm.length, reference.Left, reference.Top);
    const Cell next{static_cast<int>(count_)};
    for (const PlacedCell& c : {place.first, place.second}) cells_[count_++] = {c.left, c.top, {c.outline, 0}};
    turnedFaces_ = FillsUprightPlace(right, arm.length) ? 1 : 0;

    const bool lowMatches = tile.Low == ShownValue(arm.endCell);  // a double matching the end takes this case
    const int nearValue = lowMatches ? tile.Low : tile.High;
    const int open = lowMatches ? tile.High : tile.Low;
    const FaceKind kind = turnedFaces_ ? FaceKind::Turned : FaceKind::Level;
    const Cell near = right ? free : free + 1;
    const Cell far = right ? free + 1 : free;
    Item(cells_, near).Face = {kind, static_cast<std::uint8_t>(nearValue)};
    Item(cells_, far).Face = {kind, static_cast<std::uint8_t>(open)};
    arm.endCell = far;
    arm.freeCell = next;
    Check();
    return free;
}

bool Board::IsFree(Cell cell) const {
    for (const Arm& a : arms_)
        if (cell == a.freeCell || cell == a.freeCell + 1) return true;
    return false;
}

Side Board::FreeSide(Cell cell) const {
    const Cell left = arms_[Index(Side::Left)].freeCell;
    return cell == left || cell == left + 1 ? Side::Left : Side::Right;
}

CellTag Board::Tag(Cell cell) const {
    if (IsFree(cell)) return CellTag(kFreeTag);
    for (const Arm& a : arms_)
        if (cell == a.endCell) return CellTag::End(ShownValue(a.endCell));
    return {};
}

bool IsOnLeftArmAt(int left, int top) {
    const bool right = (left >= kCentreLine && kUpperBound < top && top < kLowerBound) || top < kUpperBound;
    return !right;
}

const char* Board::BrokenRule() const {
    if (count_ < 6 || count_ > kMaxCells || count_ % 2 != 0) return "a cell count that no chain has";
    for (const Side s : {Side::Left, Side::Right}) {
        const Arm& a = arms_[Index(s)];
        if (a.freeCell < Cell{2} || a.freeCell + 1 > LastCell()) return "a free place outside the chain";
        if (a.endCell < Cell{0} || a.endCell > LastCell() || IsFree(a.endCell)) return "an open end outside the chain";
        const bool left = s == Side::Left;
        if (IsOnLeftArm(a.freeCell) != left || IsOnLeftArm(a.freeCell + 1) != left || IsOnLeftArm(a.endCell) != left)
            return "an arm's cell on the other arm's side";
    }
    if (arms_[0].freeCell == arms_[1].freeCell || arms_[0].endCell == arms_[1].endCell) return "two arms in one place";
    return nullptr;
}

// Every change is checked in checked builds (debug, and the sanitizer run); the overlap test
// looks at the newest pair only, as the others were checked when they were laid.
void Board::Check() const {
#ifdef CORVANDA_CHECKS
    const char* broken = BrokenRule();
    for (std::size_t c = count_ >= 8 ? count_ - 2 : count_; c < count_ && !broken; ++c)
        for (std::size_t d = 0; d < c; ++d)
            if (std::abs(cells_[c].Left - cells_[d].Left) < 20 && std::abs(cells_[c].Top - cells_[d].Top) < 20)
                broken = "two cells overlap";
    if (!broken) return;
    std::fprintf(stderr, "board: %s\n", broken);
    std::abort();
#endif
}

}  // namespace corvanda
