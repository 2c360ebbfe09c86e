#pragma once
// What decides the next move: both hands, the boneyard with its draws, the two open ends, the
// counts of laid values, whether the last turn was a pass, and who is to move. Plain data that
// can be copied, so that a move can be tried on a copy; it knows nothing of the board's cells,
// the store or the windows.

#include <array>
#include <cstdint>

#include "core/boneyard.h"
#include "core/codes.h"
#include "core/hand_rules.h"
#include "core/hand.h"
#include "core/hand_clues.h"
#include "core/random_source.h"
#include "core/small_list.h"
#include "core/tile.h"

namespace corvanda {

// The open ends' values in the order their cells stand on the board.
struct EndValues {
    int A = 0;
    int B = 0;
};

struct Move {
    enum class Kind : std::uint8_t { Lay, Draw, Pass };
    Kind kind = Kind::Pass;
    Slot slot = kNoSlot;     // Lay: the hand slot
    Side side = Side::Left;  // Lay: the arm
    friend bool operator==(Move, Move) = default;
};

using SlotList = SmallList<Slot, Hand::kMaxTiles>;
using MoveList = SmallList<Move, 2 * Hand::kMaxTiles>;

class Position {
public:
    const Hand& HandOf(Seat s) const { return hands_[Index(s)]; }
    Hand& HandOf(Seat s) { return hands_[Index(s)]; }
    const Boneyard& Bones() const { return boneyard_; }
    Boneyard& Bones() { return boneyard_; }

    int End(Side s) const { return ends_[Index(s)]; }
    EndValues EndsInOrder() const {
        return FirstEnd() == Side::Left ? EndValues{End(Side::Left), End(Side::Right)}
                                        : EndValues{End(Side::Right), End(Side::Left)};
    }
    // The arm whose end cell comes first on the board.
    Side FirstEnd() const { return placeOfEnd_[1] < placeOfEnd_[0] ? Side::Right : Side::Left; }
    bool Fits(Tile t) const { return ((1u << t.Low | 1u << t.High) & (1u << ends_[0] | 1u << ends_[1])) != 0; }
    bool Fits(Tile t, Side s) const { return t.Carries(End(s)); }

    // The slots of the seat's hand whose tile fits an open end, in slot order.
    SlotList Fitting(Seat s) const;
    bool HasPlayable(Seat s) const;
    // Every lay the seat may make (each tile on each end it fits); when there is none, the draw
    // while the allowance lasts, else the pass.
    MoveList LegalMoves(Seat s, int drawAllowance) const;
    // Plays a legal move for the seat; a draw takes its tile from the random source. Says how the
    // hand stands after it; a pass that closes the hand changes nothing.
    rules::HandEnd Apply(Seat s, Move m, RandomSource& random, bool endBlockedGames);

    // The whole set back in the boneyard and both hands empty, as a deal begins.
    void Refill();

    // The parts of a move, as the turn flow takes them one by one.
    void Open(Tile opening);              // the opening tile, across the centre: Low left, High right
    void LayOnBoard(Side side, Tile t);   // the tile joins the chain on that arm
    Tile TakeFromHand(Seat s, Slot slot);  // the tile leaves the hand and counts as played
    Tile Draw(Seat s, RandomSource& random);

    // The seat passes and the other is to move; the table learns that nothing it held fitted an
    // end (as it does from a draw).
    void Pass(Seat s);

    // Every tile carrying either end's value is on the board: nothing more can ever be laid.
    bool Blocked() const;

    bool LastTurnPassed() const { return lastTurnPassed_; }
    void SetLastTurnPassed(bool passed) { lastTurnPassed_ = passed; }
    Seat ToMove() const { return toMove_; }
    void SetToMove(Seat s) { toMove_ = s; }

    // What the table has seen: which tiles lie on the board (bit TileNumber - 1), and what each
    // seat's draws and passes told of its hand.
    std::uint32_t OnBoardTiles() const { return onBoardTiles_; }
    const HandClues& Clues(Seat s) const { return clues_[Index(s)]; }

    const ValueCount& Played() const { return played_; }
    const std::array<std::int16_t, 7>& OnBoard() const { return onBoard_; }
    // A position set up by hand, as tests set up a board with no tiles behind it or a tile in two
    // places: the self-check no longer follows the tiles and the counts, until the next hand
    // is dealt.
    void SetUpByHand() { setUpByHand_ = true; }
    void SetOnBoard(const std::array<std::int16_t, 7>& count) {
        onBoard_ = count;
        SetUpByHand();
    }
    void ClearCounts() {
        played_ = {};
        onBoard_ = {};
    }

    // What is wrong with the position, or null: each of the 28 tiles in exactly one place (a
    // hand, the board, the boneyard), the ends real values, the board's counts those of its
    // tiles, no hand over its size.
    const char* BrokenRule() const;
    // Ends across the opening place, as at the start of a hand or in a position set up by hand.
    void SetEnds(int left, int right) {
        ends_ = {static_cast<std::uint8_t>(left), static_cast<std::uint8_t>(right)};
        placeOfEnd_ = {0, 0};
        freePlace_ = {1, 2};
        nextPlace_ = 3;
    }

private:
    std::array<Hand, 2> hands_{};
    Boneyard boneyard_;
    std::array<std::uint8_t, 2> ends_{4, 4};  // by arm
    // The board's order of its places, counted as they open (0 the opening tile, 1 and 2 the
    // first free places): a tile fills its arm's free place, so its end takes that place's
    // number, and the next free place the next number. The ends read in this order.
    std::array<std::uint8_t, 2> placeOfEnd_{0, 0};
    std::array<std::uint8_t, 2> freePlace_{1, 2};
    std::uint8_t nextPlace_ = 3;
    ValueCount played_{};                     // per value, laid tiles that carry it
    std::array<std::int16_t, 7> onBoard_{};   // per value, tiles on the board that carry it
    bool lastTurnPassed_ = false;
    Seat toMove_ = Seat::Person;
    std::uint32_t onBoardTiles_ = 0;
    std::array<HandClues, 2> clues_{};
    bool setUpByHand_ = false;

    // In checked builds (debug, and the sanitizer run), ends the program at the first change that
    // breaks a rule, or a call that breaks what it needs (`needed` false), naming it.
    void Check() const;
    static void Require(bool needed, const char* what);

    void NoteNothingFits(Seat s) { clues_[Index(s)].Exclude(HandClues::Bit(ends_[0]) | HandClues::Bit(ends_[1])); }
};

}  // namespace corvanda
