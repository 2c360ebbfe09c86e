// Plays complete hands and matches through the engine's own operations, with a person who picks
// at random among everything a person can do, and checks the game's rules after every event.
//
//   soak [--hands N] [--seed S]              play and check; prints the figures
//   soak --write-digests FILE [--hands N]    also record the game's trace, one digest per hand
//   soak --check-digests FILE [--hands N]    the same, compared with FILE; names the first hand that differs
//   soak --print-hand K [--hands N]          the full trace of hand K (counted from 0)
//   soak --levels 4 [--hands N]              the person also picks the expert level (the
//                                            golden trace keeps to the first three)
//
// The trace holds every event, every store write, every shell call with its arguments and, after
// each event, what the windows paint. Store reads are left out: when a setting is read may move,
// what is read may not. On a broken rule it prints the seed and event that reproduce it and fails.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

#include "command_line.h"
#include "support/soak_person.h"

namespace corvanda::testing {
namespace {

struct Figures {
    long events = 0;
    long hands = 0;
    long matches = 0;
};

struct Options {
    long hands = 20000;
    unsigned seed = 1;
    std::string writeDigests;
    std::string checkDigests;
    long printHand = -1;
    int levels = 3;
};

command_line::Program CommandLine(Options& o) {
    using command_line::Number;
    using command_line::Text;
    return {"soak",
            "Plays complete hands and matches through the engine with a person who picks at random,\n"
            "and checks the game's rules after every event; prints the figures.",
            {{"--hands", "N", "hands played (default 20000)", Number(o.hands, 1L)},
             {"--seed", "S", "the first seed, one more every 500 hands (default 1)", Number(o.seed, 0u)},
             {"--write-digests", "FILE", "record the game's trace into FILE, one digest per hand", Text(o.writeDigests)},
             {"--check-digests", "FILE", "compare the trace with FILE; names the first hand that differs",
              Text(o.checkDigests)},
             {"--print-hand", "K", "print the full trace of hand K (counted from 0)", Number(o.printHand, 0L)},
             {"--levels", "L", "levels the person picks among, 1 to 4 (default 3, as in the golden trace)",
              Number(o.levels, 1, 4)}}};
}

bool Play(const Options& o, Trace* trace, Figures& figures) {
    const long perRun = 500;  // a fresh store and options every few hundred hands
    for (unsigned s = o.seed; figures.hands < o.hands; ++s) {
        SoakPerson soak(s, trace, figures.hands, o.levels);
        const SoakResult r = soak.Run(std::min(perRun, o.hands - figures.hands));
        figures.events += r.events;
        figures.hands += r.hands;
        figures.matches += r.matches;
        if (!r.failure.empty()) {
            std::printf("%s\n", r.failure.c_str());
            return false;
        }
    }
    return true;
}

int CompareDigests(const Trace& trace, const char* path) {
    const std::vector<std::string> expected = ReadDigests(path);
    if (expected.empty()) {
        std::printf("no digests in %s\n", path);
        return 1;
    }
    const std::vector<std::string> actual = trace.Digests();
    const std::size_t n = actual.size() < expected.size() ? actual.size() - 1 : actual.size();
    for (std::size_t k = 0; k < n; ++k) {
        if (expected[k] == actual[k]) continue;
        std::printf("FAIL hand %zu differs from %s; see it with: soak --hands %zu --print-hand %zu\n", k, path, n, k);
        return 1;
    }
    // A shorter run checks the first hands of the record (the hand in play when it stops is cut
    // short, so it is not compared).
    if (actual.size() > expected.size()) {
        std::printf("FAIL %zu hands recorded, %zu played\n", expected.size(), actual.size());
        return 1;
    }
    std::printf("trace: %zu hands identical to %s\n", n, path);
    return 0;
}

}  // namespace
}  // namespace corvanda::testing

int main(int argc, char** argv) {
    using namespace corvanda::testing;
    Options o;
    if (const auto end = corvanda::command_line::Read(CommandLine(o), argc, argv)) return *end;
    const bool tracing = !o.writeDigests.empty() || !o.checkDigests.empty() || o.printHand >= 0;
    Trace trace(o.printHand);
    const auto start = std::chrono::steady_clock::now();
    Figures figures;
    if (!Play(o, tracing ? &trace : nullptr, figures)) return 1;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("soak: %ld hands, %ld events, %ld matches, all rules held (%.1f s)\n", figures.hands, figures.events,
                figures.matches, seconds);
    if (o.printHand >= 0) std::fputs(trace.Printed().c_str(), stdout);
    if (!o.writeDigests.empty() && !WriteDigests(trace, o.writeDigests.c_str())) return 1;
    if (!o.checkDigests.empty()) return CompareDigests(trace, o.checkDigests.c_str());
    return 0;
}
