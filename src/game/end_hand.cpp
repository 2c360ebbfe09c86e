#include "game/game.h"

namespace corvanda {

void Game::EndHand(EndMode mode) {
    Command command(*this);
    const std::optional<Scoring> type = ScoringType(store_);
    computerRevealed_ = true;
    if (mode != EndMode::Abandon) {
        match_.WriteSheetRow(ScoreHand(type, PlayerHand(), ComputerHand()));
        if (match_.Active()) {
            shell_.ShowScoreSheet();
            shell_.Repaint();
            const int target = TargetFor(type);
            const int player = match_.PlayerTotal();
            const int computer = match_.ComputerTotal();
            // The result is stored before its window shows, so that a session that ends while the
            // window is open (a log-out, a kill) keeps the finished match.
            if (computer >= target) {
                RecordResult(Outcome::Lost);
                EndMatch(EndMode::Scored);
            }
            if (player >= target) {
                RecordResult(Outcome::Won);
                EndMatch(EndMode::Scored);
            }
        }
    }
    computerRevealed_ = false;
    StartNewHand();
}

// The target of the match as the options stand; a type the program never writes has none, and
// the match goes on.
int Game::TargetFor(std::optional<Scoring> type) const {
    return type ? match_.Target(GameToChoice(store_, *type), type) : match_.Target(0, std::nullopt);
}

void Game::EndMatch(EndMode mode) {
    Command command(*this);
    if (mode != EndMode::Abandon) {
        const int a = match_.PlayerTotal();
        const int b = match_.ComputerTotal();
        shell_.ShowMatchResult({a > b, a, b});
    }
    match_.Reset();
    EndMatchLogs(mode);
    shell_.HideScoreSheet();
}

void Game::RecordResult(Outcome outcome) { corvanda::RecordResult(store_, outcome); }

}  // namespace corvanda
