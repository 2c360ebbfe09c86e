#include "ui/styles_dialog.h"

#include <QGroupBox>
#include <QPainter>
#include <cstdint>
#include <string>

#include "core/settings.h"
#include "ui/art/art.h"
#include "ui/main_window.h"
#include "ui/ui_style.h"
#include "ui/window_place.h"

namespace corvanda::ui {
namespace {

constexpr std::string_view kTopKey = "F7T";
constexpr std::string_view kLeftKey = "F7L";

// The rows of the frame from top to bottom: the style, the top of its option button and the top
// of its faces. Esmeralda stands above Romano.
struct StyleRow {
    TileStyle style;
    int optionTop;
    int facesTop;
};
constexpr std::array<StyleRow, 10> kRows = {{{TileStyle::Classic, 36, 32},
                                             {TileStyle::Wood, 60, 56},
                                             {TileStyle::Marble, 84, 80},
                                             {TileStyle::Emerald, 108, 104},
                                             {TileStyle::Roman, 132, 128},
                                             {TileStyle::Colours, 156, 152},
                                             {TileStyle::Flags, 180, 176},
                                             {TileStyle::Geometry, 205, 200},
                                             {TileStyle::Traffic, 228, 224},
                                             {TileStyle::Smiley, 252, 248}}};

constexpr int kFacesLeft = 88;
constexpr int kFaceStep = 24;
constexpr int kFaceSize = 20;

// The seven level faces of one style, side by side; drawn at the widget's own pixel ratio times
// the window's scale so that they stay sharp on dense screens and in a window made larger.
class FaceStrip : public QWidget {
public:
    FaceStrip(TileStyle style, int top, const LaidOutScale& scale, QWidget* parent)
        : QWidget(parent), style_(style), scale_(scale) {
        setGeometry(kFacesLeft, top, 6 * kFaceStep + kFaceSize, kFaceSize);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const qreal ratio = PaintAtScale(painter, *this, scale_.Factor());
        for (int v = 0; v <= 6; ++v)
            painter.drawPixmap(QRect(kFaceStep * v, 0, kFaceSize, kFaceSize), art::Face(style_, v, false, ratio));
    }

private:
    TileStyle style_;
    const LaidOutScale& scale_;
};

Text StyleName(TileStyle style) { return static_cast<Text>(static_cast<std::size_t>(Text::Style0) + Index(style)); }

}  // namespace

StylesDialog::StylesDialog(Game& game, const WindowScale& scale, QWidget* parent)
    : QDialog(parent), game_(game), scale_(scale) {
    MakeToolWindow(*this, {283, 375});
    const Language lang = game.Lang();
    setWindowTitle(TrQ(Text::StylesCaption, lang));
    BuildStyleRows(lang);
    BuildFooter(lang);
    options_.at(Index(StoredTileStyle(game.Store())))->setChecked(true);
    ShowKind();
    scale_.LayOut(*this);
    // Before it shows: the window manager then puts the frame's corner where it was stored.
    PlaceFromSettings();
}

void StylesDialog::BuildStyleRows(Language lang) {
    auto* frame = new QGroupBox(TrQ(Text::StylesFrame, lang), this);
    frame->setObjectName("Frame2");
    frame->setGeometry(8, 8, 265, 289);
    frame->setFont(ArialBold(kPx9pt));
    for (const StyleRow& row : kRows) {
        auto* option = new QRadioButton(TrQ(StyleName(row.style), lang), frame);
        option->setObjectName(QString("Option1_%1").arg(Index(row.style)));
        option->setGeometry(8, row.optionTop, 81, 17);
        option->setFont(DialogFont(false));
        connect(option, &QRadioButton::toggled, this, &StylesDialog::ShowKind);
        options_.at(Index(row.style)) = option;
        auto* faces = new FaceStrip(row.style, row.facesTop, scale_, frame);
        faces->setObjectName(QString("Faces_%1").arg(Index(row.style)));
    }
}

void StylesDialog::BuildFooter(Language lang) {
    auto* head = new QLabel(TrQ(Text::StylesKind, lang), this);
    head->setObjectName("Label1");
    head->setGeometry(8, 312, 89, 17);
    head->setFont(DialogFont(true));
    kind_ = new QLabel(this);
    kind_->setObjectName("Label2");
    kind_->setGeometry(104, 312, 89, 17);
    kind_->setFont(DialogFont(true));

    MakeButton(this, {.name = "Command1_1", .place = {120, 344, 73, 25}, .isDefault = true}, &StylesDialog::Confirm,
               TrQ(Text::OkButton, lang));
    MakeButton(this, {.name = "Command1_0", .place = {200, 344, 73, 25}}, &QDialog::reject,
               TrQ(Text::CancelButton, lang));
}

TileStyle StylesDialog::SelectedStyle() const {
    for (const TileStyle s : kTileStyles)
        if (options_.at(Index(s))->isChecked()) return s;
    return StoredTileStyle(game_.Store());
}

void StylesDialog::ShowKind() {
    const bool fantasy = IsPictureStyle(SelectedStyle());
    kind_->setText(TrQ(fantasy ? Text::StylesFantasy : Text::StylesNumeric, game_.Lang()));
}

// A match scored by the pips left in the hands cannot count picture faces: the game decides,
// and may ask whether to give up the match for one scored per tile.
void StylesDialog::Confirm() {
    if (!game_.ChooseTileStyle(SelectedStyle(), [this] { hide(); })) {
        reject();
        return;
    }
    accept();
}

void StylesDialog::PlaceFromSettings() { PlaceFromStore(*this, game_.Store(), kTopKey, kLeftKey); }

void StylesDialog::SavePosition() { StorePlace(*this, game_.Store(), kTopKey, kLeftKey); }

void StylesDialog::done(int result) {
    SavePosition();
    QDialog::done(result);
}

void RunStyles(Game& game, MainWindow* window) {
    StylesDialog dialog(game, window->Scale(), window);
    dialog.exec();
}

}  // namespace corvanda::ui
