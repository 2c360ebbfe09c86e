#include "support/game_fixture.h"

namespace corvanda::testing {
namespace {

// The person holds nothing that fits the opening 6-6; the computer holds nothing either.
class DrawPassTest : public GameTest {
protected:
    void SetUp() override { Position(6, 6, {{0, 1}}, {{0, 2}}); }
};

struct AllowanceCase {
    const char* reserve;
    int draws;
};

class AllowanceTest : public DrawPassTest, public ::testing::WithParamInterface<AllowanceCase> {};

TEST_P(AllowanceTest, DrawsUntilTheReserveIsReachedThenPasses) {
    Set(section::Options, key::Reserve, GetParam().reserve);
    for (int i = 1; i <= GetParam().draws; ++i) {
        ASSERT_EQ(game.DrawButton(), DrawButtonState::Draw) << "before draw " << i;
        game.DrawButtonClick();
    }
    EXPECT_EQ(game.GetPosition().Bones().Drawn(), GetParam().draws);
    EXPECT_EQ(game.DrawButton(), DrawButtonState::Pass);
    EXPECT_EQ(game.GetPosition().Bones().Shown(), 14 - GetParam().draws);
    EXPECT_EQ(game.PlayerHand().Count(), 1 + GetParam().draws);
}

INSTANTIATE_TEST_SUITE_P(Reserves, AllowanceTest,
                         ::testing::Values(AllowanceCase{"2", 12}, AllowanceCase{"5", 9}, AllowanceCase{"1", 13},
                                           AllowanceCase{"abc", 12}));

TEST_F(DrawPassTest, ComputersDrawsUseTheSameAllowance) {
    for (int i = 0; i < 12; ++i) EXPECT_TRUE(Steps(game).ComputerDraws());
    EXPECT_FALSE(Steps(game).ComputerDraws());  // the allowance is used up
    EXPECT_EQ(game.DrawButton(), DrawButtonState::Pass);
    EXPECT_EQ(game.ComputerHand().Count(), 13);
}

TEST_F(DrawPassTest, NoMoreDrawsWhenTheReserveGrewDuringTheHand) {
    SetDrawn(game, 10);
    Set(section::Options, key::Reserve, "5");  // the allowance is now 9, and the button still says Draw
    game.DrawButtonClick();
    EXPECT_EQ(shell.Asks(), (std::vector<std::string>{"Ya no mas"}));
    EXPECT_EQ(shell.lastTitle, "Corvanda");
    EXPECT_EQ(shell.lastIcon, Icon::None);
    EXPECT_EQ(game.PlayerHand().Count(), 1);
    EXPECT_EQ(game.GetPosition().Bones().Drawn(), 10);
    EXPECT_EQ(game.DrawButton(), DrawButtonState::Pass);  // so that the person can still pass
}

// "Pozo" = "14" passes the start-up check (in text order it lies between "1" and "5") and allows
// no draw at all; the person must still be able to pass, or the hand could never end.
TEST_F(DrawPassTest, ReserveThatAllowsNoDrawStillLetsThePersonPass) {
    Set(section::Options, key::Reserve, "14");
    game.DrawButtonClick();
    EXPECT_EQ(shell.Asks(), (std::vector<std::string>{"Ya no mas"}));
    game.DrawButtonClick();  // the pass: the computer cannot move or draw either, so the hand is blocked
    EXPECT_EQ(shell.Notices(), (std::vector<std::string>{"Juego ahogado"}));
    EXPECT_EQ(game.GetMatch().HandNumber(), 1);
}

TEST_F(DrawPassTest, PassRefusedWhileATileCanBePlayed) {
    Position(3, 5, {{0, 1}, {5, 6}}, {{0, 2}});
    Steps(game).SetUp(DrawButtonState::Pass);
    game.DrawButtonClick();
    EXPECT_EQ(shell.Asks(), (std::vector<std::string>{"Ud. tiene fichas que se pueden jugar"}));
    EXPECT_EQ(shell.lastIcon, Icon::Exclamation);
    EXPECT_FALSE(game.GetPosition().LastTurnPassed());
    EXPECT_EQ(shell.Count("busy"), 0);
}

TEST_F(DrawPassTest, PassAfterTheComputersPassEndsTheHandAsBlocked) {
    for (const char* language : {"0", "1"}) {
        SetUp();
        Set(section::Options, key::Language, language);
        Steps(game).SetUp(DrawButtonState::Pass);
        SetDrawn(game, 12);
        SetPassed(game, true);
        game.DrawButtonClick();
        EXPECT_EQ(shell.Notices(),
                  (std::vector<std::string>{language[0] == '1' ? "Blocked game" : "Juego ahogado"}));
        EXPECT_EQ(game.GetMatch().PlayerTotal(), 2);  // 1 pip against 2: the person scores the computer's pips
        EXPECT_EQ(shell.Count("sheet"), 1);
    }
}

TEST_F(DrawPassTest, PersonsPassHandsTheTurnToTheComputer) {
    Position(6, 6, {{0, 1}}, {{2, 6}, {0, 3}});
    Steps(game).SetUp(DrawButtonState::Pass);
    SetDrawn(game, 12);
    game.DrawButtonClick();
    EXPECT_EQ(shell.Count("busy"), 1);
    EXPECT_EQ(game.ComputerHand().Count(), 1);  // it laid the 2-6
    EXPECT_FALSE(game.GetPosition().LastTurnPassed());
    EXPECT_EQ(shell.Count("arrow"), 1);

    Position(6, 6, {{0, 1}}, {{0, 3}});  // now the computer cannot answer: the hand is blocked
    Steps(game).SetUp(DrawButtonState::Pass);
    SetDrawn(game, 12);
    game.DrawButtonClick();
    EXPECT_EQ(shell.Notices(), (std::vector<std::string>{"Juego ahogado"}));
    EXPECT_EQ(game.GetMatch().HandNumber(), 1);
}

}  // namespace
}  // namespace corvanda::testing
