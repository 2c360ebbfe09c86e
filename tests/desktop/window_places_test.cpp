// Where the windows stand on a desktop whose window manager frames them: a window that keeps its
// place comes back exactly where it was, and a centred window's frame is centred on the free area.

#include <QAction>
#include <QPushButton>
#include <functional>
#include <limits>
#include <sstream>
#include <string>

#include "desktop.h"
#include "ui/about_dialog.h"
#include "ui/notice_dialog.h"
#include "ui/options_dialog.h"
#include "ui/result_dialog.h"
#include "ui/score_sheet_dialog.h"
#include "ui/statistics_dialog.h"
#include "ui/styles_dialog.h"
#include "ui/window_fixture.h"
#include "ui/window_place.h"

namespace corvanda::ui::testing {
namespace {

// The frame's place and size while the window was open, and the two keys it stored on closing.
struct Opening {
    QRect frame;
    QRect client;
    std::string top, left;
    friend bool operator==(const Opening&, const Opening&) = default;
};

std::ostream& operator<<(std::ostream& out, const Opening& o) {
    return out << "frame " << o.frame.x() << "," << o.frame.y() << " " << o.frame.width() << "x" << o.frame.height()
               << ", client at " << o.client.x() << "," << o.client.y() << ", stored top " << o.top << " left " << o.left;
}

// Against the right or the bottom edge of the free area, wherever the frame's size puts that.
constexpr int kFar = std::numeric_limits<int>::max();

// Where a frame of the size seen goes for a place that may say kFar.
QPoint Resolved(QPoint place, QSize frame) {
    const QRect area = FreeArea();
    return {place.x() == kFar ? area.x() + area.width() - frame.width() : place.x(),
            place.y() == kFar ? area.y() + area.height() - frame.height() : place.y()};
}

class DesktopTest : public WindowTest {
protected:
    // Opens a modal window of the main window with `open`, and once it is framed notes where it
    // stands and closes it with its button `closeWith`.
    QRect WhileOpen(const std::function<void()>& open, const char* closeWith) {
        QRect frame;
        OnModal([this, &frame, closeWith](QWidget* modal) {
            if (WaitFramed(*modal)) frame = FrameOf(*modal);
            seen = Seen(*modal);
            modal->findChild<QPushButton*>(closeWith)->click();
        });
        open();
        return frame;
    }

    // What Qt and the server had of the window when it was looked at, to tell a fault of the
    // placing from a fault of the looking when a place is wrong.
    static std::string Seen(const QWidget& w) {
        const QMargins m = w.windowHandle() ? w.windowHandle()->frameMargins() : QMargins();
        const QRect server = ServerClient(w).value_or(QRect());
        std::ostringstream out;
        out << "Qt: client " << w.geometry().x() << "," << w.geometry().y() << " " << w.width() << "x" << w.height()
            << ", margins " << m.left() << "," << m.top() << "," << m.right() << "," << m.bottom() << "; server: client "
            << server.x() << "," << server.y();
        return out.str();
    }
    std::string seen;

    Opening Stored(const char* topKey, const char* leftKey, QRect frame, QRect client) {
        return {frame, client, store.Read(section::Forms, topKey).value_or("-"), store.Read(section::Forms, leftKey).value_or("-")};
    }

    // The main window started, framed, and closed through the exit question.
    Opening MainWindowOnce() {
        Start();
        EXPECT_TRUE(WaitFramed(*window));
        const QRect frame = FrameOf(*window);
        const QRect client = window->geometry();
        AnswerYes();
        window->close();
        return Stored("F1T", "F1L", frame, client);
    }

    // Five openings and closings give the same place every time, and the first is where the
    // store said (or, with nothing stored, where the window goes without a stored place).
    void ExpectFiveAlike(const std::function<Opening()>& once) {
        const Opening first = once();
        for (int i = 2; i <= 5; ++i) EXPECT_EQ(once(), first) << "opening " << i;
    }
};

// ---- Places kept in the store.

TEST_F(DesktopTest, MainWindowComesBackWhereItWas) {
    store.Write(section::Forms, "F1T", "3000");
    store.Write(section::Forms, "F1L", "1500");
    ExpectFiveAlike([&] {
        const Opening o = MainWindowOnce();
        EXPECT_EQ(o.frame.topLeft(), QPoint(100, 200));
        return o;
    });
}

// An empty store puts the window in the corner of the screen, title bar and all.
TEST_F(DesktopTest, MainWindowFromAnEmptyStoreInTheCorner) {
    ExpectFiveAlike([&] {
        const Opening o = MainWindowOnce();
        EXPECT_EQ(o.frame.topLeft(), FreeArea().topLeft()) << o;
        return o;
    });
}

// A place that cannot be used centres the window; it keeps the place it then stored.
TEST_F(DesktopTest, MainWindowCentredWhenItsPlaceCannotBeUsedAndStaysThere) {
    store.Write(section::Forms, "F1L", "40000");
    ExpectFiveAlike([&] {
        const Opening o = MainWindowOnce();
        EXPECT_TRUE(CentredOnFreeArea(o.frame)) << o;
        return o;
    });
}

TEST_F(DesktopTest, CentreCommandCentresTheFrame) {
    store.Write(section::Forms, "F1T", "3000");
    store.Write(section::Forms, "F1L", "1500");
    Start();
    ASSERT_TRUE(WaitFramed(*window));
    window->findChild<QAction*>("Menu1_1")->trigger();
    ASSERT_TRUE(WaitFramed(*window));
    EXPECT_TRUE(CentredOnFreeArea(FrameOf(*window)));
}

// A stored place partly off the 1280 x 1024 screen, at a scale the window fits the screen at:
// the whole frame is brought onto the free area, moved the least way, and stays there.
struct EdgeCase {
    const char* name;
    const char* percent;  // "Escala"
    const char* top;
    const char* left;
    QPoint frame;  // may say kFar
};

class MainWindowOffAnEdge : public DesktopTest, public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(MainWindowOffAnEdge, ComesWhollyOntoTheScreen) {
    const EdgeCase& c = GetParam();
    store.Write(section::Forms, "Escala", c.percent);
    store.Write(section::Forms, "F1T", c.top);
    store.Write(section::Forms, "F1L", c.left);
    ExpectFiveAlike([&] {
        const Opening o = MainWindowOnce();
        EXPECT_EQ(o.client.width(), 629 * std::stoi(c.percent) / 100) << "not at its scale";
        EXPECT_EQ(o.frame.topLeft(), Resolved(c.frame, o.frame.size())) << o;
        EXPECT_TRUE(FreeArea().contains(o.frame)) << o;
        return o;
    });
}

INSTANTIATE_TEST_SUITE_P(
    Places, MainWindowOffAnEdge,
    ::testing::Values(EdgeCase{"OffTheBottom", "100", "15000", "1500", QPoint(100, kFar)},
                      EdgeCase{"OffTheBottomAt200", "200", "15000", "150", QPoint(10, kFar)},
                      EdgeCase{"OffTheRight", "100", "1500", "15000", QPoint(kFar, 100)},
                      EdgeCase{"OffTheRightAt200", "200", "1500", "12000", QPoint(kFar, 100)},
                      EdgeCase{"OffTheLeft", "100", "1500", "-3000", QPoint(0, 100)},
                      EdgeCase{"OffTheLeftAt200", "200", "1500", "-6000", QPoint(0, 100)},
                      EdgeCase{"OffTheTop", "100", "-1500", "1500", QPoint(100, 0)},
                      EdgeCase{"OffTheTopAt200", "200", "-3000", "150", QPoint(10, 0)},
                      EdgeCase{"OffTheBottomRightAt200", "200", "15000", "12000", QPoint(kFar, kFar)}),
    [](const auto& info) { return std::string(info.param.name); });

// A window longer than the screen along a side keeps its corner on the free area there, and all
// of it on the area along a side it fits. (How near the far edge its corner may be is seen in
// the window tests: openbox itself pulls a window that far back, to show a tenth of it.)
struct LargeCase {
    const char* name;
    QSize size;
    QPoint stored;
    QPoint frame;  // may say kFar
};

class LargerThanTheScreen : public DesktopTest, public ::testing::WithParamInterface<LargeCase> {};

TEST_P(LargerThanTheScreen, KeepsItsTitleBarOnTheScreen) {
    const LargeCase& c = GetParam();
    store.Write(section::Forms, "F9T", std::to_string(c.stored.y() * kTwipsPerPixel));
    store.Write(section::Forms, "F9L", std::to_string(c.stored.x() * kTwipsPerPixel));
    QWidget large;
    large.resize(c.size);
    EXPECT_TRUE(PlaceFromStore(large, store, "F9T", "F9L"));
    large.show();
    ASSERT_TRUE(WaitFramed(large));
    const QRect frame = FrameOf(large);
    EXPECT_EQ(frame.topLeft(), Resolved(c.frame, frame.size()));
    EXPECT_TRUE(FreeArea().contains(QRect(frame.topLeft(), QSize(100, 20))));
}

INSTANTIATE_TEST_SUITE_P(
    Places, LargerThanTheScreen,
    ::testing::Values(LargeCase{"KeptWhereItsCornerShows", QSize(1400, 1100), QPoint(100, 100), QPoint(100, 100)},
                      LargeCase{"AboveAndLeftOfTheScreen", QSize(1400, 1100), QPoint(-200, -150), QPoint(0, 0)},
                      LargeCase{"WiderOffTheBottom", QSize(1400, 300), QPoint(-100, 900), QPoint(0, kFar)},
                      LargeCase{"TallerOffTheRight", QSize(600, 1100), QPoint(900, -50), QPoint(kFar, 0)}),
    [](const auto& info) { return std::string(info.param.name); });

struct KeptCase {
    const char* name;
    const char* topKey;
    const char* leftKey;
    std::optional<const char*> top, left;  // nothing: nothing stored, the corner of the screen
    QPoint frame;  // may say kFar
    void (*run)(Game&, MainWindow*);
};

class KeptPlace : public DesktopTest, public ::testing::WithParamInterface<KeptCase> {};

TEST_P(KeptPlace, FiveOpeningsAndCancelsLeaveItWhereItWas) {
    const KeptCase& c = GetParam();
    if (c.top) store.Write(section::Forms, c.topKey, *c.top);
    if (c.left) store.Write(section::Forms, c.leftKey, *c.left);
    Start();
    ASSERT_TRUE(WaitFramed(*window));
    ExpectFiveAlike([&] {
        const QRect frame = WhileOpen([&] { c.run(game(), window.get()); }, "Command1_0");
        EXPECT_EQ(frame.topLeft(), Resolved(c.frame, frame.size()));
        EXPECT_TRUE(FreeArea().contains(frame));
        return Stored(c.topKey, c.leftKey, frame, {});
    });
    // The title bar lies on the screen, above the client area.
    const QRect frame = WhileOpen([&] { c.run(game(), window.get()); }, "Command1_0");
    EXPECT_TRUE(FreeArea().contains(frame.topLeft()));
}

INSTANTIATE_TEST_SUITE_P(
    Windows, KeptPlace,
    ::testing::Values(KeptCase{"StylesStored", "F7T", "F7L", "3000", "1500", QPoint(100, 200), RunStyles},
                      KeptCase{"StylesNothingStored", "F7T", "F7L", std::nullopt, std::nullopt, QPoint(0, 0), RunStyles},
                      KeptCase{"OptionsStored", "F4T", "F4L", "4500", "6000", QPoint(400, 300), RunOptions},
                      KeptCase{"OptionsNothingStored", "F4T", "F4L", std::nullopt, std::nullopt, QPoint(0, 0),
                               RunOptions},
                      KeptCase{"StylesOffTheRight", "F7T", "F7L", "3000", "18000", QPoint(kFar, 200), RunStyles},
                      KeptCase{"OptionsOffTheTop", "F4T", "F4L", "-1500", "6000", QPoint(400, 0), RunOptions}),
    [](const auto& info) { return std::string(info.param.name); });

// A dialog stored low on the screen and opened at 200 % comes up whole, at the size it opens at.
struct LowCase {
    const char* name;
    const char* topKey;
    const char* leftKey;
    void (*run)(Game&, MainWindow*);
};

class StoredLowAtTwice : public DesktopTest, public ::testing::WithParamInterface<LowCase> {};

TEST_P(StoredLowAtTwice, OpensWholeOnTheScreen) {
    store.Write(section::Forms, "Escala", "200");
    store.Write(section::Forms, GetParam().topKey, "12000");
    store.Write(section::Forms, GetParam().leftKey, "1500");
    Start();
    ASSERT_TRUE(WaitFramed(*window));
    const QRect frame = WhileOpen([&] { GetParam().run(game(), window.get()); }, "Command1_0");
    ASSERT_FALSE(frame.isNull());
    EXPECT_TRUE(FreeArea().contains(frame)) << frame.y() << " + " << frame.height() << "; " << seen;
}

INSTANTIATE_TEST_SUITE_P(Windows, StoredLowAtTwice,
                         ::testing::Values(LowCase{"Styles", "F7T", "F7L", RunStyles},
                                           LowCase{"Options", "F4T", "F4L", RunOptions}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Centred windows: the frame, title bar included, in the middle of the free area.

struct CentredCase {
    const char* name;
    const char* closeWith;
    void (*run)(Game&, MainWindow*);
};

class Centred : public DesktopTest, public ::testing::WithParamInterface<CentredCase> {};

TEST_P(Centred, FrameInTheMiddleOfTheFreeArea) {
    Start();
    ASSERT_TRUE(WaitFramed(*window));
    const QRect frame = WhileOpen([&] { GetParam().run(game(), window.get()); }, GetParam().closeWith);
    ASSERT_FALSE(frame.isNull());
    EXPECT_TRUE(CentredOnFreeArea(frame)) << seen;
}

INSTANTIATE_TEST_SUITE_P(
    Windows, Centred,
    ::testing::Values(CentredCase{"Statistics", "Command1", RunStatistics}, CentredCase{"About", "Command1", RunAbout},
                      CentredCase{"Notice", "Command1",
                                  [](Game& g, MainWindow* parent) {
                                      NoticeDialog notice(g.Store(), parent->Scale(), parent);
                                      notice.Prepare("Paso", "Corvanda");
                                      notice.exec();
                                  }},
                      CentredCase{"Result", "Command1",
                                  [](Game& g, MainWindow* parent) {
                                      ResultDialog result(g.Store(), parent->Scale(), parent);
                                      result.Prepare(MatchResult{true, 101, 40}, "Corvanda");
                                      result.exec();
                                  }},
                      CentredCase{"ScoreSheet", "Command1",
                                  [](Game& g, MainWindow* parent) {
                                      ScoreSheetDialog sheet(g, parent->Scale(), parent);
                                      sheet.exec();
                                  }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace corvanda::ui::testing
