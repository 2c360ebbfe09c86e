// Plays complete hands and matches through the engine's own operations, with a person who picks
// at random among everything a person can do, and checks the game's rules after every event.
//
//   soak [--hands N] [--seed S]
//
// Prints the figures; on a broken rule prints the seed and event that reproduce it and fails.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/game.h"
#include "core/settings.h"
#include "support/fakes.h"
#include "support/invariants.h"
#include "support/seeded_random.h"

namespace corvanda::testing {
namespace {

const char* const kStatKeys[] = {"W1", "L1", "W2", "L2", "W3", "L3"};

// A shell that answers every question at random and checks what it is shown.
class SoakShell final : public Shell {
public:
    explicit SoakShell(SeededRandom& person) : person_(person) {}
    void ShowNotice(std::string_view) override { ++notices; }
    Answer Ask(std::string_view, std::string_view, Buttons b, Icon) override {
        const bool first = person_.Pick(2) == 0;
        if (b == Buttons::YesNo) return first ? Answer::Yes : Answer::No;
        if (b == Buttons::OkCancel) return first ? Answer::Ok : Answer::Cancel;
        return Answer::Ok;
    }
    void ShowScoreSheet() override { ++sheets; }
    void HideScoreSheet() override {}
    void ShowMatchResult(const MatchResult& r) override {
        ++results;
        lastResult = r;
    }
    void SetBusyPointer(bool) override {}
    void Repaint() override {}
    void StartTimer1() override {}

    long notices = 0, sheets = 0, results = 0;
    MatchResult lastResult;

private:
    SeededRandom& person_;
};

struct Figures {
    long events = 0;
    long hands = 0;
    long matches = 0;
};

class Soak {
public:
    explicit Soak(unsigned seed) : seed_(seed), random_(seed), person_(seed ^ 0x9e3779b9u), shell_(person_) {}

    // Plays until `hands` hands have begun; false on a broken rule.
    bool Run(long hands, Figures& figures) {
        RandomOptions();
        game_.Initialize();
        game_.FirstHand();
        while (HandsBegun() < hands) {
            const int cellsBefore = game_.LastCell();
            const long resultsBefore = shell_.results;
            const long statsBefore = StatsTotal();
            const int action = Act();
            ++figures.events;
            const auto broken = BrokenInvariants(game_, game_.LastCell() > cellsBefore ? cellsBefore + 1 : 0);
            std::string why = broken.empty() ? "" : broken.front();
            if (why.empty()) why = CheckTotals();
            if (why.empty() && StatsTotal() - statsBefore != shell_.results - resultsBefore)
                why = "a finished match did not add exactly one to one statistics key";
            if (!why.empty()) {
                std::printf("FAIL seed %u event %ld (action %d): %s\n", seed_, figures.events, action, why.c_str());
                return false;
            }
        }
        figures.hands += HandsBegun();
        figures.matches += shell_.results;
        return true;
    }

private:
    long HandsBegun() const { return game_.HandsDealt(); }

    void RandomOptions() {
        Write(key::Scoring, std::to_string(person_.Pick(3)));
        Write(key::Difficulty, std::to_string(1 + person_.Pick(3)));
        Write(key::Helping, std::to_string(person_.Pick(2)));
        Write(key::Ahogo, std::to_string(person_.Pick(2)));
        Write(key::Reserve, std::to_string(1 + person_.Pick(5)));
        Write(key::TileStyle, std::to_string(person_.Pick(10)));
        store_.Write(section::GameTo, std::to_string(person_.Pick(3)), std::to_string(person_.Pick(3)));
    }
    void Write(std::string_view k, const std::string& v) { store_.Write(section::Options, k, v); }

    long StatsTotal() const {
        long total = 0;
        for (const char* k : kStatKeys) total += std::stol(store_.Read(section::Stats, k).value_or("0"));
        return total;
    }

    // The shown rows of the sheet grow monotonically and the last one holds the totals.
    std::string CheckTotals() const {
        const ScoreSheet& sheet = game_.Sheet();
        const int h = game_.HandNumber();
        if (h == 0) return game_.PlayerTotal() == 0 && game_.ComputerTotal() == 0 ? "" : "totals without a hand";
        const int last = std::min(h, 10) - 1;
        for (int k = 0; k <= 9; ++k)
            if (sheet.rows[k].shown != (k <= last)) return "score sheet rows shown wrongly";
        for (int k = 1; k <= last; ++k)
            if (sheet.rows[k].player < sheet.rows[k - 1].player || sheet.rows[k].computer < sheet.rows[k - 1].computer)
                return "score sheet totals went down";
        if (sheet.rows[last].player != game_.PlayerTotal() || sheet.rows[last].computer != game_.ComputerTotal())
            return "totals differ from the sheet";
        return "";
    }

    // One thing a person might do. Returns which, for the report.
    int Act() {
        if (!game_.AcceptsInput()) {
            game_.Timer1Tick();
            return 0;
        }
        const int action = static_cast<int>(person_.Pick(1000));
        if (action < 450) PlayAFittingTile();
        else if (action < 750) DropAnywhere();
        else if (action < 980) game_.DrawButtonClick();
        else if (action < 985) game_.NewGame(static_cast<int>(person_.Pick(2)));
        else if (action < 990) ChangeOptions();
        else if (action < 995) game_.SwitchLanguage(static_cast<int>(person_.Pick(2)));
        else ChangeStyle();
        return action;
    }

    void PlayAFittingTile() {
        const int n = HandCount(game_.PlayerHand());
        for (int s = 1; s <= n; ++s)
            for (int c = 0; c <= game_.LastCell(); ++c)
                if (game_.DragEnter(2 * s, c) == DragSign::Drop) return game_.DragDrop(2 * s - static_cast<int>(person_.Pick(2)), c);
        game_.DrawButtonClick();
    }

    void DropAnywhere() {
        const int n = HandCount(game_.PlayerHand());
        game_.DragDrop(1 + static_cast<int>(person_.Pick(2 * n + 2)), static_cast<int>(person_.Pick(game_.LastCell() + 3)) - 1);
    }

    // What the options window does on a confirmed change.
    void ChangeOptions() {
        const bool match = game_.MatchActive();
        Write(key::Helping, std::to_string(person_.Pick(2)));
        if (person_.Pick(2) == 0) return;  // the confirmation was cancelled
        Write(key::Ahogo, std::to_string(person_.Pick(2)));
        Write(key::Reserve, std::to_string(1 + person_.Pick(5)));
        game_.EndHand(255);
        game_.EndMatch(255);
        const int type = static_cast<int>(person_.Pick(3));
        if (match) {
            Write(key::Scoring, std::to_string(type));
            store_.Write(section::GameTo, std::to_string(type), std::to_string(person_.Pick(3)));
        }
        Write(key::Difficulty, std::to_string(1 + person_.Pick(3)));
        if (!HelpingOn(store_)) game_.UpdateHints(1);
    }

    // What the style window does on OK, with the rule for fantasy styles in a match.
    void ChangeStyle() {
        const int style = static_cast<int>(person_.Pick(10));
        if (game_.MatchActive() && style >= 5 && ScoringType(store_).value_or(0) != 2) {
            if (person_.Pick(2) == 0) return;
            game_.EndHand(255);
            game_.EndMatch(255);
            Write(key::Scoring, "2");
        }
        Write(key::TileStyle, std::to_string(style));
        game_.ApplyTileStyle(style);
    }

    unsigned seed_;
    SeededRandom random_;
    SeededRandom person_;
    SoakShell shell_;
    MemorySettingsStore store_;
    Game game_{store_, shell_, random_};
};

}  // namespace
}  // namespace corvanda::testing

int main(int argc, char** argv) {
    long hands = 20000;
    unsigned seed = 1;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--hands") == 0) hands = std::atol(argv[i + 1]);
        if (std::strcmp(argv[i], "--seed") == 0) seed = static_cast<unsigned>(std::atol(argv[i + 1]));
    }
    const auto start = std::chrono::steady_clock::now();
    corvanda::testing::Figures figures;
    const long perRun = 500;  // a fresh store and options every few hundred hands
    for (unsigned s = seed; figures.hands < hands; ++s) {
        corvanda::testing::Soak soak(s);
        if (!soak.Run(std::min(perRun, hands - figures.hands), figures)) return 1;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("soak: %ld hands, %ld events, %ld matches, all rules held (%.1f s)\n", figures.hands, figures.events,
                figures.matches, seconds);
    return 0;
}
