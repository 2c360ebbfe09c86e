// The engine's costs on Google Benchmark: the deal, the board step over a whole hand, the tile
// choice at each level, the computer's move, the start-up repair of a full store, and whole hands
// of the computer against itself. No windows: a shell that answers at once and a seeded source.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "computer/choose_tile.h"
#include "core/clock_random_source.h"
#include "core/places.h"
#include "game/game_steps.h"
#include "core/settings.h"
#include "support/seeded_random.h"

// Every allocation of the process is counted, so that a benchmark can report how many its
// loop makes.
namespace {
std::atomic<long> allocations{0};
}  // namespace

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// The pair above allocates with malloc, so free is the matching release.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace corvanda::bench {
namespace {

using testing::SeededRandom;

// Every question answered at once with its first button; nothing is shown.
class QuietShell final : public Shell {
public:
    void ShowNotice(std::string_view) override {}
    Answer Ask(std::string_view, std::string_view, Buttons b, Icon) override {
        return b == Buttons::YesNo ? Answer::Yes : Answer::Ok;
    }
    void ShowScoreSheet() override {}
    void HideScoreSheet() override {}
    void ShowMatchResult(const MatchResult&) override {}
    void SetBusyPointer(bool) override {}
    void Repaint() override {}
    void StartTimer1() override {}
};

// A game with its three ports, at rest after start-up.
struct Table {
    explicit Table(RandomSource& r, std::string_view difficulty = "1") : random(r) {
        ValidateSettings(store);  // every key present, as after a start-up
        store.Write(section::Options, key::Difficulty, difficulty);
        game.Initialize();
    }
    MemorySettingsStore store;
    QuietShell shell;
    RandomSource& random;
    Game game{store, shell, random};
};

void BM_DealTiles(benchmark::State& state) {
    SeededRandom random(1);
    Table t(random);
    for (auto _ : state) {
        Steps(t.game).DealTiles();
        benchmark::DoNotOptimize(t.game.PlayerHand());
    }
}
BENCHMARK(BM_DealTiles);

// The most a hand can lay after the opening tile: the other 27, here 13 and 14 on the two arms.
void BM_LayTileWholeHand(benchmark::State& state) {
    SeededRandom random(1);
    Table t(random);
    constexpr int kLaid = 27;
    for (auto _ : state) {
        Steps(t.game).ResetBoard();  // the opening 4-4 across the centre line
        for (int k = 0; k < kLaid; ++k) {
            const Side side = k % 2 == 0 ? Side::Left : Side::Right;
            const int end = t.game.FindArmEnd(side).value;
            const int other = (end + 1 + k % 5) % 7;
            Steps(t.game).LayTile(side, Tile{static_cast<std::uint8_t>(std::min(end, other)),
                                      static_cast<std::uint8_t>(std::max(end, other)), 0});
        }
        benchmark::DoNotOptimize(t.game.Cells().data());
    }
    state.SetItemsProcessed(state.iterations() * kLaid);
}
BENCHMARK(BM_LayTileWholeHand);

// Seven tiles, four of which fit the ends 3 and 5, halfway through a hand.
void BM_ChooseTile(benchmark::State& state) {
    const auto difficulty = static_cast<Difficulty>(state.range(0));
    Hand hand;
    const int tiles[7][2] = {{0, 3}, {1, 2}, {2, 5}, {3, 3}, {4, 6}, {5, 6}, {0, 0}};
    for (const auto& t : tiles) hand.Add(Tile{static_cast<std::uint8_t>(t[0]), static_cast<std::uint8_t>(t[1]), 1});
    SlotList candidates;
    for (const int s : {1, 3, 4, 6}) candidates.push_back(Slot{s});
    const ValueCount played = {1, 2, 0, 3, 1, 2, 1};
    SeededRandom random(1);
    const ChoiceInput input{hand, candidates, 3, 5, played, difficulty};
    for (auto _ : state) benchmark::DoNotOptimize(ChooseTile(input, random));
}
BENCHMARK(BM_ChooseTile)->ArgName("level")->DenseRange(1, 3);

// The person's move as the computer would make it: a fitting tile chosen by the same rule and
// dropped on its arm's free place, or the draw button when nothing fits.
void PersonMoves(Game& g, RandomSource& random, Difficulty difficulty) {
    const Position& p = g.GetPosition();
    const SlotList fit = p.Fitting(Seat::Person);
    if (fit.empty()) return g.DrawButtonClick();
    const EndValues ends = p.EndsInOrder();
    const Hand& hand = p.HandOf(Seat::Person);
    const Slot slot = fit[static_cast<std::size_t>(
        ChooseTile({hand, fit, ends.A, ends.B, p.Played(), difficulty}, random) - 1)];
    const Side side = p.Fits(hand[slot], Side::Left) ? Side::Left : Side::Right;
    g.DragDrop(LowPicture(slot), Steps(g).FindFreeCell(side));
}

// One event of a hand: the person's move, or the computer's once the person's has started Timer1.
void NextEvent(Game& g, RandomSource& random, Difficulty difficulty) {
    if (g.AcceptsInput()) PersonMoves(g, random, difficulty);
    else g.Timer1Tick();
}

// A position where the person has just dropped a tile and the computer has a tile to answer with.
std::optional<Game> ComputerToAnswer(Table& t) {
    for (int guard = 0; guard < 10000; ++guard) {
        if (!t.game.AcceptsInput() && t.game.GetPosition().HasPlayable(Seat::Computer)) return t.game;
        NextEvent(t.game, t.random, Difficulty::Easy);
    }
    return std::nullopt;
}

// Each pass copies the position, so the copy is measured alone in BM_CopyGame.
void BM_ComputerMove(benchmark::State& state) {
    SeededRandom random(7);
    Table t(random, std::to_string(state.range(0)));
    t.game.FirstHand();
    const std::optional<Game> position = ComputerToAnswer(t);
    if (!position) return state.SkipWithError("no position found");
    for (auto _ : state) {
        Game g = *position;
        Steps(g).ComputerMove();
        benchmark::DoNotOptimize(g.Cells().data());
    }
}
BENCHMARK(BM_ComputerMove)->ArgName("level")->DenseRange(1, 3);

void BM_CopyGame(benchmark::State& state) {
    SeededRandom random(7);
    Table t(random);
    t.game.FirstHand();
    const std::optional<Game> position = ComputerToAnswer(t);
    if (!position) return state.SkipWithError("no position found");
    for (auto _ : state) {
        Game g = *position;
        benchmark::DoNotOptimize(g.Cells().data());
    }
}
BENCHMARK(BM_CopyGame);

// A position halfway through a hand, as a search would start from.
Position MidHand() {
    SeededRandom random(7);
    Table t(random);
    t.game.FirstHand();
    for (int k = 0; k < 6; ++k) NextEvent(t.game, random, Difficulty::Easy);
    return t.game.GetPosition();
}

void BM_PositionCopy(benchmark::State& state) {
    const Position start = MidHand();
    for (auto _ : state) {
        Position p = start;
        benchmark::DoNotOptimize(p);
    }
}
BENCHMARK(BM_PositionCopy);

void BM_PositionLegalMoves(benchmark::State& state) {
    const Position start = MidHand();
    for (auto _ : state) benchmark::DoNotOptimize(start.LegalMoves(Seat::Person, 12));
}
BENCHMARK(BM_PositionLegalMoves);

// A legal move applied to a copy of the position, the copy included.
void BM_PositionApply(benchmark::State& state) {
    const Position start = MidHand();
    SeededRandom random(3);
    const MoveList moves = start.LegalMoves(start.ToMove(), 12);
    for (auto _ : state) {
        Position p = start;
        p.Apply(start.ToMove(), moves.front(), random, false);
        benchmark::DoNotOptimize(p);
    }
}
BENCHMARK(BM_PositionApply);

// A store holding every key with a valid text: nothing is repaired, every key is read and checked.
void BM_ValidateSettings(benchmark::State& state) {
    MemorySettingsStore store;
    ValidateSettings(store);  // the empty store gets every key
    for (auto _ : state) {
        ValidateSettings(store);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ValidateSettings);

// Whole hands, the computer against itself: every event until the next deal, in a match (the
// score sheet, match ends and statistics included), at each level.
template <typename Source>
void WholeHands(benchmark::State& state, Source& random) {
    const auto difficulty = static_cast<Difficulty>(state.range(0));
    Table t(random, std::to_string(state.range(0)));
    t.game.FirstHand();
    for (int k = 0; k < 2000; ++k) NextEvent(t.game, random, difficulty);  // past the first allocations
    const long before = allocations.load();
    for (auto _ : state) {
        const long hand = t.game.HandsDealt();
        for (int guard = 0; t.game.HandsDealt() == hand; ++guard) {
            if (guard > 1000) return state.SkipWithError("a hand did not end");
            NextEvent(t.game, random, difficulty);
        }
    }
    state.SetItemsProcessed(state.iterations());  // items: hands
    state.counters["allocs/hand"] =
        benchmark::Counter(static_cast<double>(allocations.load() - before) / static_cast<double>(state.iterations()));
}

void BM_WholeHandSeeded(benchmark::State& state) {
    SeededRandom random(11);
    WholeHands(state, random);
}
BENCHMARK(BM_WholeHandSeeded)->ArgName("level")->DenseRange(1, 3);

// The same with the real source, which reseeds from the clock at every deal and computer move.
void BM_WholeHandClockSource(benchmark::State& state) {
    ClockRandomSource random;
    WholeHands(state, random);
}
BENCHMARK(BM_WholeHandClockSource)->ArgName("level")->DenseRange(1, 3);

void BM_ClockReseed(benchmark::State& state) {
    ClockRandomSource random;
    for (auto _ : state) {
        random.Reseed();
        benchmark::DoNotOptimize(random);
    }
}
BENCHMARK(BM_ClockReseed);

}  // namespace
}  // namespace corvanda::bench

BENCHMARK_MAIN();
