/*
 * Picks the computer's tile, then the arm. Easy draws a random candidate; Medium and Hard score
 * each candidate by how many tiles of the hand carry the value it would leave open, and keep the
 * ties. Medium then prefers heavy tiles, Hard the value with the most tiles played or held.
 * Choices travel as positions from 1, turned into hand slots through the candidate list.
 */
#include "computer/choose_tile.h"

#include <algorithm>

namespace corvanda {
namespace {

using Ties = SmallList<std::uint8_t, Hand::kMaxTiles>;

int PipSum(Tile t) { return t.Low + t.High; }

Tile Candidate(const ChoiceInput& in, int i) { return in.hand[in.candidates[static_cast<std::size_t>(i - 1)]]; }

int Easy(int n, RandomSource& random) {
    const float r = random.Next();
    // Four candidates and r = 0.5 give 3; the clamp catches a sum that rounds up to n + 1.
    return std::clamp(static_cast<int>(static_cast<float>(n) * r + 1.0f), 1, n);
}

// Positions whose exposed value the computer holds most of itself.
Ties PrimaryTies(const ChoiceInput& in, const std::array<int, 7>& own) {
    // Starting from -1, the first candidate always enters, so ties is empty only for an empty
    // candidate list.
    int best = -1;
    Ties ties;
    for (int i = 1; i <= static_cast<int>(in.candidates.size()); ++i) {
        const int s = Item(own, ExposedValue(Candidate(in, i), in.e1, in.e2));
        if (s == best) ties.push_back(static_cast<std::uint8_t>(i));
        if (s > best) {
            best = s;
            ties.clear();
            ties.push_back(static_cast<std::uint8_t>(i));
        }
    }
    return ties;
}

int MediumTieBreak(const ChoiceInput& in, const Ties& ties) {
    int choice = ties.front();
    for (int i : ties)
        if (PipSum(Candidate(in, i)) > PipSum(Candidate(in, choice))) choice = i;
    return choice;
}

int HardTieBreak(const ChoiceInput& in, const Ties& ties, const std::array<int, 7>& own) {
    int choice = 0;
    int key = 0;
    for (int i : ties) {
        const Tile t = Candidate(in, i);
        const int v = ExposedValue(t, in.e1, in.e2);
        // Tied candidates share the same own count, so the played count decides here; on equal
        // counts the lighter tile wins, the reverse of Medium.
        const int known = Item(in.played, v) + Item(own, v);
        if (known == key && choice != 0 && PipSum(t) < PipSum(Candidate(in, choice))) choice = i;
        if (known > key) {
            key = known;
            choice = i;
        }
    }
    return choice != 0 ? choice : ties.front();
}

}  // namespace

// The tile must fit an end, as the last return takes a match of High with e2 for granted. With
// ends 3 and 5, tile 3-5 scores 5, since e1 is tried first.
int ExposedValue(Tile t, int e1, int e2) {
    if (e1 == t.Low) return t.High;
    if (e1 == t.High) return t.Low;
    if (e2 == t.Low) return t.High;
    return t.Low;
}

std::array<int, 7> OwnValueCount(const Hand& hand) {
    std::array<int, 7> count{};
    for (const Tile t : hand) CountValues(t, count);
    return count;
}

int ChooseTile(const ChoiceInput& in, RandomSource& random) {
    const int n = static_cast<int>(in.candidates.size());
    if (in.difficulty != Difficulty::Medium && in.difficulty != Difficulty::Hard) return Easy(n, random);
    const std::array<int, 7> own = OwnValueCount(in.hand);
    const Ties ties = PrimaryTies(in, own);
    if (ties.size() == 1) return ties.front();
    return in.difficulty == Difficulty::Medium ? MediumTieBreak(in, ties) : HardTieBreak(in, ties, own);
}

ComputerPlay ChoosePlay(const Position& position, const SlotList& candidates, Difficulty difficulty,
                        RandomSource& random, Seat seat) {
    const Hand& hand = position.HandOf(seat);
    const EndValues ends = position.EndsInOrder();
    const int a = ChooseTile({hand, candidates, ends.A, ends.B, position.Played(), difficulty}, random);
    const Slot slot = candidates[static_cast<std::size_t>(a - 1)];
    const Side side = position.Fits(hand[slot], Side::Left) ? Side::Left : Side::Right;
    return {slot, side};
}

}  // namespace corvanda
