// How long the person waits for the computer's answer: from the release of a dragged tile on a
// free place to the end of the paint that shows the computer's tile on the board. The real main
// window on Qt's offscreen platform, driven by QTest mouse events, many times over.
//
//   move_answer [--runs N] [--settings FILE] [--samples FILE]
//
// Each game starts on a copy of FILE when one is given (a stored scale of 200 %, or a window
// closed maximised), so that the table is painted at that size. --samples writes every move's
// times (ms from the drop to the paint begun and to its end) as lines "sample BEGUN PAINTED",
// then "table WxH", for figures over several runs.
//
// Prints the median, 95th percentile and worst time, and what lies beyond Timer1's 25 ms.

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "command_line.h"
#include "core/places.h"
#include "core/settings.h"
#include "known_deal.h"
#include "support/fakes.h"
#include "ui/main_window.h"
#include "ui/qt_settings_store.h"

namespace corvanda::bench {
namespace {

struct Sample {
    double paintBegun = 0;  // ms from the drop
    double painted = 0;
    QSize table;  // the table's size in pixels
    bool moving = false;  // the answer's first frame shows the computer's tile on its way
};

// Watches the table's paints after the drop and notes the first one that shows the computer's
// tile (the computer's hand has shrunk). The paint is over on the next pass of the event loop.
class AnswerWatch : public QObject {
public:
    AnswerWatch(ui::MainWindow& window, QEventLoop& loop) : window_(window), loop_(loop) {
        window.Table()->installEventFilter(this);
    }
    void Arm() {
        handAtDrop_ = window_.GameState().ComputerHand().Count();
        clock_.start();
    }
    Sample result;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::Paint || !clock_.isValid() || done_) return false;
        if (window_.GameState().ComputerHand().Count() >= handAtDrop_) return false;
        done_ = true;
        result.paintBegun = Ms();
        result.moving = window_.Table()->Motion().Moving();
        QTimer::singleShot(0, this, [this] {
            result.painted = Ms();
            loop_.quit();
        });
        return false;
    }

private:
    double Ms() const { return static_cast<double>(clock_.nsecsElapsed()) / 1e6; }

    ui::MainWindow& window_;
    QEventLoop& loop_;
    QElapsedTimer clock_;
    int handAtDrop_ = 0;
    bool done_ = false;
};

// The centre of the square of design pixels at p, where the table shows it at its scale.
QPoint CentreOf(const ui::TableWidget& table, Point p) { return table.Scaled({p.x, p.y, kCellSize, kCellSize}).center(); }

// One fresh game, one drop, one answer. Nothing when the answer did not come within a second.
std::optional<Sample> OneAnswer(const QString& iniPath, const QString& settings, const char* difficulty) {
    if (!settings.isEmpty()) QFile::copy(settings, iniPath);
    QtSettingsStore store(iniPath);
    store.Write(section::Options, key::Difficulty, difficulty);
    testing::ScriptedRandom random(testing::RandomForTiles(kDeal));
    ui::MainWindow window(store, random);
    window.Start();
    if (!QTest::qWaitForWindowExposed(&window)) return std::nullopt;
    QTest::qWait(10);  // let the first paints pass

    ui::TableWidget& table = *window.Table();
    const BoardCell& target = window.GameState().Cells()[kLeftFreeCell];
    QTest::mousePress(&table, Qt::LeftButton, {}, CentreOf(table, PlayerHalfPlace(Picture{kFittingPicture})));
    QTest::mouseMove(&table, CentreOf(table, {target.Left, target.Top}));

    QEventLoop loop;
    AnswerWatch watch(window, loop);
    QTimer::singleShot(1000, &loop, &QEventLoop::quit);
    watch.Arm();
    QTest::mouseRelease(&table, Qt::LeftButton, {}, CentreOf(table, {target.Left, target.Top}));
    loop.exec();
    if (watch.result.painted == 0) return std::nullopt;
    watch.result.table = table.size();
    return watch.result;
}

void WriteSamples(const std::string& path, const std::vector<double>& begun, const std::vector<double>& painted,
                  const std::vector<int>& moving, QSize table) {
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (!file) return;
    for (std::size_t i = 0; i < painted.size(); ++i)
        std::fprintf(file, "sample %.3f %.3f %d\n", begun[i], painted[i], moving[i]);
    std::fprintf(file, "table %dx%d\n", table.width(), table.height());
    std::fclose(file);
}

double Percentile(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    const auto k = static_cast<std::size_t>(p * static_cast<double>(v.size() - 1) + 0.5);
    return v[std::min(k, v.size() - 1)];
}

}  // namespace
}  // namespace corvanda::bench

int main(int argc, char** argv) {
    int runs = 200;
    std::string settings, samples;
    const corvanda::command_line::Program commandLine{
        "move_answer",
        "The time from the drop of a tile to the paint of the computer's answer, in the real main\n"
        "window on Qt's offscreen platform (or the one QT_QPA_PLATFORM names), many times over.",
        {{"--runs", "N", "moves timed (default 200)", corvanda::command_line::Number(runs, 1)},
         {"--settings", "FILE", "start each game on a copy of this settings file", corvanda::command_line::Text(settings)},
         {"--samples", "FILE", "write every move's times into this file", corvanda::command_line::Text(samples)}}};
    if (const auto end = corvanda::command_line::Read(commandLine, argc, argv)) return *end;
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    QTemporaryDir folder;

    using corvanda::bench::Percentile;
    std::vector<double> begun, painted;
    std::vector<int> moving;
    QSize table;
    int lost = 0;
    const char* const levels[] = {"1", "2", "3"};
    for (int r = 0; r < runs; ++r) {
        const QString ini = folder.filePath(QString("run%1.ini").arg(r));
        if (const auto s = corvanda::bench::OneAnswer(ini, QString::fromStdString(settings), levels[r % 3])) {
            begun.push_back(s->paintBegun);
            painted.push_back(s->painted);
            moving.push_back(s->moving ? 1 : 0);
            table = s->table;
        } else {
            ++lost;
        }
    }
    if (painted.empty()) {
        std::printf("move_answer: no answer was painted\n");
        return 1;
    }
    if (!samples.empty()) corvanda::bench::WriteSamples(samples, begun, painted, moving, table);
    const double median = Percentile(painted, 0.5);
    const double p95 = Percentile(painted, 0.95);
    std::printf("move_answer runs=%zu lost=%d moving=%d table_width=%d table_height=%d paint_begun_median_ms=%.2f painted_median_ms=%.2f painted_p95_ms=%.2f "
                "painted_max_ms=%.2f beyond_timer1_median_ms=%.2f beyond_timer1_p95_ms=%.2f\n",
                painted.size(), lost, static_cast<int>(std::count(moving.begin(), moving.end(), 1)), table.width(), table.height(), Percentile(begun, 0.5), median, p95, Percentile(painted, 1.0), median - 25.0,
                p95 - 25.0);
    return 0;
}
