#include "ui/game_style.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QStyleOption>
#include <utility>

#include "ui/ui_style.h"

namespace corvanda::ui {
namespace {

// A standard icon of the base style, asked of it the first time anything but its existence is
// asked of the icon. The option's direction is kept, as the arrow points the other way from right
// to left; the widget is not, as it may be gone by then.
class LateStandardIcon final : public QIconEngine {
public:
    LateStandardIcon(QPointer<QStyle> base, QStyle::StandardPixmap which, Qt::LayoutDirection direction)
        : base_(std::move(base)), which_(which), direction_(direction) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
        return Icon().pixmap(size, scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return Icon().availableSizes(mode, state);
    }
    QString iconName() override { return Icon().name(); }
    bool isNull() override { return Icon().isNull(); }
    QIconEngine* clone() const override { return new LateStandardIcon(*this); }

private:
    const QIcon& Icon() {
        if (!made_) {
            made_ = true;
            if (base_) {
                QStyleOption option;
                option.direction = direction_;
                icon_ = base_->standardIcon(which_, &option);
            }
        }
        return icon_;
    }

    QPointer<QStyle> base_;
    QStyle::StandardPixmap which_;
    Qt::LayoutDirection direction_;
    bool made_ = false;
    QIcon icon_;
};

}  // namespace

QIcon GameStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const {
    if (icon != SP_ToolBarHorizontalExtensionButton && icon != SP_ToolBarVerticalExtensionButton)
        return QProxyStyle::standardIcon(icon, option, widget);
    const Qt::LayoutDirection direction =
        option ? option->direction : (widget ? widget->layoutDirection() : QGuiApplication::layoutDirection());
    return QIcon(new LateStandardIcon(baseStyle(), icon, direction));
}

void UseTheGameLook() {
    UseTheGameFace();
    if (dynamic_cast<GameStyle*>(QApplication::style()) == nullptr) QApplication::setStyle(new GameStyle(QApplication::style()));
}

}  // namespace corvanda::ui
