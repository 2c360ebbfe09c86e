/*
 * Plays a hand one move at a time and keeps the two hands, the board, the boneyard and the clues
 * in step. LegalMoves lists what a seat may do and Apply carries out one choice: a lay goes
 * through LayOnBoard and then TakeFromHand, a draw or a pass through its own method. A new hand
 * starts with Refill and, once the tiles are dealt, Open. Open, TakeFromHand, Draw and Pass end in
 * Check, which aborts on a broken rule where CORVANDA_CHECKS is defined.
 */
#include "core/position.h"

#include "core/hand_rules.h"

#include <array>
#include <cstdio>
#include <cstdlib>

namespace corvanda {

SlotList Position::Fitting(Seat s) const {
    SlotList slots;
    Slot k{1};
    for (const Tile t : HandOf(s)) {
        slots.PushIf(k, Fits(t));  // a hand holds at most as many as the list
        ++k;
    }
    return slots;
}

bool Position::HasPlayable(Seat s) const {
    for (const Tile t : HandOf(s))
        if (Fits(t)) return true;
    return false;
}

MoveList Position::LegalMoves(Seat s, int drawAllowance) const {
    MoveList moves;
    const Hand& hand = HandOf(s);
    for (Slot k{1}; k <= hand.LastSlot(); ++k)
        for (const Side side : {Side::Left, Side::Right})
            if (Fits(hand[k], side)) moves.push_back({Move::Kind::Lay, k, side});
    if (!moves.empty()) return moves;
    // Reached only when nothing fits, so a seat that can lay is never offered a draw or a pass.
    // Apply ignores the slot and side of these moves.
    moves.push_back({boneyard_.MayDraw(drawAllowance) ? Move::Kind::Draw : Move::Kind::Pass, kNoSlot, Side::Left});
    return moves;
}

rules::HandEnd Position::Apply(Seat s, Move m, RandomSource& random, bool endBlockedGames) {
    switch (m.kind) {
        case Move::Kind::Lay:
            Require(m.slot >= Slot{1} && m.slot <= HandOf(s).LastSlot(), "a lay from an empty slot");
            // The board takes the tile before the hand gives it up: the Check in TakeFromHand
            // would otherwise find it nowhere. The test for an empty hand must come after both.
            LayOnBoard(m.side, HandOf(s)[m.slot]);
            TakeFromHand(s, m.slot);
            toMove_ = Other(s);
            return rules::AfterLay(HandOf(s).Empty(), endBlockedGames, Blocked());
        case Move::Kind::Draw:
            Draw(s, random);
            return rules::HandEnd::GoesOn;
        case Move::Kind::Pass:
            // A closing pass returns before Pass runs, so the clues and the seat to move stay as
            // they were.
            if (rules::AfterPass(lastTurnPassed_) == rules::HandEnd::Closed) return rules::HandEnd::Closed;
            Pass(s);
            return rules::HandEnd::GoesOn;
    }
    return rules::HandEnd::GoesOn;
}

void Position::Pass(Seat s) {
    NoteNothingFits(s);
    lastTurnPassed_ = true;
    toMove_ = Other(s);
    Check();
}

void Position::Refill() {
    boneyard_.Refill();
    for (Hand& hand : hands_) hand.Clear();
    onBoardTiles_ = 0;
    // From here BrokenRule counts the tiles again instead of stopping after the ends.
    setUpByHand_ = false;
}

// The opening tile has already left its holder's hand: the table knows the counts and no more.
void Position::Open(Tile opening) {
    onBoardTiles_ = 1u << (TileNumber(opening) - 1);
    for (const Seat s : {Seat::Person, Seat::Computer}) clues_[Index(s)].Reset(HandOf(s).Count());
    CountValues(opening, onBoard_);
    CountValues(opening, played_);
    SetEnds(opening.Low, opening.High);
    Check();
}

// The tile is not checked against the rest here: until it leaves the hand (TakeFromHand) it is
// in two places by design.
void Position::LayOnBoard(Side side, Tile t) {
    Require(!t.IsEmpty() && t.Carries(End(side)), "a tile laid on an end it does not carry");
    std::uint8_t& end = ends_[Index(side)];
    end = static_cast<std::uint8_t>(t.OtherThan(end));
    // The new end takes over the free place before that is overwritten: with free place 4 and
    // nextPlace_ 7, the end stands at 4, 7 becomes free and nextPlace_ is 8.
    placeOfEnd_[Index(side)] = freePlace_[Index(side)];
    freePlace_[Index(side)] = nextPlace_++;
    CountValues(t, onBoard_);
    onBoardTiles_ |= 1u << (TileNumber(t) - 1);
    // Pass, lay, pass therefore does not close the hand.
    lastTurnPassed_ = false;
}

Tile Position::TakeFromHand(Seat s, Slot slot) {
    const Tile t = HandOf(s).Remove(slot);
    if (!t.IsEmpty()) {
        CountValues(t, played_);
        clues_[Index(s)].Remove(t);
    }
    Check();
    return t;
}

Tile Position::Draw(Seat s, RandomSource& random) {
    Require(boneyard_.Left() > 0 && HandOf(s).Count() < Hand::kMaxTiles, "a draw from an empty boneyard or into a full hand");
    // Must come before the new tile is added, since the drawn tile may well carry an open value.
    NoteNothingFits(s);
    const Tile t = boneyard_.Take(random);
    HandOf(s).Add(t);
    clues_[Index(s)].Add();
    boneyard_.CountDraw();
    Check();
    return t;
}

bool Position::Blocked() const {
    const EndValues e = EndsInOrder();
    // With ends 3 and 5, seven tiles carrying 3 but six carrying 5 still leave the hand open.
    return rules::EndsExhausted(Item(onBoard_, e.A), Item(onBoard_, e.B));
}

const char* Position::BrokenRule() const {
    if (ends_[0] > 6 || ends_[1] > 6) return "an open end of no value";
    if (setUpByHand_) return nullptr;
    std::array<int, kSetSize + 1> places{};
    for (const Seat s : {Seat::Person, Seat::Computer}) {
        if (HandOf(s).Count() > Hand::kMaxTiles) return "a hand over its size";
        for (const Tile t : HandOf(s)) {
            // Tested before TileNumber serves as an index into places.
            if (t.IsEmpty() || t.High > 6) return "a hand holding an empty or unknown tile";
            ++places[static_cast<std::size_t>(TileNumber(t))];
        }
    }
    std::array<std::int16_t, 7> counted{};
    for (int k = 1; k <= kSetSize; ++k) {
        const Tile t = Item(boneyard_.Tiles(), k);
        const bool onBoard = (onBoardTiles_ >> (k - 1) & 1u) != 0;
        if (onBoard) CountValues(t, counted);
        // Hands, board and boneyard together must give each tile a count of exactly one.
        places[static_cast<std::size_t>(k)] += (onBoard ? 1 : 0) + (boneyard_.Holds(t) ? 1 : 0);
    }
    for (int k = 1; k <= kSetSize; ++k)
        if (places[static_cast<std::size_t>(k)] != 1) return places[static_cast<std::size_t>(k)] == 0 ? "a tile nowhere" : "a tile in two places";
    if (counted != onBoard_) return "the board's counts are not those of its tiles";
    return nullptr;
}

void Position::Check() const {
#ifdef CORVANDA_CHECKS
    if (const char* broken = BrokenRule()) Require(false, broken);
#endif
}

void Position::Require([[maybe_unused]] bool needed, [[maybe_unused]] const char* what) {
#ifdef CORVANDA_CHECKS
    if (needed) return;
    std::fprintf(stderr, "position: %s\n", what);
    std::abort();
#endif
}

}  // namespace corvanda
