// The expert's playouts keep a hand as bit masks, the game as hands and a position. Random hands
// played move for move through both must agree on everything the rules decide: which tiles fit,
// when a draw is allowed, the blocked verdict, how and when the hand ends, and its score by every
// scoring type.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <sstream>
#include <string>

#include "computer/playout.h"
#include "core/position.h"
#include "scoring/score.h"
#include "support/seeded_random.h"

namespace corvanda {
namespace {

using testing::SeededRandom;

int Number(Tile t) { return TileNumber(t) - 1; }
std::size_t SeatOf(Seat s) { return Index(s); }

std::uint32_t Mask(const Hand& hand) {
    std::uint32_t m = 0;
    for (const Tile t : hand) m |= 1u << Number(t);
    return m;
}

// Both forms of one hand, dealt alike: seven tiles each, the highest double (else the heaviest
// tile) laid for its holder, the other to move.
struct TwinHands {
    Position position;
    playout::Deal deal;
    int allowance = 0;
    bool endBlockedGames = false;
};

Tile Opening(const Position& p) {
    Tile best = p.HandOf(Seat::Person)[Slot{1}];
    auto rank = [](Tile t) { return (t.Low == t.High ? 100 : 0) + t.Low + t.High; };
    for (const Seat s : {Seat::Person, Seat::Computer})
        for (const Tile t : p.HandOf(s))
            if (rank(t) > rank(best)) best = t;
    return best;
}

TwinHands Deal(SeededRandom& random) {
    TwinHands twins;
    Position& p = twins.position;
    for (int i = 0; i < 7; ++i)
        for (const Seat s : {Seat::Person, Seat::Computer}) p.HandOf(s).Add(p.Bones().Take(random));
    const Tile opening = Opening(p);
    const Seat holder = p.HandOf(Seat::Person).Find(opening.Low, opening.High) != kNoSlot ? Seat::Person : Seat::Computer;
    p.HandOf(holder).Remove(p.HandOf(holder).Find(opening.Low, opening.High));
    p.Open(opening);
    p.SetToMove(Other(holder));
    twins.allowance = static_cast<int>(random.Pick(14));
    twins.endBlockedGames = random.Pick(2) == 1;

    playout::Deal& d = twins.deal;
    for (const Seat s : {Seat::Person, Seat::Computer}) d.hand[SeatOf(s)] = Mask(p.HandOf(s));
    d.ends = {static_cast<std::uint8_t>(p.End(Side::Left)), static_cast<std::uint8_t>(p.End(Side::Right))};
    for (std::size_t v = 0; v < 7; ++v) d.onBoard[v] = static_cast<std::uint8_t>(p.OnBoard()[v]);
    for (int k = 1; k <= kSetSize; ++k)
        if (const Tile t = Item(p.Bones().Tiles(), k); p.Bones().Holds(t)) d.bones[d.boneCount++] = static_cast<std::uint8_t>(Number(t));
    d.drawsLeft = static_cast<std::uint8_t>(twins.allowance);
    d.toMove = static_cast<std::uint8_t>(SeatOf(p.ToMove()));
    return twins;
}

// The deal's boneyard is drawn from its top: the tile the position drew goes there first.
void DrawTheSame(playout::Deal& d, Tile drawn) {
    auto* const top = d.bones.begin() + d.boneCount;
    std::iter_swap(std::find(d.bones.begin(), top, static_cast<std::uint8_t>(Number(drawn))), top - 1);
    playout::ApplyDraw(d);
}

// Where the two forms disagree, as a sentence; empty when they agree.
std::string Disagreement(const TwinHands& t) {
    const Position& p = t.position;
    const playout::Deal& d = t.deal;
    std::ostringstream why;
    for (const Seat s : {Seat::Person, Seat::Computer}) {
        if (Mask(p.HandOf(s)) != d.hand[SeatOf(s)]) why << "hands differ; ";
        std::uint32_t fitting = 0;
        for (const Slot slot : p.Fitting(s)) fitting |= 1u << Number(p.HandOf(s)[slot]);
        if (fitting != d.Fitting(static_cast<int>(SeatOf(s)))) why << "fitting tiles differ; ";
    }
    if (p.End(Side::Left) != d.ends[0] || p.End(Side::Right) != d.ends[1]) why << "ends differ; ";
    if (SeatOf(p.ToMove()) != d.toMove) why << "the seat to move differs; ";
    if (p.Blocked() != playout::Exhausted(d)) why << "blocked verdicts differ; ";
    const bool engineMayDraw = p.Bones().MayDraw(t.allowance);
    if (engineMayDraw != playout::MayDraw(d)) why << "the draw is allowed in one only; ";
    return why.str();
}

// One move, the engine's choice at random among its legal moves, made in both forms.
rules::HandEnd Step(TwinHands& t, SeededRandom& random) {
    Position& p = t.position;
    playout::Deal& d = t.deal;
    const Seat s = p.ToMove();
    const MoveList moves = p.LegalMoves(s, t.allowance);
    const Move m = moves[random.Pick(static_cast<unsigned>(moves.size()))];
    const Tile laid = p.HandOf(s)[m.slot];
    const rules::HandEnd end = p.Apply(s, m, random, t.endBlockedGames);
    switch (m.kind) {
        case Move::Kind::Lay:
            playout::ApplyLay(d, {static_cast<std::uint8_t>(Number(laid)), m.side}, {Scoring::PerUnit, t.endBlockedGames});
            break;
        case Move::Kind::Draw: DrawTheSame(d, p.HandOf(s)[p.HandOf(s).LastSlot()]); break;
        case Move::Kind::Pass: playout::ApplyPass(d); break;
    }
    return end;
}

TEST(PlayoutRules, RandomHandsAgreeMoveForMoveAndScoreAlike) {
    SeededRandom random(20261225u);
    constexpr int kHands = 100000;
    std::array<int, 4> ends{};
    for (int hand = 0; hand < kHands; ++hand) {
        TwinHands t = Deal(random);
        ASSERT_EQ(Disagreement(t), "") << "hand " << hand << " as dealt";
        rules::HandEnd end = rules::HandEnd::GoesOn;
        for (int move = 0; end == rules::HandEnd::GoesOn; ++move) {
            end = Step(t, random);
            ASSERT_EQ(static_cast<int>(end), static_cast<int>(t.deal.end)) << "hand " << hand << ", move " << move;
            ASSERT_EQ(Disagreement(t), "") << "hand " << hand << ", move " << move;
        }
        ++ends[static_cast<std::size_t>(end)];
        for (const Scoring type : kScorings) {
            const Points engine = ScoreHand(type, t.position.HandOf(Seat::Person), t.position.HandOf(Seat::Computer));
            const playout::Points search = playout::Score(t.deal, type);
            ASSERT_EQ(engine.player, search.seat[0]) << "hand " << hand << ", scoring type " << Index(type);
            ASSERT_EQ(engine.computer, search.seat[1]) << "hand " << hand << ", scoring type " << Index(type);
        }
    }
    // Every way a hand ends came up, often: the comparison saw each.
    for (const auto e : {rules::HandEnd::Out, rules::HandEnd::Blocked, rules::HandEnd::Closed})
        EXPECT_GT(ends[static_cast<std::size_t>(e)], kHands / 100) << "end " << static_cast<int>(e);
}

// The rules on hands built for them: the lone 0-0, the tenths, ties and the types never written.
TEST(PlayoutRules, ScoringEdgesAlikeInBothForms) {
    struct Case {
        const char* name;
        Hand player, computer;
        std::optional<Scoring> type;
        Points expected;
    };
    const Case cases[] = {
        {"lone 0-0 counts ten", Hand::Of(Tile{0, 0}), Hand::Of(Tile{2, 3}, Tile{1, 1}), Scoring::PerUnit, {0, 10}},
        {"0-0 beside another counts nothing", Hand::Of(Tile{0, 0}, Tile{0, 1}), Hand::Of(Tile{0, 2}), Scoring::PerUnit, {2, 0}},
        {"per ten rounds up", Hand::Of(Tile{5, 6}), Hand{}, Scoring::PerTen, {0, 2}},
        {"per ten of exactly ten", Hand::Of(Tile{4, 6}), Hand{}, Scoring::PerTen, {0, 1}},
        {"per tile counts tiles", Hand::Of(Tile{0, 0}, Tile{0, 1}), Hand::Of(Tile{6, 6}), Scoring::PerTile, {0, 2}},
        {"a tie scores nothing", Hand::Of(Tile{1, 2}), Hand::Of(Tile{0, 3}), Scoring::PerUnit, {0, 0}},
        {"an unknown type scores nothing", Hand::Of(Tile{1, 2}), Hand{}, std::nullopt, {0, 0}},
    };
    for (const Case& c : cases) {
        const Points engine = ScoreHand(c.type, c.player, c.computer);
        playout::Deal d;
        d.hand = {Mask(c.player), Mask(c.computer)};
        const playout::Points search = playout::Score(d, c.type);
        EXPECT_EQ(engine.player, c.expected.player) << c.name;
        EXPECT_EQ(engine.computer, c.expected.computer) << c.name;
        EXPECT_EQ(search.seat[0], c.expected.player) << c.name;
        EXPECT_EQ(search.seat[1], c.expected.computer) << c.name;
    }
}

}  // namespace
}  // namespace corvanda
