// The table at any size: the scale kept from the window's size, places that follow it exactly,
// pictures drawn sharp for it, the size menu and the stored scale.

#include <QAccessible>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <cmath>
#include <tuple>
#include <vector>

#include "core/places.h"
#include "pixels.h"
#include "ui/window_scale.h"
#include "window_fixture.h"

namespace corvanda::ui::testing {
namespace {

QAction* ItemNamed(MainWindow& w, const char* name) { return w.findChild<QAction*>(name); }

class TableScaleTest : public WindowTest {
protected:
    // The window resized so that the table is `client` pixels.
    void ResizeTable(QSize client) {
        window->resize(client.width(), client.height() + window->menuBar()->height());
        QCoreApplication::processEvents();
        ASSERT_EQ(table().size(), client);
    }

    // Where a point of the design lands on the client area.
    QPoint On(QPointF design) { return table().Scale().Transform().map(design).toPoint(); }

    QPointF CellCentre(int cell) {
        const BoardCell& c = Item(game().Cells(), cell);
        return {c.Left + kCellSize / 2.0, c.Top + kCellSize / 2.0};
    }

    void Drag(int picture, QPoint to) {
        const Point from = PlayerHalfPlace(Picture{picture});
        QTest::mousePress(&table(), Qt::LeftButton, {}, On({from.x + 10.0, from.y + 10.0}));
        QTest::mouseMove(&table(), to);
        QTest::mouseRelease(&table(), Qt::LeftButton, {}, to);
    }
};

struct ScaleCase {
    QSize client;
    qreal factor;
};

class DropAtScale : public TableScaleTest, public ::testing::WithParamInterface<ScaleCase> {};

// A drop a design pixel inside the free place's edge is played; one a pixel and a half outside it
// is not, at every scale: the hit test follows the painted places.
TEST_P(DropAtScale, LandsOnTheFreePlaceAndNotBesideIt) {
    Start();
    ResizeTable(GetParam().client);
    EXPECT_NEAR(table().Scale().Factor(), GetParam().factor, 1e-9);
    // The left arm's free place is two cells, level, left of the opening tile.
    const auto& cells = game().Cells();
    const QRectF place = QRectF(cells[kLeftFreeCell].Left, cells[kLeftFreeCell].Top, kCellSize, kCellSize) |
                         QRectF(cells[kLeftFreeCell + 1].Left, cells[kLeftFreeCell + 1].Top, kCellSize, kCellSize);
    const QPointF middle = place.center();
    for (const QPointF beside : {QPointF(place.left() - 1.5, middle.y()), QPointF(middle.x(), place.top() - 1.5),
                                 QPointF(middle.x(), place.bottom() + 1.5)}) {
        Drag(kFittingPicture, On(beside));
        EXPECT_EQ(game().PlayerHand().Count(), 7) << beside.x() << "," << beside.y();
    }
    Drag(kFittingPicture, On({place.left() + 1.0, place.top() + 1.0}));
    EXPECT_EQ(game().PlayerHand().Count(), 6);
}

INSTANTIATE_TEST_SUITE_P(Sizes, DropAtScale, ::testing::Values(
    ScaleCase{{629, 306}, 1.0},
    ScaleCase{{944, 459}, 1.5},
    ScaleCase{{1258, 612}, 2.0},
    ScaleCase{{862, 600}, 862.0 / 629},   // a resize by hand: wider than high, green below
    ScaleCase{{1400, 419}, 419.0 / 306}));  // higher than wide, green at the sides

// A click on a tile and then on its marked place plays it, and the keyboard's frame, the draw
// button and what a screen reader is told of a tile's place all follow the scale.
TEST_F(TableScaleTest, ClicksButtonAndAccessibleRectanglesFollowTheScale) {
    Start();
    ResizeTable({1258, 612});
    EXPECT_EQ(table().DrawButton()->geometry(), QRect(1056, 400, 178, 50));
    EXPECT_EQ(table().DrawButton()->font().pixelSize(), 22);
    QAccessibleInterface* tableItem = QAccessible::queryAccessibleInterface(&table());
    ASSERT_NE(tableItem, nullptr);
    const QRect slot4 = table().Scaled(TableWidget::SlotRect(Slot{4}));
    EXPECT_EQ(slot4.size(), QSize(80, 40));
    EXPECT_NE(tableItem->childAt(table().mapToGlobal(slot4.center()).x(), table().mapToGlobal(slot4.center()).y()),
              nullptr);

    QTest::mouseClick(&table(), Qt::LeftButton, {}, slot4.center());
    EXPECT_EQ(table().ChosenSlot(), std::optional(Slot{4}));
    QTest::mouseClick(&table(), Qt::LeftButton, {}, On(CellCentre(kLeftFreeCell)));
    EXPECT_EQ(game().PlayerHand().Count(), 6);
}

// At twice the size the table is the same picture with every pixel doubled, within antialiasing:
// drawn afresh at the size, not a smoothed copy, which would blur every edge.
TEST_F(TableScaleTest, TwiceTheSizeIsTheSamePictureDrawnSharp) {
    Start();
    const QImage small = table().grab().toImage().convertToFormat(QImage::Format_RGB32);
    ResizeTable({1258, 612});
    const QImage large = table().grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(large.size(), QSize(1258, 612));
    const QImage doubled = small.scaled(large.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    const QImage blurred = small.scaled(large.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const int different = ClearlyDifferent(large, doubled, large.rect(), 64);
    EXPECT_LT(different, large.width() * large.height() / 50) << different << " pixels differ";
    // A copy smoothed to twice the size spreads every edge over grey pixels; the picture drawn at
    // the size is far closer to the doubled one than to that.
    const int toDoubled = ClearlyDifferent(large, doubled, large.rect(), 16);
    const int toBlurred = ClearlyDifferent(large, blurred, large.rect(), 16);
    EXPECT_LT(3 * toDoubled, toBlurred) << toDoubled << " against " << toBlurred;
}

// The size menu: each percentage sizes the table and carries the check; the window gives other
// windows its scale.
TEST_F(TableScaleTest, SizeMenuSizesTheTableAndChecksTheSize) {
    Start();
    const std::tuple<const char*, QSize, qreal> cases[] = {
        {"Size_150", {944, 459}, 1.5}, {"Size_200", {1258, 612}, 2.0}, {"Size_100", {629, 306}, 1.0}};
    for (const auto& [item, client, factor] : cases) {
        ItemNamed(*window, item)->trigger();
        QCoreApplication::processEvents();
        EXPECT_EQ(table().size(), client) << item;
        for (const char* other : {"Size_100", "Size_150", "Size_200"})
            EXPECT_EQ(ItemNamed(*window, other)->isChecked(), std::string_view(other) == item) << item << " " << other;
        EXPECT_DOUBLE_EQ(window->Scale().Factor(), factor) << item;
    }
    ResizeTable({700, 400});  // by hand, to a size of none of them
    for (const char* other : {"Size_100", "Size_150", "Size_200"}) EXPECT_FALSE(ItemNamed(*window, other)->isChecked());
}

// A size chosen from the menu is the size every other window opens at: the About box, and the
// exit question, a message box.
TEST_F(TableScaleTest, OtherWindowsOpenAtTheSizeChosen) {
    Start();
    ItemNamed(*window, "Size_200")->trigger();
    QCoreApplication::processEvents();
    QSize about;
    OnModal([&about](QWidget* modal) {
        about = modal->size();
        modal->close();
    });
    ItemNamed(*window, "Acerca")->trigger();
    EXPECT_EQ(about, QSize(520, 344));

    int questionFont = 0;
    OnModal([&questionFont](QWidget* modal) {
        questionFont = modal->findChild<QPushButton*>()->font().pixelSize();
        qobject_cast<QMessageBox*>(modal)->button(QMessageBox::No)->click();
    });
    ItemNamed(*window, "Menu1_4")->trigger();
    EXPECT_EQ(questionFont, 22);
}

// The scale is kept across runs as a whole percentage, brought down to what fits the screen (1280
// pixels wide here), and a stored text that is no percentage from 100 to 400 starts the game at
// its design size.
TEST_F(TableScaleTest, StoredScaleComesBackAndOddTextsStartAtDesignSize) {
    ASSERT_EQ(QGuiApplication::primaryScreen()->availableGeometry().width(), 1280);
    const std::pair<std::string_view, QSize> cases[] = {
        {"110", {692, 337}}, {"120.4", {755, 367}}, {"400", {1277, 621}}, {"99", {629, 306}}, {"abc", {629, 306}},
        {"1e3", {629, 306}}};
    for (const auto& [stored, client] : cases) {
        store = MemorySettingsStore();
        WriteSetting(store, section::Forms, key::Scale, stored);
        Start();
        QCoreApplication::processEvents();
        EXPECT_EQ(table().size(), client) << stored;
        window.reset();
    }
    store = MemorySettingsStore();
    Start();
    ResizeTable({862, 600});
    AnswerYes();
    window->close();
    EXPECT_EQ(ReadSetting(store, section::Forms, key::Scale, ""), "137");
}

// The scale's owner on its own: each change told once, and kept as the whole percentage the next
// run starts from, never above 400.
TEST(WindowScaleTest, TellsEachChangeOnceAndKeepsAWholePercentage) {
    MemorySettingsStore store;
    WindowScale scale(store);
    std::vector<qreal> told;
    QObject::connect(&scale, &WindowScale::Changed, [&told](qreal factor) { told.push_back(factor); });
    for (const qreal factor : {1.0, 1.5, 1.5, 862.0 / 629, 1.0}) scale.SetFactor(factor);
    EXPECT_EQ(told, (std::vector<qreal>{1.5, 862.0 / 629, 1.0}));

    const std::pair<qreal, int> cases[] = {{1.5, 150}, {862.0 / 629, 137}, {1400.0 / 629, 223}, {5.0, 400}};
    for (const auto& [factor, percent] : cases) {
        scale.SetFactor(factor);
        scale.Save();
        EXPECT_EQ(WindowScale(store).StoredPercent(), percent) << factor;
    }
}

}  // namespace
}  // namespace corvanda::ui::testing
