// What the game does while it waits for the person: the real main window on the real settings
// store, the person to move, then for a few seconds every paint, timer event and context switch
// of every thread is counted.
//
//   idle_probe [--seconds S]
//
// The probe's own end timer accounts for one timer event and one wake-up of the main thread.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>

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

long Field(const QByteArray& status, const char* name) {
    for (const QByteArray& line : status.split('\n'))
        if (line.startsWith(name)) return line.mid(static_cast<int>(std::strlen(name))).trimmed().toLong();
    return 0;
}

// Context switches summed over every thread of this process.
Threads ReadThreads() {
    Threads t;
    const QDir tasks("/proc/self/task");
    for (const QString& id : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile status(tasks.filePath(id + "/status"));
        if (!status.open(QIODevice::ReadOnly)) continue;
        const QByteArray text = status.readAll();
        ++t.count;
        t.voluntary += Field(text, "voluntary_ctxt_switches:");
        t.involuntary += Field(text, "nonvoluntary_ctxt_switches:");
    }
    return t;
}

// Counts the events that would mean work while idle, on every object of the application.
class EventCount : public QObject {
public:
    std::map<QEvent::Type, long> counts;
    bool counting = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (counting) ++counts[event->type()];
        return false;
    }
};

long Of(const EventCount& c, QEvent::Type type) {
    const auto it = c.counts.find(type);
    return it == c.counts.end() ? 0 : it->second;
}

}  // namespace
}  // namespace corvanda::bench

int main(int argc, char** argv) {
    int seconds = 5;
    for (int i = 1; i + 1 < argc; i += 2)
        if (std::strcmp(argv[i], "--seconds") == 0) seconds = std::max(1, std::atoi(argv[i + 1]));
    QApplication app(argc, argv);
    QTemporaryDir folder;
    corvanda::QtSettingsStore store(folder.filePath("corvanda.ini"));
    corvanda::testing::ScriptedRandom random(corvanda::testing::RandomForTiles(corvanda::bench::kDeal));
    corvanda::ui::MainWindow window(store, random);
    corvanda::bench::EventCount events;
    app.installEventFilter(&events);
    window.Start();

    corvanda::bench::Threads before;
    // A second to settle (first paints, the platform's own start-up), then the measured span.
    QTimer::singleShot(1000, [&] {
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
            std::fflush(stdout);
            // exit, not quit: quit closes the window, which asks the exit question.
            QCoreApplication::exit(0);
        });
    });
    return app.exec();
}
