// Rendering a picture at a device pixel ratio, and keeping each one once it is drawn.

#include <QtMath>
#include <algorithm>
#include <deque>
#include <map>
#include <tuple>

#include "ui/art/drawing.h"

namespace corvanda::art {

QPixmap Render(QSize logical, qreal ratio, const Painting& paint) {
    QPixmap pixmap(qCeil(logical.width() * ratio), qCeil(logical.height() * ratio));
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    paint(painter);
    return pixmap;
}

namespace {

// A window being resized asks for pictures at a new ratio with every size it passes through, so
// only the pictures of the last few ratios are kept.
constexpr std::size_t kRatiosKept = 6;

using Key = std::tuple<Element, TileStyle, int, bool, qreal>;

struct Cache {
    // std::map keeps its nodes in place, so the references handed out stay valid until their ratio
    // is let go.
    std::map<Key, QPixmap> pictures;
    std::deque<qreal> ratios;  // the most recently used last

    void Use(qreal ratio) {
        const auto it = std::find(ratios.begin(), ratios.end(), ratio);
        if (it != ratios.end()) {
            if (it + 1 != ratios.end()) {
                ratios.erase(it);
                ratios.push_back(ratio);
            }
            return;
        }
        if (ratios.size() == kRatiosKept) {
            const qreal oldest = ratios.front();
            ratios.pop_front();
            std::erase_if(pictures, [oldest](const auto& entry) { return std::get<4>(entry.first) == oldest; });
        }
        ratios.push_back(ratio);
    }
};

Cache& TheCache() {
    static Cache cache;
    return cache;
}

}  // namespace

std::size_t KeptPictures() { return TheCache().pictures.size(); }

const QPixmap& Cached(const PictureKey& key, QSize logical, const Painting& paint) {
    Cache& cache = TheCache();
    cache.Use(key.ratio);
    const auto [it, inserted] = cache.pictures.try_emplace(Key{key.element, key.style, key.value, key.turned, key.ratio});
    if (inserted) it->second = Render(logical, key.ratio, paint);
    return it->second;
}

}  // namespace corvanda::art
