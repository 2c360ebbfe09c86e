#include <QIconEngine>
#include <QPainter>

#include "ui/art/art.h"

namespace corvanda::art {
namespace {

// Draws the program icon at whatever size is asked for, when it is asked for. Under X11 the
// window's icon property is built from every size listed here, each drawn, converted and sent
// before the first frame (larger ones on pooled threads that stay), so only the two sizes a
// title bar and a task bar show are listed; launchers and window switchers take the larger ones
// from the icon theme installed with the game.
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
        return {{16, 16}, {32, 32}};
    }
};

}  // namespace

QIcon ProgramIconSet() { return QIcon(new ProgramIconEngine); }

}  // namespace corvanda::art
