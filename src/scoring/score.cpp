#include "scoring/score.h"

namespace corvanda {
namespace {

int RoundUpTenth(int pips) { return static_cast<int>(pips / 10.0 + 0.9); }

// The winner is the one with less; it scores f of the other's amount.
template <typename F>
Points Lower(int player, int computer, F f) {
    if (player < computer) return {f(computer), 0};
    if (computer < player) return {0, f(player)};
    return {};
}

}  // namespace

int HandPips(const Hand& hand) {
    if (hand.Count() == 1 && hand[1].Low == 0 && hand[1].High == 0) return 10;  // the lone 0-0 counts ten
    int sum = 0;
    for (const Tile t : hand) sum += t.Low + t.High;
    return sum;
}

Points ScoreHand(int scoringType, const Hand& player, const Hand& computer) {
    switch (scoringType) {
        case 0: return Lower(HandPips(player), HandPips(computer), [](int pips) { return pips; });
        case 1: return Lower(HandPips(player), HandPips(computer), RoundUpTenth);
        case 2: return Lower(player.Count(), computer.Count(), [](int count) { return count; });
        default: return {};
    }
}

}  // namespace corvanda
