#pragma once
// The real main window on an in-memory store and scripted numbers, and the means to answer the
// modal windows it opens.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMessageBox>
#include <QPainter>
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

#include "core/settings.h"
#include "support/on_modal.h"
#include "game/game_steps.h"
#include "support/fakes.h"
#include "support/setup.h"
#include "ui/main_window.h"

namespace corvanda::ui::testing {

// Direct changes to the game's state, shared with the engine tests.
using namespace corvanda::testing;  // NOLINT: the helpers read as the test's own

// Person 0-1 0-2 0-3 1-5 2-4 0-4 1-2, computer 5-6 0-5 1-3 1-4 2-3 3-4 2-5 (dealt in turn). No
// doubles, so the computer's 5-6 opens and the person moves first against the ends 5 (left
// arm) and 6 (right arm); of the person's tiles only 1-5, in slot 4 (pictures 7 and 8), fits.
inline const std::vector<int> kDeal = {2, 27, 3, 6, 4, 10, 12, 11, 16, 15, 5, 20, 9, 17};
inline constexpr int kFittingPicture = 7;
inline constexpr int kLeftFreeCell = 2;
inline constexpr int kRightFreeCell = 4;

// Person 0-1 2-6 0-2 1-2 0-3 1-3 3-4, computer 6-6 0-4 0-5 1-4 1-5 2-3 2-4 (dealt in turn). The
// computer's 6-6 is the highest double and opens, so the person moves first against 6 at both
// ends; only 2-6, in slot 2, fits, and it fits both arms. Either way the computer answers with
// 2-3 or 2-4.
inline const std::vector<int> kBothArmsDeal = {2, 28, 18, 5, 3, 6, 9, 11, 4, 12, 10, 15, 20, 16};
inline constexpr int kBothArmsSlot = 2;

// OnModal's waiting timers are named kOnModalTimer: the test main ends those left over when a
// test ends, so that the answer to a window that never opened is not given to a later test's.
using corvanda::testing::kOnModalTimer;
using corvanda::testing::OnModal;

// Answers Yes to the next message box, the exit question's way out.
inline void AnswerYes() {
    OnModal([](QWidget* modal) { qobject_cast<QMessageBox*>(modal)->button(QMessageBox::Yes)->click(); });
}

// What a picture looks like once painted over the given background.
inline QImage Over(const QPixmap& picture, QSize size, const QColor& background) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(background);
    QPainter painter(&image);
    painter.drawPixmap(QRect(QPoint(0, 0), size), picture);
    return image;
}

inline QImage Region(QWidget& widget, QRect area) {
    return widget.grab(area).toImage().convertToFormat(QImage::Format_RGB32);
}

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        QApplication::setQuitOnLastWindowClosed(false);
        // The table shows each state at once, as the pictures these tests compare are the final
        // ones; the movements have tests of their own, which switch them back on.
        store.Write(section::Options, key::Animations, "0");
    }

    // Starts the window on the deal above; later numbers serve the draws and deals that follow.
    void Start(const std::vector<int>& later = {}) {
        std::vector<int> numbers = kDeal;
        numbers.insert(numbers.end(), later.begin(), later.end());
        random.Set(corvanda::testing::RandomForTiles(numbers));
        window = std::make_unique<MainWindow>(store, random);
        window->Start();
    }

    // The same on another deal, numbers for what follows included.
    void StartOn(const std::vector<int>& numbers) {
        random.Set(corvanda::testing::RandomForTiles(numbers));
        window = std::make_unique<MainWindow>(store, random);
        window->Start();
    }

    Game& game() { return window->GameState(); }
    TableWidget& table() { return *window->Table(); }

    MemorySettingsStore store;
    corvanda::testing::ScriptedRandom random;
    std::unique_ptr<MainWindow> window;
};

}  // namespace corvanda::ui::testing
