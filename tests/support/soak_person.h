#pragma once
// A person who picks at random among everything a person can do at the table and in the
// windows, playing through the engine's own operations, with the rules checked after every event
// and, when asked, every event, store write and shell call written to a trace.

#include <string>

#include "game/game.h"
#include "core/settings.h"
#include "support/invariants.h"
#include "support/seeded_random.h"
#include "support/trace.h"

namespace corvanda::testing {

const char* const kStatKeys[] = {"W1", "L1", "W2", "L2", "W3", "L3", "W4", "L4"};

// The in-memory store, with every write written to the trace.
class TracingStore final : public SettingsStore {
public:
    std::optional<std::string> Read(std::string_view section, std::string_view key) const override {
        return store_.Read(section, key);
    }
    void Write(std::string_view section, std::string_view key, std::string_view text) override {
        if (trace) trace->Line("W " + std::string(section) + "/" + std::string(key) + "=" + std::string(text));
        store_.Write(section, key, text);
    }
    Trace* trace = nullptr;

private:
    MemorySettingsStore store_;
};

// A shell that answers every question at random, counts what it is shown and traces each call.
class SoakShell final : public Shell {
public:
    explicit SoakShell(SeededRandom& person) : person_(person) {}
    void ShowNotice(std::string_view text) override {
        ++notices;
        Log("notice " + std::string(text));
    }
    Answer Ask(std::string_view text, std::string_view title, Buttons b, Icon icon) override {
        const bool first = person_.Pick(2) == 0;
        Answer a = Answer::Ok;
        if (b == Buttons::YesNo) a = first ? Answer::Yes : Answer::No;
        if (b == Buttons::OkCancel) a = first ? Answer::Ok : Answer::Cancel;
        Log("ask " + std::string(text) + "|" + std::string(title) + "|" + std::to_string(static_cast<int>(b)) + "|" +
            std::to_string(static_cast<int>(icon)) + " -> " + std::to_string(static_cast<int>(a)));
        return a;
    }
    void ShowScoreSheet() override {
        ++sheets;
        Log("sheet");
    }
    void HideScoreSheet() override { Log("hide-sheet"); }
    void ShowMatchResult(const MatchResult& r) override {
        ++results;
        Log("result " + std::to_string(r.playerWon) + " " + std::to_string(r.playerTotal) + " " +
            std::to_string(r.computerTotal));
    }
    void SetBusyPointer(bool busy) override { Log(busy ? "busy" : "arrow"); }
    void Repaint() override { Log("repaint"); }
    void StartTimer1() override { Log("timer"); }

    long notices = 0, sheets = 0, results = 0;
    Trace* trace = nullptr;

private:
    void Log(const std::string& line) {
        if (trace) trace->Line(line);
    }
    SeededRandom& person_;
};

// What the windows paint, as one line: every cell with its place, role and face, both hands, the
// boneyard, the counters, the totals, the sheet, the button and the frames.
inline std::string PaintedState(const Game& g) {
    std::string s = "S";
    auto put = [&s](long v) { s += ' ' + std::to_string(v); };
    const Board& board = g.GetBoard();
    for (Cell k{0}; k <= board.LastCell(); ++k) {
        const BoardCell& c = Item(board.Cells(), k);
        s += " c" + std::to_string(c.Left) + "," + std::to_string(c.Top) + ":" + board.Tag(k).Text() + ":";
        s += std::to_string(static_cast<int>(c.Face.kind)) + std::to_string(c.Face.value);
    }
    for (const Hand* h : {&g.PlayerHand(), &g.ComputerHand()}) {
        s += " |";
        for (const Tile t : *h) s += ' ' + std::to_string(t.Low) + std::to_string(t.High);
    }
    s += " | set";
    const Position& p = g.GetPosition();
    for (int k = 1; k <= kSetSize; ++k) s += p.Bones().Tiles()[static_cast<std::size_t>(k)].Taken ? '1' : '0';
    put(p.Bones().Drawn());
    put(p.Bones().Shown());
    put(p.LastTurnPassed());
    for (const Slot slot : g.HintSlots()) put(slot.Number());
    put(g.HintCount());
    const Match& m = g.GetMatch();
    put(m.HandNumber());
    put(board.ArmLength(Side::Right));
    put(board.ArmLength(Side::Left));
    put(board.TurnedFaces());
    put(m.Active());
    s += " " + g.TotalText(Seat::Person) + " " + g.TotalText(Seat::Computer) + " " + g.DrawButtonCaption();
    for (const auto& row : m.Sheet().rows) s += " r" + std::to_string(row.player) + "," + std::to_string(row.computer) + (row.shown ? "+" : "-");
    for (const bool struck : m.Sheet().struck) s += struck ? 'x' : '.';
    put(g.ComputerRevealed());
    put(static_cast<long>(Index(g.FaceStyle())));
    put(g.LastComputerCells()[0].Number());
    put(g.LastComputerCells()[1].Number());
    for (std::size_t v = 0; v < 7; ++v) s += " " + std::to_string(p.Played()[v]) + "/" + std::to_string(p.OnBoard()[v]);
    put(g.AcceptsInput());
    return s;
}

struct SoakResult {
    long events = 0;
    long hands = 0;
    long matches = 0;
    std::string failure;
};

class SoakPerson {
public:
    // `firstHand` numbers this run's hands in the trace after those of earlier runs; the person
    // picks difficulties 1..`levels`.
    SoakPerson(unsigned seed, Trace* trace, long firstHand, int levels = 3)
        : seed_(seed), levels_(static_cast<unsigned>(levels)), random_(seed), person_(seed ^ 0x9e3779b9u), shell_(person_),
          trace_(trace), firstHand_(firstHand) {
        shell_.trace = trace;
        store_.trace = trace;
        if (trace) trace->currentHand = [this] { return firstHand_ + std::max(0L, game_.HandsDealt() - 1); };
    }

    // Plays until `hands` hands have begun.
    SoakResult Run(long hands) {
        SoakResult r;
        RandomOptions();
        game_.Initialize();
        game_.FirstHand();
        while (game_.HandsDealt() < hands) {
            const Cell cellsBefore = game_.LastCell();
            const long resultsBefore = shell_.results;
            const long statsBefore = StatsTotal();
            const int action = Act();
            ++r.events;
            if (trace_) trace_->Line(PaintedState(game_));
            const auto broken = BrokenInvariants(game_, game_.LastCell() > cellsBefore ? cellsBefore + 1 : Cell{0});
            std::string why = broken.empty() ? "" : broken.front();
            if (why.empty()) why = CheckTotals();
            if (why.empty() && StatsTotal() - statsBefore != shell_.results - resultsBefore)
                why = "a finished match did not add exactly one to one statistics key";
            if (!why.empty()) {
                r.failure = "FAIL seed " + std::to_string(seed_) + " event " + std::to_string(r.events) + " (action " +
                            std::to_string(action) + "): " + why;
                return r;
            }
        }
        r.hands = game_.HandsDealt();
        r.matches = shell_.results;
        return r;
    }

private:
    void Event(const std::string& what) {
        if (trace_) trace_->Line("E " + what);
    }

    void RandomOptions() {
        Write(key::Scoring, std::to_string(person_.Pick(3)));
        Write(key::Difficulty, std::to_string(1 + person_.Pick(levels_)));
        Write(key::Helping, std::to_string(person_.Pick(2)));
        Write(key::Ahogo, std::to_string(person_.Pick(2)));
        Write(key::Reserve, std::to_string(1 + person_.Pick(5)));
        Write(key::TileStyle, std::to_string(person_.Pick(10)));
        // Drawn one after the other: the order in which a call's arguments are worked out is the
        // compiler's, and GCC and clang differ. The target first, as the recorded digests have it.
        const unsigned target = person_.Pick(3);
        const unsigned type = person_.Pick(3);
        store_.Write(section::GameTo, std::to_string(type), std::to_string(target));
    }
    void Write(std::string_view k, const std::string& v) { store_.Write(section::Options, k, v); }

    long StatsTotal() const {
        long total = 0;
        for (const char* k : kStatKeys) total += std::stol(store_.Read(section::Stats, k).value_or("0"));
        return total;
    }

    // The shown rows of the sheet grow monotonically and the last one holds the totals.
    std::string CheckTotals() const {
        const Match& m = game_.GetMatch();
        const ScoreSheet& sheet = m.Sheet();
        const int h = m.HandNumber();
        if (h == 0) return m.PlayerTotal() == 0 && m.ComputerTotal() == 0 ? "" : "totals without a hand";
        const int last = std::min(h, 10) - 1;
        for (int k = 0; k <= 9; ++k)
            if (Item(sheet.rows, k).shown != (k <= last)) return "score sheet rows shown wrongly";
        for (int k = 1; k <= last; ++k)
            if (Item(sheet.rows, k).player < Item(sheet.rows, k - 1).player || Item(sheet.rows, k).computer < Item(sheet.rows, k - 1).computer)
                return "score sheet totals went down";
        if (Item(sheet.rows, last).player != m.PlayerTotal() || Item(sheet.rows, last).computer != m.ComputerTotal())
            return "totals differ from the sheet";
        return "";
    }

    // One thing a person might do. Returns which, for the report.
    int Act() {
        if (!game_.AcceptsInput()) {
            Event("tick");
            game_.Timer1Tick();
            return 0;
        }
        const int action = static_cast<int>(person_.Pick(1000));
        if (action < 450) {
            PlayAFittingTile();
        } else if (action < 750) {
            DropAnywhere();
        } else if (action < 980) {
            Event("draw-button");
            game_.DrawButtonClick();
        } else if (action < 985) {
            const int index = static_cast<int>(person_.Pick(2));
            Event("new " + std::to_string(index));
            game_.NewGame(static_cast<GameKind>(index));
        } else if (action < 990) {
            ChangeOptions();
        } else if (action < 995) {
            const int language = static_cast<int>(person_.Pick(2));
            Event("language " + std::to_string(language));
            game_.SwitchLanguage(static_cast<Language>(language));
        } else {
            ChangeStyle();
        }
        return action;
    }

    void Drop(int picture, Cell cell) {
        Event("drop " + std::to_string(picture) + " " + std::to_string(cell.Number()));
        game_.DragDrop(Picture{picture}, cell);
    }

    void PlayAFittingTile() {
        const int n = game_.PlayerHand().Count();
        for (int s = 1; s <= n; ++s)
            for (Cell c{0}; c <= game_.LastCell(); ++c)
                if (game_.DragEnter(Picture{2 * s}, c) == DragSign::Drop) return Drop(2 * s - static_cast<int>(person_.Pick(2)), c);
        Event("draw-button");
        game_.DrawButtonClick();
    }

    void DropAnywhere() {
        const int n = game_.PlayerHand().Count();
        const int picture = 1 + static_cast<int>(person_.Pick(static_cast<unsigned>(2 * n + 2)));
        // Any cell, or one just off either end of the chain.
        const unsigned cells = static_cast<unsigned>(game_.LastCell().Number() + 3);
        Drop(picture, Cell(static_cast<int>(person_.Pick(cells)) - 1));
    }

    // The options window, as a person fills it in and presses OK (or Cancel), with what the
    // window then does: the hints box at once, the rest after a confirmation when anything changed.
    void ChangeOptions() {
        const bool match = game_.GetMatch().Active();
        const int storedType = static_cast<int>(Index(ScoringType(store_).value_or(Scoring::PerUnit)));
        const bool pressedOk = person_.Pick(3) != 0;
        const bool helping = person_.Pick(2) == 1;
        const bool changed = person_.Pick(2) == 0;
        const bool ahogo = changed ? person_.Pick(2) == 1 : AhogoOn(store_);
        const int reserve = changed ? 1 + static_cast<int>(person_.Pick(5)) : -1;
        int type = storedType;
        if (changed && match) type = IsPictureStyle(StoredTileStyle(store_)) ? (person_.Pick(2) ? 2 : storedType) : static_cast<int>(person_.Pick(3));
        const int target = changed && match ? static_cast<int>(person_.Pick(3)) : GameToChoice(store_, static_cast<Scoring>(type));
        const int difficulty = changed ? 1 + static_cast<int>(person_.Pick(levels_))
                                       : static_cast<int>(ToWhole(DifficultyText(store_), 1, levels_).value_or(1));
        Event("options " + std::to_string(pressedOk) + " " + std::to_string(helping) + " " + std::to_string(changed) +
              " " + std::to_string(ahogo) + " " + std::to_string(reserve) + " " + std::to_string(type) + " " +
              std::to_string(target) + " " + std::to_string(difficulty));
        if (!pressedOk) return;
        OptionChoices c;
        c.helping = helping;
        c.blockedEnds = ahogo;
        c.reserve = reserve;
        c.scoringType = static_cast<Scoring>(type);
        c.target = target;
        c.difficulty = difficulty;
        game_.ApplyOptions(c, changed);
    }

    // The style window on OK (or Cancel), with the rule for picture styles in a match.
    void ChangeStyle() {
        const TileStyle style = kTileStyles.at(person_.Pick(10));
        const bool pressedOk = person_.Pick(4) != 0;
        Event("style " + std::to_string(Index(style)) + " " + std::to_string(pressedOk));
        if (!pressedOk) return;
        game_.ChooseTileStyle(style);
    }

    unsigned seed_;
    unsigned levels_;
    SeededRandom random_;
    SeededRandom person_;
    SoakShell shell_;
    TracingStore store_;
    Game game_{store_, shell_, random_};
    Trace* trace_;
    long firstHand_;
};

}  // namespace corvanda::testing
