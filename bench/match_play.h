/*
 * Plays tile matches directly on a Position, with no window or Game object. PlayMatch deals a
 * hand, PlayHand asks the two Seat2 players in turn until the hand ends, and its points go into a
 * Match whose totals shape the next choices of the searching levels. Deals are seeded apart from
 * draws and choices, so how a hand was played cannot change the tiles dealt in the next. Both
 * seats share one probe and one random source, so a probe that takes numbers must restore the
 * state or the rest of the match changes.
 */
#pragma once
// Whole matches between two players on the engine's own parts, for the benchmarks: the levels,
// the deal, a hand played out and a match to its target. A probe may watch every lay of one seat.

#include <array>
#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "computer/choose_tile.h"
#include "computer/expert.h"
#include "computer/table_view.h"
#include "core/position.h"
#include "scoring/match.h"
#include "scoring/score.h"
#include "support/seeded_random.h"

namespace corvanda::bench {

using testing::SeededRandom;

// "hint" plays the coach's suggestion, as the game's hint window would give it, every move.
enum class Level { Easy, Medium, Hard, Expert, Omniscient, Hint };
// Same order as Level, since LevelNamed casts the index found here straight to the enum.
inline constexpr const char* kLevelNames[] = {"easy", "medium", "hard", "expert", "omniscient", "hint"};

inline std::optional<Level> LevelNamed(const std::string& name) {
    // The 6 must match both the enum and the name table when a level is added.
    for (int i = 0; i < 6; ++i)
        if (name == kLevelNames[i]) return static_cast<Level>(i);
    return std::nullopt;
}

// "expert-hard": two levels, the first against the second.
inline std::optional<std::pair<Level, Level>> PairNamed(const std::string& item) {
    // Splits at the first dash, so a level name cannot contain one. For "hard" alone, substr takes
    // the whole text and the first level is found, but the second stays empty and the pair is
    // refused.
    const auto dash = item.find('-');
    const auto a = LevelNamed(item.substr(0, dash));
    const auto b = dash == std::string::npos ? std::nullopt : LevelNamed(item.substr(dash + 1));
    if (!a || !b) return std::nullopt;
    return std::pair{*a, *b};
}

// The search with the hidden tiles as they are: only the boneyard's order is left to chance.
class OmniscientSampler final : public DealSampler {
public:
    OmniscientSampler(const Position& p, Seat me) {
        // Tile numbers start at 1 and bits at 0, so tile number n is bit n - 1. bones_ below uses
        // the same zero-based numbering.
        for (const Tile t : p.HandOf(Other(me))) other_ |= 1u << (TileNumber(t) - 1);
        const TileSet fresh = FreshTileSet();
        for (int k = 1; k <= kSetSize; ++k)
            if (p.Bones().Holds(fresh[static_cast<std::size_t>(k)])) bones_.push_back(static_cast<std::uint8_t>(k - 1));
    }
    double Sample(const TableView&, playout::Rng& rng, playout::Deal& deal) override {
        deal.hand[1] = other_;
        deal.boneCount = 0;
        // Shuffles while filling: each tile takes a random place among those filled so far plus
        // the new one, and the tile it displaces moves to the end. With two placed and k = 1,
        // bones[1] moves to bones[2] and t takes bones[1].
        for (const std::uint8_t t : bones_) {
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

struct Rules {
    Scoring scoringType = Scoring::PerUnit;
    int target = 101;
    int drawLimit = 12;  // "Pozo" 2, the default
    bool blockedEnds = false;
};

struct MoveTimes {
    std::vector<double> ms;
    std::vector<double> choiceMs;  // moves with more than one fitting tile
};

// Told of every lay of the seat it watches, before the seat chooses, and of every hand's end.
class MoveProbe {
public:
    virtual ~MoveProbe() = default;
    // Called before the seat's own choice and outside its timing. The random source is the live
    // one that the choice uses next.
    virtual void Before(const Position& p, Seat seat, const TableView& view, const ExpertRules& rules,
                        RandomSource& random) = 0;
    virtual void HandOver() = 0;
};

class Seat2 {
public:
    explicit Seat2(Level level, MoveProbe* probe = nullptr) : level_(level), probe_(probe) {}
    Level level() const { return level_; }

    // Needs at least one fitting tile, which PlayHand checks first. The position is only read; the
    // caller lays the returned slot.
    ComputerPlay Choose(const Position& p, Seat seat, const Rules& rules, const Match& match, RandomSource& random,
                        MoveTimes* times) {
        ExpertRules r;
        r.hand = {rules.scoringType, rules.blockedEnds};
        r.match = true;
        // Totals are turned to the seat's own view, so the same search serves either side.
        r.myTotal = seat == Seat::Person ? match.PlayerTotal() : match.ComputerTotal();
        r.otherTotal = seat == Seat::Person ? match.ComputerTotal() : match.PlayerTotal();
        r.target = rules.target;
        const TableView view = SeenFrom(p, seat, rules.drawLimit);
        if (probe_) probe_->Before(p, seat, view, r, random);
        // Relies on the enum order: Easy, Medium and Hard (0 to 2) become difficulties 1 to 3.
        // These levels return before the clock starts and are not timed.
        if (level_ < Level::Expert)
            return ChoosePlay(p, p.Fitting(seat), static_cast<Difficulty>(static_cast<int>(level_) + 1), random, seat);
        const auto start = std::chrono::steady_clock::now();
        ExpertPlay play;
        if (level_ == Level::Omniscient) {
            OmniscientSampler sampler(p, seat);
            play = expert_.Choose(view, r, random, sampler);
        } else if (level_ == Level::Hint) {
            // The seed comes from the view and rules, so this level takes nothing from the match's
            // random source.
            const Action best = expert_.Weigh(view, r, SeedOf(view, r)).actions.front().action;
            play = {best.tile, best.side};
        } else {
            play = expert_.Choose(view, r, random);
        }
        if (times) {
            const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            times->ms.push_back(ms);
            if (p.Fitting(seat).size() > 1) times->choiceMs.push_back(ms);
        }
        // The search names a tile by its two values; the board step needs its slot in the real
        // hand.
        return {p.HandOf(seat).Find(play.tile.Low, play.tile.High), play.side};
    }

private:
    Level level_;
    MoveProbe* probe_;
    Expert expert_;
};

inline Tile MakeTile(int low, int high) { return Tile{static_cast<std::uint8_t>(low), static_cast<std::uint8_t>(high), 1}; }

// Seven tiles each from a shuffled set, the highest double (or tile) opening as the game lays it.
inline Position Deal(SeededRandom& deal) {
    std::vector<Tile> set;
    for (int l = 0; l <= 6; ++l)
        for (int h = l; h <= 6; ++h) set.push_back(MakeTile(l, h));
    // Fisher-Yates from the end: place i swaps with one of the places 0 to i, so a settled place
    // is not touched again.
    for (std::size_t i = set.size() - 1; i > 0; --i) std::swap(set[i], set[deal.Pick(static_cast<unsigned>(i + 1))]);
    Position p;
    for (int k = 0; k < 14; ++k) {
        p.HandOf(k % 2 == 0 ? Seat::Person : Seat::Computer).Add(set[static_cast<std::size_t>(k)]);
        p.Bones().Remove(set[static_cast<std::size_t>(k)]);
    }
    // Opens with the given tile if either hand holds it, and gives the turn to the other seat. A
    // tile still in the boneyard leaves the position unchanged.
    auto open = [&p](int low, int high) -> std::optional<Seat> {
        for (const Seat s : {Seat::Person, Seat::Computer})
            if (const Slot slot = p.HandOf(s).Find(low, high); slot != kNoSlot) {
                p.Open(p.HandOf(s).Remove(slot));
                p.SetToMove(Other(s));
                return s;
            }
        return std::nullopt;
    };
    for (int v = 6; v >= 0; --v)
        if (open(v, v)) return p;
    // Reached only when no double was dealt. The higher value decides first, then the lower: 5-6,
    // 4-6, down to 0-6, then 4-5.
    for (int h = 6; h >= 1; --h)
        for (int l = h - 1; l >= 0; --l)
            if (open(l, h)) return p;
    return p;
}

struct HandOutcome {
    Points points;
};

inline HandOutcome PlayHand(Position p, std::array<Seat2*, 2> players, const Rules& rules, const Match& match,
                     SeededRandom& random, MoveTimes* times) {
    // The cap is a backstop: after the opening at most 27 tiles can be laid and 14 drawn.
    for (int guard = 0; guard < 200; ++guard) {
        const Seat seat = p.ToMove();
        const SlotList fitting = p.Fitting(seat);
        if (!fitting.empty()) {
            const ComputerPlay play = players[Index(seat)]->Choose(p, seat, rules, match, random,
                                                                   players[Index(seat)]->level() == Level::Expert ? times : nullptr);
            // The tile is read from its slot before TakeFromHand removes it.
            p.LayOnBoard(play.side, p.HandOf(seat)[play.slot]);
            p.TakeFromHand(seat, play.slot);
            p.SetToMove(Other(seat));
            if (p.HandOf(seat).Empty() || (rules.blockedEnds && p.Blocked())) break;
            continue;
        }
        // Draws one tile per pass, then the loop looks again for a fitting tile, so no more are
        // drawn than needed.
        if (p.Bones().MayDraw(rules.drawLimit)) {
            p.Draw(seat, random);
            continue;
        }
        // Asked before Pass, so it concerns the previous turn: two turns in a row without a lay or
        // a draw end the hand.
        if (p.LastTurnPassed()) break;
        p.Pass(seat);
    }
    return {ScoreHand(rules.scoringType, p.HandOf(Seat::Person), p.HandOf(Seat::Computer))};
}

struct MatchResult {
    bool personWon = false;
    int hands = 0;
    std::array<long, 2> points{};  // by seat
};

// Hand k of pair `pair` is dealt from the same numbers whoever sits where.
inline MatchResult PlayMatch(Level person, Level computer, const Rules& rules, unsigned pair, MoveTimes* times,
                             MoveProbe* probe = nullptr) {
    Seat2 a(person, probe);
    Seat2 b(computer, probe);
    Match match;
    MatchResult r;
    SeededRandom chance(pair * 7919u + 17u);  // draws and the levels' own numbers
    for (int hand = 0; hand < 400; ++hand) {
        // Pair 3, hand 2 gives seed 3 * 1000003 + 2 = 3000011. Hands stay below 400, so
        // neighbouring pairs do not share deal seeds.
        SeededRandom deal(pair * 1000003u + static_cast<unsigned>(hand));
        const HandOutcome o = PlayHand(Deal(deal), {&a, &b}, rules, match, chance, times);
        if (probe) probe->HandOver();
        match.WriteSheetRow(o.points);
        r.points[0] += o.points.player;
        r.points[1] += o.points.computer;
        ++r.hands;
        if (match.PlayerTotal() >= rules.target || match.ComputerTotal() >= rules.target) break;
    }
    // Also false when the 400 hands run out with nobody at the target.
    r.personWon = match.PlayerTotal() >= rules.target;
    return r;
}

}  // namespace corvanda::bench
