/*
 * Holds the current factor in memory and signals its changes, while the settings store is touched
 * only by StoredPercent and Save.
 */
#include "ui/window_scale.h"

#include <cmath>

#include "core/settings.h"

namespace corvanda::ui {

WindowScale::WindowScale(SettingsStore& store) : store_(store) {}

void WindowScale::SetFactor(qreal factor) {
    if (factor == factor_) return;
    factor_ = factor;
    emit Changed(factor_);
}

int WindowScale::Percent() const { return static_cast<int>(std::lround(100 * factor_)); }

int WindowScale::StoredPercent() const { return ScalePercent(store_); }

// A factor of 1.333 is kept as 133, so the fraction is lost.
void WindowScale::Save() { StoreScalePercent(store_, Percent()); }

}  // namespace corvanda::ui
