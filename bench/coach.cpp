// The coach measured from outside its windows: whole matches between two levels, the coach asked
// at every lay of the first level's seat with a choice, as the game's hint would ask it.
//
//   coach [--matches N] [--pairing LEVEL-LEVEL] [--exact-positions N]
//
// For each such lay it checks that the coach's best action is the expert's move from the same
// numbers; where nothing more can be drawn, that it agrees with the best lay found by solving
// every hand the other may hold, however many; and it times the hint. At each hand's end it
// times the review of the hand's logged lays. One line at the end, for scripts.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "command_line.h"
#include "computer/endgame.h"
#include "computer/review.h"
#include "match_play.h"

namespace corvanda::bench {
namespace {

double Since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double Percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<std::size_t>(p * static_cast<double>(v.size())))];
}

// The lay solved over every hand the other may hold: the search with no cap on the deals.
Action Truth(const TableView& view, const ExpertRules& rules) {
    SearchBudget all;
    all.maxSamples = 1 << 20;
    Expert exhaustive(all);
    return exhaustive.Weigh(view, rules, 1).actions.front().action;
}

class CoachProbe final : public MoveProbe {
public:
    explicit CoachProbe(int exactLimit) : exactLimit_(exactLimit) {}

    void Before(const Position& p, Seat seat, const TableView& view, const ExpertRules& rules,
                RandomSource& random) override {
        log_.decisions.push_back({seat, view, rules, {}});
        if (seat != Seat::Person || p.Fitting(seat).size() < 2) return;
        // The expert and the coach each take the numbers the game's source has now.
        const std::string state = random.State();
        const auto start = std::chrono::steady_clock::now();
        const Weighing w = coach_.Weigh(view, rules, random);
        hintMs.push_back(Since(start));
        random.Restore(state);
        const ExpertPlay play = expert_.Choose(view, rules, random);
        random.Restore(state);
        const Action best = w.actions.front().action;
        ++positions;
        if (best.tile.Low == play.tile.Low && best.tile.High == play.tile.High && best.side == play.side) ++follows;
        if (w.exact && exactPositions < exactLimit_) {
            ++exactPositions;
            const Action truth = Truth(view, rules);
            if (truth == best) ++exactAgree;
            if (truth == playedOut_.Weigh(view, rules, SeedOf(view, rules)).actions.front().action) ++playedOutAgree;
        }
    }

    void HandOver() override {
        // What each seat laid is not told to the probe; the review weighs every logged lay alike.
        for (Decision& d : log_.decisions) d.taken = FirstLay(d.view);
        const auto start = std::chrono::steady_clock::now();
        Review(log_, reviewer_);
        reviewMs.push_back(Since(start));
        log_.decisions.clear();
    }

    long positions = 0;
    long follows = 0;
    long exactPositions = 0;
    long exactAgree = 0;
    long playedOutAgree = 0;  // the same endgames, played out as the rest of a hand is
    std::vector<double> hintMs;
    std::vector<double> reviewMs;

private:
    static Action FirstLay(const TableView& view) {
        for (const Tile t : view.own)
            for (const Side side : {Side::Left, Side::Right})
                if (t.Carries(side == Side::Left ? view.endLeft : view.endRight)) return {ActionKind::Lay, t, side};
        return {};
    }

    int exactLimit_;
    HandLog log_;
    Expert coach_;
    Expert expert_;
    Expert reviewer_;
    Expert playedOut_{SearchBudget{.exactEndgames = false}};
};

struct Options {
    int matches = 100;
    int exactPositions = 300;
    std::pair<Level, Level> pairing{Level::Hard, Level::Hard};
};

command_line::Reader Pairing(std::pair<Level, Level>& into) {
    return [&into](std::string_view value) -> std::string {
        const auto pair = PairNamed(std::string(value));
        if (!pair) return "two levels such as hard-hard (easy, medium, hard, expert, omniscient, hint)";
        into = *pair;
        return {};
    };
}

command_line::Program CommandLine(Options& o) {
    using command_line::Number;
    return {"coach",
            "Whole matches between two levels, the coach asked at every lay of the first level with a\n"
            "choice: how often its best action is the expert's, how often it agrees with the exact\n"
            "solution of an endgame, and how long the hint and a hand's review take.",
            {{"--matches", "N", "matches to play (default 100)", Number(o.matches, 1)},
             {"--pairing", "A-B", "the level whose lays are weighed, and its opponent (default hard-hard)",
              Pairing(o.pairing)},
             {"--exact-positions", "N", "endgame positions checked against the exact solution (default 300)",
              Number(o.exactPositions, 0)}}};
}

}  // namespace
}  // namespace corvanda::bench

int main(int argc, char** argv) {
    using namespace corvanda::bench;
    Options o;
    if (const auto end = corvanda::command_line::Read(CommandLine(o), argc, argv)) return *end;
    CoachProbe probe(o.exactPositions);
    Rules rules;
    for (int m = 0; m < o.matches; ++m)
        PlayMatch(o.pairing.first, o.pairing.second, rules, static_cast<unsigned>(m), nullptr, &probe);
    std::printf("endgames played out instead of solved: %ld of %ld agree with the exact solution\n",
                probe.playedOutAgree, probe.exactPositions);
    std::printf("coach: follows expert %ld of %ld positions; exact endgame agreement %ld of %ld; hint median %.1f ms, "
                "p95 %.1f ms; review median %.1f ms\n",
                probe.follows, probe.positions, probe.exactAgree, probe.exactPositions, Percentile(probe.hintMs, 0.5),
                Percentile(probe.hintMs, 0.95), Percentile(probe.reviewMs, 0.5));
    return 0;
}
