// A monkey on the real main window: random presses, drags and releases anywhere, key presses and
// menu commands, every modal window answered at random, for a bounded time. The program must
// neither crash nor stop answering, and the game's rules must hold after every event.
//
// CORVANDA_MONKEY_SECONDS sets the time (default 10); CORVANDA_MONKEY_SEED the seed.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <memory>
#include <random>

#include "support/invariants.h"
#include "support/seeded_random.h"
#include "game/game_steps.h"
#include "ui/main_window.h"

namespace corvanda::ui::testing {
namespace {

int EnvInt(const char* name, int fallback) {
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

class Monkey {
public:
    explicit Monkey(unsigned seed) : pick_(seed), random_(seed * 31u + 7u) {
        QApplication::setQuitOnLastWindowClosed(false);
        // Answers whatever modal window is open, from inside its own event loop.
        answerer_.setInterval(2);
        QObject::connect(&answerer_, &QTimer::timeout, [this] { AnswerModal(); });
        answerer_.start();
        Open();
    }

    void Open() {
        if (window_) hands += window_->GameState().HandsDealt();
        window_ = std::make_unique<MainWindow>(store_, random_);
        window_->Start();
    }

    // One random event. Returns what it did, for the report.
    QString Act() {
        if (!window_->isVisible()) {  // the exit question was answered yes: start again
            Open();
            return "restart";
        }
        QWidget* table = window_->Table();
        const QPoint at(Pick(640) - 5, Pick(320) - 5);
        switch (Pick(8)) {
            case 0:
                QTest::mousePress(table, Qt::LeftButton, {}, at);
                return "press";
            case 1:
                QTest::mouseMove(table, at);
                return "move";
            case 2:
                QTest::mouseRelease(table, Qt::LeftButton, {}, at);
                return "release";
            case 3:
                return Drag();
            case 4: {
                static const int keys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Return, Qt::Key_Space, Qt::Key_Escape,
                                           Qt::Key_Home, Qt::Key_End,   Qt::Key_D,      Qt::Key_F2,    Qt::Key_Tab};
                const auto key = static_cast<Qt::Key>(keys[Pick(std::size(keys))]);
                QTest::keyClick(window_.get(), key, Pick(4) == 0 ? Qt::ShiftModifier : Qt::NoModifier);
                return "key";
            }
            case 5:
                return Menu();
            default:
                QTest::qWait(0);  // let timers (the computer's move) run
                return "wait";
        }
    }

    Game& game() { return window_->GameState(); }
    long Hands() const { return hands + window_->GameState().HandsDealt(); }
    long hands = 0;

private:
    int Pick(std::size_t n) { return static_cast<int>(pick_() % n); }

    // A press on a hand half, a move across the board, a release somewhere.
    QString Drag() {
        QWidget* table = window_->Table();
        const int held = std::max(1, game().PlayerHand().Count());
        const int s = 1 + Pick(static_cast<std::size_t>(held));
        const QPoint from(50 * (s <= 10 ? s : s - 10) - 32 + Pick(2) * 20, s <= 10 ? 259 : 290);
        QTest::mousePress(table, Qt::LeftButton, {}, from);
        const auto& cells = game().Cells();
        // Half the drags aim at a free place, so that hands get played to their end.
        Cell target{Pick(cells.size())};
        if (Pick(2) == 0) target = Steps(game()).FindFreeCell(static_cast<Side>(Pick(2)));
        const BoardCell& c = Item(cells, std::max(Cell{0}, target));
        QTest::mouseMove(table, QPoint(c.Left + 10, c.Top + 10));
        QTest::mouseRelease(table, Qt::LeftButton, {}, Pick(4) == 0 ? QPoint(Pick(629), Pick(306))
                                                                     : QPoint(c.Left + 10, c.Top + 10));
        return "drag";
    }

    // Any menu command but the read-me, which would start the system's text viewer.
    QString Menu() {
        QList<QAction*> actions;
        for (QAction* a : window_->menuBar()->findChildren<QAction*>())
            if (!a->menu() && !a->isSeparator() && a->objectName() != "Txt_0" && !a->objectName().isEmpty())
                actions << a;
        if (actions.isEmpty()) return "no menu";
        QAction* a = Item(actions, Pick(static_cast<std::size_t>(actions.size())));
        a->trigger();
        return "menu " + a->objectName();
    }

    // Clicks one of the modal window's buttons, or after a few clicks closes it. The click is
    // queued: it may open another modal window, and a timer does not fire again while its own
    // handler waits in that window's loop.
    void AnswerModal() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) return;
        if (modal != lastModal_) {
            lastModal_ = modal;
            clicksOnThisModal_ = 0;
        }
        QList<QAbstractButton*> buttons;
        for (QAbstractButton* b : modal->findChildren<QAbstractButton*>())
            if (b->isVisible() && b->isEnabled()) buttons << b;
        if (!buttons.isEmpty() && ++clicksOnThisModal_ < 6) {
            // may be a radio button or a check box
            QMetaObject::invokeMethod(Item(buttons, Pick(static_cast<std::size_t>(buttons.size()))), &QAbstractButton::click, Qt::QueuedConnection);
        } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            QMetaObject::invokeMethod(dialog, &QDialog::reject, Qt::QueuedConnection);
        } else {
            QMetaObject::invokeMethod(modal, &QWidget::close, Qt::QueuedConnection);
        }
    }

    std::mt19937 pick_;
    MemorySettingsStore store_;
    corvanda::testing::SeededRandom random_;
    std::unique_ptr<MainWindow> window_;
    QTimer answerer_;
    QWidget* lastModal_ = nullptr;
    int clicksOnThisModal_ = 0;
};

TEST(MonkeyTest, RandomInputNeverBreaksTheGame) {
    const int seconds = EnvInt("CORVANDA_MONKEY_SECONDS", 10);
    const auto seed = static_cast<unsigned>(EnvInt("CORVANDA_MONKEY_SEED", 20261222));
    Monkey monkey(seed);
    QElapsedTimer clock;
    clock.start();
    long events = 0;
    while (clock.elapsed() < seconds * 1000) {
        QElapsedTimer one;
        one.start();
        const QString what = monkey.Act();
        ++events;
        ASSERT_LT(one.elapsed(), 5000) << "event " << events << " (" << what.toStdString() << ") took too long";
        const auto broken = corvanda::testing::BrokenInvariants(monkey.game());
        ASSERT_TRUE(broken.empty()) << "seed " << seed << " event " << events << " (" << what.toStdString()
                                    << "): " << broken.front();
    }
    RecordProperty("events", static_cast<int>(events));
    std::printf("monkey: %ld events, %ld hands in %d s, every rule held\n", events, monkey.Hands(), seconds);
    EXPECT_GT(events, 100);
}

}  // namespace
}  // namespace corvanda::ui::testing
