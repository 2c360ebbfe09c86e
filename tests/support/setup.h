#pragma once
// Changes to a game's state made directly, through its parts, for tests that need a position the
// play would take long to reach.

#include <functional>
#include <span>
#include <vector>

#include "game/game_steps.h"

namespace corvanda::testing {

// The game's position changed in place; the board keeps its cells. The position's self-check
// stops following tiles and counts until the next deal: a test may leave a tile nowhere.
inline void EditPosition(Game& game, const std::function<void(Position&)>& change) {
    Position p = game.GetPosition();
    p.SetUpByHand();
    change(p);
    Steps(game).SetUp(p);
}

inline void EditMatch(Game& game, const std::function<void(Match&)>& change) {
    Match m = game.GetMatch();
    change(m);
    Steps(game).SetUp(m);
}

inline void SetMatchActive(Game& game, bool active) {
    EditMatch(game, [active](Match& m) { m.SetActive(active); });
}

inline void SetTotals(Game& game, int player, int computer, int handNumber) {
    EditMatch(game, [=](Match& m) { m.SetTotals(player, computer, handNumber); });
}

inline void SetDrawn(Game& game, int drawn) {
    EditPosition(game, [drawn](Position& p) { p.Bones().SetDrawn(drawn); });
}

inline void SetPassed(Game& game, bool passed) {
    EditPosition(game, [passed](Position& p) { p.SetLastTurnPassed(passed); });
}

inline void SetHand(Game& game, Seat seat, const Hand& hand) {
    EditPosition(game, [&](Position& p) { p.HandOf(seat) = hand; });
}

// The hint markers' slots, for comparing with a list.
inline std::vector<int> Slots(std::span<const Slot> marked) {
    std::vector<int> numbers;
    for (const Slot s : marked) numbers.push_back(s.Number());
    return numbers;
}

}  // namespace corvanda::testing
