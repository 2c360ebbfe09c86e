#pragma once
// A hand played to its end on bit masks, for the expert's search: thousands of these per move,
// so no Hand, no Position, no allocation. Seat 0 is the player deciding, seat 1 the other; a tile
// is its number in the set less one (0-0 is 0, 6-6 is 27).

#include <array>
#include <bit>
#include <cstdint>

#include "core/codes.h"
#include "core/hand_rules.h"
#include "core/index.h"

namespace corvanda::playout {

struct TileTables {
    std::array<std::uint8_t, 28> low{};
    std::array<std::uint8_t, 28> high{};
    std::array<std::uint32_t, 7> carrying{};  // per value, the tiles that carry it
    constexpr TileTables() {
        int k = 0;
        for (int l = 0; l <= 6; ++l)
            for (int h = l; h <= 6; ++h, ++k) {
                Item(low, k) = static_cast<std::uint8_t>(l);
                Item(high, k) = static_cast<std::uint8_t>(h);
                Item(carrying, l) |= 1u << k;
                Item(carrying, h) |= 1u << k;
            }
    }
};
inline constexpr TileTables kTiles{};

inline int Low(int tile) { return Item(kTiles.low, tile); }
inline int High(int tile) { return Item(kTiles.high, tile); }
inline std::uint32_t Carrying(int value) { return Item(kTiles.carrying, value); }
inline int Pips(int tile) { return Low(tile) + High(tile); }
inline int OtherEnd(int tile, int end) { return Low(tile) == end ? High(tile) : Low(tile); }

// A small fast generator (SplitMix64): the search's own numbers, seeded from the game's source
// so that a move can be replayed.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}
    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return z ^ (z >> 31);
    }
    // 0 <= k < n, n >= 1.
    std::uint32_t Below(std::uint32_t n) { return static_cast<std::uint32_t>(((Next() >> 32) * n) >> 32); }

private:
    std::uint64_t state_;
};

// The k-th (from 0) set bit of a mask with more than k bits set.
inline int NthBit(std::uint32_t mask, std::uint32_t k) {
    for (; k > 0; --k) mask &= mask - 1;
    return std::countr_zero(mask);
}

struct HandRules {
    std::optional<Scoring> scoringType = Scoring::PerUnit;  // "Puntuacion"; nothing scores nothing
    bool blockedEnds = false;  // "Ahogo": the hand ends when both ends' values are all on the board
};

struct Lay {
    std::uint8_t tile = 0;
    Side side = Side::Left;
};

struct Deal {
    std::array<std::uint32_t, 2> hand{};
    std::array<std::uint8_t, 2> ends{};  // by arm
    std::array<std::uint8_t, 28> bones{};  // the boneyard in the order it will be drawn, from the back
    std::uint8_t boneCount = 0;
    std::uint8_t drawsLeft = 0;
    std::array<std::uint8_t, 7> onBoard{};  // per value, tiles on the board carrying it
    bool lastPassed = false;
    std::uint8_t toMove = 0;
    rules::HandEnd end = rules::HandEnd::GoesOn;

    bool Over() const { return end != rules::HandEnd::GoesOn; }
    std::uint32_t Fitting(int seat) const { return Item(hand, seat) & (Carrying(ends[0]) | Carrying(ends[1])); }
};

struct Points {
    std::array<int, 2> seat{};
};

// The points each seat scores for the hand as it stands, by the scoring type.
Points Score(const Deal& d, std::optional<Scoring> scoringType);

// Every tile carrying either end's value is on the board.
inline bool Exhausted(const Deal& d) { return rules::EndsExhausted(Item(d.onBoard, d.ends[0]), Item(d.onBoard, d.ends[1])); }

// The seat to move lays the tile; the hand may end with it.
void ApplyLay(Deal& d, Lay lay, const HandRules& rules);

// The seat to move has nothing that fits: it may draw, and it draws the next tile of the boneyard;
// else it passes, which closes the hand after a pass.
inline bool MayDraw(const Deal& d) { return rules::MayDraw(d.drawsLeft, d.boneCount); }
inline void ApplyDraw(Deal& d) {
    Item(d.hand, d.toMove) |= 1u << Item(d.bones, --d.boneCount);
    --d.drawsLeft;
}
inline void ApplyPass(Deal& d) {
    d.end = rules::AfterPass(d.lastPassed);
    if (d.Over()) return;
    d.lastPassed = true;
    d.toMove = static_cast<std::uint8_t>(1 - d.toMove);
}

// Plays from the deal as it stands to the end of the hand, both seats by the same quick rule,
// drawing and passing as the game does. Returns the points.
Points PlayOut(Deal d, const HandRules& rules, Rng& rng);

}  // namespace corvanda::playout
