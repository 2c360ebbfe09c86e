/*
 * Keeps a match's running totals through a ten-row score sheet, looks up the points it is played
 * to, and counts finished matches in the settings store. Each row after the first is the row
 * before it plus the hand's points, and both totals are copied from the new row, so sheet and
 * totals agree after a write.
 */
#include "scoring/match.h"

#include <algorithm>
#include <climits>
#include <limits>
#include <string>

#include "core/settings.h"
#include "scoring/whole_number.h"

namespace corvanda {
namespace {

// Rows are the target choice, columns the scoring type: choice 1 with type index 2 gives 25.
constexpr std::array<std::array<std::uint8_t, 3>, 3> kTargets = {{{101, 11, 10}, {151, 21, 25}, {201, 31, 40}}};

int SaturatingAdd(int a, int b) { return static_cast<int>(std::min<long long>(1LL * a + b, INT_MAX)); }

}  // namespace

void Match::WriteSheetRow(Points points) {
    const int h = handNumber_;
    auto& rows = sheet_.rows;
    if (h == 0) {
        rows[0] = {points.player, points.computer, true};
    } else if (h <= 9) {
        Item(rows, h) = {SaturatingAdd(Item(rows, h - 1).player, points.player),
                   SaturatingAdd(Item(rows, h - 1).computer, points.computer), true};
        Item(sheet_.struck, h - 1) = true;
    } else {
        // Past ten hands the oldest row drops out; the sums carry on because row 8 now holds the
        // former last row.
        std::copy(rows.begin() + 1, rows.end(), rows.begin());
        rows[9] = {SaturatingAdd(rows[8].player, points.player), SaturatingAdd(rows[8].computer, points.computer),
                   true};
    }
    const ScoreSheet::Row& written = Item(rows, std::min(h, 9));
    playerTotal_ = written.player;
    computerTotal_ = written.computer;
    handNumber_ = static_cast<std::uint8_t>(std::min(h + 1, 10));
}

void Match::Reset() {
    playerTotal_ = computerTotal_ = 0;
    handNumber_ = 0;
    sheet_.Clear();
}

int Match::Target(int choice, std::optional<Scoring> scoringType) const {
    if (choice < 0 || choice > 2 || !scoringType)
        return std::numeric_limits<int>::max();  // no target: such a type scores nothing anyway
    return kTargets[static_cast<std::size_t>(choice)][Index(*scoringType)];
}

// Leaves the sheet untouched; the next WriteSheetRow sums from the sheet's rows, not from the
// totals given here.
void Match::SetTotals(int player, int computer, int handNumber) {
    playerTotal_ = player;
    computerTotal_ = computer;
    handNumber_ = static_cast<std::uint8_t>(handNumber);
}

void RecordResult(SettingsStore& store, Outcome outcome) {
    const Difficulty d = StoredDifficulty(store);
    if (d == Difficulty::Other) return;
    const char statKey[] = {outcome == Outcome::Won ? 'W' : 'L', static_cast<char>('0' + static_cast<int>(d)), 0};
    // Read again just before writing, so a count another copy of the game wrote is kept.
    const std::string stored = ReadSetting(store, section::Stats, statKey, 0);
    // Plain digits are counted on exactly, however long; a count must never fall back to nothing.
    const auto exact = WholeNumber::FromDigits(stored);
    // The lower bound 0 keeps a minus sign out of the text, so the inner FromDigits has a value to
    // dereference.
    const WholeNumber count =
        exact ? *exact : *WholeNumber::FromDigits(std::to_string(ToWhole(stored, 0, INT64_MAX - 1).value_or(0)));
    WriteSetting(store, section::Stats, statKey, (count + WholeNumber(1)).Text());
}

}  // namespace corvanda
