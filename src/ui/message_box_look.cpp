#include "ui/message_box_look.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QGridLayout>
#include <QIcon>
#include <QSpacerItem>
#include <QStyle>

#include "ui/art/art.h"
#include "ui/scale_window.h"
#include "ui/ui_style.h"

namespace corvanda::ui {
namespace {

// Room beside the caption in the title bar for the window manager's icon, its buttons and margins.
constexpr int kTitleBarRoom = 110;

QStyle::StandardPixmap ToStandardPixmap(QMessageBox::Icon icon) {
    return icon == QMessageBox::Question ? QStyle::SP_MessageBoxQuestion : QStyle::SP_MessageBoxWarning;
}

// The box's icon at the scale: the style's when it comes that large (a theme's scalable icons),
// else the game's own drawn at the scale, where the style's picture enlarged would be blurred.
void ScaleIcon(QMessageBox& box, qreal scale) {
    if (box.icon() == QMessageBox::NoIcon || scale == 1.0) return;
    const qreal ratio = box.devicePixelRatioF();
    const QIcon styles = box.style()->standardIcon(ToStandardPixmap(box.icon()), nullptr, &box);
    const QSizeF design = box.iconPixmap().deviceIndependentSize();  // as the style shows it at the design size
    const QSize side(qRound(design.width() * scale), qRound(design.height() * scale));
    if (styles.actualSize(side * ratio) == side * ratio) {
        box.setIconPixmap(styles.pixmap(side, ratio));
        return;
    }
    const qreal drawn = ratio * side.width() / 32.0;  // the game's pictures are 32 pixels a side
    QPixmap own = box.icon() == QMessageBox::Question ? art::QuestionIcon(drawn) : art::ExclamationIcon(drawn);
    own.setDevicePixelRatio(ratio);
    box.setIconPixmap(own);
}

// The box's margins and the room between its parts, which the style gives at the design size.
void ScaleSpacing(QGridLayout& grid, qreal scale) {
    if (scale == 1.0) return;
    const QMargins m = grid.contentsMargins();
    grid.setContentsMargins(qRound(m.left() * scale), qRound(m.top() * scale), qRound(m.right() * scale),
                            qRound(m.bottom() * scale));
    grid.setHorizontalSpacing(qRound(grid.horizontalSpacing() * scale));
    grid.setVerticalSpacing(qRound(grid.verticalSpacing() * scale));
}

}  // namespace

// The look of the game's own dialogs, at the table's scale: their grey, their fonts, plain
// buttons without the platform's icons; and wide enough that the title bar shows the whole
// caption, which a window manager shortens to a dot on a box as narrow as "Ya no mas" would
// make it (kept in proportion with the rest of the box at a scale).
void LookLikeTheGame(QMessageBox& box, qreal scale) {
    box.setPalette(DialogPalette(box.palette()));
    box.setFont(ScaledFont(DialogFont(), scale));
    for (QAbstractButton* b : box.buttons()) {
        b->setIcon(QIcon());
        b->setFont(ArialBold(kPx825pt));
        // The style's least button width is its own, so the size the button has at the design
        // is kept as its least at the scale.
        if (scale == 1.0) continue;
        const QSize design = b->sizeHint();
        b->setFont(ScaledFont(b->font(), scale));
        b->setMinimumSize(ScaledRect({QPoint(0, 0), design}, scale).size());
    }
    ScaleIcon(box, scale);  // first: a new icon picture makes the box build its layout anew
    const int captionWidth = qRound(
        (QFontMetrics(ArialBold(kPx9pt)).horizontalAdvance(box.windowTitle()) + kTitleBarRoom) * scale);
    // A message box sizes itself to its layout when shown; a spacer across the layout keeps it this wide.
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid) return;
    ScaleSpacing(*grid, scale);
    grid->addItem(new QSpacerItem(captionWidth, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                  grid->columnCount());
}


}  // namespace corvanda::ui
