#pragma once
// Lays one of the game's windows out at a scale: every child where its design place times the
// scale falls, every font its design size times the scale, the window's fixed size likewise.
// The design values are taken from each widget the first time and kept on it, so a window
// shown again at another scale is laid out afresh from them and never drifts.

#include <QFont>
#include <QPainter>
#include <QRect>
#include <QWidget>

namespace corvanda::ui {

class WindowScale;

// Lays the window out at `scale`. Children a layout places keep their places, and child windows
// are left to themselves; a child that inherits its font gets its parent's scaled one.
void ScaleWindow(QWidget& window, qreal scale);

// The scale one of the game's windows was last laid out at: the table's at that showing. The
// window paints, and fits a caption set later, at this scale, which matches its layout even when
// the table's scale has changed since.
class LaidOutScale {
public:
    explicit LaidOutScale(const WindowScale& table) : table_(table) {}

    // Lays the window out at the table's scale of this moment, or at the largest that lets it fit
    // its screen's free area when the table's would not, and keeps that scale.
    void LayOut(QWidget& window);
    qreal Factor() const { return factor_; }

private:
    const WindowScale& table_;
    qreal factor_ = 1.0;
};

// A design rectangle at a scale. Each edge is scaled and rounded on its own, so that things that
// met or overlapped by a pixel at the design size still do.
QRect ScaledRect(const QRect& design, qreal scale);

// Sets the painter of `widget` to draw in design pixels at the scale its window is laid out at,
// and gives the pixel ratio its pictures are to be rendered at (the screen's times the scale), so
// that each is shown pixel for pixel in its scaled place.
qreal PaintAtScale(QPainter& painter, const QWidget& widget, qreal scale);

// A design font at a scale (pixel or point size, whichever it is given in).
QFont ScaledFont(QFont design, qreal scale);

// The most, in pixels at the design size, that a text's letters are drawn closer together to fit
// its room: little enough that they keep the look of the same text left as it is.
inline constexpr qreal kTightestLetterSpacing = 0.3;

// The font, at `scale`, in which `text` is at most `room` pixels wide: `font` itself when it
// fits; else its letters drawn closer, by up to kTightestLetterSpacing times the scale each, and
// only for what that cannot take, narrower. Its size, and so the text's height and baseline, stay
// those of `font`: the text keeps the look and the line of the texts around it.
QFont FittedFont(QFont font, const QString& text, qreal room, qreal scale);

}  // namespace corvanda::ui
