#include "ui/window_scale.h"

#include <QVariant>

namespace corvanda::ui {
namespace {

constexpr char kScaleProperty[] = "corvandaScale";

}  // namespace

void SetWindowScale(QWidget& mainWindow, qreal scale) { mainWindow.setProperty(kScaleProperty, scale); }

qreal WindowScale(const QWidget* widget) {
    for (const QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
        const QVariant value = w->property(kScaleProperty);
        if (value.isValid()) return value.toReal();
    }
    return 1.0;
}

}  // namespace corvanda::ui
