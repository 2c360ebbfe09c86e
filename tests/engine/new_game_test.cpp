#include "support/game_fixture.h"

namespace corvanda::testing {
namespace {

class NewGameTest : public GameTest {
protected:
    void SetUp() override {
        Position(3, 5, {{0, 1}, {2, 2}}, {{6, 6}, {4, 4}});
        GameProbe::PlayerTotal(game) = 40;
        GameProbe::ComputerTotal(game) = 30;
        GameProbe::Hands(game) = 3;
    }
};

TEST_F(NewGameTest, NoInAMatchKeepsEverything) {
    for (int index : {0, 1}) {
        shell.answers = {Answer::No};
        game.NewGame(index);
        EXPECT_EQ(shell.Asks(), (std::vector<std::string>{"¿Abandonar el juego actual?"}));
        EXPECT_EQ(shell.lastIcon, Icon::Question);
        EXPECT_EQ(game.PlayerTotal(), 40);
        EXPECT_EQ(game.HandNumber(), 3);
        EXPECT_EQ(HandCount(game.PlayerHand()), 2);
        EXPECT_EQ(game.LastCell(), 5);
        EXPECT_TRUE(game.MatchActive());
        shell.Clear();
    }
}

struct ModeCase {
    const char* name;
    bool fromMatch;
    int index;
    const char* style;
    const char* scoringAfter;
    const char* total;
};

const ModeCase kModes[] = {
    {"MatchToPractice", true, 0, "7", "0", "Práctica"},
    {"MatchToMatchWithFantasyStyle", true, 1, "7", "2", "0"},
    {"MatchToMatchWithNumericStyle", true, 1, "4", "0", "0"},
    {"PracticeToPractice", false, 0, "2", "0", "Práctica"},
    {"PracticeToMatch", false, 1, "2", "0", "0"},
};

class NewGameModeTest : public NewGameTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(NewGameModeTest, AbandonsTheHandAndSetsTheMode) {
    const ModeCase& c = GetParam();
    Set(section::Options, key::TileStyle, c.style);
    Set(section::Options, key::Scoring, "0");
    GameProbe::MatchMode(game) = c.fromMatch;
    GameProbe::Drawn(game) = 5;
    game.NewGame(c.index);
    EXPECT_EQ(shell.Count("ask"), c.fromMatch ? 1 : 0);
    EXPECT_EQ(shell.Count("result"), 0);
    EXPECT_EQ(shell.Count("sheet"), 0);
    EXPECT_EQ(game.MatchActive(), c.index == 1);
    EXPECT_EQ(game.TotalText(0), c.total);
    EXPECT_EQ(game.TotalText(1), c.total);
    EXPECT_EQ(game.HandNumber(), 0);
    EXPECT_EQ(game.PlayerTotal(), 0);
    EXPECT_EQ(Stored(section::Options, key::Scoring), c.scoringAfter);
    EXPECT_LE(game.DrawnCount(), 4);  // a fresh hand: at most the computer's first draws
}

INSTANTIATE_TEST_SUITE_P(Cases, NewGameModeTest, ::testing::ValuesIn(kModes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameTest, LanguageSwitchKeepsTheDrawButtonsStateAndThePracticeWord) {
    Position(3, 5, {{0, 1}}, {{6, 6}});
    GameProbe::Button(game) = DrawButtonState::Pass;
    EXPECT_EQ(game.DrawButtonCaption(), "Paso");
    game.SwitchLanguage(1);
    EXPECT_EQ(Stored(section::Options, key::Language), "1");
    EXPECT_EQ(game.DrawButtonCaption(), "Pass");
    GameProbe::Button(game) = DrawButtonState::Draw;
    EXPECT_EQ(game.DrawButtonCaption(), "Take a piece");
    GameProbe::MatchMode(game) = false;
    EXPECT_EQ(game.TotalText(1), "Practice");
    game.SwitchLanguage(0);
    EXPECT_EQ(game.DrawButtonCaption(), "Pedir ficha");
    EXPECT_EQ(game.TotalText(1), "Práctica");
    store.Write(section::Options, key::Language, "0");
    const auto before = store.Entries();
    game.SwitchLanguage(0);  // the language already ticked: nothing is stored
    EXPECT_EQ(store.Entries(), before);
}

TEST_F(GameTest, ExitQuestion) {
    Set(section::Options, key::Language, "1");
    shell.answers = {Answer::No, Answer::Yes};
    EXPECT_FALSE(game.ConfirmExit());
    EXPECT_TRUE(game.ConfirmExit());
    EXPECT_EQ(shell.Asks().front(), "Exit Corvanda?");
    EXPECT_EQ(shell.lastTitle, "Corvanda");
    EXPECT_EQ(shell.lastButtons, Buttons::YesNo);
}

}  // namespace
}  // namespace corvanda::testing
