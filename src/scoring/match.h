#pragma once
// A match: its running totals, the score sheet of its hands, the targets it is played to, and
// the statistics record of the matches finished.

#include <array>
#include <cstdint>

#include "core/settings_store.h"
#include "scoring/score.h"

namespace corvanda {

// The running totals of a match, hand by hand, as the score sheet shows them.
struct ScoreSheet {
    struct Row {
        int player = 0;
        int computer = 0;
        bool shown = false;
    };
    std::array<Row, 10> rows{};
    std::array<bool, 9> struck{};  // strike marks through row k, both columns together

    void Clear() {
        rows = {};
        struck = {};
    }
};

enum class Outcome : std::uint8_t { Lost = 0, Won = 1 };

class Match {
public:
    // A match is in play unless a practice game was started.
    bool Active() const { return active_; }
    void SetActive(bool active) { active_ = active; }

    int PlayerTotal() const { return playerTotal_; }
    int ComputerTotal() const { return computerTotal_; }
    const ScoreSheet& Sheet() const { return sheet_; }
    int HandNumber() const { return handNumber_; }

    // The hand's points as the next row of the sheet (after nine rows the sheet scrolls), and
    // the new totals from it.
    void WriteSheetRow(Points points);
    // Totals, hand count and sheet back to the start of a match.
    void Reset();
    // Points to reach for target choice 0..2 and scoring type 0..2; no target for others.
    int Target(int choice, std::optional<Scoring> scoringType) const;

    // For positions set up by tests.
    void SetTotals(int player, int computer, int handNumber);

private:
    bool active_ = true;
    // Wider than a match needs: practice hands keep adding, unseen, for as long as the person plays.
    int playerTotal_ = 0;
    int computerTotal_ = 0;
    std::uint8_t handNumber_ = 0;
    ScoreSheet sheet_;
};

// One more won or lost match at the stored difficulty; a difficulty other than 1..4 keeps none.
void RecordResult(SettingsStore& store, Outcome outcome);

}  // namespace corvanda
