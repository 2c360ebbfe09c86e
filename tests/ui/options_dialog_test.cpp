// The options window on a real game: scripted sessions of clicks, an answer to the confirmation
// and a way of closing, then what the store, the game and the questions asked hold.

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontInfo>
#include <QImage>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <map>
#include <ostream>
#include <optional>
#include <string>
#include <vector>

#include "support/game_fixture.h"
#include "ui/options_dialog.h"
#include "window_fixture.h"

namespace corvanda::ui::testing {
namespace {

using corvanda::testing::FakeShell;
using corvanda::testing::RandomForTiles;
using corvanda::testing::ScriptedRandom;

// Every write in order, as "section/key=text", and every read of the difficulty with what it gave.
class RecordingStore final : public SettingsStore {
public:
    // Logs the difficulty on its key alone, whatever the section, so that a test can place the
    // read between two writes. The text comes from `inner`, and the leading "read " is what lets
    // KeysWritten drop the entry again.
    std::optional<std::string> Read(std::string_view section, std::string_view key) const override {
        auto text = inner.Read(section, key);
        if (key == key::Difficulty) log.push_back("read Dificultad=" + text.value_or("<none>"));
        return text;
    }
    // Logged in call order before it is passed on, so two writes of the same key leave two entries
    // although `inner` keeps one value.
    void Write(std::string_view section, std::string_view key, std::string_view text) override {
        log.push_back(std::string(section) + "/" + std::string(key) + "=" + std::string(text));
        inner.Write(section, key, text);
    }
    // The keys written, in order, without their texts.
    std::vector<std::string> KeysWritten() const {
        // Skips the entries that begin with "read " and cuts the rest at the first '='. For
        // example, "Opciones/Pozo=2" gives "Opciones/Pozo".
        std::vector<std::string> keys;
        for (const std::string& entry : log)
            if (entry.rfind("read ", 0) != 0) keys.push_back(entry.substr(0, entry.find('=')));
        return keys;
    }

    // Holds the values themselves. Tests go to it directly to prepare or inspect settings without
    // leaving a trace in the log.
    MemorySettingsStore inner;
    // Mutable because Read is const in the interface and still has to add its entry.
    mutable std::vector<std::string> log;
};

// After kDeal, a hand the computer opens with 6-6, the person holding 0-6 that fits; then a hand
// the person opens with 6-6, so the computer moves first and plays its 0-6.
const std::vector<int> kSecondDeal = {2, 28, 3, 10, 4, 11, 5, 12, 6, 13, 7, 14, 9, 15};
// Tile 28, the 6-6, stands first here and second in kSecondDeal, which is what passes the opening
// from the computer to the person. Begin lays the deals end to end, so a deal with a different
// count of numbers would shift the ones behind it.
const std::vector<int> kThirdDeal = {28, 1, 27, 2, 26, 3, 25, 4, 24, 5, 23, 6, 22, 7};

// A game in its second hand, with a row on the score sheet and totals of 40 and 25 in a match.
class OptionsTest : public ::testing::Test {
protected:
    // Closing a dialog here may close the last window on screen, which Qt would otherwise take as
    // the signal to quit the application in the middle of the tests.
    void SetUp() override { QApplication::setQuitOnLastWindowClosed(false); }

    // Brings the game to its second hand with the settings in `stored`, whose keys read
    // "section/key" and are split at the first slash. Call it before building the dialog. The
    // settings go in ahead of Initialize so that the game starts up with them, and they go through
    // `inner` so that they are not logged.
    void Begin(bool match, const std::map<std::string, std::string>& stored = {}) {
        for (const auto& [address, text] : stored) {
            const auto slash = address.find('/');
            store.inner.Write(address.substr(0, slash), address.substr(slash + 1), text);
        }
        // Three deals in the order they are used up: the first hand, the second hand that the
        // dialog opens on, and the one dealt when an accepted change abandons that hand.
        std::vector<int> numbers = kDeal;
        numbers.insert(numbers.end(), kSecondDeal.begin(), kSecondDeal.end());
        numbers.insert(numbers.end(), kThirdDeal.begin(), kThirdDeal.end());
        random.Set(RandomForTiles(numbers));
        game.Initialize();
        game.FirstHand();
        // Set before the hand ends, so that EndHand already runs in the mode under test, match or
        // practice.
        SetMatchActive(game, match);
        Steps(game).EndHand(EndMode::Scored);
        // Overwrites what the first hand scored, so that the expected totals of 40 and 25 do not
        // depend on how kDeal counts up.
        if (match) {
            SetTotals(game, 40, 25, game.GetMatch().HandNumber());
        }
        // The baselines are taken once the second hand is in play. An abandoned hand shows as one
        // more than `handsDealt`, and an untouched match as the same `handNumber`.
        handsDealt = game.HandsDealt();
        handNumber = game.GetMatch().HandNumber();
        // Forgets the questions and log entries of the set-up, so that later checks see what the
        // dialog caused. This has to stay the last step.
        shell.Clear();
        store.log.clear();
    }

    std::string Stored(const std::string& address) const {
        const auto slash = address.find('/');
        return store.inner.Read(address.substr(0, slash), address.substr(slash + 1)).value_or("<none>");
    }

    // The order of these members matters: `game` is built from the store, the shell and the random
    // source, and `scale` from the store, so those must be constructed first and destroyed last.
    RecordingStore store;
    FakeShell shell;
    ScriptedRandom random;
    Game game{store, shell, random};
    WindowScale scale{store};
    long handsDealt = 0;
    int handNumber = 0;
};

// Searches the whole tree below the dialog, so buttons inside the frames are found too. The result
// is null for an unknown name or a widget that is not a button, and only Click checks for that.
QAbstractButton* Button(QWidget& dialog, const char* name) { return dialog.findChild<QAbstractButton*>(name); }

// A wrong name is reported as a test failure instead of a crash. A disabled button ignores
// click(), and several cases rely on that: scoring types in practice, for example, or the plus
// button once the count is 5.
void Click(QWidget& dialog, const char* name) {
    QAbstractButton* button = Button(dialog, name);
    if (!button) {
        ADD_FAILURE() << "no button " << name;
        return;
    }
    button->click();
}

// The ways to leave the dialog: the first two accept, the other three cancel.
enum class Finish { Ok, Enter, Cancel, CloseBox, Escape };

// Enter and Escape are sent to the dialog itself, not to a focused control, so Enter depends on
// Command1_1 being the default button, which the layout test checks.
void Close(QWidget& dialog, Finish finish) {
    switch (finish) {
        case Finish::Ok: return Click(dialog, "Command1_1");
        case Finish::Enter: return QTest::keyClick(&dialog, Qt::Key_Return);
        case Finish::Cancel: return Click(dialog, "Command1_0");
        case Finish::CloseBox: dialog.close(); return;
        case Finish::Escape: return QTest::keyClick(&dialog, Qt::Key_Escape);
    }
}

// The question names the game when a match is on and the current hand in practice. Both are
// compared whole with what the shell was asked, so any change of wording or spelling in the dialog
// has to be repeated here.
const std::string kMatchText = "El juego actual sera terminado para reflejar los cambios";
const std::string kPracticeText = "La mano actual sera terminada para reflejar los cambios";

// The position is written however the dialog is closed, top before left, so these two keys end
// every expected list.
const std::vector<std::string> kOnlyPosition = {"Forms/F4T", "Forms/F4L"};
// What is left when the question is refused: the hint switch is still stored, since it needs no
// hand to end, and the other changes are dropped.
const std::vector<std::string> kHintsThenPosition = {"Opciones/Helping", "Forms/F4T", "Forms/F4L"};
// The writes when the dialog is accepted without a question. `gameTo` is the target's key for the
// scoring type in force: type 1 writes "GameTo/1". Ahogo and Pozo are absent here, so defaults
// that were never stored stay unstored.
std::vector<std::string> WriteBack(const char* gameTo) {
    return {"Opciones/Helping", "Opciones/Puntuacion", gameTo, "Opciones/Dificultad", "Forms/F4T", "Forms/F4L"};
}
// The writes after a confirmed change. Ahogo and Pozo join in before the scoring type, while the
// difficulty still comes after the target, since the new hand starts under the old one.
std::vector<std::string> ConfirmedWrites(const char* gameTo) {
    return {"Opciones/Helping", "Opciones/Ahogo",      "Opciones/Pozo", "Opciones/Puntuacion",
            gameTo,             "Opciones/Dificultad", "Forms/F4T",     "Forms/F4L"};
}

// One run of the dialog: the settings it starts from, the clicks in order, how it is left, and
// what must hold afterwards.
struct Session {
    const char* name;
    bool match;
    std::map<std::string, std::string> stored;
    std::vector<const char*> clicks;
    Answer answer;  // to the confirmation, when one is asked
    Finish finish;
    std::optional<std::string> ask;  // the confirmation expected, if any
    // Compared as a whole and in order, so an extra, missing or repeated write fails the session.
    std::vector<std::string> keysWritten;
    std::map<std::string, std::string> after;  // "<none>": never written
    bool abandoned;  // the hand dealt anew and the match reset
    bool markers;    // hint markers shown afterwards
};

// GoogleTest finds this by argument lookup and prints the session's name in a failure instead of
// the bytes of the struct.
void PrintTo(const Session& s, std::ostream* os) { *os << s.name; }

// Takes the parameter through WithParamInterface, because OptionsTest already derives from
// testing::Test and TestWithParam would bring in a second copy of it.
class OptionsSession : public OptionsTest, public ::testing::WithParamInterface<Session> {};

TEST_P(OptionsSession, StoresWhatTheSessionAccepted) {
    const Session& s = GetParam();
    Begin(s.match, s.stored);
    // Queued for every session, also those that expect no question; the check of Asks() below
    // tells whether one was put.
    shell.answers.push_back(s.answer);
    // Has to be arranged before exec(), which does not return until the dialog is closed. The
    // clicks and the closing therefore run from inside the dialog's own event loop.
    OnModal([&s](QWidget* dialog) {
        for (const char* name : s.clicks) Click(*dialog, name);
        Close(*dialog, s.finish);
    });
    OptionsDialog dialog(game, scale);
    dialog.exec();

    // The whole list is compared, so a question asked twice fails just as one asked without need
    // does.
    EXPECT_EQ(shell.Asks(), s.ask ? std::vector<std::string>{*s.ask} : std::vector<std::string>{});
    if (s.ask) {
        EXPECT_EQ(shell.lastTitle, "Corvanda");
        EXPECT_EQ(shell.lastButtons, Buttons::OkCancel);
        EXPECT_EQ(shell.lastIcon, Icon::Exclamation);
    }
    EXPECT_EQ(store.KeysWritten(), s.keysWritten);
    for (const auto& [address, text] : s.after) EXPECT_EQ(Stored(address), text) << address;

    // Abandoning deals exactly one new hand, sets the match back to hand 0 and clears the first
    // row of the score sheet. Otherwise all three stay as Begin left them.
    EXPECT_EQ(game.HandsDealt(), handsDealt + (s.abandoned ? 1 : 0));
    EXPECT_EQ(game.GetMatch().HandNumber(), s.abandoned ? 0 : handNumber);
    const bool sheetHasRows = game.GetMatch().Sheet().rows[0].shown;
    EXPECT_EQ(sheetHasRows, !s.abandoned);
    const std::string practice = Stored("Opciones/Idioma") == "1" ? "Practice" : "Práctica";
    const std::string player = s.match ? (s.abandoned ? "0" : "40") : practice;
    const std::string computer = s.match ? (s.abandoned ? "0" : "25") : practice;
    EXPECT_EQ(game.TotalText(Seat::Person), player);
    EXPECT_EQ(game.TotalText(Seat::Computer), computer);
    // An abandoned hand is dropped without being scored, so no result may be announced for it.
    EXPECT_EQ(shell.Count("result"), 0);
    EXPECT_EQ(game.HintCount() > 0, s.markers);
}

INSTANTIATE_TEST_SUITE_P(
    Sessions, OptionsSession,
    ::testing::Values(
        Session{"HintsOnlySwitchedOn", true, {}, {"Check1"}, Answer::Ok, Finish::Ok, std::nullopt,
                WriteBack("GameTo/0"),
                {{"Opciones/Helping", "1"}, {"Opciones/Puntuacion", "0"}, {"GameTo/0", "1"},
                 {"Opciones/Dificultad", "1"}, {"Opciones/Ahogo", "<none>"}, {"Opciones/Pozo", "<none>"}},
                false, true},
        Session{"HintsOnlySwitchedOff", true, {{"Opciones/Helping", "1"}}, {"Check1"}, Answer::Ok, Finish::Ok,
                std::nullopt, WriteBack("GameTo/0"), {{"Opciones/Helping", "0"}}, false, false},
        Session{"DifficultyInPracticeConfirmed", false, {}, {"Option1_5"}, Answer::Ok, Finish::Ok, kPracticeText,
                ConfirmedWrites("GameTo/0"),
                {{"Opciones/Dificultad", "3"}, {"Opciones/Ahogo", "0"}, {"Opciones/Pozo", "2"},
                 {"Opciones/Puntuacion", "0"}, {"GameTo/0", "1"}},
                true, false},
        Session{"ExpertInAMatchConfirmed", true, {}, {"Option1_6"}, Answer::Ok, Finish::Ok, kMatchText,
                ConfirmedWrites("GameTo/0"), {{"Opciones/Dificultad", "4"}, {"Stats/W4", "<none>"}}, true, false},
        Session{"ReserveInAMatchConfirmedWithHintsOn", true, {{"Opciones/Helping", "1"}}, {"Command2_1"},
                Answer::Ok, Finish::Ok, kMatchText, ConfirmedWrites("GameTo/0"),
                {{"Opciones/Pozo", "3"}, {"Opciones/Helping", "1"}, {"Stats/W1", "<none>"}, {"Stats/L1", "<none>"}},
                true, true},
        Session{"ConfirmationRefusedKeepsOnlyTheHints", true, {{"Opciones/Ahogo", "0"}},
                {"Check1", "Check2", "Option1_4", "Command2_0", "Option1_1"}, Answer::Cancel, Finish::Ok, kMatchText,
                kHintsThenPosition,
                {{"Opciones/Helping", "1"}, {"Opciones/Ahogo", "0"}, {"Opciones/Dificultad", "<none>"},
                 {"Opciones/Pozo", "<none>"}, {"Opciones/Puntuacion", "<none>"}},
                false, true},
        Session{"PerUnitToPerTileFirstTarget", true, {{"GameTo/0", "2"}}, {"Option1_2", "Option2_0"}, Answer::Ok,
                Finish::Ok, kMatchText, ConfirmedWrites("GameTo/2"),
                {{"Opciones/Puntuacion", "2"}, {"GameTo/2", "0"}, {"GameTo/0", "2"}}, true, false},
        // The movements and the sound take effect at once, as the hints do, and ask nothing.
        Session{"MovementsOffSoundOn", true, {}, {"Check4", "Check5"}, Answer::Ok, Finish::Ok, std::nullopt,
                {"Opciones/Helping", "Opciones/Animaciones", "Opciones/Sonido", "Opciones/Puntuacion", "GameTo/0",
                 "Opciones/Dificultad", "Forms/F4T", "Forms/F4L"},
                {{"Opciones/Animaciones", "0"}, {"Opciones/Sonido", "1"}}, false, false},
        Session{"MovementsBackOnSoundOff", false, {{"Opciones/Animaciones", "0"}, {"Opciones/Sonido", "1"}},
                {"Check4", "Check5"}, Answer::Ok, Finish::Ok, std::nullopt,
                {"Opciones/Helping", "Opciones/Animaciones", "Opciones/Sonido", "Opciones/Puntuacion", "GameTo/0",
                 "Opciones/Dificultad", "Forms/F4T", "Forms/F4L"},
                {{"Opciones/Animaciones", "1"}, {"Opciones/Sonido", "0"}}, false, false},
        Session{"MovementsAndSoundThenCancel", true, {}, {"Check4", "Check5"}, Answer::Ok, Finish::Cancel,
                std::nullopt, kOnlyPosition, {{"Opciones/Animaciones", "<none>"}, {"Opciones/Sonido", "<none>"}},
                false, false},
        Session{"ChangedThenCancel", true, {}, {"Check1", "Option1_5", "Command2_0"}, Answer::Ok, Finish::Cancel,
                std::nullopt, kOnlyPosition, {{"Opciones/Helping", "<none>"}}, false, false},
        Session{"ChangedThenCloseBox", true, {}, {"Check1", "Check2", "Option2_2"}, Answer::Ok, Finish::CloseBox,
                std::nullopt, kOnlyPosition, {{"Opciones/Helping", "<none>"}}, false, false},
        Session{"ChangedThenEscape", false, {}, {"Option1_4"}, Answer::Ok, Finish::Escape, std::nullopt,
                kOnlyPosition, {{"Opciones/Dificultad", "<none>"}}, false, false},
        Session{"NothingChangedEnterWritesTheStoredValuesBack", true,
                {{"Opciones/Puntuacion", "1"}, {"GameTo/1", "2"}, {"Opciones/Dificultad", "2"}}, {}, Answer::Ok,
                Finish::Enter, std::nullopt, WriteBack("GameTo/1"),
                {{"Opciones/Puntuacion", "1"}, {"GameTo/1", "2"}, {"Opciones/Dificultad", "2"}}, false, false},
        Session{"PracticeKeepsScoringAndTarget", false,
                {{"Opciones/Puntuacion", "1"}, {"GameTo/1", "0"}, {"Opciones/Dificultad", "3"}},
                {"Option1_0", "Option2_2", "Option1_4"}, Answer::Ok, Finish::Ok, kPracticeText,
                ConfirmedWrites("GameTo/1"),
                {{"Opciones/Puntuacion", "1"}, {"GameTo/1", "0"}, {"Opciones/Dificultad", "2"}}, true, false},
        Session{"ChangedAndChangedBackStillAsks", true, {{"Opciones/Pozo", "2"}}, {"Command2_1", "Command2_0"},
                Answer::Ok, Finish::Ok, kMatchText, ConfirmedWrites("GameTo/0"), {{"Opciones/Pozo", "2"}}, true,
                false},
        Session{"FantasyStyleKeepsPerTile", true, {{"Opciones/Fichas", "7"}, {"Opciones/Puntuacion", "2"}},
                {"Option1_0", "Option1_1"}, Answer::Ok, Finish::Ok, std::nullopt, WriteBack("GameTo/2"),
                {{"Opciones/Puntuacion", "2"}}, false, false},
        Session{"EnglishMatch", true, {{"Opciones/Idioma", "1"}}, {"Check2"}, Answer::Ok, Finish::Ok,
                "The current game will be terminated", ConfirmedWrites("GameTo/0"), {{"Opciones/Ahogo", "1"}},
                true, false},
        Session{"EnglishPractice", false, {{"Opciones/Idioma", "1"}}, {"Command2_0"}, Answer::Ok, Finish::Ok,
                "This round will be terminated", ConfirmedWrites("GameTo/0"), {{"Opciones/Pozo", "1"}}, true,
                false}),
    [](const ::testing::TestParamInfo<Session>& info) { return std::string(info.param.name); });

// The new hand is dealt, and the computer's first move in it made, before the new difficulty is
// stored.
TEST_F(OptionsTest, ComputersFirstMoveIsMadeAtTheOldDifficulty) {
    Begin(true, {{"Opciones/Dificultad", "1"}});
    OptionsDialog dialog(game, scale);
    // Shown instead of run with exec(), so that the clicks can be made straight from the test.
    dialog.show();
    Click(dialog, "Option1_5");
    Click(dialog, "Command1_1");

    const auto& log = store.log;
    // These two writes enclose the moment of interest: the reserve is stored before the new hand
    // is dealt, the new difficulty after the computer has moved.
    const auto pozo = std::find(log.begin(), log.end(), "Opciones/Pozo=2");
    const auto written = std::find(log.begin(), log.end(), "Opciones/Dificultad=3");
    ASSERT_NE(pozo, log.end());
    ASSERT_NE(written, log.end());
    // Searches only between the two writes. A read of the old difficulty made earlier, say while
    // the dialog was being filled, does not count; std::find returns `written` when there is none
    // in between.
    EXPECT_NE(std::find(pozo, written, "read Dificultad=1"), written);
    // Seven tiles were dealt to it, and one is already on the board.
    EXPECT_EQ(game.ComputerHand().Count(), 6) << "the computer has laid its 0-6 on the opening 6-6";
}

// The expected place and captions of one control, found by its object name. The place is compared
// with geometry(), which Qt gives relative to the parent widget.
struct Control {
    const char* name;
    QRect place;  // inside its frame, or in the client area
    const char* spanish;
    const char* english;
};

// Equal rectangles are no clash: Option1_0, Option1_3 and Option2_0 all lie at 16, 24, each within
// a different frame. The last four entries lie in the dialog's own area, below the frames, which
// end at 96 + 81 = 177.
const std::vector<Control> kControls = {
    {"Frame1", {8, 8, 225, 81}, "Tipo de puntuación", "Puntuation type"},
    {"Frame2", {8, 96, 225, 81}, "Nivel de dificultad", "Difficulty level"},
    {"Frame3", {240, 8, 225, 81}, "Juego a:", "Game to:"},
    {"Frame4", {240, 96, 225, 81}, "General", "General"},
    {"Option1_0", {16, 24, 97, 13}, "Por unidad", "Per unit"},
    {"Option1_1", {16, 40, 97, 13}, "Por decena", "Per tenth"},
    {"Option1_2", {16, 56, 97, 13}, "Por fichas", "Per pieces"},
    {"Option1_3", {16, 24, 97, 13}, "Facil", "Easy"},
    {"Option1_4", {16, 40, 97, 13}, "Medio", "Medium"},
    {"Option1_5", {16, 56, 97, 13}, "Difícil", "Hard"},
    {"Option1_6", {120, 24, 97, 13}, "Experto", "Expert"},
    {"Option2_0", {16, 24, 97, 13}, "101 puntos", "101 points"},
    {"Option2_1", {16, 40, 97, 13}, "151 puntos", "151 points"},
    {"Option2_2", {16, 56, 97, 13}, "201 puntos", "201 points"},
    {"Check1", {8, 24, 209, 17}, "Señalar fichas que pueden ser jugadas", "Indicate pieces that can be played"},
    {"Check2", {8, 40, 209, 17}, "Terminar en juego ahogado", "Terminate immediately in blocked game"},
    {"Label1_0", {8, 56, 33, 17}, "Dejar    ", "Leave"},
    {"Command2_0", {45, 56, 13, 13}, "-", "-"},
    {"Label2", {57, 56, 17, 17}, "2", "2"},
    {"Command2_1", {72, 56, 13, 13}, "+", "+"},
    {"Label1_1", {96, 56, 121, 17}, "fichas en el pozo", "pieces to take"},
    {"Check4", {84, 196, 112, 17}, "Animaciones", "Animations"},
    {"Check5", {184, 196, 120, 17}, "Sonido", "Sound"},
    {"Command1_1", {312, 192, 73, 25}, "Aceptar", "O.K."},
    {"Command1_0", {392, 192, 73, 25}, "Cancelar", "Cancel"},
};

// Expects a group box, a label or a button. Anything else makes the last cast null, so a new kind
// of control in kControls needs its own branch here.
QString TextOf(QWidget* w) {
    if (auto* frame = qobject_cast<QGroupBox*>(w)) return frame->title();
    if (auto* label = qobject_cast<QLabel*>(w)) return label->text();
    return qobject_cast<QAbstractButton*>(w)->text();
}

// The parameter is the stored Opciones/Idioma: 0 for Spanish, 1 for English.
class OptionsLayout : public OptionsTest, public ::testing::WithParamInterface<int> {};

TEST_P(OptionsLayout, EveryControlAtItsPlaceInTheStoredLanguage) {
    const int lang = GetParam();
    Begin(true, {{"Opciones/Idioma", std::to_string(lang)}});
    OptionsDialog dialog(game, scale);
    EXPECT_EQ(dialog.windowTitle(), lang == 1 ? "Options" : "Opciones");
    EXPECT_EQ(dialog.size(), QSize(476, 226));
    // Equal limits mean that the dialog cannot be resized, which the fixed places below rely on.
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    EXPECT_FALSE(dialog.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    for (const Control& c : kControls) {
        SCOPED_TRACE(c.name);
        auto* w = dialog.findChild<QWidget*>(c.name);
        // Fatal on purpose, since the lines after it use the pointer.
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->geometry(), c.place);
        EXPECT_EQ(TextOf(w), QString::fromUtf8(lang == 1 ? c.english : c.spanish));
        // The size hint of these two kinds covers the circle or box as well as the text, so a hint
        // wider than the place means that the caption does not fit.
        if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
            EXPECT_LE(w->sizeHint().width(), c.place.width()) << "caption cut off";
        }
    }
    // Each frame holds its own three option buttons, so a scoring type and a difficulty are both chosen.
    EXPECT_EQ(Button(dialog, "Option1_2")->parentWidget()->objectName(), "Frame1");
    EXPECT_EQ(Button(dialog, "Option1_3")->parentWidget()->objectName(), "Frame2");
    EXPECT_EQ(Button(dialog, "Option1_6")->parentWidget()->objectName(), "Frame2");
    EXPECT_EQ(Button(dialog, "Option2_0")->parentWidget()->objectName(), "Frame3");
    EXPECT_EQ(Button(dialog, "Command2_1")->parentWidget()->objectName(), "Frame4");
    // With nothing stored for them, scoring starts at 0, difficulty at 1 and the target at 1, the
    // middle button.
    EXPECT_TRUE(Button(dialog, "Option1_0")->isChecked());
    EXPECT_TRUE(Button(dialog, "Option1_3")->isChecked());
    EXPECT_TRUE(Button(dialog, "Option2_1")->isChecked());

    // Qt hands a widget's font down to its children, so a bold frame would turn its check boxes
    // and radio buttons bold unless they are given a font of their own.
    const QFont frameFont = dialog.findChild<QGroupBox*>("Frame1")->font();
    EXPECT_TRUE(frameFont.bold());
    EXPECT_EQ(frameFont.pixelSize(), 12);
    EXPECT_EQ(Button(dialog, "Command1_1")->font().pixelSize(), 11);
    EXPECT_TRUE(Button(dialog, "Command1_1")->font().bold());
    EXPECT_FALSE(Button(dialog, "Check1")->font().bold()) << "the frame's font must not reach its controls";
    EXPECT_TRUE(qobject_cast<QPushButton*>(Button(dialog, "Command1_1"))->isDefault());
}

INSTANTIATE_TEST_SUITE_P(Languages, OptionsLayout, ::testing::Values(0, 1));

// What the captions look like in each language, at the design size and at 200 %: every caption in
// the face and size of the others, a long one set tighter rather than smaller or narrower, and the
// reserve count on the line of the words beside it.
struct CaptionLookCase {
    const char* name;
    int language;
    qreal scale;
};

class OptionsCaptionLook : public OptionsTest, public ::testing::WithParamInterface<CaptionLookCase> {};

// The first row of the label holding a clearly dark pixel, in the dialog as drawn.
int InkTop(const QImage& drawn, const QLabel& label) {
    // Moves the label's rectangle into the coordinates of the whole dialog, because the picture is
    // of the dialog. One widget unit must equal one pixel of the image for this to hold.
    const QRect area(label.mapTo(label.window(), QPoint(0, 0)), label.size());
    // bottom() and right() of a QRect still lie inside it, hence <=. The limit of 96 passes over
    // the pale pixels that smoothing leaves around a letter.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(drawn.pixel(x, y)) < 96) return y;
    // No pixel in the label was dark enough.
    return -1;
}

TEST_P(OptionsCaptionLook, OneFaceAndSizeAndOneLine) {
    const CaptionLookCase& c = GetParam();
    Begin(true, {{"Opciones/Idioma", std::to_string(c.language)}});
    // Set before the dialog is built, so that it is laid out at this scale from the start.
    scale.SetFactor(c.scale);
    OptionsDialog dialog(game, scale);
    const QFont first = Button(dialog, "Check1")->font();
    // The first name is the reference itself; the others must match its font.
    for (const char* name : {"Check1", "Check2", "Check3", "Option1_0", "Option1_2", "Option1_6", "Option2_2"}) {
        SCOPED_TRACE(name);
        const QFont font = Button(dialog, name)->font();
        EXPECT_EQ(font.pixelSize(), first.pixelSize());
        EXPECT_EQ(font.stretch(), first.stretch()) << "narrowed";
        EXPECT_EQ(QFontInfo(font).family(), QFontInfo(first).family());
        // Tighter spacing is negative, and its limit grows with the scale: at 2.0 a caption may be
        // drawn in by twice as many pixels as at 1.0. The small margin absorbs rounding.
        EXPECT_GE(font.letterSpacing(), -kTightestLetterSpacing * c.scale - 1e-6);
        EXPECT_LE(Button(dialog, name)->sizeHint().width(), Button(dialog, name)->width()) << "caption cut off";
    }
    // grab() renders the dialog into a picture without its having to be shown.
    const QImage drawn = dialog.grab().toImage();
    const auto* leave = dialog.findChild<QLabel*>("Label1_0");
    const auto* count = dialog.findChild<QLabel*>("Label2");
    // The round top of a figure may stand a pixel above the flat one of a capital.
    EXPECT_NEAR(InkTop(drawn, *count), InkTop(drawn, *leave), 1)
        << "the count is off the line of \"" << leave->text().toStdString() << "\"";
}

INSTANTIATE_TEST_SUITE_P(Languages, OptionsCaptionLook,
                         ::testing::Values(CaptionLookCase{"Spanish", 0, 1.0}, CaptionLookCase{"English", 1, 1.0},
                                           CaptionLookCase{"SpanishAt200", 0, 2.0},
                                           CaptionLookCase{"EnglishAt200", 1, 2.0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OptionsTest, FillingMarksNothingAndTheHintsBoxNeverDoes) {
    Begin(true, {{"Opciones/Helping", "1"}, {"Opciones/Ahogo", "1"}, {"Opciones/Pozo", "4"}});
    OptionsDialog dialog(game, scale);
    // Filling the controls from the store changes them as a click would, so both flags must be
    // down again once the constructor returns.
    EXPECT_FALSE(dialog.OptionsLoading());
    EXPECT_FALSE(dialog.OptionsDirty());
    EXPECT_TRUE(Button(dialog, "Check1")->isChecked());
    EXPECT_TRUE(Button(dialog, "Check2")->isChecked());
    EXPECT_EQ(dialog.findChild<QLabel*>("Label2")->text(), "4");
    // Three clicks take the box from on to off, on and off. It ends up different from what is
    // stored, and the dialog still does not count as changed.
    Click(dialog, "Check1");
    Click(dialog, "Check1");
    Click(dialog, "Check1");
    EXPECT_FALSE(dialog.OptionsDirty());
    // The contrast: one click on a target does raise the flag.
    Click(dialog, "Option2_0");
    EXPECT_TRUE(dialog.OptionsDirty());
}

// A click with the mouse on the button already chosen marks the window as a change does; the
// radio button's own state does not change, so only the click can tell.
class ClickOnTheChosen : public OptionsTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(ClickOnTheChosen, MarksTheWindow) {
    // These values preselect exactly the three buttons the test is run with: scoring 1 is
    // Option1_1, difficulty 3 is Option1_5 and target 2 is Option2_2.
    Begin(true, {{"Opciones/Puntuacion", "1"}, {"Opciones/Dificultad", "3"}, {"GameTo/1", "2"}});
    OptionsDialog dialog(game, scale);
    dialog.show();
    QAbstractButton* chosen = Button(dialog, GetParam());
    // Without this the test could pass by choosing a different button, which marks the window
    // anyway.
    ASSERT_TRUE(chosen && chosen->isChecked() && chosen->isEnabled());
    QTest::mouseClick(chosen, Qt::LeftButton, {}, QPoint(6, chosen->height() / 2));  // on its circle
    EXPECT_TRUE(chosen->isChecked());
    EXPECT_TRUE(dialog.OptionsDirty());
}

INSTANTIATE_TEST_SUITE_P(Buttons, ClickOnTheChosen, ::testing::Values("Option1_1", "Option1_5", "Option2_2"));

// A click on one of the Option1 buttons, and the captions and selection expected of the three
// targets afterwards.
struct TypeCase {
    const char* name;
    const char* idioma;
    const char* click;
    std::map<std::string, std::string> gameTo;
    std::vector<const char*> captions;
    int selected;
};

void PrintTo(const TypeCase& c, std::ostream* os) { *os << c.name; }

class ScoringTypeClick : public OptionsTest, public ::testing::WithParamInterface<TypeCase> {};

TEST_P(ScoringTypeClick, RecaptionsTheTargetsAndSelectsTheOneStoredForTheType) {
    // A copy, because the parameter is const and the language has to be added to it.
    std::map<std::string, std::string> stored = GetParam().gameTo;
    stored["Opciones/Idioma"] = GetParam().idioma;
    Begin(true, stored);
    OptionsDialog dialog(game, scale);
    Click(dialog, GetParam().click);
    for (int i = 0; i < 3; ++i) {
        const QString name = QString("Option2_%1").arg(i);
        QAbstractButton* target = dialog.findChild<QAbstractButton*>(name);
        EXPECT_EQ(target->text(), Item(GetParam().captions, i)) << name.toStdString();
        // Checked for each of the three, so the old selection must also have gone.
        EXPECT_EQ(target->isChecked(), i == GetParam().selected) << name.toStdString();
    }
}

// The target is looked up under the new scoring type: with GameTo/2 at 0 and GameTo/0 at 2,
// choosing type 2 selects the first button, not the third. With nothing stored for the type, the
// middle one is selected. Option1_5 shares its name with the scoring buttons but sets the
// difficulty, so captions and selection stay.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScoringTypeClick,
    ::testing::Values(
        TypeCase{"PerTileNoneStored", "0", "Option1_2", {}, {"10 puntos", "25 puntos", "40 puntos"}, 1},
        TypeCase{"PerTileStored", "0", "Option1_2", {{"GameTo/2", "0"}, {"GameTo/0", "2"}},
                 {"10 puntos", "25 puntos", "40 puntos"}, 0},
        TypeCase{"PerTenEnglish", "1", "Option1_1", {{"GameTo/1", "2"}}, {"11 points", "21 points", "31 points"}, 2},
        TypeCase{"DifficultyLeavesTargets", "0", "Option1_5", {{"GameTo/0", "0"}},
                 {"101 puntos", "151 puntos", "201 puntos"}, 0}),
    [](const ::testing::TestParamInfo<TypeCase>& info) { return std::string(info.param.name); });

struct ReserveCase {
    const char* stored;
    const char* click;
    // Zero checks just how the stored text is shown when the dialog opens.
    int clicks;
    const char* shown;
    bool minusEnabled;
    bool plusEnabled;
};

void PrintTo(const ReserveCase& c, std::ostream* os) {
    *os << "Pozo " << c.stored << ", " << c.clicks << " x " << c.click;
}

class ReserveLine : public OptionsTest, public ::testing::WithParamInterface<ReserveCase> {};

TEST_P(ReserveLine, StaysWithinOneToFive) {
    Begin(true, {{"Opciones/Pozo", GetParam().stored}});
    OptionsDialog dialog(game, scale);
    // Clicks beyond the limit land on a button that has been disabled. Nine times plus from 1 goes
    // 2, 3, 4, 5 and then stays there.
    for (int i = 0; i < GetParam().clicks; ++i) Click(dialog, GetParam().click);
    EXPECT_EQ(dialog.findChild<QLabel*>("Label2")->text(), GetParam().shown);
    EXPECT_EQ(Button(dialog, "Command2_0")->isEnabled(), GetParam().minusEnabled);
    EXPECT_EQ(Button(dialog, "Command2_1")->isEnabled(), GetParam().plusEnabled);
    // A screen reader hears what the buttons do and the count whole, told as it changes.
    const QString spoken = QString("Dejar %1 fichas en el pozo").arg(GetParam().shown);
    EXPECT_EQ(dialog.findChild<QLabel*>("Label2")->accessibleName(), spoken);
    EXPECT_EQ(Button(dialog, "Command2_1")->accessibleDescription(), spoken);
    EXPECT_EQ(Button(dialog, "Command2_0")->accessibleName(), "Una ficha menos en el pozo");
    EXPECT_EQ(Button(dialog, "Command2_1")->accessibleName(), "Una ficha más en el pozo");
}

INSTANTIATE_TEST_SUITE_P(Cases, ReserveLine,
                         ::testing::Values(ReserveCase{"5", "Command2_1", 0, "5", true, false},
                                           ReserveCase{"1", "Command2_0", 0, "1", false, true},
                                           ReserveCase{"1", "Command2_1", 9, "5", true, false},
                                           ReserveCase{"5", "Command2_0", 9, "1", false, true},
                                           ReserveCase{"3", "Command2_1", 1, "4", true, true},
                                           // Texts the program never writes show the nearest count.
                                           ReserveCase{"10", "Command2_1", 0, "5", true, false},
                                           ReserveCase{"1.4", "Command2_1", 0, "1", false, true}));

struct EnabledCase {
    const char* name;
    bool match;
    const char* style;
    std::vector<bool> enabled;  // Option1_0..5, then Option2_0..2
};

void PrintTo(const EnabledCase& c, std::ostream* os) { *os << c.name; }

class OptionsEnabled : public OptionsTest, public ::testing::WithParamInterface<EnabledCase> {};

TEST_P(OptionsEnabled, OnlyWhatCanBeChosenIsEnabled) {
    // Scoring per tile is stored in every case, so that the choice is one that each style of tiles
    // allows.
    Begin(GetParam().match, {{"Opciones/Fichas", GetParam().style}, {"Opciones/Puntuacion", "2"}});
    OptionsDialog dialog(game, scale);
    const char* names[] = {"Option1_0", "Option1_1", "Option1_2", "Option1_3", "Option1_4",
                           "Option1_5", "Option2_0", "Option2_1", "Option2_2"};
    // `names` follows the order of EnabledCase::enabled. The two are matched by index, so a button
    // added to one must be added to the other.
    for (int i = 0; i < 9; ++i) EXPECT_EQ(Button(dialog, Item(names, i))->isEnabled(), Item(GetParam().enabled, i)) << Item(names, i);
}

// In a match, style 4 leaves everything open while style 5 closes scoring per unit and per ten. In
// practice scoring and targets are closed whatever the style, and the difficulty can still be
// chosen.
INSTANTIATE_TEST_SUITE_P(
    Cases, OptionsEnabled,
    ::testing::Values(EnabledCase{"NumericStyleInAMatch", true, "4",
                                  {true, true, true, true, true, true, true, true, true}},
                      EnabledCase{"FantasyStyleInAMatch", true, "5",
                                  {false, false, true, true, true, true, true, true, true}},
                      EnabledCase{"Practice", false, "2", {false, false, false, true, true, true, false, false, false}},
                      EnabledCase{"FantasyStyleInPractice", false, "9",
                                  {false, false, false, true, true, true, false, false, false}}),
    [](const ::testing::TestParamInfo<EnabledCase>& info) { return std::string(info.param.name); });

// A stored expert level selects its own button and no other difficulty; choosing another one
// from there is a change like any other.
TEST_F(OptionsTest, StoredExpertSelectsItsButton) {
    Begin(true, {{"Opciones/Dificultad", "4"}});
    OptionsDialog dialog(game, scale);
    EXPECT_TRUE(Button(dialog, "Option1_6")->isChecked());
    // The four difficulty buttons are one group, so none of the others may be left checked beside
    // the expert one.
    for (const char* other : {"Option1_3", "Option1_4", "Option1_5"}) EXPECT_FALSE(Button(dialog, other)->isChecked()) << other;
    EXPECT_FALSE(dialog.OptionsDirty());
    Click(dialog, "Option1_4");
    EXPECT_FALSE(Button(dialog, "Option1_6")->isChecked());
    EXPECT_TRUE(dialog.OptionsDirty());
}

// Texts that pass the start-up repair but that the program never writes select the first button.
TEST_F(OptionsTest, UnusableStoredValuesSelectTheFirstButton) {
    Begin(true, {{"Opciones/Puntuacion", "10"}, {"Opciones/Dificultad", "10"}, {"GameTo/0", "10"}});
    OptionsDialog dialog(game, scale);
    EXPECT_TRUE(Button(dialog, "Option1_0")->isChecked());
    EXPECT_TRUE(Button(dialog, "Option1_3")->isChecked());
    EXPECT_TRUE(Button(dialog, "Option2_1")->isChecked()) << "an unusable target reads as the middle one";
    EXPECT_EQ(Button(dialog, "Option2_0")->text(), "101 puntos");
    dialog.show();
    // Nothing was clicked, so accepting asks no question and writes back what the buttons show.
    // The unusable "10" is thereby replaced in all three keys.
    Click(dialog, "Command1_1");
    EXPECT_EQ(Stored("Opciones/Puntuacion"), "0");
    EXPECT_EQ(Stored("Opciones/Dificultad"), "1");
    EXPECT_EQ(Stored("GameTo/0"), "1");
}

// Texts as stored for the top and the left edge, in that order, while the expected QPoint takes
// left first.
struct PlaceCase {
    const char* name;
    const char* top;  // nullptr: nothing stored
    const char* left;
    std::optional<QPoint> place;  // nothing: centred
};

void PrintTo(const PlaceCase& c, std::ostream* os) { *os << c.name; }

class OptionsPlacement : public OptionsTest, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(OptionsPlacement, FromTheStoredTwipsOrCentred) {
    Begin(true);
    // Written after the start-up repair, as another copy of the game might.
    if (GetParam().top) store.inner.Write(section::Forms, "F4T", GetParam().top);
    // Each edge is written by itself, so that a case can leave either one out.
    if (GetParam().left) store.inner.Write(section::Forms, "F4L", GetParam().left);
    OptionsDialog dialog(game, scale);
    dialog.show();
    const QRect screen = dialog.screen()->geometry();
    // Centred on the full screen, not the part left free by panels, and by the size including the
    // window's frame.
    const QPoint centred((screen.width() - dialog.frameGeometry().width()) / 2,
                         (screen.height() - dialog.frameGeometry().height()) / 2);
    EXPECT_EQ(dialog.pos(), GetParam().place.value_or(centred));
}

// A pixel is 15 twips here: 3000 and 1500 give 200 and 100. Results are rounded to the nearest
// pixel, so 2992 / 15 = 199.47 becomes 199 and 1508 / 15 = 100.53 becomes 101. Nothing stored
// counts as 0, 0, whereas a text that is no number, one above 32767 or a place off the screen
// centres the dialog.
INSTANTIATE_TEST_SUITE_P(
    Cases, OptionsPlacement,
    ::testing::Values(PlaceCase{"NothingStoredIsTheTopLeftCorner", nullptr, nullptr, QPoint(0, 0)},
                      PlaceCase{"Twips", "1500", "3000", QPoint(200, 100)},
                      PlaceCase{"RoundedToThePixel", "1508", "2992", QPoint(199, 101)},
                      PlaceCase{"NotANumber", "x", "3000", std::nullopt},
                      PlaceCase{"BeyondSixteenBits", "1500", "40000", std::nullopt},
                      PlaceCase{"OffEveryScreen", "-30000", "-30000", std::nullopt},
                      PlaceCase{"PastTheRightEdge", "1500", "30000", std::nullopt}),
    [](const ::testing::TestParamInfo<PlaceCase>& info) { return std::string(info.param.name); });

class OptionsClosing : public OptionsTest, public ::testing::WithParamInterface<Finish> {};

TEST_P(OptionsClosing, StoresThePositionInTwips) {
    Begin(true);
    OptionsDialog dialog(game, scale);
    dialog.show();
    // Left 120 and top 45 become 120 * 15 = 1800 and 45 * 15 = 675. Two different numbers, so that
    // swapped edges would show.
    dialog.move(120, 45);
    Close(dialog, GetParam());
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(Stored("Forms/F4T"), "675");
    EXPECT_EQ(Stored("Forms/F4L"), "1800");
}

INSTANTIATE_TEST_SUITE_P(EveryWay, OptionsClosing,
                         ::testing::Values(Finish::Ok, Finish::Enter, Finish::Cancel, Finish::CloseBox,
                                           Finish::Escape));

}  // namespace
}  // namespace corvanda::ui::testing
