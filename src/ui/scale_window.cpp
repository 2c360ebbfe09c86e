#include "ui/scale_window.h"

#include <QAbstractButton>
#include <QFontMetricsF>
#include <QLayout>
#include <QProxyStyle>
#include <QVariant>
#include <QScreen>
#include <algorithm>
#include <cmath>

#include "ui/window_scale.h"

namespace corvanda::ui {
namespace {

constexpr char kDesignGeometry[] = "corvandaDesignGeometry";
constexpr char kDesignSize[] = "corvandaDesignSize";
constexpr char kDesignFont[] = "corvandaDesignFont";

// The value kept on the widget under `name`; `now` is kept and given the first time.
QVariant Design(QWidget& widget, const char* name, const QVariant& now) {
    const QVariant kept = widget.property(name);
    if (kept.isValid()) return kept;
    widget.setProperty(name, now);
    return now;
}

// Only a font set on the widget itself: one it inherits follows its parent's, already scaled.
// The window's is scaled all the same, for the children that inherit it.
void ScaleFont(QWidget& widget, qreal scale) {
    if (!widget.isWindow() && !widget.testAttribute(Qt::WA_SetFont)) return;
    const QFont design = Design(widget, kDesignFont, widget.font()).value<QFont>();
    const QFont scaled = ScaledFont(design, scale);
    QFont font = widget.font();  // keeps what was set since, such as a caption's narrowing
    if (design.pixelSize() > 0)
        font.setPixelSize(scaled.pixelSize());
    else
        font.setPointSizeF(scaled.pointSizeF());
    if (font != widget.font()) widget.setFont(font);
}

void ScaleGeometry(QWidget& widget, qreal scale) {
    const QRect place = ScaledRect(Design(widget, kDesignGeometry, widget.geometry()).toRect(), scale);
    if (widget.geometry() != place) widget.setGeometry(place);
}

// The style's check and option indicators are drawn at the size it gives for them; so that they
// grow with the captions beside them, their sizes and spacing are the style's own times the scale.
class ScaledIndicators final : public QProxyStyle {
public:
    explicit ScaledIndicators(QObject* owner) { setParent(owner); }
    void SetScale(qreal scale) { scale_ = scale; }

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        const int base = QProxyStyle::pixelMetric(metric, option, widget);
        switch (metric) {
            case PM_IndicatorWidth:
            case PM_IndicatorHeight:
            case PM_ExclusiveIndicatorWidth:
            case PM_ExclusiveIndicatorHeight:
            case PM_CheckBoxLabelSpacing:
            case PM_RadioButtonLabelSpacing: return qRound(base * scale_);
            default: return base;
        }
    }

private:
    qreal scale_ = 1.0;
};

// Buttons that draw an indicator (check boxes and option buttons) get the window's scaled
// indicators; at the design size a button keeps the style it has until it was once scaled.
void ScaleIndicators(QWidget& window, QWidget& child, qreal scale) {
    auto* button = qobject_cast<QAbstractButton*>(&child);
    if (button == nullptr || !(child.inherits("QCheckBox") || child.inherits("QRadioButton"))) return;
    auto* style = window.findChild<ScaledIndicators*>(QString(), Qt::FindDirectChildrenOnly);
    if (style == nullptr) {
        if (scale == 1.0) return;
        style = new ScaledIndicators(&window);
    }
    style->SetScale(scale);
    if (child.style() != style) child.setStyle(style);
    child.updateGeometry();
    child.update();
}

bool PlacedByLayout(const QWidget& parent, QWidget& child) {
    return parent.layout() != nullptr && parent.layout()->indexOf(&child) >= 0;
}

void ScaleChildren(QWidget& window, QWidget& parent, qreal scale) {
    for (QWidget* child : parent.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow()) continue;
        ScaleFont(*child, scale);
        ScaleIndicators(window, *child, scale);
        if (!PlacedByLayout(parent, *child)) ScaleGeometry(*child, scale);
        ScaleChildren(window, *child, scale);
    }
}

}  // namespace

QRect ScaledRect(const QRect& design, qreal scale) {
    const QPoint topLeft(qRound(design.x() * scale), qRound(design.y() * scale));
    const QPoint end(qRound((design.x() + design.width()) * scale), qRound((design.y() + design.height()) * scale));
    return {topLeft, QSize(end.x() - topLeft.x(), end.y() - topLeft.y())};
}

qreal PaintAtScale(QPainter& painter, const QWidget& widget, qreal scale) {
    painter.scale(scale, scale);
    return widget.devicePixelRatioF() * scale;
}

QFont ScaledFont(QFont design, qreal scale) {
    if (design.pixelSize() > 0)
        design.setPixelSize(std::max(1, qRound(design.pixelSize() * scale)));
    else
        design.setPointSizeF(design.pointSizeF() * scale);
    return design;
}

QFont FittedFont(QFont font, const QString& text, qreal room, qreal scale) {
    const auto width = [&font, &text] { return QFontMetricsF(font).horizontalAdvance(text); };
    const qreal over = width() - room;
    if (over <= 0 || text.isEmpty()) return font;
    // Qt keeps the spacing in 64ths of a pixel, cutting off the rest, so it is rounded up to them.
    const qreal each = std::ceil(over / static_cast<qreal>(text.size()) * 64) / 64;
    const qreal closer = std::min(each, kTightestLetterSpacing * scale);
    font.setLetterSpacing(QFont::AbsoluteSpacing, -closer);
    if (width() <= room) return font;
    // The spacing does not narrow with the letters, so the first guess may be a little wide.
    int stretch = std::clamp(static_cast<int>(100 * room / width()), int(QFont::UltraCondensed), 100);
    font.setStretch(stretch);
    while (width() > room && stretch > QFont::UltraCondensed) font.setStretch(--stretch);
    return font;
}

void ScaleWindow(QWidget& window, qreal scale) {
    ScaleFont(window, scale);
    const QSize size = ScaledRect({QPoint(0, 0), Design(window, kDesignSize, window.size()).toSize()}, scale).size();
    if (window.size() != size || window.minimumSize() != size || window.maximumSize() != size)
        window.setFixedSize(size);
    ScaleChildren(window, window, scale);
}

// The largest scale, down to the design size, at which the window and a frame like its main
// window's fit the free area of the screen it opens on: a table fitted to a wide screen is
// taller, at its scale, than a tall dialog could be.
qreal FittingScale(QWidget& window, qreal wanted) {
    const QWidget* main = window.parentWidget() ? window.parentWidget()->window() : nullptr;
    const QScreen* screen = main ? main->screen() : window.screen();
    if (screen == nullptr) return wanted;
    const QSize design = Design(window, kDesignSize, window.size()).toSize();
    if (design.isEmpty()) return wanted;
    const QSize frame = main ? main->frameGeometry().size() - main->geometry().size() : QSize();
    const QSize room = screen->availableGeometry().size() - frame;
    const qreal fits = std::min(qreal(room.width()) / design.width(), qreal(room.height()) / design.height());
    return std::max(1.0, std::min(wanted, std::floor(fits * 100) / 100));
}

void LaidOutScale::LayOut(QWidget& window) {
    factor_ = FittingScale(window, table_.Factor());
    ScaleWindow(window, factor_);
}

}  // namespace corvanda::ui
