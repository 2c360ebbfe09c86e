#pragma once
// What the table showed last, kept so that the next state can be shown arriving: the tile the
// computer laid travels from its hand to its cells, a drawn tile slides out of the boneyard, a
// hand closes up over the gap a tile left. The game's state is already final; this is only the
// windows' memory of their own picture, and the movements are worked out from two such pictures.

#include <QRect>
#include <cstdint>
#include <optional>
#include <vector>

#include "board/board.h"
#include "core/codes.h"
#include "core/hand.h"

namespace corvanda {
class Game;
}

namespace corvanda::ui {

// How long each movement lasts, in milliseconds.
inline constexpr int kLayTime = 180;
inline constexpr int kDropSettleTime = 90;
inline constexpr int kDrawTime = 180;
inline constexpr int kCloseUpTime = 120;
inline constexpr int kTurnTime = 120;        // one of the computer's tiles turning face up
inline constexpr int kRevealWholeTime = 400;  // all of them, one after another

enum class MoveKind : std::uint8_t { Lay, Draw, CloseUp, Reveal };

// One tile on its way, in design pixels, timed from the moment the change was seen.
struct Movement {
    MoveKind kind = MoveKind::Lay;
    QRect from;             // where its picture starts
    QRect to;               // its place in the final state
    bool turnsUp = false;   // shows its back until halfway, then its faces
    bool faceDown = false;  // shows its back all the way (a tile going into the computer's hand)
    int delay = 0;
    int duration = 0;
    // The final state's picture the tile stands for, not painted there while it is on its way:
    // a lay's first cell (the second follows it), or a hand's slot.
    Cell cell = kNoCell;
    Seat seat = Seat::Person;
    Slot slot = kNoSlot;

    int End() const { return delay + duration; }
};

struct TableScene {
    long deal = -1;  // the hand it belongs to; -1 before the first paint
    std::vector<int> person;  // tile numbers by slot
    std::vector<int> computer;
    std::vector<BoardCell> cells;
    int drawn = 0;
    bool revealed = false;
    int playerTotal = 0;
    int computerTotal = 0;
    Cell lastComputer = kNoCell;

    friend bool operator==(const TableScene&, const TableScene&) = default;
};

TableScene SceneOf(const Game& game);

enum class Chime : std::uint8_t { None, HandWon, HandLost };

struct SceneChange {
    bool anew = false;  // a new hand, or tiles taken back: nothing on its way belongs to it
    std::vector<Movement> movements;
    int laid = 0;   // tiles laid on the board
    int drawn = 0;  // tiles drawn from the boneyard
    Chime chime = Chime::None;
};

// From one picture to the next. `dropped` is where the person let go of a dragged tile, in design
// pixels: the tile settles from there rather than travelling from the hand. A new hand, an undo,
// anything that takes tiles back, moves nothing: the new picture shows at once.
SceneChange ChangeBetween(const TableScene& before, const TableScene& after, std::optional<QRect> dropped);

}  // namespace corvanda::ui
