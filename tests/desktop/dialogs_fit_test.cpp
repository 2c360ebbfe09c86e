// Every window of the game opened over a main window fitted to its screen, as on a wide screen
// where the table's scale makes a tall window taller than the screen: each must come whole onto
// the free area, its buttons within reach. Run on screens of several sizes (CORVANDA_SCREEN).

#include <QAction>
#include <QPushButton>
#include <string>

#include "desktop.h"
#include "support/setup.h"
#include "ui/about_dialog.h"
#include "ui/notice_dialog.h"
#include "ui/options_dialog.h"
#include "ui/result_dialog.h"
#include "ui/review_dialog.h"
#include "ui/score_sheet_dialog.h"
#include "ui/statistics_dialog.h"
#include "ui/styles_dialog.h"
#include "ui/suggest_dialog.h"
#include "ui/window_fixture.h"

namespace corvanda::ui::testing {
namespace {

// One window to open: `run` shows it modally over the main window, and `name` becomes the end of
// the test's name, so it must be unique and hold only letters, digits or underscores.
struct FitCase {
    const char* name;
    void (*run)(Game&, MainWindow*);
};

class DialogsFit : public WindowTest, public ::testing::WithParamInterface<FitCase> {};

TEST_P(DialogsFit, WholeOnTheFreeAreaOverAFittedTable) {
    Start();
    ASSERT_TRUE(WaitFramed(*window));
    // The table is fitted before the dialog opens, since the dialogs take their scale from it; the
    // second wait lets the resized frame settle.
    window->findChild<QAction*>("Size_fit")->trigger();
    ASSERT_TRUE(WaitFramed(*window));
    QRect frame;
    // Starts false, and `frame` starts null, so a window that never opens fails the test instead
    // of passing unmeasured.
    bool buttonsShown = false;
    // Set up before `run` is called, because exec() returns only once the window has closed.
    OnModal([&](QWidget* modal) {
        if (WaitFramed(*modal)) frame = FrameOf(*modal);
        buttonsShown = true;
        for (const QPushButton* button : modal->findChildren<QPushButton*>()) {
            // A hidden button has no place on the screen to judge.
            if (!button->isVisible()) continue;
            const QRect onScreen(button->mapToGlobal(QPoint(0, 0)), button->size());
            // One button off the free area keeps the result false, whatever the later ones give; a
            // window with no visible button passes.
            buttonsShown = buttonsShown && FreeArea().contains(onScreen);
        }
        // Ends the modal loop; without it exec() would go on waiting and `run` would not return.
        modal->close();
    });
    GetParam().run(game(), window.get());
    // Still null when the window was not framed in time, which stops here before the containment
    // check.
    ASSERT_FALSE(frame.isNull());
    EXPECT_TRUE(FreeArea().contains(frame)) << frame.x() << "," << frame.y() << " " << frame.width() << "x"
                                            << frame.height() << " at a table of "
                                            << window->Scale().Percent() << " %";
    EXPECT_TRUE(buttonsShown);
}

// The cases written as lambdas capture nothing, as they must to convert to the plain function
// pointer in FitCase; each builds its window at the main window's scale, fills it where needed and
// runs it.
INSTANTIATE_TEST_SUITE_P(
    Windows, DialogsFit,
    ::testing::Values(FitCase{"Options", RunOptions}, FitCase{"Styles", RunStyles}, FitCase{"Statistics", RunStatistics},
                      FitCase{"About", RunAbout},
                      FitCase{"Notice",
                              [](Game& g, MainWindow* parent) {
                                  NoticeDialog notice(g.Store(), parent->Scale(), parent);
                                  notice.Prepare("Paso", "Corvanda");
                                  notice.exec();
                              }},
                      FitCase{"Result",
                              [](Game& g, MainWindow* parent) {
                                  ResultDialog result(g.Store(), parent->Scale(), parent);
                                  result.Prepare(MatchResult{true, 101, 40}, "Corvanda");
                                  result.exec();
                              }},
                      FitCase{"ScoreSheet",
                              [](Game& g, MainWindow* parent) {
                                  ScoreSheetDialog sheet(g, parent->Scale(), parent);
                                  sheet.exec();
                              }},
                      FitCase{"Suggest", [](Game&, MainWindow* parent) { RunSuggest(parent); }},
                      FitCase{"Review", [](Game& g, MainWindow* parent) { RunReview(g, parent->Scale(), parent); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace corvanda::ui::testing
