// The desktop tests: the game's windows on a real X server with a window manager framing them
// (tests/desktop/with_window_manager.sh provides both).
#include <QApplication>
#include <gtest/gtest.h>

#include "ui/ui_style.h"
#include "ui/window_fixture.h"

namespace {

class EndLeftoverAnswers : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override {
        const auto timers = QCoreApplication::instance()->findChildren<QTimer*>(
            corvanda::ui::testing::kOnModalTimer, Qt::FindDirectChildrenOnly);
        for (QTimer* timer : timers) delete timer;
    }
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    corvanda::ui::UseTheGameFace();
    if (QGuiApplication::platformName() != "xcb") {
        fprintf(stderr, "desktop_tests: run on X with a window manager (tests/desktop/with_window_manager.sh), not on %s\n",
                qPrintable(QGuiApplication::platformName()));
        return 1;
    }
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new EndLeftoverAnswers);
    return RUN_ALL_TESTS();
}
