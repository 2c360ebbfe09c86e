#pragma once
// Comparing pictures pixel by pixel, allowing for antialiasing noise.

#include <QImage>
#include <QRect>
#include <algorithm>
#include <cstdlib>

namespace corvanda::ui::testing {

// The largest difference of one channel, alpha included.
inline int ChannelDistance(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b)),
                     std::abs(qAlpha(a) - qAlpha(b))});
}

// Pixels of the rectangle whose channels differ by more than `noise`.
inline int ClearlyDifferent(const QImage& a, const QImage& b, const QRect& area, int noise) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) count += ChannelDistance(a.pixel(x, y), b.pixel(x, y)) > noise;
    return count;
}

}  // namespace corvanda::ui::testing
