#pragma once
// The style of every window of the game: the one Qt chose (the desktop's, or the one asked for with
// -style), the arrows of its menu bars asked of it only when they are drawn.

#include <QProxyStyle>

namespace corvanda::ui {

// The arrow a menu bar keeps for menus that do not fit is made by the style when the bar is made,
// from a picture file. The first picture file Qt reads without being told its format makes it load
// every image format plugin to recognise it (gif, ico, jpeg, svg and Qt Svg: 1.6-3.6 ms of the
// start-up), for an arrow the game's menus, which fit, never show. So that arrow, and its
// upright twin, are asked of the base style only when first drawn or measured; every other icon
// at once.
class GameStyle final : public QProxyStyle {
public:
    explicit GameStyle(QStyle* base) : QProxyStyle(base) {}
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override;
};

// The game's face for every text no window sets its own font for, and GameStyle over the style the
// application has now as the application's style. Called once the application is made.
void UseTheGameLook();

}  // namespace corvanda::ui
