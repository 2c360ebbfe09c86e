#include "core/position.h"

#include "core/hand_rules.h"

namespace corvanda {

SlotList Position::Fitting(Seat s) const {
    SlotList slots;
    std::uint8_t k = 1;
    for (const Tile t : HandOf(s)) slots.PushIf(k++, Fits(t));  // a hand holds at most as many as the list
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
    for (int k = 1; k <= hand.Count(); ++k)
        for (const Side side : {Side::Left, Side::Right})
            if (Fits(hand[k], side)) moves.push_back({Move::Kind::Lay, static_cast<std::uint8_t>(k), side});
    if (!moves.empty()) return moves;
    moves.push_back({boneyard_.MayDraw(drawAllowance) ? Move::Kind::Draw : Move::Kind::Pass, 0, Side::Left});
    return moves;
}

rules::HandEnd Position::Apply(Seat s, Move m, RandomSource& random, bool endBlockedGames) {
    switch (m.kind) {
        case Move::Kind::Lay:
            LayOnBoard(m.side, HandOf(s)[m.slot]);
            TakeFromHand(s, m.slot);
            toMove_ = Other(s);
            return rules::AfterLay(HandOf(s).Empty(), endBlockedGames, Blocked());
        case Move::Kind::Draw:
            Draw(s, random);
            return rules::HandEnd::GoesOn;
        case Move::Kind::Pass:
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
}

// The opening tile has already left its holder's hand: the table knows the counts and no more.
void Position::Open(Tile opening) {
    onBoardTiles_ = 1u << (TileNumber(opening) - 1);
    for (const Seat s : {Seat::Person, Seat::Computer}) clues_[Index(s)].Reset(HandOf(s).Count());
    CountValues(opening, onBoard_);
    CountValues(opening, played_);
    SetEnds(opening.Low, opening.High);
}

void Position::LayOnBoard(Side side, Tile t) {
    std::uint8_t& end = ends_[Index(side)];
    end = static_cast<std::uint8_t>(t.OtherThan(end));
    placeOfEnd_[Index(side)] = freePlace_[Index(side)];
    freePlace_[Index(side)] = nextPlace_++;
    CountValues(t, onBoard_);
    onBoardTiles_ |= 1u << (TileNumber(t) - 1);
    lastTurnPassed_ = false;
}

Tile Position::TakeFromHand(Seat s, int slot) {
    const Tile t = HandOf(s).Remove(slot);
    if (!t.IsEmpty()) {
        CountValues(t, played_);
        clues_[Index(s)].Remove(t);
    }
    return t;
}

Tile Position::Draw(Seat s, RandomSource& random) {
    NoteNothingFits(s);
    const Tile t = boneyard_.Take(random);
    HandOf(s).Add(t);
    clues_[Index(s)].Add();
    boneyard_.CountDraw();
    return t;
}

bool Position::Blocked() const {
    const EndValues e = EndsInOrder();
    return rules::EndsExhausted(onBoard_[e.A], onBoard_[e.B]);
}

}  // namespace corvanda
