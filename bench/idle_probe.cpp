// What the game does while it waits for the person: the real main window on the real settings
// store, the person to move, then from the table's first frame (with the window active) for S
// seconds every paint, timer event and context switch of every thread is counted.
//
//   idle_probe [--seconds S] [--settings FILE] [--resize P] [--move]
//
// The game starts on a copy of FILE when one is given (a stored scale of 200 %, say). With
// --resize the window is resized after the first frame so that its table is at P %, as a person
// dragging its border leaves it, and the count starts from the first frame after that. With
// --move the person lays a tile from the keyboard and the computer answers, and the count starts
// from the frame that shows both tiles at the end of their movements.
// The probe's own end timer accounts for one timer event and one wake-up of the main thread.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <utility>

#include <sys/resource.h>

#include "command_line.h"
#include "known_deal.h"
#include "support/fakes.h"
#include "ui/main_window.h"
#include "ui/qt_settings_store.h"

namespace corvanda::bench {
namespace {

struct Threads {
    int count = 0;
    long voluntary = 0;
    long involuntary = 0;
};

// Context switches of every thread this process has had, those already ended included (a pool
// thread that expires during the span still counts), and the threads alive now.
Threads ReadThreads() {
    Threads t;
    t.count = static_cast<int>(QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    t.voluntary = usage.ru_nvcsw;
    t.involuntary = usage.ru_nivcsw;
    return t;
}

// Calls `then` once, on the pass of the event loop after the first paint of the widget made once
// `ready` holds; again with Then.
class AfterFirstPaint : public QObject {
public:
    AfterFirstPaint(QWidget& widget, std::function<void()> then, std::function<bool()> ready)
        : then_(std::move(then)), ready_(std::move(ready)) {
        widget.installEventFilter(this);
    }
    void Then(std::function<void()> then, std::function<bool()> ready) {
        then_ = std::move(then);
        ready_ = std::move(ready);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::Paint || !then_ || !ready_()) return false;
        QTimer::singleShot(0, std::exchange(then_, nullptr));
        return false;
    }

private:
    std::function<void()> then_;
    std::function<bool()> ready_;
};

// Counts the events that would mean work while idle, on every object of the application.
class EventCount : public QObject {
public:
    std::map<QEvent::Type, long> counts;
    std::map<std::string, long> timerReceivers;  // class and object name of each timer event's receiver
    bool counting = false;

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (!counting) return false;
        ++counts[event->type()];
        if (event->type() == QEvent::Timer)
            ++timerReceivers[std::string(object->metaObject()->className()) + " '" + object->objectName().toStdString() + "'"];
        return false;
    }
};

long Of(const EventCount& c, QEvent::Type type) {
    const auto it = c.counts.find(type);
    return it == c.counts.end() ? 0 : it->second;
}

// The window's size with its table at `percent`, the menu bar as it is.
QSize WindowSizeAt(const ui::MainWindow& window, int percent) {
    return ui::TableScale::ClientSize(percent / 100.0) + (window.size() - window.Table()->size());
}

}  // namespace
}  // namespace corvanda::bench

int main(int argc, char** argv) {
    int seconds = 30;
    int resize = 0;
    bool move = false;
    std::string settings;
    using corvanda::command_line::Number;
    const corvanda::command_line::Program commandLine{
        "idle_probe",
        "What the game does while it waits for the person: every paint, timer event and context\n"
        "switch from the table's first frame on, counted for S seconds.",
        {{"--seconds", "S", "seconds counted (default 30)", Number(seconds, 1)},
         {"--settings", "FILE", "start on a copy of this settings file", corvanda::command_line::Text(settings)},
         {"--resize", "P", "after the first frame, the window resized to its table at P % (100 to 400)",
          Number(resize, 100, 400)},
         {"--move", "", "after the first frame, a move played and answered, its tiles moved to their places",
          corvanda::command_line::Switch(move)}}};
    if (const auto end = corvanda::command_line::Read(commandLine, argc, argv)) return *end;
    QApplication app(argc, argv);
    QTemporaryDir folder;
    if (!settings.empty()) QFile::copy(QString::fromStdString(settings), folder.filePath("corvanda.ini"));
    corvanda::QtSettingsStore store(folder.filePath("corvanda.ini"));
    corvanda::testing::ScriptedRandom random(corvanda::testing::RandomForTiles(corvanda::bench::kDeal));
    corvanda::ui::MainWindow window(store, random);
    corvanda::bench::EventCount events;
    app.installEventFilter(&events);

    corvanda::bench::Threads before;
    const std::function<void()> count = [&] {
        if (!window.GameState().AcceptsInput()) std::printf("idle_probe: the game is not waiting for the person\n");
        before = corvanda::bench::ReadThreads();
        events.counting = true;
        QTimer::singleShot(seconds * 1000, [&] {
            events.counting = false;
            const auto after = corvanda::bench::ReadThreads();
            long other = 0;
            for (const auto& [type, n] : events.counts) other += n;
            std::printf("idle_probe seconds=%d threads=%d voluntary_switches=%ld involuntary_switches=%ld "
                        "paint_events=%ld update_requests=%ld timer_events=%ld all_events=%ld\n",
                        seconds, after.count, after.voluntary - before.voluntary,
                        after.involuntary - before.involuntary, Of(events, QEvent::Paint),
                        Of(events, QEvent::UpdateRequest), Of(events, QEvent::Timer), other);
            for (const auto& [type, n] : events.counts) std::printf("  event type %d: %ld\n", int(type), n);
            for (const auto& [receiver, n] : events.timerReceivers) std::printf("  timer event to %s: %ld\n", receiver.c_str(), n);
            std::fflush(stdout);
            // exit, not quit: quit closes the window, which asks the exit question.
            QCoreApplication::exit(0);
        });
    };
    // Under X the window manager activates the window a moment after its first frame, and the
    // table repaints for the keyboard focus it gets: the game waits from the frame after that.
    const auto active = [&] { return window.isActiveWindow(); };
    corvanda::bench::AfterFirstPaint start(*window.Table(), count, active);
    if (resize != 0) {
        const QSize resized = corvanda::ui::TableScale::ClientSize(resize / 100.0);
        start.Then(
            [&, resized] {
                window.resize(corvanda::bench::WindowSizeAt(window, resize));
                start.Then(count, [&, resized] { return window.Table()->size() == resized; });
            },
            active);
    }
    if (move) {
        // The person's tile from the keyboard and the computer's answer, both travelling; the game
        // waits from the frame that shows them in their places.
        start.Then(
            [&] {
                const int computerTiles = window.GameState().ComputerHand().Count();
                for (int i = 0; i < 4; ++i) QTest::keyClick(window.Table(), Qt::Key_Right);
                QTest::keyClick(window.Table(), Qt::Key_Return);
                start.Then(count, [&, computerTiles] {
                    return window.GameState().ComputerHand().Count() < computerTiles &&
                           window.GameState().AcceptsInput() && !window.Table()->Motion().Moving();
                });
            },
            active);
    }
    window.Start();
    return app.exec();
}
