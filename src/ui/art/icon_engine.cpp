#include <QIconEngine>
#include <QPainter>

#include "ui/art/art.h"

namespace corvanda::art {
namespace {

// Draws the program icon at whatever size is asked for, when it is asked for: the window system
// usually wants one or two small sizes, and drawing a whole set up front slows the start.
class ProgramIconEngine final : public QIconEngine {
public:
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        painter->drawPixmap(rect, ProgramIcon(std::min(rect.width(), rect.height()), ratio));
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        return ProgramIcon(std::min(size.width(), size.height()), 1.0);
    }
    QIconEngine* clone() const override { return new ProgramIconEngine; }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        return {{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}, {128, 128}, {256, 256}};
    }
};

}  // namespace

QIcon ProgramIconSet() { return QIcon(new ProgramIconEngine); }

}  // namespace corvanda::art
