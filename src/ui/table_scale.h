#pragma once
// How the table's design (629 x 306 pixels) fits a client area of any size: one scale for both
// directions, the largest that fits, with the table centred in the green that is left.

#include <QRect>
#include <QSize>
#include <QTransform>

namespace corvanda::ui {

class TableScale {
public:
    TableScale() = default;
    // The scale and place for a client area of `size`.
    explicit TableScale(QSize size);

    qreal Factor() const { return factor_; }
    // The client area the design takes at a scale, rounded to whole pixels.
    static QSize ClientSize(qreal factor);

    // A design rectangle on the client area. Each edge is rounded on its own, so rectangles that
    // meet in the design meet on the screen, and a picture fills whole pixels.
    QRect Place(const QRect& design) const;
    // The transform from design pixels to the client area, for text and lines.
    QTransform Transform() const;

private:
    qreal factor_ = 1.0;
    QPoint origin_;
};

}  // namespace corvanda::ui
