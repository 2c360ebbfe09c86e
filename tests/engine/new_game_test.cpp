/*
 * Covers leaving or changing the running game: a new game of either kind, a change of language,
 * the exit question and the choices open in the options window. A new game asks first only when a
 * match is running. A refusal keeps everything; otherwise the hand is dropped unscored, the totals
 * go back to zero and the scoring type is made to suit the kind of game and the tile style.
 * Answers are queued in the fake shell, and results are read from texts, match state and stored
 * settings.
 */
#include "support/game_fixture.h"

namespace corvanda::testing {
namespace {

class NewGameTest : public GameTest {
protected:
    // Totals and hand number start away from zero, so a reset that should not happen would show,
    // and one that should happen is really tested.
    void SetUp() override {
        Position(3, 5, {{0, 1}, {2, 2}}, {{6, 6}, {4, 4}});
        SetTotals(game, 40, 30, 3);
    }
};

TEST_F(NewGameTest, NoInAMatchKeepsEverything) {
    for (int index : {0, 1}) {
        shell.answers = {Answer::No};
        game.NewGame(static_cast<GameKind>(index));
        EXPECT_EQ(shell.Asks(), (std::vector<std::string>{"¿Abandonar el juego actual?"}));
        EXPECT_EQ(shell.lastIcon, Icon::Question);
        EXPECT_EQ(game.GetMatch().PlayerTotal(), 40);
        EXPECT_EQ(game.GetMatch().HandNumber(), 3);
        EXPECT_EQ(game.PlayerHand().Count(), 2);
        EXPECT_EQ(game.LastCell(), Cell{5});
        EXPECT_TRUE(game.GetMatch().Active());
        // Drops the recorded question, so the second round again finds exactly one.
        shell.Clear();
    }
}

struct ModeCase {
    const char* name;
    bool fromMatch;
    // Cast to the game kind: 0 is practice, 1 is a match.
    int index;
    const char* style;
    const char* scoringAfter;
    const char* total;
};

// A match with a picture style can only be scored per tile, so with style 7 the stored scoring
// type goes from 0 to 2. Practice leaves it at 0 even with that style, and a match with a numeric
// style has no need to change it.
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
    SetMatchActive(game, c.fromMatch);
    // Five is more than the check at the end allows, so a boneyard carried over from the old hand
    // would fail it.
    SetDrawn(game, 5);
    game.NewGame(static_cast<GameKind>(c.index));
    EXPECT_EQ(shell.Count("ask"), c.fromMatch ? 1 : 0);
    // An abandoned hand is neither scored nor counted as a finished match.
    EXPECT_EQ(shell.Count("result"), 0);
    EXPECT_EQ(shell.Count("sheet"), 0);
    EXPECT_EQ(game.GetMatch().Active(), c.index == 1);
    EXPECT_EQ(game.TotalText(Seat::Person), c.total);
    EXPECT_EQ(game.TotalText(Seat::Computer), c.total);
    EXPECT_EQ(game.GetMatch().HandNumber(), 0);
    EXPECT_EQ(game.GetMatch().PlayerTotal(), 0);
    EXPECT_EQ(Stored(section::Options, key::Scoring), c.scoringAfter);
    EXPECT_LE(game.GetPosition().Bones().Drawn(), 4);  // a fresh hand: at most the computer's first draws
}

INSTANTIATE_TEST_SUITE_P(Cases, NewGameModeTest, ::testing::ValuesIn(kModes),
                         [](const auto& info) { return std::string(info.param.name); });

// The caption has to be worked out from the button's state and the language together: a switch
// while the button says "Paso" must give "Pass", not the text for drawing.
TEST_F(GameTest, LanguageSwitchKeepsTheDrawButtonsStateAndThePracticeWord) {
    Position(3, 5, {{0, 1}}, {{6, 6}});
    Steps(game).SetUp(DrawButtonState::Pass);
    EXPECT_EQ(game.DrawButtonCaption(), "Paso");
    game.SwitchLanguage(Language::English);
    EXPECT_EQ(Stored(section::Options, key::Language), "1");
    EXPECT_EQ(game.DrawButtonCaption(), "Pass");
    Steps(game).SetUp(DrawButtonState::Draw);
    EXPECT_EQ(game.DrawButtonCaption(), "Take a piece");
    SetMatchActive(game, false);
    EXPECT_EQ(game.TotalText(Seat::Computer), "Practice");
    game.SwitchLanguage(Language::Spanish);
    EXPECT_EQ(game.DrawButtonCaption(), "Pedir ficha");
    EXPECT_EQ(game.TotalText(Seat::Computer), "Práctica");
    store.Write(section::Options, key::Language, "0");
    // The whole store is compared, so a changed or added entry under any key would show.
    const auto before = store.Entries();
    game.SwitchLanguage(Language::Spanish);  // the language already ticked: nothing is stored
    EXPECT_EQ(store.Entries(), before);
}

TEST_F(GameTest, ExitQuestion) {
    Set(section::Options, key::Language, "1");
    // Used in order: the first question gets No, the second Yes.
    shell.answers = {Answer::No, Answer::Yes};
    EXPECT_FALSE(game.ConfirmExit());
    EXPECT_TRUE(game.ConfirmExit());
    EXPECT_EQ(shell.Asks().front(), "Exit Corvanda?");
    EXPECT_EQ(shell.lastTitle, "Corvanda");
    EXPECT_EQ(shell.lastButtons, Buttons::YesNo);
}

// Which of the options window's choices are open: none of the scoring types or targets in
// practice; in a match every type, but only per tile for a picture style.
TEST(ChoosableOptions, FollowTheGameKindAndTheStyle) {
    struct Case {
        const char* name;
        bool match;
        const char* style;
        // Indexed like the stored scoring option, so entry 2 is per tile, the one type a picture
        // style leaves open.
        std::array<bool, 3> scoringType;
        bool target;
    };
    const Case cases[] = {
        {"practice, numbers", false, "2", {false, false, false}, false},
        {"practice, pictures", false, "7", {false, false, false}, false},
        {"match, numbers", true, "2", {true, true, true}, true},
        {"match, pictures", true, "5", {false, false, true}, true},
    };
    for (const Case& c : cases) {
        MemorySettingsStore store;
        FakeShell shell;
        ScriptedRandom random;
        Game game(store, shell, random);
        // Written after the game was built: the choices must follow the store as it is when they
        // are asked for, not as it was at the start.
        store.Write(section::Options, key::TileStyle, c.style);
        SetMatchActive(game, c.match);
        const OptionsOpen open = game.ChoosableOptions();
        EXPECT_EQ(open.scoringType, c.scoringType) << c.name;
        EXPECT_EQ(open.target, c.target) << c.name;
    }
}

}  // namespace
}  // namespace corvanda::testing
