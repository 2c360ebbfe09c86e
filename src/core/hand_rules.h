#pragma once
// The rules that end and score a hand, written once for both forms a hand is kept in: the game's
// hands and position, and the expert's bit masks, which count the same things their own way and
// hand the counts to these functions.

#include <array>
#include <optional>

#include "core/codes.h"

namespace corvanda::rules {

// A hand as scoring sees it: how many tiles it holds and the sum of their pips.
struct HandFigures {
    int tiles = 0;
    int pips = 0;
};

// The pips a hand counts for: their sum, but a lone 0-0 counts ten.
constexpr int CountedPips(HandFigures h) { return h.tiles == 1 && h.pips == 0 ? 10 : h.pips; }

// Per ten, the pips divided by ten and rounded up.
constexpr int Tenths(int pips) { return (pips + 9) / 10; }

// Per unit the winner, the lower pip total, scores the loser's pips; per ten the same divided by
// ten and rounded up; per tile the one with fewer tiles scores the other's count. A tie, or a
// type the program never writes (nothing), scores nothing. The points of a and of b.
constexpr std::array<int, 2> Score(std::optional<Scoring> scoringType, HandFigures a, HandFigures b) {
    if (!scoringType) return {0, 0};
    const bool perTile = *scoringType == Scoring::PerTile;
    const int amountA = perTile ? a.tiles : CountedPips(a);
    const int amountB = perTile ? b.tiles : CountedPips(b);
    const auto points = [scoringType](int loser) { return *scoringType == Scoring::PerTen ? Tenths(loser) : loser; };
    if (amountA < amountB) return {points(amountB), 0};
    if (amountB < amountA) return {0, points(amountA)};
    return {0, 0};
}

// Seven tiles carry each value: once all seven of both ends' values lie on the board, nothing
// more can ever be laid. Takes, for each end, the tiles on the board that carry its value.
constexpr bool EndsExhausted(int onBoardCarryingA, int onBoardCarryingB) {
    return onBoardCarryingA >= 7 && onBoardCarryingB >= 7;
}

// How a hand stands after a move.
enum class HandEnd : unsigned char { GoesOn, Out, Blocked, Closed };

// With "Ahogo" (end blocked games) on, a hand whose ends are exhausted ends there.
constexpr bool EndsBlocked(bool endBlockedGames, bool endsExhausted) { return endBlockedGames && endsExhausted; }

// After a lay: the layer is out of tiles, or the hand ends blocked; being out comes first.
constexpr HandEnd AfterLay(bool layerOut, bool endBlockedGames, bool endsExhausted) {
    if (layerOut) return HandEnd::Out;
    if (EndsBlocked(endBlockedGames, endsExhausted)) return HandEnd::Blocked;
    return HandEnd::GoesOn;
}

// After a pass: a pass that follows a pass closes the hand.
constexpr HandEnd AfterPass(bool lastTurnPassed) { return lastTurnPassed ? HandEnd::Closed : HandEnd::GoesOn; }

// A seat with nothing that fits draws while the shared allowance lasts and the boneyard holds a
// tile, else passes.
constexpr bool MayDraw(int drawsLeft, int bonesLeft) { return drawsLeft > 0 && bonesLeft > 0; }

}  // namespace corvanda::rules
