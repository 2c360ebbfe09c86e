#include "ui/statistics_dialog.h"

#include <QPainter>

#include "core/settings.h"
#include "scoring/statistics.h"
#include "ui/main_window.h"
#include "ui/ui_style.h"
#include "ui/window_place.h"

namespace corvanda::ui {
namespace {

const QColor kHeadBlue{0, 0, 192};
const QColor kHeadGreen{0, 128, 0};
const QColor kHeadRed{255, 0, 0};
const QColor kLineDark{64, 64, 64};
const QColor kLineMid{128, 128, 128};

constexpr std::array<int, 3> kRowTops = {37, 60, 80};
constexpr std::array<int, kDifficulties> kColumnLefts = {160, 208, 256, 304};
constexpr int kCellHeight = 17;
constexpr int kDifficultyCellWidth = 33;
// The total column is 49 wide around its centre, but "800 (100%)" needs more than 49 pixels in
// the fonts at hand; the cells are widened on both sides, up to the grid lines, keeping that centre.
constexpr int kTotalCellLeft = 345;
constexpr int kTotalCellWidth = 63;
// The expert's column came after the others had their names: the total keeps its own.
constexpr std::array<int, kStatColumns> kCellNames = {0, 1, 2, 4, 3};

// A figure keeps a pixel of the window's grey between it and each grid line; one too wide for
// its cell in the dialog font (a total of thousands with its share) is set tighter and narrower,
// never smaller: a smaller font would stand shorter and higher than the figures beside it.
constexpr int kFigureGap = 2;

// The cell is already at the window's scale; the font and the gap are fitted at it.
void FitFigure(QLabel* cell, qreal scale) {
    const int room = cell->width() - 2 * qRound(kFigureGap * scale);
    cell->setFont(FittedFont(ScaledFont(DialogFont(), scale), cell->text(), room, scale));
}

constexpr std::array<Text, kStatRows> kRowHeads = {Text::StatsPlayed, Text::StatsWins, Text::StatsLosses};
constexpr std::array<Text, kStatColumns> kColumnHeads = {Text::StatsEasy, Text::StatsMedium, Text::StatsHard,
                                                         Text::StatsExpert, Text::StatsTotal};

// What a screen reader hears for a figure: the heads it stands under and beside, as the window
// shows them ("Ganados:" read as "ganados"), then the figure.
QString SpokenFigure(Language lang, int column, int row, const QString& figure) {
    QString rowHead = TrQ(kRowHeads[static_cast<std::size_t>(row)], lang);
    if (rowHead.endsWith(QLatin1Char(':'))) rowHead.chop(1);
    if (!rowHead.isEmpty()) rowHead[0] = rowHead[0].toLower();
    return TrQ(kColumnHeads[static_cast<std::size_t>(column)], lang) + ", " + rowHead + ": " + figure;
}

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, QRect place, const QFont& font,
                  const QColor& colour, Qt::Alignment alignment) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(place);
    label->setFont(font);
    label->setAlignment(alignment | Qt::AlignTop);
    label->setStyleSheet(QString("color: %1; background: transparent;").arg(colour.name()));
    return label;
}

}  // namespace

StatisticsDialog::StatisticsDialog(SettingsStore& store, const WindowScale& scale, QWidget* parent)
    : QDialog(parent), store_(store), lang_(StoredLanguage(store)), scale_(scale) {
    MakeToolWindow(*this, {423, 145});
    const Language lang = lang_;
    setWindowTitle(TrQ(Text::StatsCaption, lang));
    BuildHeads(lang);
    BuildCells();
    BuildButtons(lang);
    scale_.LayOut(*this);
    Fill();
    CentreOnScreen(*this);  // before it shows: the window manager then puts the frame just there
}

void StatisticsDialog::BuildHeads(Language lang) {
    const QFont bold = SansSerifBold(kPx825pt);
    const std::array<Text, 3> rows = {Text::StatsPlayed, Text::StatsWins, Text::StatsLosses};
    const std::array<QColor, 3> rowColours = {kHeadBlue, kHeadGreen, kHeadRed};
    for (int r = 0; r < 3; ++r)
        MakeLabel(this, QString("Label1_%1").arg(r), TrQ(Item(rows, r), lang), {16, Item(kRowTops, r), 137, 17}, bold,
                  Item(rowColours, r), Qt::AlignLeft);
    const std::array<Text, kDifficulties> columns = {Text::StatsEasy, Text::StatsMedium, Text::StatsHard,
                                                     Text::StatsExpert};
    for (int c = 0; c < kDifficulties; ++c)
        MakeLabel(this, QString("Label1_%1").arg(c < 3 ? 5 + c : 9), TrQ(Item(columns, c), lang), {152 + 48 * c, 17, 49, 16},
                  bold, kHeadGreen, Qt::AlignHCenter);
    MakeLabel(this, "Label1_8", TrQ(Text::StatsTotal, lang), {344, 17, 65, 16}, bold, kHeadBlue, Qt::AlignHCenter);
}

void StatisticsDialog::BuildCells() {
    const QFont font = DialogFont();
    for (int c = 0; c < kStatColumns; ++c) {
        const bool total = c == kStatTotal;
        const int left = total ? kTotalCellLeft : Item(kColumnLefts, c);
        const int width = total ? kTotalCellWidth : kDifficultyCellWidth;
        for (int r = 0; r < 3; ++r)
            Item(Item(cells_, c), r) = MakeLabel(this, QString("Label2_%1").arg(5 * Item(kCellNames, c) + r), "0", {left, Item(kRowTops, r), width, kCellHeight},
                                     font, Qt::black, Qt::AlignHCenter);
    }
}

void StatisticsDialog::BuildButtons(Language lang) {
    MakeButton(this, {.name = "Command2", .place = {8, 112, 273, 25}}, &StatisticsDialog::Clear,
               TrQ(Text::StatsClear, lang));
    MakeButton(this, {.name = "Command1", .place = {336, 112, 73, 25}, .isDefault = true}, &QDialog::accept,
               TrQ(Text::OkButton, lang));
}

void StatisticsDialog::Fill() {
    const StatisticsTable table = ReadStatistics(store_);
    for (int c = 0; c < kStatColumns; ++c)
        for (int r = 0; r < kStatRows; ++r) {
            QLabel* cell = ValueCell(c, r);
            cell->setText(ToQString(table.Cell(c, r)));
            cell->setAccessibleName(SpokenFigure(lang_, c, r, cell->text()));
            FitFigure(cell, scale_.Factor());
        }
}

// No confirmation, and the window stays open showing the zeros just written.
void StatisticsDialog::Clear() {
    ClearStatistics(store_);
    Fill();
}

void StatisticsDialog::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintAtScale(painter, *this, scale_.Factor());
    // Lines of whole pixels, which stay whole at the scale. The light lines first, so that the
    // dark ones cross over them.
    const auto row = [&painter](int y, const QColor& colour) {
        painter.fillRect(QRect(QPoint(8, y), QPoint(408, y)), colour);
    };
    for (int y : {56, 75}) row(y, kLineMid);
    for (int y : {16, 32, 96}) row(y, kLineDark);
    for (int x : {8, 152, 200, 248, 296, 344, 408}) painter.fillRect(QRect(QPoint(x, 16), QPoint(x, 96)), kLineDark);
}

void RunStatistics(Game& game, MainWindow* window) {
    StatisticsDialog dialog(game.Store(), window->Scale(), window);
    dialog.exec();
}

}  // namespace corvanda::ui
