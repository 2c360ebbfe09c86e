#include "ui/table_scale.h"

#include <algorithm>
#include <cmath>

#include "core/places.h"

namespace corvanda::ui {

TableScale::TableScale(QSize size)
    : factor_(std::max(1.0, std::min(qreal(size.width()) / kClientWidth, qreal(size.height()) / kClientHeight))) {
    // A whole-pixel origin, so that the pictures' edges fall on pixels.
    const QSize used = ClientSize(factor_);
    origin_ = {std::max(0, (size.width() - used.width()) / 2), std::max(0, (size.height() - used.height()) / 2)};
}

QSize TableScale::ClientSize(qreal factor) {
    return {static_cast<int>(std::lround(kClientWidth * factor)), static_cast<int>(std::lround(kClientHeight * factor))};
}

int TableScale::Edge(int design, int origin) const {
    return origin + static_cast<int>(std::lround(design * factor_));
}

QRect TableScale::Place(const QRect& design) const {
    const int left = Edge(design.left(), origin_.x());
    const int top = Edge(design.top(), origin_.y());
    const int right = Edge(design.left() + design.width(), origin_.x());
    const int bottom = Edge(design.top() + design.height(), origin_.y());
    return {left, top, right - left, bottom - top};
}

int TableScale::Length(int design) const { return static_cast<int>(std::lround(design * factor_)); }

QTransform TableScale::Transform() const {
    return QTransform::fromTranslate(origin_.x(), origin_.y()).scale(factor_, factor_);
}

}  // namespace corvanda::ui
