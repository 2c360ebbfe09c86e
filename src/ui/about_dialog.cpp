/*
 * Puts up a small modal box laid out in fixed, unscaled coordinates. The constructor reads the
 * stored language once, places the labels and the button as child widgets and then has scale_ lay
 * them out, while paintEvent draws the icon and logo itself by the same scale's factor. RunAbout
 * supplies the game's store and the main window's scale.
 */
#include "ui/about_dialog.h"

#include <QLabel>
#include <QPainter>

#include "core/settings.h"
#include "ui/art/art.h"
#include "ui/main_window.h"
#include "ui/ui_style.h"
#include "ui/window_place.h"

namespace corvanda::ui {
namespace {

const QColor kTitleRed{192, 0, 0};
const QRect kIcon{8, 16, 32, 32};
const QRect kLogo{8, 133, 100, 32};

// 14.25 and 9.75 points at 96 dpi.
constexpr int kPxTitle = 19;
constexpr int kPxVersion = 13;

QFont SerifBold(int pixelSize) {
    QFont font;
    font.setFamilies({"Times New Roman", "Liberation Serif"});
    font.setStyleHint(QFont::Serif);
    font.setPixelSize(pixelSize);
    font.setBold(true);
    return font;
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, QRect place, const QFont& font,
                  Qt::Alignment alignment, const QColor& colour) {
    // The parent owns the label, so a caller may drop the pointer; only the credit text uses it,
    // to turn on wrapping.
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(place);
    label->setFont(font);
    label->setAlignment(alignment);
    label->setStyleSheet(QString("color: %1; background: transparent;").arg(colour.name()));
    return label;
}

}  // namespace

AboutDialog::AboutDialog(const SettingsStore& store, const WindowScale& scale, QWidget* parent)
    : QDialog(parent), scale_(scale) {
    MakeToolWindow(*this, {260, 172});
    const Language lang = StoredLanguage(store);
    setWindowTitle(TrQ(Text::AboutCaption, lang));

    const Qt::Alignment right = Qt::AlignRight | Qt::AlignTop;
    MakeLabel(this, "Label1_0", TrQ(Text::AboutTitle, lang), {46, 16, 193, 25}, SerifBold(kPxTitle), right,
              kTitleRed);
    MakeLabel(this, "Label1_1", TrQ(Text::AboutVersion, lang), {48, 40, 193, 17}, SerifBold(kPxVersion), right,
              kTitleRed);
    QFont dialogFont = SansSerifBold(kPx825pt);
    dialogFont.setBold(false);
    QLabel* credit = MakeLabel(this, "Label2", TrQ(Text::AboutCredit, lang), {0, 64, 257, 41}, dialogFont,
                               Qt::AlignHCenter | Qt::AlignTop, Qt::black);
    credit->setWordWrap(true);

    MakeButton(this, {.name = "Command1", .place = {176, 140, 73, 25}, .isDefault = true}, &QDialog::accept,
               TrQ(Text::OkButton, lang));
    // Comes after the children have been made and given their unscaled places; one added later
    // would miss this layout.
    scale_.LayOut(*this);
    CentreOnScreen(*this);  // before it shows: the window manager then puts the frame just there
}

void AboutDialog::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // kIcon and kLogo stay in unscaled coordinates; the ratio sets how finely the pictures are
    // rendered. Their pixel sizes round up, so 32 at a ratio of 1.3 gives 42 rather than 41.6.
    const qreal ratio = PaintAtScale(painter, *this, scale_.Factor());
    painter.drawPixmap(kIcon, art::ProgramIcon(kIcon.width(), ratio));
    painter.drawPixmap(kLogo, art::Logo(ratio));
}

void RunAbout(Game& game, MainWindow* window) {
    // exec returns only once the box is closed, so it can live on the stack though it has a
    // parent.
    AboutDialog dialog(game.Store(), window->Scale(), window);
    dialog.exec();
}

}  // namespace corvanda::ui
