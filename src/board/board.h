#pragma once
// The chain on the table: its cells as the window paints them (each a 20 x 20 half with its
// place and face), and for each arm the cell of its open end and its free place kept as data. A
// cell's role (free place, open end, laid half) follows from the arms; an open end's value is the
// position's, and the board reads it back only as its end cell shows it, to lay the next tile.

#include <array>
#include <cstdint>
#include <span>

#include "board/cell_tag.h"
#include "core/codes.h"
#include "core/index.h"
#include "core/numbered.h"
#include "core/tile.h"

namespace corvanda {

// A cell by its place in Cells(): 0 and 1 the opening tile, then every half in the order its
// place opened. kNoCell stands for none: no cell under the pointer, no place for a tile.
using Cell = Numbered<struct CellNumber>;
inline constexpr Cell kNoCell{-1};

// What a board cell shows: a laid half (level or turned) or one half of a free place's outline.
enum class FaceKind : std::uint8_t { Level, Turned, OutlineLeft, OutlineRight, OutlineTop, OutlineBottom };

struct CellFace {
    FaceKind kind = FaceKind::Level;
    std::uint8_t value = 0;  // for Level and Turned
    friend bool operator==(CellFace, CellFace) = default;
};

// One 20 x 20 cell of the chain (a Jugada picture).
struct BoardCell {
    int Left = 0;
    int Top = 0;
    CellFace Face;
    friend bool operator==(const BoardCell&, const BoardCell&) = default;
};

// The arm test by place: cells in the middle band right of the centre line, and every cell
// above the band, belong to the right arm.
bool IsOnLeftArmAt(int left, int top);

class Board {
public:
    // Six start cells, the opening tile laid later; at most 28 tiles, two cells each, plus the
    // two free places.
    static constexpr int kMaxCells = 2 * kSetSize + 4;

    Board() { Reset(); }

    // The opening place (showing 4-4) across the centre and a free place on each arm.
    void Reset();
    // The opening tile in cells 0 and 1: Low on the left arm, High on the right.
    void LayOpening(Tile t);
    // The tile into the arm's free place, its matching half beside the old end; the arm's next
    // free place opens beyond it. Gives the first of the tile's two cells.
    Cell Lay(Side side, Tile tile);

    std::span<const BoardCell> Cells() const { return {cells_.data(), count_}; }
    Cell LastCell() const { return Cell(static_cast<int>(count_) - 1); }

    // The cell of the arm's open end. Its value is the position's to keep; the cell shows it.
    Cell EndCell(Side s) const { return arms_[Index(s)].endCell; }
    // The first of the two cells of the arm's free place.
    Cell FreeCell(Side s) const { return arms_[Index(s)].freeCell; }
    // The arm whose free place holds the cell, if any.
    bool IsFree(Cell cell) const;
    Side FreeSide(Cell cell) const;
    CellTag Tag(Cell cell) const;
    int ArmLength(Side s) const { return arms_[Index(s)].length; }
    // 1 when the last tile laid stands upright (its faces are the turned ones).
    int TurnedFaces() const { return turnedFaces_; }

    bool IsOnLeftArm(Cell cell) const { return IsOnLeftArmAt(Item(cells_, cell).Left, Item(cells_, cell).Top); }

    // What must hold after every change: each cell once inside the table, no two overlapping,
    // two open ends and one free place per arm, each where the arm test puts it. Empty when all hold.
    const char* BrokenRule() const;

private:
    struct Arm {
        Cell endCell;
        Cell freeCell;
        std::uint8_t length = 0;
    };
    int ShownValue(Cell cell) const { return Item(cells_, cell).Face.value; }
    void Check() const;

    std::array<BoardCell, kMaxCells> cells_{};
    std::size_t count_ = 0;
    std::array<Arm, 2> arms_{};
    std::uint8_t turnedFaces_ = 0;
};

}  // namespace corvanda
