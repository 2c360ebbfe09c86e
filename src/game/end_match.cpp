#include <climits>
#include <cstdint>
#include <string>

#include "game/game.h"
#include "core/settings.h"

namespace corvanda {

void Game::EndMatch(int mode) {
    if (mode != 255) {
        const int a = playerTotal_;
        const int b = computerTotal_;
        shell_.ShowMatchResult({a > b, a, b});
    }
    playerTotal_ = computerTotal_ = 0;
    handNumber_ = 0;
    sheet_.Clear();
    shell_.HideScoreSheet();
}

void Game::RecordResult(int outcome) {
    const std::string d = DifficultyText(store_);
    if (d != "1" && d != "2" && d != "3") return;
    const std::string statKey = (outcome == 1 ? "W" : "L") + d;
    // Read again just before writing, so a count another copy of the game wrote is kept.
    const std::string stored = ReadSetting(store_, section::Stats, statKey, 0);
    const std::int64_t count = ToWhole(stored, 0, INT64_MAX - 1).value_or(0);
    WriteSetting(store_, section::Stats, statKey, std::to_string(count + 1));
}

}  // namespace corvanda
