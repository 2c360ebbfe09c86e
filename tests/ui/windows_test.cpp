// The person's drag of a tile, the notice, score sheet and result windows, and the command buttons
// of every window.

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <functional>
#include <utility>
#include <vector>

#include "core/places.h"
#include "support/game_fixture.h"
#include "ui/about_dialog.h"
#include "ui/art/art.h"
#include "ui/notice_dialog.h"
#include "ui/options_dialog.h"
#include "ui/result_dialog.h"
#include "ui/score_sheet_dialog.h"
#include "ui/statistics_dialog.h"
#include "ui/styles_dialog.h"
#include "ui/ui_style.h"
#include "window_fixture.h"

namespace corvanda::ui::testing {
namespace {

// Ten pixels in from the half's top-left corner on both axes. The point is in the table widget's
// own coordinates, since Press hands it to QTest as a position within that widget.
QPoint CentreOfHalf(int picture) {
    const Point p = PlayerHalfPlace(Picture{picture});
    return {p.x + 10, p.y + 10};
}

// Cursors are compared as images because QPixmap has no equality operator. A cursor set by shape,
// such as the hourglass, has a null pixmap and so yields a null image here.
QImage CursorImage(const QWidget& w) { return w.cursor().pixmap().toImage(); }

// Plays a drag as separate mouse events on the table, so a test can look at the cursor and the
// game between press, move and release. ScoreSheetTest builds on the same steps to win a hand.
class DragTest : public WindowTest {
protected:
    // The cell's place is read from the game at each call, so the point follows the board as it
    // stands then.
    QPoint CentreOfCell(int cell) {
        const BoardCell& c = Item(game().Cells(), cell);
        return {c.Left + 10, c.Top + 10};
    }
    // Takes the number of a half in the person's hand, while MoveTo and ReleaseAt take a point on
    // the table.
    void Press(int picture) { QTest::mousePress(&table(), Qt::LeftButton, {}, CentreOfHalf(picture)); }
    void MoveTo(QPoint p) { QTest::mouseMove(&table(), p); }
    void ReleaseAt(QPoint p) { QTest::mouseRelease(&table(), Qt::LeftButton, {}, p); }
};

TEST_F(DragTest, CursorShowsTheTileThenTheSignOfEachCell) {
    Start();
    // TileNumber counts from one and DragIcon from zero, hence the minus one.
    const QImage tileIcon = art::DragIcon(TileNumber(1, 5) - 1, 1.0).toImage();
    const QImage drop = art::DropSign(1.0).toImage();
    const QImage noDrop = art::NoDropSign(1.0).toImage();

    // The tile's icon is expected from the press itself, before any move.
    Press(kFittingPicture);
    EXPECT_EQ(CursorImage(table()), tileIcon);
    MoveTo(CentreOfCell(0));  // a laid half, an open end
    EXPECT_EQ(CursorImage(table()), noDrop);
    MoveTo(CentreOfCell(0) + QPoint(5, 5));  // within the same cell nothing changes
    EXPECT_EQ(CursorImage(table()), noDrop);
    MoveTo({400, 100});  // off the board: the tile is back
    EXPECT_EQ(CursorImage(table()), tileIcon);
    MoveTo(CentreOfCell(kLeftFreeCell));  // end 5 fits 1-5
    EXPECT_EQ(CursorImage(table()), drop);
    MoveTo(CentreOfCell(kRightFreeCell));  // end 6 does not
    EXPECT_EQ(CursorImage(table()), noDrop);

    // Letting go where the no-drop sign stood must leave all as it was: seven tiles in the hand,
    // the last laid cell still 5, and the drag's cursor taken off. Qt keeps WA_SetCursor true
    // while a widget has a cursor of its own and clears it on unsetCursor.
    ReleaseAt(CentreOfCell(kRightFreeCell));
    EXPECT_EQ(game().PlayerHand().Count(), 7);
    EXPECT_EQ(game().LastCell(), Cell{5});
    EXPECT_FALSE(table().testAttribute(Qt::WA_SetCursor));
}

TEST_F(DragTest, ReleaseAwayFromTheBoardDoesNothing) {
    Start();
    Press(kFittingPicture);
    // The drag passes over a cell that would take the tile before it ends elsewhere, so the test
    // shows that the point of release decides and not the last cell hovered.
    MoveTo(CentreOfCell(kLeftFreeCell));
    ReleaseAt({400, 100});
    EXPECT_EQ(game().PlayerHand().Count(), 7);
    EXPECT_EQ(game().LastCell(), Cell{5});
    // Input still being accepted shows that the turn did not pass to the computer.
    EXPECT_TRUE(game().AcceptsInput());
}

TEST_F(DragTest, DropLaysTheTileAndTheComputerAnswersAfterTheTimer) {
    Start();
    Press(kFittingPicture);
    // Aims at the neighbour of the cell the cursor test uses on this side; a drop there is taken
    // as well.
    MoveTo(CentreOfCell(kLeftFreeCell + 1));
    ReleaseAt(CentreOfCell(kLeftFreeCell + 1));

    // The person's move is complete when the release returns, before the computer's timer can run.
    // One tile leaves the hand, 7 to 6, and its two halves take two more cells, so the last one
    // goes from 5 to 7.
    EXPECT_EQ(game().PlayerHand().Count(), 6);
    EXPECT_EQ(game().LastCell(), Cell{7});
    EXPECT_EQ(game().FindArmEnd(Side::Left).value, 1);  // 1-5 laid against the 5
    EXPECT_EQ(window->cursor().shape(), Qt::WaitCursor);
    EXPECT_FALSE(table().testAttribute(Qt::WA_SetCursor));  // so the hourglass shows over the table

    // Until the computer has moved, a press starts no drag.
    Press(1);
    // A drag would have given the table a cursor of its own, so the attribute still being clear
    // shows that the press was ignored.
    EXPECT_FALSE(table().testAttribute(Qt::WA_SetCursor));
    QTest::mouseRelease(&table(), Qt::LeftButton, {}, CentreOfHalf(1));

    // qWaitFor keeps the event loop turning, without which the timer could not fire, and gives up
    // after 2000 ms. It is an ASSERT because the checks below mean nothing until the computer has
    // moved.
    ASSERT_TRUE(QTest::qWaitFor([&] { return game().AcceptsInput(); }, 2000));
    EXPECT_EQ(game().ComputerHand().Count(), 5);  // it laid 1-3 or 1-4 on the new end
    EXPECT_EQ(window->cursor().shape(), Qt::ArrowCursor);
}

// ---- The modal windows, opened through the shell as the game opens them.

QPoint CentredPlace(const QWidget& w) {
    const QRect screen = w.screen()->geometry();
    // The frame is counted in, because pos() of a top-level window is also the corner of its
    // frame. Integer division drops a half pixel: on a screen 800 wide, a frame 181 wide stands at
    // (800 - 181) / 2 = 309.
    const QSize outer = w.frameGeometry().size();
    return {(screen.width() - outer.width()) / 2, (screen.height() - outer.height()) / 2};
}

// `client` is the size without the frame. Equal minimum and maximum sizes mean that the person
// cannot resize the window.
void ExpectToolWindow(const QWidget& w, QSize client) {
    EXPECT_EQ(w.size(), client);
    EXPECT_EQ(w.minimumSize(), w.maximumSize());
    EXPECT_EQ(w.windowType(), Qt::Tool);
    EXPECT_EQ(w.pos(), CentredPlace(w));
}

// What one child widget should be: its object name, by which findChild looks it up, its geometry
// within the parent, and its text.
struct Place {
    const char* name;
    QRect rect;
    QString text;
};

// Each name must belong to a label or a push button, since what is not a label is read as a
// button. Buttons listed here must also be the default one, so a button that is not, like the
// score sheet's Command2, has to be checked apart. A failed ASSERT leaves this helper but not its
// caller.
void ExpectChildren(const QWidget& w, const std::vector<Place>& places) {
    for (const Place& p : places) {
        auto* child = w.findChild<QWidget*>(p.name);
        ASSERT_NE(child, nullptr) << p.name;
        EXPECT_EQ(child->geometry(), p.rect) << p.name;
        const auto* label = qobject_cast<const QLabel*>(child);
        const auto* button = qobject_cast<const QPushButton*>(child);
        EXPECT_EQ(label ? label->text() : button->text(), p.text) << p.name;
        if (button) {
            EXPECT_TRUE(button->isDefault()) << p.name;
        }
    }
}

// The value stored for a language, with the texts the windows should show under it.
struct LanguageCase {
    const char* idioma;
    QString ok;
    QString notice;
    QString sheetCaption;
    QString review;
};

class ModalWindows : public WindowTest, public ::testing::WithParamInterface<LanguageCase> {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // Written after the base has set up and before the test body calls Start, so the game
        // begins with the language in place.
        store.Write(section::Options, key::Language, GetParam().idioma);
    }
};

TEST_P(ModalWindows, NoticeSpeaksTheTextInABalloon) {
    Start();
    // The checks sit in a callback that runs when a modal window appears. Without this flag, a
    // call that opened no window would pass the test unnoticed.
    bool seen = false;
    // The answer has to be in place before the window is shown: ShowNotice returns once the window
    // is closed, so nothing after that call could press its button.
    OnModal([&](QWidget* modal) {
        seen = qobject_cast<NoticeDialog*>(modal) != nullptr;
        EXPECT_EQ(modal->windowTitle(), "Corvanda");
        ExpectToolWindow(*modal, {181, 99});
        ExpectChildren(*modal, {{"Label1", {40, 24, 129, 25}, GetParam().notice},
                                {"Command1", {96, 64, 73, 25}, GetParam().ok}});
        modal->findChild<QPushButton*>("Command1")->click();
    });
    window->ShellPort().ShowNotice(GetParam().notice.toStdString());
    EXPECT_TRUE(seen);
}

// An outcome from the person's side, with the sentence for both languages; the score reads person
// first, as in "105 - 87".
struct ResultCase {
    bool won;
    int player;
    int computer;
    QString spanish;
    QString english;
    QString score;
};

class ResultWindow : public WindowTest, public ::testing::WithParamInterface<std::tuple<LanguageCase, ResultCase>> {};

TEST_P(ResultWindow, AnnouncesTheOutcomeWithTwoEqualFaces) {
    // Named references, not a structured binding: the modal answer below captures them, and
    // clang 14 cannot capture a structured binding in a lambda.
    const LanguageCase& language = std::get<0>(GetParam());
    const ResultCase& result = std::get<1>(GetParam());
    // This suite does not derive from ModalWindows, so it stores its language itself, again ahead
    // of Start.
    store.Write(section::Options, key::Language, language.idioma);
    Start();
    const QPixmap& face = result.won ? art::SmilingFace(1.0) : art::SadFace(1.0);
    // The face is laid on the dialog's grey first, because the region taken from the window holds
    // the background along with the face.
    const QImage expectedFace = Over(face, {32, 32}, kDialogGrey);
    bool seen = false;
    OnModal([&](QWidget* modal) {
        seen = qobject_cast<ResultDialog*>(modal) != nullptr;
        EXPECT_EQ(modal->windowTitle(), "Corvanda");
        ExpectToolWindow(*modal, {272, 122});
        // Wrapped in a QString to compare the characters; two plain `const char*` would be
        // compared as addresses.
        const QString outcome = QString(language.idioma) == "1" ? result.english : result.spanish;
        ExpectChildren(*modal, {{"Label1", {48, 29, 169, 25}, outcome},
                                {"Label2", {8, 56, 249, 17}, result.score},
                                {"Command1", {184, 88, 73, 25}, language.ok}});
        EXPECT_EQ(Region(*modal, {8, 24, 32, 32}), expectedFace);
        EXPECT_EQ(Region(*modal, {224, 24, 32, 32}), expectedFace);
        modal->findChild<QPushButton*>("Command1")->click();
    });
    window->ShellPort().ShowMatchResult({result.won, result.player, result.computer});
    EXPECT_TRUE(seen);
}

// "0" stands for Spanish and "1" for English. The tests that choose a word themselves ask for "1"
// and take anything else as Spanish.
const LanguageCase kSpanish{"0", "Aceptar", "Pido una ficha", "Puntaje", "Análisis"};
const LanguageCase kEnglish{"1", "O.K.", "I take a piece", "Score", "Review"};

INSTANTIATE_TEST_SUITE_P(Languages, ModalWindows, ::testing::Values(kSpanish, kEnglish));
// Two languages crossed with two outcomes make four runs. An outcome carries both sentences, and
// the test picks the one for its language.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, ResultWindow,
    ::testing::Combine(::testing::Values(kSpanish, kEnglish),
                       ::testing::Values(ResultCase{true, 105, 87, "Ud. gana !!", "You win !!", "105 - 87"},
                                         ResultCase{false, 64, 101, "Ud. pierde !!", "You lose !!", "64 - 101"})));

// ---- The notice and result windows are built once; each showing tells its own text in the
// language stored at that moment, whatever the one before said and however it was closed.

class ReshownWindows : public WindowTest {
protected:
    // Shows one window through `show`, checks it with `check` and closes it with its close box.
    QWidget* ShowAndClose(const std::function<void()>& show, const std::function<void(QWidget*)>& check) {
        // Handed back so that callers can compare addresses and tell whether two showings used the
        // same window.
        QWidget* seen = nullptr;
        OnModal([&](QWidget* modal) {
            seen = modal;
            check(modal);
            modal->close();
        });
        show();
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and so cannot
        // stand in a function that returns one.
        EXPECT_NE(seen, nullptr);
        return seen;
    }
    // Looks for a label first and then takes the name for a button, so the name must exist as one
    // of the two.
    static QString TextOf(QWidget* modal, const char* name) {
        if (auto* label = modal->findChild<QLabel*>(name)) return label->text();
        return modal->findChild<QPushButton*>(name)->text();
    }
};

TEST_F(ReshownWindows, NoticeTellsTheLatestTextInTheLatestLanguage) {
    Start();
    auto notice = [this](const LanguageCase& language) {
        // The language changes between showings with no restart, so the window has to read it
        // afresh when shown.
        store.Write(section::Options, key::Language, language.idioma);
        return ShowAndClose([&] { window->ShellPort().ShowNotice(language.notice.toStdString()); },
                            [&](QWidget* modal) {
                                EXPECT_EQ(TextOf(modal, "Label1"), language.notice);
                                EXPECT_EQ(TextOf(modal, "Command1"), language.ok);
                                EXPECT_EQ(modal->pos(), CentredPlace(*modal));
                            });
    };
    // Going Spanish, English, Spanish proves that the texts change back too. The equal pointers,
    // and the last look at `first` after its closing, rely on the window being hidden on close and
    // not deleted.
    QWidget* first = notice(kSpanish);
    EXPECT_EQ(notice(kEnglish), first);
    EXPECT_EQ(notice(kSpanish), first);
    EXPECT_FALSE(first->isVisible());
}

TEST_F(ReshownWindows, ResultTellsTheLatestOutcomeWithItsFaces) {
    Start();
    auto result = [this](const LanguageCase& language, MatchResult outcome, const QString& said, const QString& score) {
        store.Write(section::Options, key::Language, language.idioma);
        const QImage face = Over(outcome.playerWon ? art::SmilingFace(1.0) : art::SadFace(1.0), {32, 32}, kDialogGrey);
        return ShowAndClose([&] { window->ShellPort().ShowMatchResult(outcome); },
                            [&](QWidget* modal) {
                                EXPECT_EQ(TextOf(modal, "Label1"), said);
                                EXPECT_EQ(TextOf(modal, "Label2"), score);
                                EXPECT_EQ(TextOf(modal, "Command1"), language.ok);
                                EXPECT_EQ(Region(*modal, {8, 24, 32, 32}), face);
                                EXPECT_EQ(Region(*modal, {224, 24, 32, 32}), face);
                            });
    };
    QWidget* first = result(kSpanish, {true, 105, 87}, "Ud. gana !!", "105 - 87");
    EXPECT_EQ(result(kEnglish, {false, 64, 101}, "You lose !!", "64 - 101"), first);
    // A win after a loss must bring the smiling face back, and a score of zero is written out as
    // "101 - 0".
    EXPECT_EQ(result(kSpanish, {true, 101, 0}, "Ud. gana !!", "101 - 0"), first);
}

// ---- The score sheet, shown by the game when the person lays the last tile of a match hand.

bool HasColour(const QImage& image, const QColor& colour) {
    // One pixel of exactly this colour is enough, and a blended shade does not count. An empty
    // image gives false.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour) return true;
    return false;
}

class ScoreSheetTest : public DragTest, public ::testing::WithParamInterface<LanguageCase> {
protected:
    // The person keeps only the 1-5 and lays it: the hand is won and scored.
    void WinTheHand(const std::function<void(QWidget*)>& onSheet) {
        // With one tile in the hand, laying it empties the hand. The drop on kLeftFreeCell fits
        // because the board is dealt alike for each hand, which is why the tests give Start
        // further copies of kDeal.
        SetHand(game(), Seat::Person, corvanda::testing::MakeHand({{1, 5}}));
        // Set before the drag, since the sheet opens while the release is being handled and
        // WinTheHand returns after it has closed.
        OnModal(onSheet);
        Press(1);
        MoveTo(CentreOfCell(kLeftFreeCell));
        ReleaseAt(CentreOfCell(kLeftFreeCell));
    }
};

TEST_P(ScoreSheetTest, ShowsTheRowsOfTheMatchAndStrikesTheOldOnes) {
    store.Write(section::Options, key::Language, GetParam().idioma);
    // One more deal for each hand won below: closing the sheet leads on to the next hand, which
    // draws on these numbers.
    Start([] {  // the deals of the two hands that follow
        std::vector<int> more = kDeal;
        more.insert(more.end(), kDeal.begin(), kDeal.end());
        return more;
    }());
    // Frame-relative places shifted by the frame's own place (8, 8).
    const QRect row0{8 + 16, 8 + 48, 41, 17};
    // Rows are 17 high but 16 apart, so row 0 covers y 56 to 72 and row 1 starts at 72, sharing
    // one line of pixels.
    const QRect row1{8 + 16, 8 + 64, 41, 17};
    // A strip at y 63 and 64, across the middle of row 0, where the stroke through an old total is
    // drawn.
    const QRect strike0{8 + 24, 8 + 55, 25, 2};

    QWidget* sheet = nullptr;
    WinTheHand([&](QWidget* modal) {
        sheet = modal;
        EXPECT_EQ(modal->windowTitle(), GetParam().sheetCaption);
        ExpectToolWindow(*modal, {145, 313});
        ExpectChildren(*modal, {{"Label3_0", {16, 32, 57, 17}, "P1"},
                                {"Label3_1", {72, 32, 57, 17}, "Com"},
                                {"Command1", {8, 248, 129, 25}, GetParam().ok}});
        // The review's button below OK, one button row down, and not the default.
        const auto* review = modal->findChild<QPushButton*>("Command2");
        ASSERT_NE(review, nullptr);
        EXPECT_EQ(review->geometry(), QRect(8, 280, 129, 25));
        EXPECT_EQ(review->text(), GetParam().review);
        EXPECT_FALSE(review->isDefault());
        // After one hand there is a red figure in row 0, nothing yet in row 1, and no stroke. The
        // figures are red, so black within the strip can come from the stroke alone.
        EXPECT_TRUE(HasColour(Region(*modal, row0), kSheetRed));
        EXPECT_FALSE(HasColour(Region(*modal, row1), kSheetRed));
        EXPECT_FALSE(HasColour(Region(*modal, strike0), Qt::black));
        modal->findChild<QPushButton*>("Command1")->click();
    });
    ASSERT_NE(sheet, nullptr);
    // The pointer is still good after OK, because the sheet was hidden and not destroyed.
    EXPECT_FALSE(sheet->isVisible());
    EXPECT_EQ(game().GetMatch().HandNumber(), 1);

    bool again = false;
    WinTheHand([&](QWidget* modal) {
        again = modal == sheet;  // the same window, only hidden in between
        // The second hand adds its total in row 1, and the total in row 0, now out of date, gets
        // its stroke.
        EXPECT_TRUE(HasColour(Region(*modal, row1), kSheetRed));
        EXPECT_TRUE(HasColour(Region(*modal, strike0), Qt::black));
        modal->close();  // the close box only hides it too
    });
    EXPECT_TRUE(again);
    EXPECT_FALSE(sheet->isVisible());
    EXPECT_EQ(game().GetMatch().HandNumber(), 2);
}

// ---- The score sheet heard as a table: its rows under the sheet's own headings, the struck ones
// said to be struck. (The events that tell its changes need a platform bridge, which the offscreen
// platform has not: the real-client test, tests/screen_reader, hears them.)

QAccessibleInterface* SheetTable(QWidget* modal) {
    // Searches the direct children of the dialog's accessible interface. The result is null when
    // the dialog has no interface or holds no table.
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(modal);
    for (int i = 0; face && i < face->childCount(); ++i)
        if (QAccessibleInterface* part = face->child(i); part && part->role() == QAccessible::Table) return part;
    return nullptr;
}

QString Words(int value, bool struck, const char* idioma) {
    // With value 27 in English this gives "27, struck" for a struck cell and plain "27" for
    // another.
    const QString word = QString(idioma) == "1" ? "struck" : "tachada";
    return struck ? QString("%1, %2").arg(value).arg(word) : QString::number(value);
}

TEST_P(ScoreSheetTest, IsHeardAsATableOfItsRows) {
    const char* idioma = GetParam().idioma;
    store.Write(section::Options, key::Language, idioma);
    Start([] {  // the deals of the three hands that follow
        std::vector<int> more;
        for (int k = 0; k < 3; ++k) more.insert(more.end(), kDeal.begin(), kDeal.end());
        return more;
    }());
    // Kept as a reference, so each showing is compared with the rows the match holds at that time.
    const ScoreSheet& sheet = game().GetMatch().Sheet();
    // The table as the sheet shows it now: each shown row, its cells' words and places.
    auto expectRows = [&](QWidget* modal, int rows) {
        // A failed ASSERT leaves this lambda alone. The caller still reaches its close(), so the
        // modal window does not stay open and hold up the test.
        QAccessibleInterface* table = SheetTable(modal);
        ASSERT_NE(table, nullptr);
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(modal);
        EXPECT_EQ(face->role(), QAccessible::Dialog);
        // The headings, the table, the buttons.
        ASSERT_EQ(face->childCount(), 5);
        // The order is the one a screen reader walks: two headings at 0 and 1, the table at 2, OK
        // at 3, the review at 4. Both directions are checked, from index to child and from child
        // to index.
        EXPECT_EQ(face->child(0)->text(QAccessible::Name), "P1");
        EXPECT_EQ(face->child(1)->text(QAccessible::Name), "Com");
        EXPECT_EQ(face->child(2), table);
        EXPECT_EQ(face->child(3)->text(QAccessible::Name), GetParam().ok);
        EXPECT_EQ(face->indexOfChild(table), 2);
        EXPECT_EQ(face->indexOfChild(face->child(3)), 3);
        EXPECT_EQ(face->child(4)->text(QAccessible::Name), GetParam().review);
        EXPECT_EQ(face->indexOfChild(face->child(4)), 4);
        EXPECT_EQ(table->parent(), face);
        EXPECT_EQ(table->text(QAccessible::Name), GetParam().sheetCaption);
        QAccessibleTableInterface* grid = table->tableInterface();
        ASSERT_NE(grid, nullptr);
        ASSERT_EQ(grid->rowCount(), rows);
        ASSERT_EQ(grid->columnCount(), 2);
        EXPECT_EQ(table->childCount(), 2 * rows);
        EXPECT_EQ(grid->columnDescription(0), "P1");
        EXPECT_EQ(grid->columnDescription(1), "Com");
        // One row past the end must give null and not a cell left from an earlier, longer sheet.
        EXPECT_EQ(grid->cellAt(rows, 0), nullptr);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < 2; ++c) {
                QAccessibleInterface* cell = grid->cellAt(r, c);
                ASSERT_NE(cell, nullptr) << r << c;
                EXPECT_EQ(cell->role(), QAccessible::Cell);
                const ScoreSheet::Row& row = sheet.rows[static_cast<std::size_t>(r)];
                // The flags are read for rows 0 to 8; a row beyond them counts as not struck.
                const bool struck = r < 9 && sheet.struck[static_cast<std::size_t>(r)];
                // All rows but the last are struck: with two rows, row 0 is and row 1 is not.
                EXPECT_EQ(struck, r < rows - 1) << r;
                EXPECT_EQ(cell->text(QAccessible::Name), Words(c == 0 ? row.player : row.computer, struck, idioma));
                const QRect painted = ScoreSheetDialog::CellRect(r, c);
                // Row 1, column 1 comes to x 24 + 56 = 80 and y 56 + 16 = 72, the same grid the
                // painted rows are checked against in the test above.
                EXPECT_EQ(painted, QRect(24 + 56 * c, 56 + 16 * r, 41, 17));
                // Accessible rectangles are in screen coordinates, so the painted place is mapped
                // from the window first.
                EXPECT_EQ(cell->rect(), QRect(modal->mapToGlobal(painted.topLeft()), painted.size()));
                // Asks at the centre of the cell, well away from the pixel line it shares with the
                // next row.
                EXPECT_EQ(table->childAt(cell->rect().center().x(), cell->rect().center().y()), cell);
                EXPECT_EQ(cell->parent(), table);
                // Children run row by row, so row 1, column 0 is child 2.
                EXPECT_EQ(table->child(2 * r + c), cell);
                EXPECT_EQ(table->indexOfChild(cell), 2 * r + c);
                QAccessibleTableCellInterface* place = cell->tableCellInterface();
                ASSERT_NE(place, nullptr);
                EXPECT_EQ(place->rowIndex(), r);
                EXPECT_EQ(place->columnIndex(), c);
                EXPECT_EQ(place->table(), table);
                const QList<QAccessibleInterface*> heads = place->columnHeaderCells();
                ASSERT_EQ(heads.size(), 1);
                // The header of a column is the very interface of the dialog's own heading, not a
                // copy with the same words.
                EXPECT_EQ(heads[0], face->child(c));
            }
    };

    WinTheHand([&](QWidget* modal) {
        expectRows(modal, 1);
        modal->close();
    });
    WinTheHand([&](QWidget* modal) {
        expectRows(modal, 2);
        modal->close();
    });
    // A match ended while the sheet is hidden: the next showing has its one row.
    Steps(game()).EndMatch(EndMode::Abandon);
    // Two hands had been scored before the match was given up. Rows carried over from it would
    // make three here.
    WinTheHand([&](QWidget* modal) {
        expectRows(modal, 1);
        modal->close();
    });
}

INSTANTIATE_TEST_SUITE_P(Languages, ScoreSheetTest, ::testing::Values(kSpanish, kEnglish));

// ---- Every window's command buttons: in the game's button font, and OK alone the default, the
// one Enter presses.

struct ButtonsCase {
    // Also becomes the end of the test's name through the generator at the bottom, so it must be
    // unique and made of letters, digits or underscores.
    const char* window;
    // Must return after the window is closed, since the test looks at `seen` straight afterwards.
    std::function<void(MainWindow&)> open;
    std::vector<std::pair<const char*, bool>> buttons;  // each with whether it is the default
};

class CommandButtons : public WindowTest, public ::testing::WithParamInterface<ButtonsCase> {};

TEST_P(CommandButtons, InArialBoldWithOkTheDefault) {
    Start();
    bool seen = false;
    // Capturing `seen` is enough, because GetParam is a static member of the googletest interface.
    OnModal([&seen](QWidget* modal) {
        seen = true;
        for (const auto& [name, isDefault] : GetParam().buttons) {
            const auto* button = modal->findChild<QPushButton*>(name);
            ASSERT_NE(button, nullptr) << name;
            EXPECT_EQ(button->isDefault(), isDefault) << name;
            // value(0) gives an empty string when no family is set, so the check fails cleanly
            // where an index would be out of range.
            EXPECT_EQ(button->font().families().value(0), "Arial") << name;
            EXPECT_TRUE(button->font().bold()) << name;
            // pixelSize() is -1 for a font sized in points, so this also requires the size to have
            // been set in pixels.
            EXPECT_EQ(button->font().pixelSize(), kPx825pt) << name;
        }
        modal->close();
    });
    GetParam().open(*window);
    EXPECT_TRUE(seen);
}

// The first three windows open through the shell port, the others through their Run functions with
// the main window as parent. Where the buttons are Command1_0 and Command1_1, the one ending in 1
// is the default.
INSTANTIATE_TEST_SUITE_P(
    Windows, CommandButtons,
    ::testing::Values(
        ButtonsCase{"Notice", [](MainWindow& w) { w.ShellPort().ShowNotice("Paso"); }, {{"Command1", true}}},
        ButtonsCase{"Result", [](MainWindow& w) { w.ShellPort().ShowMatchResult({true, 101, 40}); },
                    {{"Command1", true}}},
        ButtonsCase{"ScoreSheet", [](MainWindow& w) { w.ShellPort().ShowScoreSheet(); },
                    {{"Command1", true}, {"Command2", false}}},
        ButtonsCase{"Options", [](MainWindow& w) { RunOptions(w.GameState(), &w); },
                    {{"Command1_1", true}, {"Command1_0", false}}},
        ButtonsCase{"Styles", [](MainWindow& w) { RunStyles(w.GameState(), &w); },
                    {{"Command1_1", true}, {"Command1_0", false}}},
        ButtonsCase{"Statistics", [](MainWindow& w) { RunStatistics(w.GameState(), &w); },
                    {{"Command1", true}, {"Command2", false}}},
        ButtonsCase{"About", [](MainWindow& w) { RunAbout(w.GameState(), &w); }, {{"Command1", true}}}),
    [](const auto& info) { return std::string(info.param.window); });

}  // namespace
}  // namespace corvanda::ui::testing
