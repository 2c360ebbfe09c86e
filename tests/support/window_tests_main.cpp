// The main of the window tests (ui_tests) and the desktop tests (desktop_tests): one QApplication
// for the whole run, in the game's face. Each executable names its platform:
//   CORVANDA_TEST_PLATFORM       the platform taken when QT_QPA_PLATFORM names none
//   CORVANDA_ONLY_TEST_PLATFORM  true when no other will do: the desktop tests read the frames
//                                from the X server itself, so they refuse to run anywhere else
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <gtest/gtest.h>

#include "ui/game_style.h"
#include "ui/window_fixture.h"

namespace {

constexpr char kPlatform[] = CORVANDA_TEST_PLATFORM;
constexpr bool kOnlyThatPlatform = CORVANDA_ONLY_TEST_PLATFORM;

// Ends the modal answers a test left waiting (its expected window never opened).
class EndLeftoverAnswers : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override {
        const auto timers = QCoreApplication::instance()->findChildren<QTimer*>(
            corvanda::ui::testing::kOnModalTimer, Qt::FindDirectChildrenOnly);
        for (QTimer* timer : timers) delete timer;
    }
};

// The offscreen platform's screen, unless told otherwise, is 800 x 600: narrower than some of the
// game's windows at 200 %, which then open at the largest scale that fits. The window tests get
// the desktop tests' 1280 x 1024 screen instead, where every window fits at 200 %.
void OffscreenLikeTheDesktop(const QTemporaryDir& folder) {
    if (qgetenv("QT_QPA_PLATFORM") != "offscreen" || !folder.isValid()) return;
    const QString path = folder.filePath("screens.json");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return;
    file.write(R"({"screens": [{"name": "test", "x": 0, "y": 0, "width": 1280, "height": 1024,)"
               R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(path));
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", kPlatform);
    const QTemporaryDir screens;
    OffscreenLikeTheDesktop(screens);
    QApplication app(argc, argv);
    corvanda::ui::UseTheGameLook();
    if (kOnlyThatPlatform && QGuiApplication::platformName() != QLatin1String(kPlatform)) {
        std::fprintf(stderr, "%s: run on X with a window manager (tests/desktop/with_window_manager.sh), not on %s\n",
                     qPrintable(QCoreApplication::applicationName()), qPrintable(QGuiApplication::platformName()));
        return 1;
    }
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new EndLeftoverAnswers);
    return RUN_ALL_TESTS();
}
