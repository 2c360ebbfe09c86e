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

// The corner at which a frame `outer` in size is centred on the free area of the window's screen,
// as CentreOnScreen puts it.
QPoint CentredCorner(const QWidget& window, QSize outer);

// Puts the window beside `main` where the screen has room for all of it, below first, so that
// what it speaks of on `main` stays in sight; else over the top of `main`'s client area.
void PlaceBeside(QWidget& window, const QWidget& main);

// Moves the window to its stored top and left, or as near there as keeps the whole window, frame
// included, on the free area of the screen it would stand on; along a side that the window is
// longer than that area, as near there as keeps its top-left corner and enough of its title bar
// on the area to take hold of it. When either cannot be read as a 16-bit whole number, or the
// window would stand on no screen (one that is gone), centres it instead and gives false.
bool PlaceFromStore(QWidget& window, const SettingsStore& store, std::string_view topKey, std::string_view leftKey);

// The corner nearest that of `frame` at which the whole frame lies on the free area of the screen
// it would stand on; along a side that the frame is longer than that area, its corner and enough
// of its title bar to take hold of. Its own corner when it would stand on no screen.
QPoint NearestOnScreen(const QRect& frame);

// Stores the window's outer top and left.
void StorePlace(const QWidget& window, SettingsStore& store, std::string_view topKey, std::string_view leftKey);

}  // namespace corvanda::ui
