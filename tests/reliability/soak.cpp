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
#include <cstdlib>
#include <cstring>
#include <string>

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
    const char* writeDigests = nullptr;
    const char* checkDigests = nullptr;
    long printHand = -1;
    int levels = 3;
};

Options ParseOptions(int argc, char** argv) {
    Options o;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view flag = argv[i];
        if (flag == "--hands") o.hands = std::atol(argv[i + 1]);
        if (flag == "--seed") o.seed = static_cast<unsigned>(std::atol(argv[i + 1]));
        if (flag == "--write-digests") o.writeDigests = argv[i + 1];
        if (flag == "--check-digests") o.checkDigests = argv[i + 1];
        if (flag == "--print-hand") o.printHand = std::atol(argv[i + 1]);
        if (flag == "--levels") o.levels = std::clamp(std::atoi(argv[i + 1]), 1, 4);
    }
    return o;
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
    const Options o = ParseOptions(argc, argv);
    const bool tracing = o.writeDigests || o.checkDigests || o.printHand >= 0;
    Trace trace(o.printHand);
    const auto start = std::chrono::steady_clock::now();
    Figures figures;
    if (!Play(o, tracing ? &trace : nullptr, figures)) return 1;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("soak: %ld hands, %ld events, %ld matches, all rules held (%.1f s)\n", figures.hands, figures.events,
                figures.matches, seconds);
    if (o.printHand >= 0) std::fputs(trace.Printed().c_str(), stdout);
    if (o.writeDigests && !WriteDigests(trace, o.writeDigests)) return 1;
    if (o.checkDigests) return CompareDigests(trace, o.checkDigests);
    return 0;
}
