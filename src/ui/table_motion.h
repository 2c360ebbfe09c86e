#pragma once
// The table's movements in progress: each tile on its way with the time it set out, the frames
// that repaint the table while any moves, and the person's input, which brings every movement to
// its end at once so that nobody waits for one. Once nothing moves, no timer runs.

#include <QElapsedTimer>
#include <QObject>
#include <QPointF>
#include <QTimer>
#include <functional>
#include <vector>

#include "ui/table_scene.h"

class QWidget;

namespace corvanda::ui {

// A movement as it stands at one moment: `progress` runs from 0 at its start to 1 at its end, and
// is below 0 while it waits for its turn.
struct MovingTile {
    Movement movement;
    double progress = 0;
};

class TableMotion : public QObject {
    Q_OBJECT
public:
    // Milliseconds from any fixed moment.
    using Clock = std::function<qint64()>;

    explicit TableMotion(QWidget& table);

    // The tests drive the movements' time (the table's frames still follow the timer); an empty
    // clock puts back the real one.
    void SetClock(Clock clock);

    // The movements start now, beside those still running; one that ends where a running one ends
    // takes its place.
    void Start(const std::vector<Movement>& movements);
    // Every movement at its end, at once.
    void Finish();
    bool Moving() const { return !running_.empty(); }
    // The movements not yet at their end, as they stand now.
    std::vector<MovingTile> Now() const;
    // Returns once every movement has reached its end. Meanwhile the person's presses and keys
    // only bring them to it: the game, in the middle of a command, must not be given a move.
    void PlayOut();
    // Ends the movements that are over and repaints the table: the frame timer's tick.
    void Tick();

signals:
    // A tile laid has reached its place (at its end, or brought there by Finish).
    void Landed();
    // Nothing moves any more.
    void Ended();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Running {
        Movement movement;
        qint64 start = 0;
    };
    // The movements `over` picks are at their end; a lay among them has landed.
    void End(const std::function<bool(const Running&)>& over);
    void Stop();

    QWidget& table_;
    std::vector<Running> running_;
    QTimer frames_;
    QElapsedTimer elapsed_;
    Clock clock_;
    bool swallowInput_ = false;
};

// Ease-out: quick at the start, settling into place.
double Eased(double progress);
// Where a tile on its way has its centre now, in design pixels.
QPointF CentreNow(const MovingTile& tile);
// How wide a tile turning over shows now, from 1 (flat) down to its edge; 1 for one that does not
// turn. It turns early on the way, so that it travels most of it showing its faces.
double SquashNow(const MovingTile& tile);
// It shows its back now.
bool ShowsBack(const MovingTile& tile);

}  // namespace corvanda::ui
