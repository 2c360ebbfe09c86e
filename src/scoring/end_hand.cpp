/*
 * Scores the tiles left in both hands when a hand ends, enters the points on a ten-row sheet of
 * running totals and ends the match once a total reaches its target. EndHand drives this and
 * finishes by starting the next hand. With no match active the sheet is still filled, but it is
 * not shown and no target is tested.
 */
#include <algorithm>
#include <climits>

#include "core/game.h"
#include "core/settings.h"

namespace corvanda {
namespace {

struct Points {
    int player = 0;
    int computer = 0;
};

// Adding 0.9 before the cut rounds up: 20 pips give 2.9 and so 2, 25 give 3.4 and so 3.
int RoundUpTenth(int pips) { return static_cast<int>(pips / 10.0 + 0.9); }

Points Score(int type, int playerPips, int computerPips, int playerCount, int computerCount) {
    switch (type) {
        case 0:
            if (playerPips < computerPips) return {computerPips, 0};
            if (computerPips < playerPips) return {0, playerPips};
            return {};
        case 1:
            if (playerPips < computerPips) return {RoundUpTenth(computerPips), 0};
            if (computerPips < playerPips) return {0, RoundUpTenth(playerPips)};
            return {};
        case 2:
            if (playerCount < computerCount) return {computerCount, 0};
            if (computerCount < playerCount) return {0, playerCount};
            return {};
        default:
            return {};
    }
}

// Widened before adding, so a long run of hands stops at INT_MAX instead of overflowing.
int SaturatingAdd(int a, int b) { return static_cast<int>(std::min<long long>(1LL * a + b, INT_MAX)); }

}  // namespace

int Game::HandPips(const Hand& hand) {
    const int n = HandCount(hand);
    if (n == 1 && hand[1].Low == 0 && hand[1].High == 0) return 10;  // the lone 0-0 counts ten
    int sum = 0;
    for (int s = 1; s <= n; ++s) sum += hand[s].Low + hand[s].High;
    return sum;
}

void Game::WriteSheetRow(int playerPoints, int computerPoints) {
    const int h = handNumber_;
    auto& rows = sheet_.rows;
    if (h == 0) {
        rows[0] = {playerPoints, computerPoints, true};
    } else if (h <= 9) {
        rows[h] = {SaturatingAdd(rows[h - 1].player, playerPoints),
                   SaturatingAdd(rows[h - 1].computer, computerPoints), true};
        sheet_.struck[h - 1] = true;
    } else {
        // From the eleventh hand on, rows 1 to 9 move to 0 to 8, and the new last row builds on
        // the former one, now in rows[8]. handNumber_ stays at 10.
        std::copy(rows.begin() + 1, rows.end(), rows.begin());
        rows[9] = {SaturatingAdd(rows[8].player, playerPoints), SaturatingAdd(rows[8].computer, computerPoints),
                   true};
    }
    const ScoreSheet::Row& written = rows[std::min(h, 9)];
    playerTotal_ = written.player;
    computerTotal_ = written.computer;
    handNumber_ = static_cast<std::uint8_t>(std::min(h + 1, 10));
}

void Game::EndHand(int mode) {
    // A missing scoring type becomes -1, which falls to the default case of Score and earns
    // nothing.
    const int type = ScoringType(store_).value_or(-1);
    computerRevealed_ = true;
    const Points points = Score(type, HandPips(playerHand_), HandPips(computerHand_), HandCount(playerHand_),
                                HandCount(computerHand_));
    if (mode != 255) {
        WriteSheetRow(points.player, points.computer);
        if (matchActive_) {
            shell_.ShowScoreSheet();
            shell_.Repaint();
            const int target = MatchTarget(GameToChoice(store_, type), type);
            // Copied before EndMatch runs, so the second test still sees this hand's totals.
            const int player = playerTotal_;
            const int computer = computerTotal_;
            if (computer >= target) {
                EndMatch(0);
                RecordResult(0);
            }
            if (player >= target) {
                EndMatch(0);
                RecordResult(1);
            }
        }
    }
    computerRevealed_ = false;
    StartNewHand();
}

}  // namespace corvanda
