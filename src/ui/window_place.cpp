#include "ui/window_place.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <string>

#include "core/settings.h"
#include "ui/ui_style.h"

namespace corvanda::ui {
namespace {

// Enough of the title bar to take hold of the window with the mouse.
constexpr QSize kGrabbable(100, 20);

// True when some screen's free area shows a grabbable part of the window's title bar: a window
// of which only a sliver shows could not be dragged back.
bool TitleBarShows(const QWidget& window, QPoint topLeft) {
    const QSize outer = window.frameGeometry().size();
    const int barHeight = std::max(window.geometry().top() - window.frameGeometry().top(), kGrabbable.height());
    const QRect bar(topLeft, QSize(outer.width(), barHeight));
    const QSize needed(std::min(kGrabbable.width(), outer.width()), kGrabbable.height());
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect shown = screen->availableGeometry().intersected(bar);
        if (shown.width() >= needed.width() && shown.height() >= needed.height()) return true;
    }
    return false;
}

}  // namespace

bool PlaceFromStore(QWidget& window, const SettingsStore& store, std::string_view topKey, std::string_view leftKey) {
    const auto top = ToInt16(ReadSetting(store, section::Forms, topKey, "0"));
    const auto left = ToInt16(ReadSetting(store, section::Forms, leftKey, "0"));
    if (top && left) {
        const QPoint place(qRound(*left / double(kTwipsPerPixel)), qRound(*top / double(kTwipsPerPixel)));
        if (TitleBarShows(window, place)) {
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
