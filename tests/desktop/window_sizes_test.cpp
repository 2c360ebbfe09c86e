// The main window at the sizes a person gives it under a window manager: maximised, fitted to the
// screen, and back at the size and place it had when it was closed.

#include <QAction>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <optional>
#include <string>

#include "core/places.h"
#include "desktop.h"
#include "ui/window_fixture.h"
#include "ui/window_place.h"

namespace corvanda::ui::testing {
namespace {

class WindowSizeTest : public WindowTest {
protected:
    // The table fills the client area below the menu bar at the largest scale that fits.
    void ExpectTableFills() {
        const QSize client = table().size();
        const qreal expected = std::min(qreal(client.width()) / kClientWidth, qreal(client.height()) / kClientHeight);
        EXPECT_NEAR(table().Scale().Factor(), expected, 1e-9);
        EXPECT_EQ(table().geometry().top(), window->menuBar()->height());
        EXPECT_EQ(client.width(), window->width());
    }

    // Started at a stored place, then sized to 150 % from the size menu; the frame it then has.
    QRect StartAt150() {
        store.Write(section::Forms, "F1T", "3000");
        store.Write(section::Forms, "F1L", "1500");
        Start();
        EXPECT_TRUE(WaitFramed(*window));
        window->findChild<QAction*>("Size_150")->trigger();
        EXPECT_TRUE(WaitFramed(*window));
        return FrameOf(*window);
    }

    // A drag of the fitting tile onto the left arm's free place, in screen pixels of the table.
    void DropFittingTile() {
        const Point half = PlayerHalfPlace(Picture{kFittingPicture});
        const BoardCell& free = game().Cells()[kLeftFreeCell];
        const QTransform at = table().Scale().Transform();
        const QPoint from = at.map(QPointF(half.x + 10, half.y + 10)).toPoint();
        const QPoint to = at.map(QPointF(free.Left + 10, free.Top + 10)).toPoint();
        QTest::mousePress(&table(), Qt::LeftButton, {}, from);
        QTest::mouseMove(&table(), to);
        QTest::mouseRelease(&table(), Qt::LeftButton, {}, to);
    }
};

TEST_F(WindowSizeTest, MaximisedTheTableFillsTheScreenAndPlays) {
    Start();
    ASSERT_TRUE(WaitFramed(*window));
    window->showMaximized();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->isMaximized() && WaitFramed(*window); }, 5000));
    EXPECT_GE(window->width(), FreeArea().width() - 10);
    ExpectTableFills();
    EXPECT_GT(table().Scale().Factor(), 1.9);
    DropFittingTile();
    EXPECT_EQ(game().PlayerHand().Count(), 6);
}

// Fitted to the screen, the whole frame is on the free area and centred on it; the fit carries
// the size menu's check.
TEST_F(WindowSizeTest, FitToScreenFitsTheFrameAndCentresIt) {
    Start();
    ASSERT_TRUE(WaitFramed(*window));
    window->findChild<QAction*>("Size_fit")->trigger();
    ASSERT_TRUE(WaitFramed(*window));
    const QRect frame = FrameOf(*window);
    EXPECT_TRUE(FreeArea().contains(frame)) << frame.width() << "x" << frame.height();
    EXPECT_TRUE(CentredOnFreeArea(frame));
    ExpectTableFills();
    EXPECT_GT(table().Scale().Factor(), 1.9);
    EXPECT_TRUE(window->findChild<QAction*>("Size_fit")->isChecked());
    DropFittingTile();
    EXPECT_EQ(game().PlayerHand().Count(), 6);
}

// A size chosen from the size menu while the window is maximised brings it back to its normal
// state at that size, where it stood before, or as near as keeps the whole frame on the free area:
// the frame regains the borders that maximising took, and they must not push it past an edge.
struct FromMaximisedCase {
    const char* name;
    const char* size;  // the size menu's item
    int percent;
    bool startMaximised;  // as it was closed, rather than maximised by the person
    std::optional<QPoint> frame;  // nothing: centred, as a fit to the screen is
};

class SizeFromMaximised : public WindowSizeTest, public ::testing::WithParamInterface<FromMaximisedCase> {};

TEST_P(SizeFromMaximised, PutsTheWholeFrameBackOnTheScreen) {
    const FromMaximisedCase& c = GetParam();
    store.Write(section::Forms, "F1T", "3000");
    store.Write(section::Forms, "F1L", "4500");
    if (c.startMaximised) store.Write(section::Forms, "F1Max", "1");
    Start();
    if (!c.startMaximised) {
        ASSERT_TRUE(WaitFramed(*window));
        window->showMaximized();
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->isMaximized() && WaitFramed(*window); }, 5000));
    window->findChild<QAction*>(c.size)->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->isMaximized() && WaitFramed(*window); }, 5000));
    const QRect frame = FrameOf(*window);
    const std::string seen = std::to_string(frame.width()) + "x" + std::to_string(frame.height()) + " at " +
                             std::to_string(frame.x()) + "," + std::to_string(frame.y());
    EXPECT_TRUE(FreeArea().contains(frame)) << seen;
    if (c.frame) EXPECT_EQ(frame.topLeft(), *c.frame) << seen;
    else EXPECT_TRUE(CentredOnFreeArea(frame));
    EXPECT_NEAR(table().Scale().Factor(), c.percent / 100.0, 0.005);
    EXPECT_TRUE(window->findChild<QAction*>(c.size)->isChecked());
}

// Stored at 300,200 on the 1280 x 1024 screen: at 200 % the frame, 1260 wide, is drawn in from the
// right edge.
INSTANTIATE_TEST_SUITE_P(
    Sizes, SizeFromMaximised,
    ::testing::Values(FromMaximisedCase{"At100", "Size_100", 100, false, QPoint(300, 200)},
                      FromMaximisedCase{"At150", "Size_150", 150, false, QPoint(300, 200)},
                      FromMaximisedCase{"At200", "Size_200", 200, false, QPoint(20, 200)},
                      FromMaximisedCase{"Fitted", "Size_fit", 203, false, std::nullopt},
                      FromMaximisedCase{"At100StartedMaximised", "Size_100", 100, true, QPoint(300, 200)}),
    [](const auto& info) { return std::string(info.param.name); });

// Closed at 150 % somewhere on the screen, the window opens again at that size and place.
TEST_F(WindowSizeTest, ComesBackAtItsSizeAndPlace) {
    const QRect before = StartAt150();
    AnswerYes();
    window->close();
    EXPECT_EQ(store.Read(section::Forms, "Escala"), "150");
    window.reset();

    Start();
    ASSERT_TRUE(WaitFramed(*window));
    EXPECT_EQ(FrameOf(*window), before);
    EXPECT_EQ(table().size(), QSize(944, 459));
}

// Closed maximised, the window comes back maximised; what is stored of its size and place is what
// it had before it was maximised.
TEST_F(WindowSizeTest, ClosedMaximisedComesBackMaximised) {
    const QRect normal = StartAt150();
    window->showMaximized();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->isMaximized() && WaitFramed(*window); }, 5000));
    AnswerYes();
    window->close();
    EXPECT_EQ(store.Read(section::Forms, "Escala"), "150");
    EXPECT_EQ(store.Read(section::Forms, "F1T"), std::to_string(normal.y() * kTwipsPerPixel));
    EXPECT_EQ(store.Read(section::Forms, "F1L"), std::to_string(normal.x() * kTwipsPerPixel));
    EXPECT_EQ(store.Read(section::Forms, "F1Max"), "1");
    window.reset();

    Start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->isMaximized() && WaitFramed(*window); }, 5000));
    EXPECT_GE(window->width(), FreeArea().width() - 10);
    ExpectTableFills();

    // Closed maximised again, never shown otherwise, it keeps the normal place it came with.
    AnswerYes();
    window->close();
    EXPECT_EQ(store.Read(section::Forms, "F1T"), std::to_string(normal.y() * kTwipsPerPixel));
    EXPECT_EQ(store.Read(section::Forms, "F1L"), std::to_string(normal.x() * kTwipsPerPixel));
}

// A size made by hand, not one of the scale's, comes back as it was made.
TEST_F(WindowSizeTest, ASizeMadeByHandComesBack) {
    Start();
    ASSERT_TRUE(WaitFramed(*window));
    window->resize(1001, 617);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->size() == QSize(1001, 617) && WaitFramed(*window); }, 5000));
    AnswerYes();
    window->close();
    window.reset();

    Start();
    ASSERT_TRUE(WaitFramed(*window));
    EXPECT_EQ(window->size(), QSize(1001, 617));
}

// A size kept from a larger screen opens at the largest that fits this one, frame and all.
TEST_F(WindowSizeTest, SizeKeptFromALargerScreenFitsThisOne) {
    store.Write(section::Forms, "Escala", "400");
    Start();
    ASSERT_TRUE(WaitFramed(*window));
    EXPECT_TRUE(FreeArea().contains(FrameOf(*window))) << FrameOf(*window).width() << "x" << FrameOf(*window).height();
    ExpectTableFills();
    EXPECT_GT(table().Scale().Factor(), 1.9);
}

}  // namespace
}  // namespace corvanda::ui::testing
