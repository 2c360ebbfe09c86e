// The main of the window tests (ui_tests) and the desktop tests (desktop_tests): one QApplication
// for the whole run, in the game's face. Each executable names its platform:
//   CORVANDA_TEST_PLATFORM       the platform taken when QT_QPA_PLATFORM names none
//   CORVANDA_ONLY_TEST_PLATFORM  true when no other will do: the desktop tests read the frames
//                                from the X server itself, so they refuse to run anywhere else
#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <gtest/gtest.h>

#include "ui/ui_style.h"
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

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", kPlatform);
    QApplication app(argc, argv);
    corvanda::ui::UseTheGameFace();
    if (kOnlyThatPlatform && QGuiApplication::platformName() != QLatin1String(kPlatform)) {
        std::fprintf(stderr, "%s: run on X with a window manager (tests/desktop/with_window_manager.sh), not on %s\n",
                     qPrintable(QCoreApplication::applicationName()), qPrintable(QGuiApplication::platformName()));
        return 1;
    }
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new EndLeftoverAnswers);
    return RUN_ALL_TESTS();
}
