// Window tests need one QApplication for the whole run, on the offscreen platform.
#include <QApplication>
#include <QTimer>
#include <gtest/gtest.h>

#include "ui/ui_style.h"
#include "window_fixture.h"

namespace {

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
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    corvanda::ui::UseTheGameFace();
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new EndLeftoverAnswers);
    return RUN_ALL_TESTS();
}
