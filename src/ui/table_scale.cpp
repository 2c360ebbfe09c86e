/*
 * Derives one scale and one whole-pixel origin from the client area, and maps both rectangles and
 * drawing through that pair.
 */
#include "ui/table_scale.h"

#include <algorithm>

#include "core/places.h"
#include "ui/scale_window.h"

namespace corvanda::ui {

// A client area of 1258 x 459 allows 2.0 across and 1.5 down, so 1.5 is taken; the scale stays at
// least 1.
TableScale::TableScale(QSize size)
    : factor_(std::max(1.0, std::min(qreal(size.width()) / kClientWidth, qreal(size.height()) / kClientHeight))) {
    // A whole-pixel origin, so that the pictures' edges fall on pixels.
    const QSize used = ClientSize(factor_);
    origin_ = {std::max(0, (size.width() - used.width()) / 2), std::max(0, (size.height() - used.height()) / 2)};
}

QSize TableScale::ClientSize(qreal factor) { return ScaledRect({0, 0, kClientWidth, kClientHeight}, factor).size(); }

QRect TableScale::Place(const QRect& design) const { return ScaledRect(design, factor_).translated(origin_); }

QTransform TableScale::Transform() const {
    return QTransform::fromTranslate(origin_.x(), origin_.y()).scale(factor_, factor_);
}

}  // namespace corvanda::ui
