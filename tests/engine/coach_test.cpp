// The coach: the expert's figures for every action a seat has, the exact end of a hand, the
// review's marks and luck, the tutor's question, and taking moves back in practice.

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "computer/review.h"
#include "game/coach_words.h"
#include "support/game_fixture.h"
#include "support/hand_views.h"
#include "support/person_moves.h"
#include "support/seeded_random.h"

namespace corvanda::testing {
namespace {

const WeighedAction& RowOf(const Weighing& w, Tile tile, Side side) {
    const Action lay{ActionKind::Lay, tile, side};
    const auto it = std::ranges::find_if(w.actions, [&lay](const WeighedAction& a) { return a.action == lay; });
    EXPECT_NE(it, w.actions.end()) << Name(tile);
    return it == w.actions.end() ? w.actions.front() : *it;
}

// Every figure a chance, best first, the best giving up nothing and no row less than nothing.
void ExpectWellFormed(const Weighing& w) {
    ASSERT_FALSE(w.actions.empty());
    EXPECT_DOUBLE_EQ(w.actions.front().loss, 0.0);
    for (std::size_t i = 0; i < w.actions.size(); ++i) {
        const WeighedAction& a = w.actions[i];
        EXPECT_GE(a.worth.hand, 0.0);
        EXPECT_LE(a.worth.hand, 1.0);
        EXPECT_GE(a.worth.match, 0.0);
        EXPECT_LE(a.worth.match, 1.0);
        EXPECT_GE(a.loss, 0.0);
        if (i > 0) {
            EXPECT_GE(a.loss, w.actions[i - 1].loss);
        }
    }
}

// ---- The exact end of a hand: LatePosition, where shedding the heavy 4-6 loses a hand in three.

TEST(CoachEndgame, SolvesEveryHandTheOtherMayHold) {
    Expert coach;
    const Weighing w = coach.Weigh(LatePosition(), {}, 7);
    ExpectWellFormed(w);
    EXPECT_TRUE(w.exact);
    EXPECT_EQ(Name(w.actions.front().action.tile), "0-2");
    const WeighedAction& light = RowOf(w, T(0, 2), Side::Left);
    const WeighedAction& heavy = RowOf(w, T(4, 6), Side::Right);
    EXPECT_DOUBLE_EQ(light.worth.hand, 1.0);
    EXPECT_NEAR(heavy.worth.hand, 2.0 / 3.0, 1e-12);
    EXPECT_NEAR(light.worth.points, 10.0 / 3.0, 1e-12);
    EXPECT_NEAR(heavy.worth.points, 8.0, 1e-12);
    EXPECT_NEAR(heavy.loss, 1.0 / 3.0, 1e-3);
    EXPECT_EQ(MarkFor(heavy.loss), Mark::Blunder);
}

// The same position in a match: on the line only winning counts, far from the target the points.
struct MatchLine {
    const char* name;
    ExpertRules rules;
    const char* best;
};

class CoachInAMatch : public ::testing::TestWithParam<MatchLine> {};

TEST_P(CoachInAMatch, WeighsByTheMatch) {
    const MatchLine& c = GetParam();
    Expert coach;
    const Weighing w = coach.Weigh(LatePosition(), c.rules, 7);
    ExpectWellFormed(w);
    EXPECT_TRUE(w.inMatch);
    EXPECT_EQ(Name(w.actions.front().action.tile), c.best);
}

INSTANTIATE_TEST_SUITE_P(Cases, CoachInAMatch,
                         ::testing::Values(MatchLine{"OnTheLine", OnTheLine(), "0-2"},
                                           MatchLine{"FarFromTheTarget", MatchAt(0, 0), "4-6"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Small positions where the first row must be the winning lay, with draws left (played out).
TEST(CoachHint, GoesOutAndKeepsTheDoubleForLast) {
    Expert coach;
    const Weighing out = coach.Weigh(ViewOf({6, 3, {{6, 1}, {6, 6}}, {{0, 6}, {2, 6}, {3, 6}, {4, 6}, {5, 6}, {0, 3}}, 5, 6, 0}), {}, 3);
    ExpectWellFormed(out);
    EXPECT_FALSE(out.exact);
    EXPECT_EQ(Name(out.actions.front().action.tile), "6-6");
    EXPECT_GT(out.actions.back().loss, kTutorThreshold);
}

// With nothing that fits, the one row is the draw while one is left, else the pass.
TEST(CoachHint, NothingFitsGivesTheDrawOrThePass) {
    Expert coach;
    for (const int draws : {3, 0}) {
        const Weighing w = coach.Weigh(ViewOf({6, 6, {{0, 1}, {2, 3}}, {{6, 6}}, 7, draws, 0}), {}, 5);
        ASSERT_EQ(w.actions.size(), 1u);
        EXPECT_EQ(w.actions.front().action.kind, draws > 0 ? ActionKind::Draw : ActionKind::Pass);
        ExpectWellFormed(w);
    }
}

// ---- The hint is the expert's move, and sees only what the seat may know

// Positions of real hands: a hand played a random number of moves by first fits.
std::vector<Position> PlayedPositions(unsigned seed, int count) {
    std::vector<Position> positions;
    SeededRandom random(seed);
    MemorySettingsStore store;
    FakeShell shell;
    Game game(store, shell, random);
    game.Initialize();
    game.FirstHand();
    std::mt19937 pick(seed);
    while (static_cast<int>(positions.size()) < count) {
        const int moves = static_cast<int>(pick() % 12);
        for (int m = 0; m < moves && game.AcceptsInput(); ++m) {
            PlayFirstFitOrDraw(game);
            game.Timer1Tick();
        }
        if (game.GetPosition().Fitting(Seat::Person).size() > 1) positions.push_back(game.GetPosition());
        Steps(game).StartNewHand();
    }
    return positions;
}

TEST(CoachHint, BestRowIsTheExpertsLayWithTheSameNumbers) {
    int compared = 0;
    for (const Position& p : PlayedPositions(11, 40)) {
        const TableView view = SeenFrom(p, Seat::Person, 12);
        for (const ExpertRules& rules : {ExpertRules{}, MatchAt(60, 80)}) {
            SeededRandom a(static_cast<unsigned>(compared)), b(static_cast<unsigned>(compared));
            Expert coach, expert;
            const Weighing w = coach.Weigh(view, rules, a);
            ExpectWellFormed(w);
            const ExpertPlay play = expert.Choose(view, rules, b);
            EXPECT_EQ(Name(w.actions.front().action.tile), Name(play.tile)) << compared;
            EXPECT_EQ(w.actions.front().action.side, play.side) << compared;
            EXPECT_EQ(a.State(), b.State()) << "both take the same numbers";
            ++compared;
        }
    }
}

// Two deals alike in all the person sees (hand, board, counts) and different in what is hidden.
TEST(CoachHint, TheHiddenTilesDoNotMoveIt) {
    const Tiles mine = {{0, 1}, {1, 5}, {2, 5}, {3, 3}, {4, 5}, {0, 6}, {2, 2}};
    const Tiles theirsA = {{0, 0}, {1, 1}, {2, 3}, {3, 4}, {4, 4}, {1, 6}, {2, 6}};
    const Tiles theirsB = {{6, 6}, {0, 2}, {1, 3}, {3, 6}, {1, 2}, {0, 3}, {4, 6}};
    std::vector<Weighing> seen;
    for (const Tiles& theirs : {theirsA, theirsB}) {
        MemorySettingsStore store;
        FakeShell shell;
        ScriptedRandom random;
        Game game(store, shell, random);
        game.Initialize();
        Steps(game).ResetBoard();
        Steps(game).SetUp(MakePosition(5, 5, mine, theirs));
        seen.push_back(game.Suggest());
    }
    ASSERT_EQ(seen[0].actions.size(), seen[1].actions.size());
    for (std::size_t i = 0; i < seen[0].actions.size(); ++i) {
        EXPECT_TRUE(seen[0].actions[i].action == seen[1].actions[i].action) << i;
        EXPECT_DOUBLE_EQ(seen[0].actions[i].worth.hand, seen[1].actions[i].worth.hand) << i;
    }
}

// ---- The review

Decision PersonAt(const TableView& view, const Action& taken, ExpertRules rules = {}) {
    return {Seat::Person, view, rules, taken};
}

TEST(CoachReview, MarksEachMoveByWhatItGaveUp) {
    HandLog log;
    log.decisions.push_back(PersonAt(LatePosition(), {ActionKind::Lay, T(4, 6), Side::Right}));
    log.decisions.push_back({Seat::Computer, LatePosition(), {}, {ActionKind::Lay, T(0, 2), Side::Left}});
    Expert coach;
    const HandReview r = Review(log, coach);
    ASSERT_EQ(r.moves.size(), 2u);
    EXPECT_EQ(r.moves[0].mark, Mark::Blunder);
    EXPECT_EQ(Name(r.moves[0].best.tile), "0-2");
    EXPECT_TRUE(r.moves[0].exact);
    EXPECT_EQ(r.moves[1].mark, Mark::None);
    EXPECT_NEAR(r.personLoss, 1.0 / 3.0, 1e-3);
    EXPECT_DOUBLE_EQ(r.computerLoss, 0.0);
    EXPECT_EQ(r.personChoices, 1);
    // The deal's luck: from an even chance before the hand to a sure win at the first move.
    EXPECT_NEAR(r.luck, 0.5, 1e-9);
}

// Forced draws before a move move the chance by luck alone: the luck is the chance at the move
// less the chance before the deal, whatever the draws' own figures.
TEST(CoachReview, ForcedDrawsAreLuck) {
    HandLog log;
    const Action draw{ActionKind::Draw, {}, Side::Left};
    log.decisions.push_back(PersonAt(ViewOf({6, 6, {{0, 1}, {2, 3}}, {{6, 6}}, 7, 3, 0}), draw));
    log.decisions.push_back(PersonAt(ViewOf({6, 6, {{0, 1}, {2, 3}, {1, 4}}, {{6, 6}}, 7, 2, 0}), draw));
    log.decisions.push_back(PersonAt(LatePosition(), {ActionKind::Lay, T(0, 2), Side::Left}));
    Expert coach;
    const HandReview r = Review(log, coach);
    EXPECT_NEAR(r.luck, 0.5, 1e-9);
    EXPECT_DOUBLE_EQ(r.personLoss, 0.0);
    EXPECT_EQ(r.personChoices, 1) << "a forced draw is no choice";
}

TEST(CoachReview, RatesThePlayByTheLossPerChoice) {
    struct Case {
        double lossPerChoice;
        Rating rating;
    };
    for (const Case c : {Case{0.0, Rating::Expert}, Case{0.015, Rating::Advanced}, Case{0.03, Rating::Intermediate},
                         Case{0.05, Rating::Casual}, Case{0.07, Rating::Beginner}, Case{0.3, Rating::Novice}})
        EXPECT_EQ(RatingFor(c.lossPerChoice), c.rating) << c.lossPerChoice;
    HandReview a, b;
    a.personLoss = 0.02;
    a.personChoices = 2;
    b.personLoss = 0.055;
    b.personChoices = 3;
    const MatchReview m = Summarise({a, b});
    EXPECT_TRUE(m.rated);
    EXPECT_EQ(m.rating, RatingFor(0.015));
    EXPECT_FALSE(Summarise({a}).rated) << "two choices are too few to tell";
}

// The coach's words fill every pattern they use in both languages.
TEST(CoachWords, NameActionsAndFiguresInBothLanguages) {
    const Action lay{ActionKind::Lay, T(3, 5), Side::Right};
    EXPECT_EQ(ActionName(lay, Language::Spanish), "3-5 a la derecha");
    EXPECT_EQ(ActionName(lay, Language::English), "3-5 on the right");
    EXPECT_EQ(ActionName({ActionKind::Draw, {}, Side::Left}, Language::Spanish), "Pedir ficha");
    EXPECT_EQ(ActionName({ActionKind::Pass, {}, Side::Left}, Language::English), "Pass");
    EXPECT_EQ(ChanceText(0.625, Language::Spanish), "63 %");
    EXPECT_EQ(ChanceText(1.2, Language::English), "100%");
    EXPECT_EQ(LossText(0.0314, Language::Spanish), "3,1");
    EXPECT_EQ(LossText(-0.05, Language::English), "-5.0");
    for (const Language lang : {Language::Spanish, Language::English})
        for (const Text t : {Text::TutorAsk, Text::TutorAskHand}) {
            const std::string text = Fill(Tr(t, lang), {{"chance", "1"}, {"best chance", "2"}, {"best", "3"}});
            EXPECT_EQ(text.find('{'), std::string::npos) << text;
        }
}

// ---- The tutor, in a real game

class Tutor : public GameTest {
protected:
    // A practice deal where the person moves first with lays that differ by more than the
    // threshold.
    void DealWithABlunder() {
        for (unsigned seed = 1; seed < 200; ++seed) {
            std::vector<int> deal(28);
            std::iota(deal.begin(), deal.end(), 1);
            std::shuffle(deal.begin(), deal.end(), std::mt19937(seed));
            DealAndBegin(deal);
            SetMatchActive(game, false);
            if (!game.MaySuggest()) continue;
            weighing = game.Suggest();
            if (weighing.actions.size() > 1 && weighing.actions.back().loss > 2 * kTutorThreshold &&
                weighing.actions.back().action.kind == ActionKind::Lay)
                return;
        }
        FAIL() << "no deal with a blunder";
    }
    void Lay(const Action& a) {
        shell.Clear();
        game.PlayAction(a);
    }
    Weighing weighing;
};

TEST_F(Tutor, AsksOnlyWhenTheLossPassesTheThresholdInEitherLanguage) {
    for (const char* language : {"0", "1"}) {
        Set(section::Options, key::Language, language);
        Set(section::Options, key::Tutor, "1");
        DealWithABlunder();
        const Language lang = game.Lang();
        const int before = game.PlayerHand().Count();
        shell.answers = {Answer::No};
        Lay(weighing.actions.back().action);
        ASSERT_EQ(shell.Asks().size(), 1u);
        EXPECT_NE(shell.Asks()[0].find(ActionName(weighing.actions.front().action, lang)), std::string::npos)
            << shell.Asks()[0];
        EXPECT_EQ(shell.lastButtons, Buttons::YesNo);
        EXPECT_EQ(game.PlayerHand().Count(), before) << "No takes the tile back";
        EXPECT_EQ(shell.Count("timer"), 0);

        Lay(weighing.actions.front().action);
        EXPECT_TRUE(shell.Asks().empty()) << "the best move is played without a word";
        EXPECT_EQ(game.PlayerHand().Count(), before - 1);
    }
}

TEST_F(Tutor, YesPlaysTheMoveAndOffSaysNothing) {
    Set(section::Options, key::Tutor, "1");
    DealWithABlunder();
    const int before = game.PlayerHand().Count();
    shell.answers = {Answer::Yes};
    Lay(weighing.actions.back().action);
    EXPECT_EQ(shell.Asks().size(), 1u);
    EXPECT_EQ(game.PlayerHand().Count(), before - 1);

    Set(section::Options, key::Tutor, "0");
    DealWithABlunder();
    Lay(weighing.actions.back().action);
    EXPECT_TRUE(shell.Asks().empty());
}

// ---- Taking moves back

// Everything a move changes that the person sees, with the shell's calls since the last look.
std::string Snapshot(const Game& g) {
    std::string s;
    for (const Seat seat : {Seat::Person, Seat::Computer})
        for (const Tile t : g.GetPosition().HandOf(seat)) s += Name(t) + " ";
    s += "| ends " + std::to_string(g.GetPosition().End(Side::Left)) + std::to_string(g.GetPosition().End(Side::Right));
    s += " bones " + std::to_string(g.GetPosition().Bones().Left()) + " hints " + std::to_string(g.HintCount());
    s += " button " + std::to_string(static_cast<int>(g.DrawButton())) + " last " + std::to_string(g.LastComputerCells()[0].Number());
    for (const BoardCell& c : g.Cells())
        s += std::to_string(static_cast<int>(c.Face.kind)) + std::to_string(c.Face.value);
    return s;
}

class TakeBack : public GameTest {
protected:
    void SetUp() override {
        Set(section::Options, key::Helping, "1");
        std::vector<int> deal(28);
        std::iota(deal.begin(), deal.end(), 1);
        std::shuffle(deal.begin(), deal.end(), std::mt19937(5));
        DealAndBegin(deal);
        SetMatchActive(game, false);
    }
    // One lay of the person and the computer's answer; false when nothing fits.
    bool Move() {
        if (!LayFirstFit(game)) return false;
        game.Timer1Tick();
        return true;
    }
};

TEST_F(TakeBack, ReplayingTheMovesTakenBackGivesTheSameGame) {
    std::vector<std::string> once;
    std::vector<std::vector<ShellCall>> onceCalls;
    const std::string start = Snapshot(game);
    // A second game dealt alike plays the same moves straight through.
    MemorySettingsStore store2;
    store2.Write(section::Options, key::Helping, "1");
    FakeShell shell2;
    ScriptedRandom random2;
    Game straight(store2, shell2, random2);
    random2.Set(RandomForTiles([] {
        std::vector<int> d(28);
        std::iota(d.begin(), d.end(), 1);
        std::shuffle(d.begin(), d.end(), std::mt19937(5));
        return d;
    }()));
    straight.Initialize();
    straight.FirstHand();
    SetMatchActive(straight, false);
    ASSERT_EQ(Snapshot(straight), start);
    for (int m = 0; m < 3; ++m) {
        shell2.Clear();
        ASSERT_TRUE(LayFirstFit(straight));
        straight.Timer1Tick();
        once.push_back(Snapshot(straight));
        onceCalls.push_back(shell2.calls);
    }

    for (int m = 0; m < 3; ++m) ASSERT_TRUE(Move());
    for (int k = 0; k < 3; ++k) {
        ASSERT_TRUE(game.MayTakeBack());
        game.TakeBack();
    }
    EXPECT_FALSE(game.MayTakeBack()) << "no further back than the start of the hand";
    EXPECT_EQ(Snapshot(game), start);
    for (int m = 0; m < 3; ++m) {
        shell.Clear();
        ASSERT_TRUE(Move());
        EXPECT_EQ(Snapshot(game), once[static_cast<std::size_t>(m)]) << "move " << m;
        EXPECT_EQ(shell.calls.size(), onceCalls[static_cast<std::size_t>(m)].size()) << "move " << m;
    }
}

TEST_F(TakeBack, NeverPastADrawnTileNorInAMatch) {
    // Lay until the person must draw, then draw: nothing before the draw comes back.
    while (Move()) {
    }
    ASSERT_TRUE(game.MaySuggest());
    ASSERT_EQ(game.DrawButton(), DrawButtonState::Draw);
    ASSERT_TRUE(game.MayTakeBack()) << "the lays before it could come back";
    game.DrawButtonClick();
    EXPECT_FALSE(game.MayTakeBack());
    Steps(game).StartNewHand();
    SetMatchActive(game, true);
    const std::size_t writes = store.Entries().size();
    if (Move()) {
        EXPECT_FALSE(game.MayTakeBack()) << "a match keeps its moves";
    }
    game.TakeBack();
    EXPECT_EQ(store.Entries().size(), writes) << "the statistics untouched";
}

}  // namespace
}  // namespace corvanda::testing
