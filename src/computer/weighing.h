#pragma once
// What the search finds an action worth, for the expert's choice and for the coach that shows the
// person the same figures: every action a seat has, each with its chances, best first.

#include <cstdint>
#include <optional>
#include <vector>

#include "computer/playout.h"
#include "core/codes.h"
#include "core/tile.h"

namespace corvanda {

enum class ActionKind : std::uint8_t { Lay, Draw, Pass };

// One thing a seat may do on its turn: lay a tile on an arm, or, when nothing fits, draw or pass.
struct Action {
    ActionKind kind = ActionKind::Lay;
    Tile tile;  // a lay's tile
    Side side = Side::Left;

    friend bool operator==(const Action& a, const Action& b) {
        if (a.kind != b.kind) return false;
        return a.kind != ActionKind::Lay || (a.tile.Low == b.tile.Low && a.tile.High == b.tile.High && a.side == b.side);
    }
};

// Chances from 0 to 1 for the seat deciding. A hand ended level counts half won. In practice the
// match's chance is the hand's.
struct Worth {
    double hand = 0;
    double match = 0;
    double points = 0;  // the points it expects to score less those it expects to give away

    Worth& operator+=(const Worth& w) {
        hand += w.hand;
        match += w.match;
        points += w.points;
        return *this;
    }
    Worth Scaled(double k) const { return {hand * k, match * k, points * k}; }
};

// How a result at the end of a hand is valued: by the match's chance when a match is on, else by
// the hand's chance, the points breaking what would be a tie (a sure win by more beats a sure win
// by less).
struct Judge {
    const class MatchOdds* odds = nullptr;
    int myTotal = 0;
    int otherTotal = 0;

    Worth Of(const playout::Points& p) const;
    double Value(const Worth& w) const { return odds ? w.match : w.hand + kPointWeight * w.points; }

    static constexpr double kPointWeight = 1e-4;
};

struct WeighedAction {
    Action action;
    Worth worth;
    double value = 0;  // what the search maximises
    double loss = 0;   // value given up against the best action, in chance (0 for the best)
};

struct Weighing {
    std::vector<WeighedAction> actions;  // best first
    bool exact = false;                  // the rest of the hand was solved, not played out
    bool inMatch = false;                // the match's chance is the one that counts
};

}  // namespace corvanda
