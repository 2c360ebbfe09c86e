#pragma once
// The scale the game's windows are drawn at, kept by the main window. Its table sets it as the
// person resizes the window or picks a size; every other window of the game (notice, score
// sheet, result, options, styles, statistics, About, message boxes) is handed it and opens at it.
// 1.0 is the game at its design size. It is kept across runs as a whole percentage.

#include <QObject>

#include "core/settings_store.h"

namespace corvanda::ui {

class WindowScale final : public QObject {
    Q_OBJECT
public:
    explicit WindowScale(SettingsStore& store);

    qreal Factor() const { return factor_; }
    // A change is signalled; setting the scale it has already is none.
    void SetFactor(qreal factor);

    // The scale rounded to a whole percentage, as the size menu and the store know it.
    int Percent() const;
    // The percentage kept from the last run: 100 to 400, and 100 for anything else stored.
    int StoredPercent() const;
    // Keeps Percent() for the next run.
    void Save();

signals:
    void Changed(qreal factor);

private:
    SettingsStore& store_;
    qreal factor_ = 1.0;
};

}  // namespace corvanda::ui
