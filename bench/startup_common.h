#pragma once
// What both start-up programs share: a clock from the top of main, the peak resident memory,
// the moment of the first frame on the system's clock (for a time from exec, taken outside), and
// the end of the run right after a widget's first paint.

#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace corvanda::bench {

// Peak resident set size of this process so far, in KiB (VmHWM), or -1.
inline long PeakResidentKiB() {
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').front().toLong();
    return -1;
}

// Milestones since the top of main, printed as one line of key=value pairs at the end.
class Milestones {
public:
    Milestones() { clock_.start(); }
    void Mark(const char* name) { marks_.push_back({name, static_cast<double>(clock_.nsecsElapsed()) / 1e6}); }
    // A whole number printed beside the times, such as the painted widget's size.
    void Note(const char* name, long value) { notes_.push_back({name, value}); }
    // The line ends with the system clock's time in nanoseconds (as `date +%s%N` gives it), so
    // that the time from exec to the first frame leaves out the process's end: an exit with
    // more threads and memory to tear down takes a millisecond or two longer, and it is not the
    // start-up.
    void Print() const {
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        std::string line = "startup";
        for (const auto& [name, ms] : marks_) line += " " + name + "_ms=" + std::to_string(ms);
        for (const auto& [name, value] : notes_) line += " " + name + "=" + std::to_string(value);
        line += " hwm_kib=" + std::to_string(PeakResidentKiB());
        line += " frame_at_ns=" + std::to_string(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
        std::printf("%s\n", line.c_str());
        std::fflush(stdout);
    }

private:
    QElapsedTimer clock_;
    std::vector<std::pair<std::string, double>> marks_;
    std::vector<std::pair<std::string, long>> notes_;
};

// Ends the process once `widget` has finished its first paint. The end is taken on the next pass
// of the event loop, after the backing store has been flushed to the screen. Both programs end the
// same way, without tearing down, so that the figures compare start-up alone. The widget's size
// at that paint is printed with the milestones (width, height), for a floor of the same size.
class EndAfterFirstPaint : public QObject {
public:
    EndAfterFirstPaint(QWidget& widget, Milestones& milestones) : milestones_(milestones) {
        widget.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            milestones_.Mark("paint_begun");
            const QSize size = static_cast<QWidget*>(object)->size();
            milestones_.Note("width", size.width());
            milestones_.Note("height", size.height());
            QTimer::singleShot(0, [this] {
                milestones_.Mark("first_paint");
                milestones_.Print();
                std::_Exit(0);
            });
        }
        return false;
    }

private:
    Milestones& milestones_;
    bool seen_ = false;
};

}  // namespace corvanda::bench
