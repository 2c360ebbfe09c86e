// Complete matches of the computer's levels against one another, on the engine's own parts. Each
// pair of matches is played twice on the same deals, the two levels trading seats (duplicate
// play), so that the luck of the deal cancels. For each pairing it prints the matches won with a
// 95 % interval (Wilson's) and the mean points per hand, for every scoring type asked for.
//
//   tournament [--pairs N] [--scoring 0|1|2|all] [--target 0|1|2] [--threads T] [--pairings LIST]
//   tournament --spread N [--scoring ...]   how many points a won hand brings, over N hands of
//                                           hard against hard (the figures the expert's match
//                                           odds are built on)
//
// LIST is a comma-separated list such as "expert-hard,hard-medium"; the levels are easy, medium,
// hard, expert and omniscient, the last a reference player for this benchmark only: the expert's
// search with the other hand and the boneyard known, the ceiling of what seeing more could give.
// The run ends with one summary line for scripts (per unit when it was played).

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "command_line.h"
#include "computer/choose_tile.h"
#include "computer/expert.h"
#include "computer/table_view.h"
#include "core/position.h"
#include "scoring/match.h"
#include "scoring/score.h"
#include "support/seeded_random.h"

namespace corvanda::bench {
namespace {

using testing::SeededRandom;

// main reads the options and hands each pairing of levels to Run, whose threads play pairs through
// PlayPair, PlayMatch and PlayHand and add up a Tally; main then turns the tallies into table rows
// and a summary. In PlayHand a Seat2 picks the tile, and everything else happens to a Position
// that PlayHand owns. Randomness comes from numbers seeded by pair and hand, so threads share no
// generator and meet only when they add up their results. The values of this enum index
// kLevelNames and, plus one, give the Difficulty of the three lower levels, so their order
// matters.
enum class Level { Easy, Medium, Hard, Expert, Omniscient };
constexpr const char* kLevelNames[] = {"easy", "medium", "hard", "expert", "omniscient"};

// Exact, case-sensitive match against kLevelNames; an unknown or empty name gives no level, which
// Pairings turns into a refusal.
std::optional<Level> LevelNamed(const std::string& name) {
    for (int i = 0; i < 5; ++i)
        if (name == kLevelNames[i]) return static_cast<Level>(i);
    return std::nullopt;
}

// The search with the hidden tiles as they are: only the boneyard's order is left to chance.
class OmniscientSampler final : public DealSampler {
public:
    // Takes a snapshot of the position, so a sampler serves one move; Seat2::Choose builds a new
    // one for each.
    OmniscientSampler(const Position& p, Seat me) {
        // One bit per tile: tile number n sets bit n - 1, so tile 1 is the value 1 and tile 5 the
        // value 16.
        for (const Tile t : p.HandOf(Other(me))) other_ |= 1u << (TileNumber(t) - 1);
        const TileSet fresh = FreshTileSet();
        // The fresh set is read from index 1, while bones_ keeps zero-based numbers, the same
        // numbering as the bits of other_.
        for (int k = 1; k <= kSetSize; ++k)
            if (p.Bones().Holds(fresh[static_cast<std::size_t>(k)])) bones_.push_back(static_cast<std::uint8_t>(k - 1));
    }
    // The other hand is the same in each sample, so the view is not needed; the boneyard is put in
    // a new random order. With nothing guessed about who holds what, the result is a constant 1.0.
    double Sample(const TableView&, playout::Rng& rng, playout::Deal& deal) override {
        deal.hand[1] = other_;
        deal.boneCount = 0;
        for (const std::uint8_t t : bones_) {
            // Shuffles while filling: the new tile takes a random place k among those filled so
            // far plus one, and the tile that was there moves to the end. With tiles 4 and 9, k =
            // 0 in the second step gives 9, 4 and k = 1 gives 4, 9.
            const auto k = rng.Below(static_cast<std::uint32_t>(deal.boneCount) + 1);
            deal.bones[deal.boneCount] = deal.bones[k];
            deal.bones[k] = t;
            ++deal.boneCount;
        }
        return 1.0;
    }

private:
    std::uint32_t other_ = 0;
    std::vector<std::uint8_t> bones_;
};

// The target and the draw limit reach the search through Seat2::Choose; PlayMatch also ends a
// match by the target, which main replaces with the one for the scoring type.
struct Rules {
    Scoring scoringType = Scoring::PerUnit;
    int target = 101;
    int drawLimit = 12;  // "Pozo" 2, the default
    bool blockedEnds = false;
};

// Filled for the expert's moves only, in milliseconds. A move in choiceMs is in ms as well.
struct MoveTimes {
    std::vector<double> ms;
    std::vector<double> choiceMs;  // moves with more than one fitting tile
};

// One player for the length of a match. Its Expert is kept from hand to hand; the three lower
// levels leave it unused.
class Seat2 {
public:
    explicit Seat2(Level level) : level_(level) {}
    Level level() const { return level_; }

    // Expects at least one fitting tile, which PlayHand checks first. The result names a slot in
    // the seat's hand and a side of the board; times may be null, and then nothing is recorded.
    ComputerPlay Choose(const Position& p, Seat seat, const Rules& rules, const Match& match, RandomSource& random,
                        MoveTimes* times) {
        // Easy, medium and hard are 0 to 2 here and Difficulty 1 to 3 there: medium, 1, becomes 2.
        // They are given neither the match totals nor the target.
        if (level_ != Level::Expert && level_ != Level::Omniscient)
            return ChoosePlay(p, p.Fitting(seat), static_cast<Difficulty>(static_cast<int>(level_) + 1), random, seat);
        ExpertRules r;
        r.hand = {rules.scoringType, rules.blockedEnds};
        r.match = true;
        // The totals are turned to the mover's point of view, since the same level sits in either
        // seat.
        r.myTotal = seat == Seat::Person ? match.PlayerTotal() : match.ComputerTotal();
        r.otherTotal = seat == Seat::Person ? match.ComputerTotal() : match.PlayerTotal();
        r.target = rules.target;
        const TableView view = SeenFrom(p, seat, rules.drawLimit);
        // The clock starts after the view is made, so the time is that of the search.
        const auto start = std::chrono::steady_clock::now();
        ExpertPlay play;
        if (level_ == Level::Omniscient) {
            OmniscientSampler sampler(p, seat);
            play = expert_.Choose(view, r, random, sampler);
        } else {
            play = expert_.Choose(view, r, random);
        }
        if (times) {
            const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            times->ms.push_back(ms);
            if (p.Fitting(seat).size() > 1) times->choiceMs.push_back(ms);
        }
        // The search names a tile by its two values, while the caller works with slots, so the
        // tile is looked up in the hand again.
        return {p.HandOf(seat).Find(play.tile.Low, play.tile.High), play.side};
    }

private:
    Level level_;
    Expert expert_;
};

Tile MakeTile(int low, int high) { return Tile{static_cast<std::uint8_t>(low), static_cast<std::uint8_t>(high), 1}; }

// Seven tiles each from a shuffled set, the highest double (or tile) opening as the game lays it.
Position Deal(SeededRandom& deal) {
    std::vector<Tile> set;
    for (int l = 0; l <= 6; ++l)
        for (int h = l; h <= 6; ++h) set.push_back(MakeTile(l, h));
    // Swaps from the last place down, each with a place from 0 to i, itself included.
    for (std::size_t i = set.size() - 1; i > 0; --i) std::swap(set[i], set[deal.Pick(static_cast<unsigned>(i + 1))]);
    Position p;
    for (int k = 0; k < 14; ++k) {
        // Even places go to the person and odd ones to the computer. A dealt tile must leave the
        // boneyard too, or it could be drawn a second time; 14 stay there.
        p.HandOf(k % 2 == 0 ? Seat::Person : Seat::Computer).Add(set[static_cast<std::size_t>(k)]);
        p.Bones().Remove(set[static_cast<std::size_t>(k)]);
    }
    // Lays the tile for whichever seat holds it and gives the turn to the other. A tile is in one
    // hand at most, so the order of the seats does not matter; if it is still in the boneyard,
    // nothing changes.
    auto open = [&p](int low, int high) -> std::optional<Seat> {
        for (const Seat s : {Seat::Person, Seat::Computer})
            if (const Slot slot = p.HandOf(s).Find(low, high); slot != kNoSlot) {
                p.Open(p.HandOf(s).Remove(slot));
                p.SetToMove(Other(s));
                return s;
            }
        return std::nullopt;
    };
    // Doubles from 6-6 down to 0-0 come first.
    for (int v = 6; v >= 0; --v)
        if (open(v, v)) return p;
    // Without a double in either hand, the higher end decides and then the lower: 6-5, 6-4, down
    // to 6-0, then 5-4, and so on to 1-0.
    for (int h = 6; h >= 1; --h)
        for (int l = h - 1; l >= 0; --l)
            if (open(l, h)) return p;
    // Not reached after a full deal: the loops above try all 28 tiles, and 14 of them are in the
    // hands.
    return p;
}

struct HandOutcome {
    Points points;
};

// Takes the position by value and plays it to the end. Each pass of the loop lays a tile, draws
// one or passes, and 200 passes bound the loop. The match is only read, for the totals the search
// weighs.
HandOutcome PlayHand(Position p, std::array<Seat2*, 2> players, const Rules& rules, const Match& match,
                     SeededRandom& random, MoveTimes* times) {
    for (int guard = 0; guard < 200; ++guard) {
        const Seat seat = p.ToMove();
        const SlotList fitting = p.Fitting(seat);
        if (!fitting.empty()) {
            // Times are handed on for the expert's seat alone, so its opponent's moves stay out of
            // the figures, the omniscient player's included.
            const ComputerPlay play = players[Index(seat)]->Choose(p, seat, rules, match, random,
                                                                   players[Index(seat)]->level() == Level::Expert ? times : nullptr);
            // The tile is read from its slot here, so it must be laid before the next line takes
            // it out of the hand.
            p.LayOnBoard(play.side, p.HandOf(seat)[play.slot]);
            p.TakeFromHand(seat, play.slot);
            p.SetToMove(Other(seat));
            // The hand ends with a seat's last tile or, if the rules say so, as soon as the board
            // is blocked. With blockedEnds off, a blocked board ends through the two passes below.
            if (p.HandOf(seat).Empty() || (rules.blockedEnds && p.Blocked())) break;
            continue;
        }
        // One tile is drawn per pass of the loop, and what fits is worked out afresh before
        // another is drawn.
        if (p.Bones().MayDraw(rules.drawLimit)) {
            p.Draw(seat, random);
            continue;
        }
        // This seat can neither lay nor draw; if the turn before was a pass as well, nobody can go
        // on and the hand is scored as it stands.
        if (p.LastTurnPassed()) break;
        p.Pass(seat);
    }
    return {ScoreHand(rules.scoringType, p.HandOf(Seat::Person), p.HandOf(Seat::Computer))};
}

struct MatchResult {
    bool personWon = false;
    int hands = 0;
    // Index 0 is the person's seat and 1 the computer's, whichever levels sit there.
    std::array<long, 2> points{};  // by seat
};

// Hand k of pair `pair` is dealt from the same numbers whoever sits where.
MatchResult PlayMatch(Level person, Level computer, const Rules& rules, unsigned pair, MoveTimes* times) {
    Seat2 a(person);
    Seat2 b(computer);
    Match match;
    MatchResult r;
    // The same seed for both matches of a pair, but the levels use up these numbers as they play,
    // so later draws may differ between the two; the deals do not.
    SeededRandom chance(pair * 7919u + 17u);  // draws and the levels' own numbers
    for (int hand = 0; hand < 400; ++hand) {
        // A generator of its own for each hand keeps the deal independent of how earlier hands
        // went. Pair 2, hand 3 has seed 2000009; with at most 400 hands a match, neighbouring
        // pairs do not run into each other's seeds.
        SeededRandom deal(pair * 1000003u + static_cast<unsigned>(hand));
        const HandOutcome o = PlayHand(Deal(deal), {&a, &b}, rules, match, chance, times);
        // Must come before the next hand, whose search reads the totals from this match.
        match.WriteSheetRow(o.points);
        r.points[0] += o.points.player;
        r.points[1] += o.points.computer;
        ++r.hands;
        if (match.PlayerTotal() >= rules.target || match.ComputerTotal() >= rules.target) break;
    }
    r.personWon = match.PlayerTotal() >= rules.target;
    return r;
}

struct Tally {
    long matches = 0;
    long wins = 0;  // by the first level
    long hands = 0;
    long pointsFirst = 0;
    long pointsSecond = 0;
    void Add(const Tally& t) {
        matches += t.matches;
        wins += t.wins;
        hands += t.hands;
        pointsFirst += t.pointsFirst;
        pointsSecond += t.pointsSecond;
    }
};

// The first level sits as the person in x and as the computer in y, so its figures are at index 0
// of x and index 1 of y.
Tally PlayPair(Level first, Level second, const Rules& rules, unsigned pair, MoveTimes* times) {
    Tally t;
    const MatchResult x = PlayMatch(first, second, rules, pair, times);
    const MatchResult y = PlayMatch(second, first, rules, pair, times);
    t.matches = 2;
    // In the second match the first level wins when the person does not. Winning both counts 2; if
    // the person's seat wins both, each level has 1.
    t.wins = (x.personWon ? 1 : 0) + (y.personWon ? 0 : 1);
    t.hands = x.hands + y.hands;
    t.pointsFirst = x.points[0] + y.points[1];
    t.pointsSecond = x.points[1] + y.points[0];
    return t;
}

// Bounds in per cent. Unlike the plain normal interval they stay within 0 to 100 near the ends: 50
// wins of 100 give about 40.4 to 59.6, and 0 of 10 about 0 to 27.8. No matches give 0 and 0, which
// avoids the division.
std::pair<double, double> Wilson(long wins, long n) {
    if (n == 0) return {0, 0};
    const double z = 1.96;
    const double p = static_cast<double>(wins) / static_cast<double>(n);
    const double nn = static_cast<double>(n);
    const double centre = (p + z * z / (2 * nn)) / (1 + z * z / nn);
    const double half = z * std::sqrt(p * (1 - p) / nn + z * z / (4 * nn * nn)) / (1 + z * z / nn);
    return {100 * (centre - half), 100 * (centre + half)};
}

struct Options {
    // 0 means matches are played; a value from 1 up selects the spread instead.
    int spread = 0;
    int pairs = 200;
    std::vector<int> scoring = {0, 1, 2};
    // An index into the match targets, not a number of points; main looks the points up for each
    // scoring type.
    int target = 0;
    int threads = 1;
    std::vector<std::pair<Level, Level>> pairings = {
        {Level::Medium, Level::Easy}, {Level::Hard, Level::Medium}, {Level::Hard, Level::Easy},
        {Level::Expert, Level::Hard}, {Level::Omniscient, Level::Hard}};
};

// "expert-hard,hard-medium": pairs of levels, the first of each against the second.
command_line::Reader Pairings(std::vector<std::pair<Level, Level>>& into) {
    // A reader returns an empty string when it accepts the value, otherwise what it wanted. It
    // writes through the reference, so the vector must outlive it.
    return [&into](std::string_view value) -> std::string {
        const std::string wanted = "pairs of levels such as expert-hard,hard-medium (easy, medium, hard, expert, omniscient)";
        // The default pairings go first, so a given list replaces them.
        into.clear();
        std::stringstream list{std::string(value)};
        for (std::string item; std::getline(list, item, ',');) {
            // Splits at the first dash. Without one b is empty, and with a second one the rest is
            // no level's name; both are refused, as is an empty item between two commas.
            const auto dash = item.find('-');
            const auto a = LevelNamed(item.substr(0, dash));
            const auto b = dash == std::string::npos ? std::nullopt : LevelNamed(item.substr(dash + 1));
            if (!a || !b) return wanted;
            into.emplace_back(*a, *b);
        }
        return into.empty() ? wanted : std::string();
    };
}

// Shares its name with the enum, which it hides in this namespace; code below therefore writes
// corvanda::Scoring for the type.
command_line::Reader Scoring(std::vector<int>& into) {
    return [&into](std::string_view value) -> std::string {
        int type = 0;
        if (value == "all") into = {0, 1, 2};
        else if (command_line::Number(type, 0, 2)(value).empty()) into = {type};
        else return "0, 1, 2 or all";
        return {};
    };
}

// The readers keep references into o, so it must live until the command line has been read.
command_line::Program CommandLine(Options& o) {
    using command_line::Number;
    return {"tournament",
            "Complete matches of the computer's levels against one another, each pair of matches played\n"
            "twice on the same deals with the seats traded; prints the matches won with a 95 % interval\n"
            "and the points per hand, then one summary line for scripts.",
            {{"--pairs", "N", "duplicate pairs of matches per pairing (default 200)", Number(o.pairs, 1)},
             {"--scoring", "0|1|2|all", "scoring type: per unit, per ten, per tile (default all)", Scoring(o.scoring)},
             {"--target", "0|1|2", "which of the three match targets of the options (default 0, the first)", Number(o.target, 0, 2)},
             {"--threads", "T", "threads sharing out the pairs, 1 to 64 (default 1)", Number(o.threads, 1, 64)},
             {"--pairings", "LIST", "levels against one another, such as expert-hard,hard-medium", Pairings(o.pairings)},
             {"--spread", "N", "instead: the points a won hand brings, over N hands of hard against hard",
              Number(o.spread, 1)}}};
}

// The pairs are shared out among the threads; each pair is played the same whoever plays it.
Tally Run(Level first, Level second, const Rules& rules, int pairs, int threads, MoveTimes* times) {
    // The workers write to these locals by reference, so all of them are joined before the return.
    Tally total;
    std::mutex lock;
    std::vector<std::thread> workers;
    for (int w = 0; w < threads; ++w)
        workers.emplace_back([&, w] {
            Tally mine;
            MoveTimes myTimes;
            // Every threads-th pair from w on: with 10 pairs and 4 threads, worker 1 plays 1, 5
            // and 9. With more threads than pairs the spare ones add nothing.
            for (int pair = w; pair < pairs; pair += threads)
                mine.Add(PlayPair(first, second, rules, static_cast<unsigned>(pair), times ? &myTimes : nullptr));
            // Taken once per worker, after its games, so the threads do not wait for each other
            // while playing. Times arrive in the order the workers finish; main sorts them.
            std::lock_guard<std::mutex> guard(lock);
            total.Add(mine);
            if (times) {
                times->ms.insert(times->ms.end(), myTimes.ms.begin(), myTimes.ms.end());
                times->choiceMs.insert(times->choiceMs.end(), myTimes.choiceMs.begin(), myTimes.choiceMs.end());
            }
        });
    for (std::thread& t : workers) t.join();
    return total;
}

constexpr const char* kScoringNames[] = {"per unit", "per ten", "per tile"};

void PrintSpread(int type, int hands) {
    Rules rules;
    rules.scoringType = static_cast<corvanda::Scoring>(type);
    Seat2 a(Level::Hard);
    Seat2 b(Level::Hard);
    // Stays empty: the hard level does not look at the totals, and each hand is counted by itself.
    const Match match;
    SeededRandom chance(5u);
    std::map<int, long> count;
    for (int k = 0; k < hands; ++k) {
        SeededRandom deal(static_cast<unsigned>(k) + 1u);
        const Points p = PlayHand(Deal(deal), {&a, &b}, rules, match, chance, nullptr).points;
        // Counts by the larger of the two scores, whichever seat it belongs to; the map keeps the
        // points in rising order for printing.
        ++count[std::max(p.player, p.computer)];
    }
    std::printf("%s: points of a hand (0 is a tie), hands\n", kScoringNames[type]);
    for (const auto& [points, n] : count) std::printf("%d %ld\n", points, n);
}

}  // namespace
}  // namespace corvanda::bench

int main(int argc, char** argv) {
    using namespace corvanda::bench;
    Options options;
    if (const auto end = corvanda::command_line::Read(CommandLine(options), argc, argv)) return *end;
    if (options.spread > 0) {
        for (const int type : options.scoring) PrintSpread(type, options.spread);
        return 0;
    }
    // Serves only to look up the targets; no hand is written to it.
    const corvanda::Match targets;
    std::string summary;
    for (const int type : options.scoring) {
        Rules rules;
        rules.scoringType = static_cast<corvanda::Scoring>(type);
        rules.target = targets.Target(options.target, rules.scoringType);
        std::printf("%s to %d, %d duplicate pairs per pairing\n", kScoringNames[type], rules.target, options.pairs);
        std::printf("%-22s %8s %8s %8s  %-18s %9s %9s\n", "pairing", "matches", "won", "share", "95 % CI", "pts/hand",
                    "pts/hand");
        std::map<std::string, Tally> results;
        // Shared by all pairings of one scoring type, so the figures below cover the expert's
        // moves against any opponent.
        MoveTimes times;
        for (const auto& [a, b] : options.pairings) {
            const bool timed = a == Level::Expert || b == Level::Expert;
            const Tally t = Run(a, b, rules, options.pairs, options.threads, timed ? &times : nullptr);
            const auto [lo, hi] = Wilson(t.wins, t.matches);
            const std::string name = std::string(kLevelNames[static_cast<int>(a)]) + " vs " + kLevelNames[static_cast<int>(b)];
            std::printf("%-22s %8ld %8ld %7.1f%%  [%5.1f, %5.1f] %9.2f %9.2f\n", name.c_str(), t.matches, t.wins,
                        100.0 * static_cast<double>(t.wins) / static_cast<double>(t.matches), lo, hi,
                        static_cast<double>(t.pointsFirst) / static_cast<double>(t.hands),
                        static_cast<double>(t.pointsSecond) / static_cast<double>(t.hands));
            // Shows each row as soon as it is known, even when the output goes to a file or a
            // pipe.
            std::fflush(stdout);
            results[name] = t;
        }
        std::sort(times.ms.begin(), times.ms.end());
        // The middle of the sorted times, the upper one for an even count: of 4 it is index 2. The
        // 99th percentile below is likewise one measured time: of 200 it is index 198.
        const double median = times.ms.empty() ? 0 : times.ms[times.ms.size() / 2];
        const double worst = times.ms.empty() ? 0 : times.ms.back();
        if (!times.ms.empty())
            std::printf("expert moves timed: %zu, median %.1f ms, 99th %.1f ms, max %.1f ms\n", times.ms.size(), median,
                        times.ms[times.ms.size() * 99 / 100], worst);
        std::sort(times.choiceMs.begin(), times.choiceMs.end());
        if (!times.choiceMs.empty())
            std::printf("  of them with more than one fitting tile: %zu, median %.1f ms, 99th %.1f ms\n",
                        times.choiceMs.size(), times.choiceMs[times.choiceMs.size() / 2],
                        times.choiceMs[times.choiceMs.size() * 99 / 100]);
        std::printf("\n");
        // Type 0 gives the summary when it is played; otherwise the first type played does.
        if (type != 0 && !summary.empty()) continue;
        // A pairing that was not played gives an empty tally here; the summary then shows 0 of 0,
        // with the divisions guarded below and in Wilson.
        const Tally e = results["expert vs hard"];
        const Tally o = results["omniscient vs hard"];
        const auto [lo, hi] = Wilson(e.wins, e.matches);
        char line[512];
        std::snprintf(line, sizeof line,
                      "expert vs hard: won %ld of %ld matches (%.1f %%), 95 %% CI [%.1f, %.1f]; omniscient vs hard: won "
                      "%ld of %ld matches (%.1f %%); expert move median %.1f ms, max %.1f ms",
                      e.wins, e.matches, e.matches ? 100.0 * static_cast<double>(e.wins) / static_cast<double>(e.matches) : 0.0, lo, hi,
                      o.wins, o.matches, o.matches ? 100.0 * static_cast<double>(o.wins) / static_cast<double>(o.matches) : 0.0, median, worst);
        summary = line;
    }
    std::printf("%s\n", summary.c_str());
    return 0;
}
