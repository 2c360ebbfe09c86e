/*
 * Keeps the movements under way and works out from a clock how far each has come. Start stamps
 * them and sets the frame timer going, and Now hands their progress to the painting, which asks
 * CentreNow, SquashNow and ShowsBack how each tile looks. Tick, Finish and a press caught by the
 * event filter all lead to End, which removes movements, reports a landed lay and, once none is
 * left, goes on to Stop.
 */
#include "ui/table_motion.h"

#include <QApplication>
#include <QEasingCurve>
#include <QEvent>
#include <QEventLoop>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace corvanda::ui {
namespace {

// A lay matches only a lay to the same first cell; other kinds match by seat and slot, so a
// close-up can replace a draw bound for the same slot.
bool SameEnd(const Movement& a, const Movement& b) {
    if (a.kind == MoveKind::Lay || b.kind == MoveKind::Lay) return a.kind == b.kind && a.cell == b.cell;
    return a.seat == b.seat && a.slot == b.slot;
}

bool IsInput(QEvent::Type type) {
    switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::ShortcutOverride:
        case QEvent::TouchBegin:
        case QEvent::Wheel: return true;
        default: return false;
    }
}

// Input that must not reach the game while it waits for the movements in the middle of a command.
bool IsHeldBack(QEvent::Type type) {
    switch (type) {
        case QEvent::MouseButtonRelease:
        case QEvent::KeyRelease:
        case QEvent::Shortcut:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::Close: return true;
        default: return IsInput(type);
    }
}

}  // namespace

double Eased(double progress) {
    static const QEasingCurve curve(QEasingCurve::OutCubic);
    // A waiting movement has progress below 0; the clamp keeps its tile at the starting point.
    return curve.valueForProgress(std::clamp(progress, 0.0, 1.0));
}

namespace {
// With the half width below, the turn runs from 0.15 to 0.45 of the time.
constexpr double kTurnMiddle = 0.3;   // of the movement's time
constexpr double kTurnHalfWidth = 0.15;
}  // namespace

QPointF CentreNow(const MovingTile& tile) {
    const QPointF from = QRectF(tile.movement.from).center();
    const QPointF to = QRectF(tile.movement.to).center();
    return from + (to - from) * Eased(tile.progress);
}

double SquashNow(const MovingTile& tile) {
    if (!tile.movement.turnsUp) return 1.0;
    // At progress 0.36 this gives 0.06 / 0.15 = 0.4 of the width. The floor of 0.05 keeps a sliver
    // visible at the middle of the turn.
    return std::clamp(std::abs(std::max(0.0, tile.progress) - kTurnMiddle) / kTurnHalfWidth, 0.05, 1.0);
}

bool ShowsBack(const MovingTile& tile) {
    // The picture changes at the middle of the turn, when the tile is narrowest and the swap shows
    // least.
    return tile.movement.faceDown || (tile.movement.turnsUp && tile.progress < kTurnMiddle);
}

TableMotion::TableMotion(QWidget& table) : QObject(&table), table_(table) {
    elapsed_.start();
    SetClock({});
    frames_.setParent(this);
    frames_.setTimerType(Qt::PreciseTimer);
    connect(&frames_, &QTimer::timeout, this, &TableMotion::Tick);
}

void TableMotion::SetClock(Clock clock) {
    Finish();  // their times were read from the clock going
    clock_ = clock ? std::move(clock) : Clock([this] { return elapsed_.elapsed(); });
}

void TableMotion::Start(const std::vector<Movement>& movements) {
    if (movements.empty()) return;
    const qint64 now = clock_();
    for (const Movement& m : movements) {
        std::erase_if(running_, [&m](const Running& r) { return SameEnd(r.movement, m); });
        running_.push_back({m, now});
    }
    // A frame each time the screen shows one.
    const qreal rate = table_.screen() ? table_.screen()->refreshRate() : 60.0;
    // At 60 Hz this gives 17 ms. The floor of 1 matters because a zero interval would fire without
    // pause.
    frames_.setInterval(std::max(1, static_cast<int>(std::lround(1000.0 / std::max<qreal>(rate, 1.0)))));
    if (!frames_.isActive()) {
        frames_.start();
        qApp->installEventFilter(this);
    }
    table_.update();
}

std::vector<MovingTile> TableMotion::Now() const {
    std::vector<MovingTile> now;
    const qint64 t = clock_();
    for (const Running& r : running_) {
        // With start 1000, delay 100 and duration 400, time 1050 gives -0.125 and time 1300 gives
        // 0.5.
        const double progress = static_cast<double>(t - r.start - r.movement.delay) / r.movement.duration;
        if (progress < 1.0) now.push_back({r.movement, progress});
    }
    return now;
}

void TableMotion::Tick() {
    const qint64 t = clock_();
    End([t](const Running& r) { return t - r.start >= r.movement.End(); });
}

void TableMotion::Finish() {
    // Without this check an idle table would go through Stop and emit Ended again.
    if (!running_.empty()) End([](const Running&) { return true; });
}

void TableMotion::End(const std::function<bool(const Running&)>& over) {
    // Looked up before the erase, which removes the very movements asked about.
    const bool laid = std::any_of(running_.begin(), running_.end(),
                                  [&over](const Running& r) { return r.movement.kind == MoveKind::Lay && over(r); });
    std::erase_if(running_, over);
    table_.update();
    if (laid) emit Landed();
    // Tested after Landed, so a movement started by a listener keeps the timer running.
    if (running_.empty()) Stop();
}

void TableMotion::Stop() {
    frames_.stop();
    // While played out, input is held back until the wait is over: a key's press follows the
    // shortcut check that ended the movements.
    if (!swallowInput_) qApp->removeEventFilter(this);
    emit Ended();
}

void TableMotion::PlayOut() {
    if (running_.empty()) return;
    QEventLoop loop;
    connect(this, &TableMotion::Ended, &loop, &QEventLoop::quit);
    swallowInput_ = true;
    // The nested loop keeps the frame timer firing; Ended, emitted by Stop, is what quits it.
    loop.exec();
    swallowInput_ = false;
    qApp->removeEventFilter(this);
}

bool TableMotion::eventFilter(QObject* /*watched*/, QEvent* event) {
    const QEvent::Type type = event->type();
    if (IsInput(type)) Finish();
    // Finish may just have asked the loop to quit, but the flag stays set until exec returns, so
    // the press that ended the movements is swallowed too.
    if (swallowInput_ && IsHeldBack(type)) {
        event->accept();
        return true;
    }
    return false;
}

}  // namespace corvanda::ui
