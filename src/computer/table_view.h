#pragma once
// What a player sitting at one seat may know of a hand in play, and nothing more: its own tiles,
// the board, how many tiles the other holds and the boneyard keeps, the draws left, and what the
// other's draws and passes told. The expert decides from this alone; it is built by copying those
// facts out of the position, so the other hand and the boneyard's tiles never reach it.

#include <cstdint>

#include "core/hand.h"
#include "core/hand_clues.h"
#include "core/position.h"

namespace corvanda {

struct TableView {
    Hand own;
    int endLeft = 0;
    int endRight = 0;
    std::uint32_t onBoard = 0;  // bit TileNumber - 1
    int otherCount = 0;         // tiles in the other hand
    int boneyardCount = 0;
    int drawsLeft = 0;          // of the allowance both players share
    bool lastTurnPassed = false;
    HandClues otherClues;       // the other's tiles, oldest first, with the values each cannot carry

    // Tiles neither in the own hand nor on the board: the other hand and the boneyard between them.
    std::uint32_t Unseen() const;
};

TableView SeenFrom(const Position& position, Seat me, int drawLimit);

}  // namespace corvanda
