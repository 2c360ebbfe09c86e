// Rendering a picture at a device pixel ratio, and keeping each one once it is drawn.

#include <QtMath>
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

const QPixmap& Cached(const PictureKey& key, QSize logical, const Painting& paint) {
    using Key = std::tuple<Element, int, int, bool, qreal>;
    // std::map keeps its nodes in place, so the references handed out stay valid.
    static std::map<Key, QPixmap> cache;
    const auto [it, inserted] = cache.try_emplace(Key{key.element, key.style, key.value, key.turned, key.ratio});
    if (inserted) it->second = Render(logical, key.ratio, paint);
    return it->second;
}

}  // namespace corvanda::art
