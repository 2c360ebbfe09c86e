#pragma once
// Window places kept in the settings store ("Forms"), in twips: 1/1440 inch, 15 to a logical pixel.

#include <QWidget>
#include <string_view>

#include "core/settings_store.h"

namespace corvanda::ui {

inline constexpr int kTwipsPerPixel = 15;

// Centres the window, frame included, on the free area of the screen it is on, keeping its
// top-left corner on that area.
void CentreOnScreen(QWidget& window);

// Moves the window to its stored top and left. When either cannot be read as a 16-bit whole
// number, or no screen would show enough of the window's title bar to take hold of it (100 x 20
// pixels), centres it instead and gives false: a window saved on a screen that is gone, or
// pushed nearly off one, must not open out of reach.
bool PlaceFromStore(QWidget& window, const SettingsStore& store, std::string_view topKey, std::string_view leftKey);

// Stores the window's outer top and left.
void StorePlace(const QWidget& window, SettingsStore& store, std::string_view topKey, std::string_view leftKey);

}  // namespace corvanda::ui
