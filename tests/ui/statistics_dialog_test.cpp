// The statistics window on the real dialog: its figures, captions, places and the clear button.

#include <QAccessible>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "core/settings.h"
#include "ui/statistics_dialog.h"
#include "ui/ui_style.h"
#include "ui/window_scale.h"

namespace corvanda::ui::testing {
namespace {

// Stored texts of W1, L1, W2, L2, W3, L3, W4, L4 (empty or left out: nothing stored).
using Counts = std::array<const char*, 8>;
// Same order as the Counts texts, so index i pairs a stored text with its key. The clear test also
// walks this list to fill and check the whole set.
constexpr const char* kKeys[] = {"W1", "L1", "W2", "L2", "W3", "L3", "W4", "L4"};

// One row of the figures test: what is stored, and the text expected in each column afterwards.
struct FigureCase {
    const char* name;
    Counts counts;
    // Each column as "played|wins|losses": easy, medium, hard, total.
    std::array<const char*, 4> columns;
    // Kept apart from columns, whose index 3 is the total. The default suits cases that store no
    // fourth pair.
    const char* expert = "0|0|0";
};

// Joins rows 0 to 2 of a column from top to bottom, giving the same "played|wins|losses" form as
// the expected texts, so one comparison covers a whole column.
QString ColumnText(const StatisticsDialog& dialog, int column) {
    QStringList texts;
    for (int row = 0; row < 3; ++row) texts << dialog.ValueCell(column, row)->text();
    return texts.join('|');
}

class StatisticsWindow : public ::testing::TestWithParam<FigureCase> {
protected:
    // Entries left out of a Counts initializer are null pointers, so the null test must come
    // before the look at the first character. Both null and "" leave the key unwritten, which
    // differs from storing "0".
    void Store(const Counts& counts) {
        for (int i = 0; i < 8; ++i)
            if (Item(counts, i) && *Item(counts, i)) store.Write(section::Stats, Item(kKeys, i), Item(counts, i));
    }
    MemorySettingsStore store;
};

TEST_P(StatisticsWindow, ShowsTheFigures) {
    const FigureCase& c = GetParam();
    // The counts go in before the dialog is built, because nothing later in the test asks it to
    // reload.
    Store(c.counts);
    WindowScale scale(store);
    StatisticsDialog dialog(store, scale);
    for (int column = 0; column < 3; ++column)
        EXPECT_EQ(ColumnText(dialog, column), Item(c.columns, column)) << "column " << column;
    // Column 3 of the dialog is the expert, while c.columns[3] is the total, so these two are
    // checked outside the loop.
    EXPECT_EQ(ColumnText(dialog, 3), c.expert) << "expert";
    EXPECT_EQ(ColumnText(dialog, kStatTotal), c.columns[3]) << "total";
}

// The total sums all four levels and gives shares of the games played; with no games it is a bare
// 0. Halves go to the even neighbour: 1 win and 7 losses are 12.5 and 87.5 percent, shown as 12
// and 88, while 3 and 5 are 37.5 and 62.5, shown as 38 and 62. ExpertBesideHard reaches the same 3
// and 5 from 1+2 wins and 0+5 losses.
INSTANTIATE_TEST_SUITE_P(
    Cases, StatisticsWindow,
    ::testing::Values(
        FigureCase{"EmptyStore", {"", "", "", "", "", ""}, {"0|0|0", "0|0|0", "0|0|0", "0|0|0"}},
        FigureCase{"OneWinAtMedium",
                   {"0", "0", "1", "0", "0", "0"},
                   {"0|0|0", "1|1|0", "0|0|0", "1 (100%)|1 (100%)|0 (0%)"}},
        FigureCase{"OneAndSeven",
                   {"1", "3", "0", "4", "0", "0"},
                   {"4|1|3", "4|0|4", "0|0|0", "8 (100%)|1 (12%)|7 (88%)"}},
        FigureCase{"ThreeAndFive",
                   {"0", "0", "0", "0", "3", "5"},
                   {"0|0|0", "0|0|0", "8|3|5", "8 (100%)|3 (38%)|5 (62%)"}},
        FigureCase{"ExpertBesideHard",
                   {"0", "0", "0", "0", "1", "0", "2", "5"},
                   {"0|0|0", "0|0|0", "1|1|0", "8 (100%)|3 (38%)|5 (62%)"},
                   "7|2|5"},
        FigureCase{"FourHundredEach",
                   {"400", "400", "0", "0", "0", "0"},
                   {"800|400|400", "0|0|0", "0|0|0", "800 (100%)|400 (50%)|400 (50%)"}}),
    [](const auto& info) { return std::string(info.param.name); });

struct CaptionCase {
    const char* language;
    const char* caption;
    std::array<const char*, 8> heads;  // Label1(0..2), Label1(5..9)
    const char* clear;
    const char* ok;
};

class StatisticsCaptions : public ::testing::TestWithParam<CaptionCase> {};

TEST_P(StatisticsCaptions, TextsOfTheStoredLanguage) {
    const CaptionCase& c = GetParam();
    MemorySettingsStore store;
    // The language has to be in the store before the dialog is built, as its texts are checked
    // straight after construction.
    store.Write(section::Options, key::Language, c.language);
    WindowScale scale(store);
    StatisticsDialog dialog(store, scale);
    EXPECT_EQ(dialog.windowTitle(), c.caption);
    // Maps a position in the expected heads to a label number. Numbers 3 and 4 are skipped, so
    // position 3 is Label1_5.
    const std::array<int, 8> heads = {0, 1, 2, 5, 6, 7, 8, 9};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(dialog.findChild<QLabel*>(QString("Label1_%1").arg(Item(heads, i)))->text(), Item(c.heads, i));
    EXPECT_EQ(dialog.findChild<QPushButton*>("Command2")->text(), c.clear);
    EXPECT_EQ(dialog.findChild<QPushButton*>("Command1")->text(), c.ok);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, StatisticsCaptions,
    ::testing::Values(CaptionCase{"0", "Estadisticas",
                                  {"Partidos completados:", "Ganados:", "Perdidos:", "Facil", "Medio", "Difícil", "Total", "Experto"},
                                  "Borrar estadísticas", "Aceptar"},
                      CaptionCase{"1", "Statistics",
                                  {"Matches played", "Wins", "Loses", "Easy", "Medium", "Hard", "Total", "Expert"},
                                  "Clear Statistics", "O.K."}));

// A screen reader hears each figure with the heads it stands under and beside, not a bare "3".
TEST(StatisticsSpoken, EachFigureWithItsColumnAndRow) {
    struct Case {
        const char* language;
        int column, row;
        const char* heard;
    };
    // The row head is heard in lower case and without its colon: "Ganados:" becomes "ganados".
    const Case cases[] = {
        {"0", 0, 1, "Facil, ganados: 3"},      {"0", kStatTotal, 1, "Total, ganados: 3 (38%)"},
        {"0", 2, 0, "Difícil, partidos completados: 0"}, {"1", 3, 2, "Expert, loses: 0"},
        {"1", kStatTotal, 2, "Total, loses: 5 (62%)"},  // 62.5 to the even neighbour
    };
    for (const Case& c : cases) {
        MemorySettingsStore store;
        store.Write(section::Options, key::Language, c.language);
        // Wins at easy and losses at medium make 8 games in the total, so 3 wins are 37.5 percent,
        // heard as 38.
        store.Write(section::Stats, "W1", "3");
        store.Write(section::Stats, "L2", "5");
        WindowScale scale(store);
        StatisticsDialog dialog(store, scale);
        QAccessibleInterface* cell = QAccessible::queryAccessibleInterface(dialog.ValueCell(c.column, c.row));
        // An assert, since the next line dereferences the pointer; a failure ends the test and the
        // remaining cases don't run.
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->text(QAccessible::Name).toStdString(), c.heard);
    }
}

TEST(StatisticsLayout, PlacesAndColours) {
    MemorySettingsStore store;
    WindowScale scale(store);
    StatisticsDialog dialog(store, scale);
    // One more column of 48 for the expert, before the total.
    EXPECT_EQ(dialog.size(), QSize(423, 145));
    EXPECT_EQ(dialog.findChild<QLabel*>("Label1_1")->geometry(), QRect(16, 60, 137, 17));
    EXPECT_EQ(dialog.findChild<QLabel*>("Label1_7")->geometry(), QRect(248, 17, 49, 16));
    // Label1_9, the expert, stands left of Label1_8, the total, so label numbers don't follow the
    // order on screen.
    EXPECT_EQ(dialog.findChild<QLabel*>("Label1_9")->geometry(), QRect(296, 17, 49, 16));
    EXPECT_EQ(dialog.findChild<QLabel*>("Label1_8")->geometry(), QRect(344, 17, 65, 16));
    EXPECT_EQ(dialog.ValueCell(1, 2)->geometry(), QRect(208, 80, 33, 17));
    EXPECT_EQ(dialog.ValueCell(1, 2)->objectName(), "Label2_7");
    EXPECT_EQ(dialog.ValueCell(3, 2)->geometry(), QRect(304, 80, 33, 17));
    // Object numbers don't follow the column index either: for row 2 the expert has 22 and the
    // total 17.
    EXPECT_EQ(dialog.ValueCell(3, 2)->objectName(), "Label2_22");
    EXPECT_EQ(dialog.ValueCell(kStatTotal, 2)->objectName(), "Label2_17");
    // The total column is widened about its own centre (352 + 49 / 2).
    const QRect total = dialog.ValueCell(kStatTotal, 1)->geometry();
    EXPECT_EQ(total.top(), 60);
    // Compares doubled centres to stay in whole numbers. The sum is 753, so the width must be odd
    // for this to hold.
    EXPECT_EQ(2 * total.left() + total.width(), 2 * 352 + 49);
    // Measured in the cell's own font, with the longest text that the figure cases expect.
    EXPECT_LE(dialog.ValueCell(kStatTotal, 1)->fontMetrics().horizontalAdvance("800 (100%)"), total.width());
    EXPECT_EQ(dialog.findChild<QPushButton*>("Command2")->geometry(), QRect(8, 112, 273, 25));
    EXPECT_TRUE(dialog.findChild<QPushButton*>("Command1")->isDefault());

    // grab() renders the dialog without showing it. The points below are in dialog coordinates,
    // which match picture pixels at a device pixel ratio of 1.
    const QImage picture = dialog.grab().toImage();
    EXPECT_EQ(QColor(picture.pixel(100, 32)), QColor(64, 64, 64));    // a dark line
    EXPECT_EQ(QColor(picture.pixel(100, 56)), QColor(128, 128, 128));  // a light line
    EXPECT_EQ(QColor(picture.pixel(152, 90)), QColor(64, 64, 64));     // a column line
    EXPECT_EQ(QColor(picture.pixel(344, 90)), QColor(64, 64, 64));     // the total's line
    EXPECT_EQ(QColor(picture.pixel(408, 90)), QColor(64, 64, 64));     // the right edge
    // Read from the palette, so the check doesn't depend on how the glyphs are drawn.
    const QColor winsHead = dialog.findChild<QLabel*>("Label1_1")->palette().color(QPalette::WindowText);
    EXPECT_EQ(winsHead, QColor(0, 128, 0));
}

TEST(StatisticsClear, WritesZerosShowsThemAndStaysOpen) {
    MemorySettingsStore store;
    // Every key starts at a value other than zero, so one that the button misses would still read
    // "3".
    for (const char* key : kKeys) store.Write(section::Stats, key, "3");
    WindowScale scale(store);
    StatisticsDialog dialog(store, scale);
    // Without this the dialog would never be visible, and the check after the second click would
    // pass for nothing.
    dialog.show();
    QTest::mouseClick(dialog.findChild<QPushButton*>("Command2"), Qt::LeftButton);
    for (const char* key : kKeys) EXPECT_EQ(store.Read(section::Stats, key), "0") << key;
    // Takes in the expert and the total, which also loses its percentages once no games are left.
    for (int column = 0; column < kStatColumns; ++column) EXPECT_EQ(ColumnText(dialog, column), "0|0|0");
    EXPECT_TRUE(dialog.isVisible());

    QTest::mouseClick(dialog.findChild<QPushButton*>("Command1"), Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    // A second dialog on the same store shows that the zeros come from the stored values, not just
    // from the cells of the first one.
    StatisticsDialog reopened(store, scale);
    EXPECT_EQ(ColumnText(reopened, kStatTotal), "0|0|0");
}

}  // namespace
}  // namespace corvanda::ui::testing
