// How smoothly the table moves: the frames the table paints while a tile is on its way, in the
// real main window on the platform QT_QPA_PLATFORM names (xcb under bench/run.sh's Xvfb). Each
// run plays the person's tile from the keyboard (it travels from the hand) and the computer's
// answer (it travels from its hand), and times every paint from the first moving frame to the
// end of the movements.
//
//   motion_frames [--runs N] [--scale PERCENT] [--maximised]
//
// Prints the median and lowest frames a second over the runs, and the longest gap between two
// frames.

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "command_line.h"
#include "core/settings.h"
#include "known_deal.h"
#include "support/fakes.h"
#include "ui/main_window.h"
#include "ui/qt_settings_store.h"

namespace corvanda::bench {
namespace {

struct Run {
    double fps = 0;
    double longestGapMs = 0;
};

// Notes the time of every paint of the table while something on it moves.
class FrameWatch : public QObject {
public:
    explicit FrameWatch(ui::TableWidget& table) : table_(table) {
        clock_.start();
        table.installEventFilter(this);
    }
    std::vector<double> frames;  // ms

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && table_.Motion().Moving())
            frames.push_back(static_cast<double>(clock_.nsecsElapsed()) / 1e6);
        return false;
    }

private:
    ui::TableWidget& table_;
    QElapsedTimer clock_;
};

std::optional<Run> OneRun(const QString& iniPath, int percent, bool maximised) {
    QtSettingsStore store(iniPath);
    store.Write(section::Forms, key::Scale, std::to_string(percent));
    testing::ScriptedRandom random(testing::RandomForTiles(kDeal));
    ui::MainWindow window(store, random);
    window.Start();
    if (maximised) window.showMaximized();
    if (!QTest::qWaitForWindowExposed(&window)) return std::nullopt;
    QTest::qWait(50);  // the window manager's placing and the first paints

    ui::TableWidget& table = *window.Table();
    FrameWatch watch(table);
    QEventLoop loop;
    QObject::connect(&table.Motion(), &ui::TableMotion::Ended, &loop, [&] {
        if (window.GameState().AcceptsInput()) loop.quit();  // the computer's answer has landed too
    });
    QTimer::singleShot(3000, &loop, &QEventLoop::quit);
    for (int i = 0; i < 4; ++i) QTest::keyClick(&table, Qt::Key_Right);  // to the fitting tile, slot 4
    QTest::keyClick(&table, Qt::Key_Return);
    loop.exec();
    if (watch.frames.size() < 3) return std::nullopt;
    Run run;
    const double span = watch.frames.back() - watch.frames.front();
    run.fps = 1000.0 * static_cast<double>(watch.frames.size() - 1) / span;
    for (std::size_t i = 1; i < watch.frames.size(); ++i)
        run.longestGapMs = std::max(run.longestGapMs, watch.frames[i] - watch.frames[i - 1]);
    return run;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace
}  // namespace corvanda::bench

int main(int argc, char** argv) {
    int runs = 20;
    int percent = 100;
    bool maximised = false;
    const corvanda::command_line::Program commandLine{
        "motion_frames",
        "The frames the table paints while tiles move, in the real main window, many times over.",
        {{"--runs", "N", "moves timed (default 20)", corvanda::command_line::Number(runs, 1)},
         {"--scale", "PERCENT", "the table's size (default 100)", corvanda::command_line::Number(percent, 100, 400)},
         {"--maximised", "", "the window maximised", corvanda::command_line::Switch(maximised)}}};
    if (const auto end = corvanda::command_line::Read(commandLine, argc, argv)) return *end;
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    QTemporaryDir folder;
    std::vector<double> fps;
    std::vector<double> gaps;
    for (int r = 0; r < runs; ++r) {
        if (const auto run = corvanda::bench::OneRun(folder.filePath(QString("run%1.ini").arg(r)), percent, maximised)) {
            fps.push_back(run->fps);
            gaps.push_back(run->longestGapMs);
        }
    }
    if (fps.empty()) {
        std::printf("motion_frames: no movement was painted\n");
        return 1;
    }
    std::printf("motion_frames scale=%d%s runs=%zu fps_median=%.1f fps_min=%.1f longest_gap_median_ms=%.1f "
                "longest_gap_max_ms=%.1f\n",
                percent, maximised ? " maximised" : "", fps.size(), corvanda::bench::Median(fps),
                *std::min_element(fps.begin(), fps.end()), corvanda::bench::Median(gaps),
                *std::max_element(gaps.begin(), gaps.end()));
    return 0;
}
