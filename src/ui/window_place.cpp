#include "ui/window_place.h"

#include <QGuiApplication>
#include <QScreen>
#include <string>

#include "core/settings.h"
#include "ui/ui_style.h"

namespace corvanda::ui {
namespace {

bool LiesOffScreen(const QWidget& window, QPoint topLeft) {
    const QRect outer(topLeft, window.frameGeometry().size());
    for (const QScreen* screen : QGuiApplication::screens())
        if (screen->geometry().intersects(outer)) return false;
    return true;
}

}  // namespace

bool PlaceFromStore(QWidget& window, const SettingsStore& store, std::string_view topKey, std::string_view leftKey) {
    const auto top = ToInt16(ReadSetting(store, section::Forms, topKey, "0"));
    const auto left = ToInt16(ReadSetting(store, section::Forms, leftKey, "0"));
    if (top && left) {
        const QPoint place(qRound(*left / double(kTwipsPerPixel)), qRound(*top / double(kTwipsPerPixel)));
        if (!LiesOffScreen(window, place)) {
            window.move(place);
            return true;
        }
    }
    CentreOnScreen(window);
    return false;
}

void StorePlace(const QWidget& window, SettingsStore& store, std::string_view topKey, std::string_view leftKey) {
    const QPoint outer = window.pos();
    WriteSetting(store, section::Forms, topKey, std::to_string(outer.y() * kTwipsPerPixel));
    WriteSetting(store, section::Forms, leftKey, std::to_string(outer.x() * kTwipsPerPixel));
}

}  // namespace corvanda::ui
