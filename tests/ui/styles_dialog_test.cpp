// The tile style window: its rows and captions, its position, the rule for picture styles in a
// match, and the redraw of a hand in play.

#include <QGroupBox>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <optional>

#include "core/places.h"
#include "support/game_fixture.h"
#include "ui/art/art.h"
#include "ui/styles_dialog.h"
#include "ui/table_widget.h"
#include "ui/ui_style.h"
#include "window_fixture.h"

namespace corvanda::ui::testing {
namespace {

using corvanda::testing::FakeShell;
using corvanda::testing::ScriptedRandom;

// Drives the style dialog over a real Game built on an in-memory store, a recording shell and
// scripted random numbers. The fixture's Begin deals a known hand and empties the shell's record.
// Choose then runs the dialog modally on that same game, or a test builds the dialog itself and
// inspects it. Results are read back from the raw stored text, the game's state, the shell's
// recorded calls and rendered pixels. Expected pictures are composed from art::Face over a
// background colour, so they follow the art code instead of saved images.
QImage FaceOver(TileStyle style, CellFace face) {
    return Over(art::Face(style, face.value, face.kind == FaceKind::Turned, 1.0), {20, 20}, kTableGreen);
}

class StylesTest : public ::testing::Test {
protected:
    // The dialogs here open without a main window, so closing one may close the last window, on
    // which Qt would by default quit the application in the middle of the run.
    void SetUp() override { QApplication::setQuitOnLastWindowClosed(false); }

    // A hand in play on the usual deal, in a match unless practice is asked for.
    void Begin(std::string_view scoring, bool match = true, std::string_view style = "2") {
        // Both options must be in the store before the calls below, since StoredTileStyle reads
        // the style back from it.
        store.Write(section::Options, key::Scoring, scoring);
        store.Write(section::Options, key::TileStyle, style);
        game.Initialize();
        game.LoadStyleFaces(StoredTileStyle(store));
        // The script has to be in place before FirstHand, which deals from it.
        random.Set(corvanda::testing::RandomForTiles(kDeal));
        game.FirstHand();
        SetMatchActive(game, match);
        // Only the person's total is changed. It is made 30 because a restarted match shows 0, and
        // a total still at 0 could not tell the two apart.
        SetTotals(game, 30, game.GetMatch().ComputerTotal(), game.GetMatch().HandNumber());
        // Forgets what dealing made the shell record, so later counts of "ask" and "repaint" cover
        // only what the dialog causes.
        shell.Clear();
    }

    // Opens the window as the menu's handler does, chooses a style and presses a button.
    void Choose(TileStyle style, const char* button = "Command1_1") {
        // Registered before exec, which does not return until the dialog has closed; the clicks
        // therefore have to come from this callback.
        OnModal([style, button](QWidget* modal) {
            auto* dialog = qobject_cast<StylesDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            dialog->StyleButton(style)->click();
            dialog->findChild<QPushButton*>(button)->click();
        });
        StylesDialog dialog(game, scale);
        dialog.exec();
    }

    // The placeholder keeps a key that was never written apart from one stored with an empty
    // value.
    std::string Stored(std::string_view section, std::string_view key) const {
        return store.Read(section, key).value_or("<none>");
    }
    bool Repainted() const { return shell.Count("repaint") > 0; }

    MemorySettingsStore store;
    FakeShell shell;
    ScriptedRandom random;
    // Members are constructed in declaration order and destroyed in reverse, so store, shell and
    // random must stay declared above the game that is built from them.
    Game game{store, shell, random};
    WindowScale scale{store};
};

// ---- The rule for picture styles, session by session

struct Session {
    const char* name;
    bool match;
    const char* scoring;
    const char* initialStyle;
    TileStyle chosen;
    // The button's object name: Command1_1 is OK and Command1_0 is Cancel.
    const char* button;
    std::optional<Answer> answer;  // the confirmation's answer, when one is expected
    // Compared as raw text, so "2.0" and "2" count as different even though both mean Marble.
    const char* storedStyle;
    const char* storedScoring;
    TileStyle shownStyle;
    bool restarted;  // hand and match begun afresh
};

class StyleSessions : public StylesTest, public ::testing::WithParamInterface<Session> {};

TEST_P(StyleSessions, StoreAndBoardAfterwards) {
    const Session& s = GetParam();
    Begin(s.scoring, s.match, s.initialStyle);
    // Queued beforehand, because the question is put while Choose is still running the dialog.
    if (s.answer) shell.answers.push_back(*s.answer);
    const long handsBefore = game.HandsDealt();

    Choose(s.chosen, s.button);

    // Fatal on a mismatch, so that Asks()[0] below is not read from an empty list.
    ASSERT_EQ(shell.Count("ask"), s.answer ? 1 : 0);
    if (s.answer) {
        EXPECT_EQ(shell.Asks()[0], Tr(Text::StyleIncompatible, Language::Spanish));
        EXPECT_EQ(shell.lastTitle, "Corvanda");
        EXPECT_EQ(shell.lastButtons, Buttons::OkCancel);
        EXPECT_EQ(shell.lastIcon, Icon::Exclamation);
    }
    EXPECT_EQ(Stored(section::Options, key::TileStyle), s.storedStyle);
    EXPECT_EQ(Stored(section::Options, key::Scoring), s.storedScoring);
    EXPECT_EQ(game.FaceStyle(), s.shownStyle);
    // A confirmed change deals exactly one more hand and takes the total from 30 to 0; a refused
    // one leaves both alone. The match itself stays active through a restart.
    EXPECT_EQ(game.HandsDealt(), handsBefore + (s.restarted ? 1 : 0));
    EXPECT_EQ(game.GetMatch().PlayerTotal(), s.restarted ? 0 : 30);
    EXPECT_EQ(game.GetMatch().Active(), s.match);

    // The redraw is asked for exactly when the style in force changed, and last of all.
    const bool changed = s.shownStyle != TileStyle::Marble;
    // Every case starts from "2" or "2.0", both Marble, so any other shown style means a change.
    // The refused, cancelled and repeated choices all end on Marble and must ask for no repaint.
    EXPECT_EQ(Repainted(), changed);
    if (changed) {
        EXPECT_EQ(shell.calls.back().kind, "repaint");
    }
    TableWidget table(game, scale);
    const BoardCell& opening = game.Cells()[0];
    EXPECT_EQ(Region(table, {opening.Left, opening.Top, 20, 20}), FaceOver(s.shownStyle, opening.Face));
}

// Colours and Smiley, chosen in a match with scoring "0" and "1", bring up the question, and
// agreeing also stores scoring "2". Emerald under "0", Flags under "2" and Geometry in practice go
// through unasked. The names become test names, so they must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, StyleSessions,
    ::testing::Values(
        Session{"MatchPerUnitColoursConfirmed", true, "0", "2", TileStyle::Colours, "Command1_1", Answer::Ok, "5", "2", TileStyle::Colours, true},
        Session{"MatchPerTenSmileyRefused", true, "1", "2", TileStyle::Smiley, "Command1_1", Answer::Cancel, "2", "1", TileStyle::Marble, false},
        Session{"MatchPerUnitEsmeralda", true, "0", "2", TileStyle::Emerald, "Command1_1", std::nullopt, "4", "0", TileStyle::Emerald, false},
        Session{"MatchPerTileFlags", true, "2", "2", TileStyle::Flags, "Command1_1", std::nullopt, "6", "2", TileStyle::Flags, false},
        Session{"PracticePerUnitGeometry", false, "0", "2", TileStyle::Geometry, "Command1_1", std::nullopt, "7", "0", TileStyle::Geometry, false},
        // The style in force again: written again (as "2", no longer "2.0"), nothing redrawn.
        Session{"SameStyleAgain", true, "0", "2.0", TileStyle::Marble, "Command1_1", std::nullopt, "2", "0", TileStyle::Marble, false},
        Session{"CancelButton", true, "0", "2", TileStyle::Traffic, "Command1_0", std::nullopt, "2", "0", TileStyle::Marble, false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- The window itself

TEST_F(StylesTest, KindLabelFollowsTheChoiceInBothLanguages) {
    Begin("0");
    for (const Language lang : {Language::Spanish, Language::English}) {
        store.Write(section::Options, key::Language, std::to_string(static_cast<int>(lang)));
        // Built anew on each pass, after the language is written, so its captions come up in that
        // language.
        StylesDialog dialog(game, scale);
        // Holds on the second pass too: the first pass clicked through every style, but without OK
        // the store still says "2".
        EXPECT_TRUE(dialog.StyleButton(TileStyle::Marble)->isChecked());
        EXPECT_EQ(dialog.KindLabel()->text(), TrQ(Text::StylesNumeric, lang));
        for (const TileStyle style : kTileStyles) {
            dialog.StyleButton(style)->click();
            EXPECT_EQ(dialog.SelectedStyle(), style);
            // The kind changes at index 5: Emerald, 4, is still numeric, while Colours, 5, is
            // already fantasy.
            EXPECT_EQ(dialog.KindLabel()->text(),
                      TrQ(Index(style) >= 5 ? Text::StylesFantasy : Text::StylesNumeric, lang))
                << "style " << Index(style);
        }
        EXPECT_EQ(Stored(section::Options, key::TileStyle), "2");  // nothing is stored before OK
    }
}

TEST_F(StylesTest, CaptionsInEnglish) {
    Begin("0");
    store.Write(section::Options, key::Language, "1");
    StylesDialog dialog(game, scale);
    EXPECT_EQ(dialog.windowTitle(), "Pieces");
    EXPECT_EQ(dialog.findChild<QGroupBox*>("Frame2")->title(), "Styles");
    EXPECT_EQ(dialog.StyleButton(TileStyle::Emerald)->text(), "Esmerald");
    EXPECT_EQ(dialog.StyleButton(TileStyle::Smiley)->text(), "Smiley!");
    EXPECT_EQ(dialog.findChild<QLabel*>("Label1")->text(), "Pieces type:");
    EXPECT_EQ(dialog.findChild<QPushButton*>("Command1_1")->text(), "O.K.");
    EXPECT_EQ(dialog.findChild<QPushButton*>("Command1_0")->text(), "Cancel");
}

// Every row shows the seven level faces of its own style beside its button; Esmeralda's row
// stands above Romano's.
TEST_F(StylesTest, EachRowShowsItsOwnFaces) {
    Begin("0");
    StylesDialog dialog(game, scale);
    EXPECT_EQ(dialog.size(), QSize(283, 375));
    auto* frame = dialog.findChild<QGroupBox*>("Frame2");
    EXPECT_EQ(frame->geometry(), QRect(8, 8, 265, 289));
    EXPECT_EQ(dialog.StyleButton(TileStyle::Emerald)->geometry(), QRect(8, 108, 81, 17));
    EXPECT_EQ(dialog.StyleButton(TileStyle::Roman)->geometry(), QRect(8, 132, 81, 17));
    // QImage's comparison treats images of different formats as unequal, hence the conversion
    // before any copy is compared.
    const QImage picture = frame->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Rows are 24 pixels apart, with indexes 3 and 4 swapped: Roman is at 128 and Emerald at 104,
    // each 4 pixels above its button.
    constexpr std::array<int, 10> kFacesTop = {32, 56, 80, 128, 104, 152, 176, 200, 224, 248};  // by style
    for (const TileStyle style : kTileStyles) {
        const int top = kFacesTop.at(Index(style));
        // Faces start at x = 88 and step by 24, so value 6 begins at 232 and ends inside the
        // 265-pixel frame.
        for (int v = 0; v <= 6; ++v)
            EXPECT_EQ(picture.copy(88 + 24 * v, top, 20, 20), Over(art::Face(style, v, false, 1.0), {20, 20}, kDialogGrey))
                << "style " << Index(style) << ", value " << v;
    }
}

struct PlaceCase {
    const char* name;
    // Without a value the key is not written at all. That differs from an unusable value:
    // NothingStored expects the corner (0, 0), not the centre.
    std::optional<const char*> top, left;
    std::optional<QPoint> place;  // nothing: centred
};

class StylesPlace : public StylesTest, public ::testing::WithParamInterface<PlaceCase> {};

// Placed from F7T/F7L in twips; a position that cannot be used, or that lies wholly off every
// screen, centres the window instead. Every closing stores where the window stands.
TEST_P(StylesPlace, PlacedFromTheStoreAndStoredOnClosing) {
    const PlaceCase& c = GetParam();
    Begin("0");
    if (c.top) store.Write(section::Forms, "F7T", *c.top);
    if (c.left) store.Write(section::Forms, "F7L", *c.left);
    StylesDialog dialog(game, scale);
    dialog.show();
    const QRect screen = dialog.screen()->geometry();
    const QPoint centred((screen.width() - dialog.frameGeometry().width()) / 2,
                         (screen.height() - dialog.frameGeometry().height()) / 2);
    // Fifteen twips make a pixel, so a top of 1500 and a left of 3000 give the point (200, 100).
    EXPECT_EQ(dialog.pos(), c.place.value_or(centred));

    // Unequal steps show up swapped axes as well as a stale position. From (200, 100) the window
    // goes to (204, 102), stored as F7T 1530 and F7L 3060.
    dialog.move(dialog.pos() + QPoint(4, 2));
    dialog.close();  // the close box
    EXPECT_EQ(Stored(section::Forms, "F7T"), std::to_string((dialog.y()) * 15));
    EXPECT_EQ(Stored(section::Forms, "F7L"), std::to_string((dialog.x()) * 15));
    EXPECT_EQ(Stored(section::Options, key::TileStyle), "2");
}

// One bad coordinate discards both: "abc" or "40000", above the 16-bit limit of 32767, centres the
// window although the left value of 300 is usable. "-30000" does fit, but means 2000 pixels to the
// left of the origin.
INSTANTIATE_TEST_SUITE_P(Cases, StylesPlace,
                         ::testing::Values(PlaceCase{"Stored", "1500", "3000", QPoint(200, 100)},
                                           PlaceCase{"NothingStored", std::nullopt, std::nullopt, QPoint(0, 0)},
                                           PlaceCase{"NotANumber", "abc", "300", std::nullopt},
                                           PlaceCase{"BeyondSixteenBits", "40000", "300", std::nullopt},
                                           PlaceCase{"OffEveryScreen", "0", "-30000", std::nullopt}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- The redraw of a hand in play

class StylesRedraw : public StylesTest {
protected:
    // Reads the arm's open value afresh on each call, so the tile fits and repeated calls build a
    // chain. The smaller value goes first, keeping Low no greater than High.
    void LayMatching(Side side, int other) {
        const int v = game.FindArmEnd(side).value;
        Steps(game).LayTile(side, Tile{static_cast<std::uint8_t>(std::min(v, other)),
                                static_cast<std::uint8_t>(std::max(v, other)), 0});
    }
};

TEST_F(StylesRedraw, LaidHalvesAndTheWholeHandTakeTheNewFaces) {
    // In practice a style is taken without the question, as the Geometry case shows, so the
    // position built below is not lost to a fresh deal.
    Begin("0", /*match=*/false);
    // Far enough along the right arm for it to turn upright: those halves are turned faces.
    for (int k = 0; k < 11; ++k) LayMatching(Side::Right, k % 7);
    for (int k = 0; k < 3; ++k) LayMatching(Side::Left, (k + 3) % 7);
    // Twenty tiles in hand: both rows of the hand are full.
    corvanda::testing::Tiles twenty;
    // Counts through the pairs with l <= h: seven from 0-0, six from 1-1, five from 2-2, then 3-3
    // and 3-4 make twenty. Both loops test n, so the count stops in mid-row.
    for (int l = 0, n = 0; n < 20; ++l)
        for (int h = l; h <= 6 && n < 20; ++h, ++n) twenty.push_back({l, h});
    SetHand(game, Seat::Person, corvanda::testing::MakeHand(twenty));
    // A copy, so the cells can still be compared after the style changes.
    const std::vector<BoardCell> cellsBefore(game.Cells().begin(), game.Cells().end());
    // Without a turned and a level half on the board, the loop below could pass while leaving one
    // orientation untested.
    ASSERT_TRUE(std::any_of(cellsBefore.begin(), cellsBefore.end(),
                            [](const BoardCell& c) { return c.Face.kind == FaceKind::Turned; }));
    ASSERT_TRUE(std::any_of(cellsBefore.begin(), cellsBefore.end(),
                            [](const BoardCell& c) { return c.Face.kind == FaceKind::Level; }));

    // The same widget is grabbed before and after, so the second picture shows a live table taking
    // up the new faces, not a newly built one.
    TableWidget table(game, scale);
    const QImage before = table.grab().toImage().convertToFormat(QImage::Format_RGB32);
    Choose(TileStyle::Traffic);
    const QImage after = table.grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(game.FaceStyle(), TileStyle::Traffic);

    // Fatal, because the loop indexes the current cells by the old count.
    ASSERT_EQ(game.Cells().size(), cellsBefore.size());
    for (std::size_t i = 0; i < cellsBefore.size(); ++i) {
        const BoardCell& cell = game.Cells()[i];
        EXPECT_EQ(cell.Face, cellsBefore[i].Face) << "cell " << i;  // value and orientation kept
        // Board coordinates serve directly as pixels, which holds only for a table drawn at a
        // scale of one.
        const QRect place(cell.Left, cell.Top, 20, 20);
        if (game.GetBoard().IsFree(Cell(static_cast<int>(i))))
            EXPECT_EQ(after.copy(place), before.copy(place)) << "free cell " << i;
        else
            EXPECT_EQ(after.copy(place), FaceOver(TileStyle::Traffic, cell.Face)) << "cell " << i;
    }
    const Hand& hand = game.PlayerHand();
    // Slots count from 1. Each tile is drawn as two separate level halves, so both places are
    // checked.
    for (Slot s{1}; s <= Slot{20}; ++s) {
        const Point low = PlayerHalfPlace(LowPicture(s));
        const Point high = PlayerHalfPlace(HighPicture(s));
        EXPECT_EQ(after.copy(low.x, low.y, 20, 20), FaceOver(TileStyle::Traffic, {FaceKind::Level, hand[s].Low})) << "slot " << s;
        EXPECT_EQ(after.copy(high.x, high.y, 20, 20), FaceOver(TileStyle::Traffic, {FaceKind::Level, hand[s].High})) << "slot " << s;
    }
    // The computer's face-down tiles and the side panel with the boneyard keep their pictures.
    for (Slot s{1}; s <= Slot{7}; ++s) {
        const Point p = ComputerTilePlace(s);
        EXPECT_EQ(after.copy(p.x, p.y, 40, 20), before.copy(p.x, p.y, 40, 20)) << "computer slot " << s;
    }
    // A full-height strip, compared with the earlier picture because a change of style must not
    // touch it.
    EXPECT_EQ(after.copy(520, 0, 109, kClientHeight), before.copy(520, 0, 109, kClientHeight));
}

}  // namespace
}  // namespace corvanda::ui::testing
