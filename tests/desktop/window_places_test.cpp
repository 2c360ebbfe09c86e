// Where the windows stand on a desktop whose window manager frames them: a window that keeps its
// place comes back exactly where it was, and a centred window's frame is centred on the free area.

#include <QAction>
#include <QPushButton>
#include <functional>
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

struct KeptCase {
    const char* name;
    const char* topKey;
    const char* leftKey;
    std::optional<const char*> top, left;  // nothing: nothing stored, the corner of the screen
    QPoint frame;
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
        EXPECT_EQ(frame.topLeft(), c.frame);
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
                               RunOptions}),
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
