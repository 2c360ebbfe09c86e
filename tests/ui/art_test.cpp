// The drawn pictures: sizes at every screen scale, faces that can be told apart, turned faces
// derived from level ones, drag icons in set order, and the cache.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QTransform>
#include <QtMath>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <future>
#include <thread>
#include <vector>

#include "pixels.h"
#include "ui/art/art.h"
#include "ui/art/drawing.h"

namespace corvanda::art {
namespace {

QImage Pixels(const QPixmap& pixmap) { return pixmap.toImage().convertToFormat(QImage::Format_ARGB32); }

// Pixels of the rectangle that differ by more than antialiasing noise.
int ClearlyDifferent(const QImage& a, const QImage& b, const QRect& area) {
    return ui::testing::ClearlyDifferent(a, b, area, 48);
}

// Faces are bevelled; what lies inside the bevel is the content.
const QRect kContent(2, 2, 16, 16);

class ArtAtRatio : public ::testing::TestWithParam<qreal> {};

TEST_P(ArtAtRatio, PicturesHaveTheirLogicalSizeAndScaleTheirDevicePixels) {
    const qreal ratio = GetParam();
    const auto expect = [ratio](const QPixmap& pixmap, QSize logical) {
        EXPECT_EQ(pixmap.deviceIndependentSize().toSize(), logical);
        EXPECT_EQ(pixmap.size(), (QSizeF(logical) * ratio).toSize());
        EXPECT_DOUBLE_EQ(pixmap.devicePixelRatio(), ratio);
    };
    for (const TileStyle style : kTileStyles)
        for (int value = 0; value <= 6; ++value)
            for (const bool turned : {false, true}) expect(Face(style, value, turned, ratio), {20, 20});
    expect(FaceDown(ratio), {40, 20});
    for (const OutlineHalf half : {OutlineHalf::Left, OutlineHalf::Right, OutlineHalf::Top, OutlineHalf::Bottom})
        expect(Outline(half, ratio), {20, 20});
    expect(HintMarker(ratio), {46, 26});
    expect(DragIcon(27, ratio), {32, 32});
    expect(DropSign(ratio), {32, 32});
    expect(NoDropSign(ratio), {32, 32});
    expect(ComputerPicture(ratio), {32, 32});
    expect(SmilingFace(ratio), {32, 32});
    expect(SadFace(ratio), {32, 32});
    expect(Logo(ratio), {100, 32});
    expect(ProgramIcon(48, ratio), {48, 48});
}

INSTANTIATE_TEST_SUITE_P(Ratios, ArtAtRatio, ::testing::Values(1.0, 1.5, 2.0));

class StyleFaces : public ::testing::TestWithParam<TileStyle> {};

TEST_P(StyleFaces, SevenValuesAreToldApart) {
    const TileStyle style = GetParam();
    for (int a = 0; a <= 6; ++a)
        for (int b = a + 1; b <= 6; ++b)
            EXPECT_GE(ClearlyDifferent(Pixels(Face(style, a, false, 1.0)), Pixels(Face(style, b, false, 1.0)), kContent), 5)
                << "style " << Index(style) << ", values " << a << " and " << b;
}

TEST_P(StyleFaces, TurnedFaceIsTheLevelContentTurnedAnticlockwiseUnderAnUnturnedBevel) {
    const TileStyle style = GetParam();
    for (int value = 0; value <= 6; ++value) {
        const QImage level = Pixels(Face(style, value, false, 2.0));
        const QImage turned = Pixels(Face(style, value, true, 2.0));
        const QImage expected = level.transformed(QTransform().rotate(-90));
        EXPECT_LE(ClearlyDifferent(turned, expected, QRect(4, 4, 32, 32)), 6) << "style " << Index(style) << ", value " << value;
        // The light edge stays on top and the shadow at the bottom, as on every other face.
        EXPECT_GT(qGray(turned.pixel(20, 0)), qGray(turned.pixel(20, 39)));
        EXPECT_GT(qGray(turned.pixel(0, 20)), qGray(turned.pixel(39, 20)));
    }
}

INSTANTIATE_TEST_SUITE_P(AllStyles, StyleFaces, ::testing::ValuesIn(kTileStyles));

TEST(TurnedFace, DiffersFromLevelWherePipsAreNotSymmetric) {
    for (const int value : {2, 3, 6})
        EXPECT_GE(ClearlyDifferent(Pixels(Face(TileStyle::Marble, value, false, 1.0)), Pixels(Face(TileStyle::Marble, value, true, 1.0)), kContent), 5)
            << "value " << value;
}

// Dark pixels inside one half of an upright drag icon: the pips, without the outline and the
// dividing line.
int DarkPixels(const QImage& icon, int top) {
    int count = 0;
    for (int y = top; y < top + 13; ++y)
        for (int x = 10; x < 22; ++x) count += qAlpha(icon.pixel(x, y)) > 128 && qGray(icon.pixel(x, y)) < 90;
    return count;
}

TEST(DragIcon, ShowsTheTilesInSetOrderLowOnTop) {
    int index = 0;
    for (int low = 0; low <= 6; ++low) {
        for (int high = low; high <= 6; ++high, ++index) {
            const QImage icon = Pixels(DragIcon(index, 1.0));
            EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0) << "icon " << index;
            const int top = DarkPixels(icon, 2);
            const int bottom = DarkPixels(icon, 17);
            EXPECT_EQ(top == 0, low == 0) << "icon " << index;
            EXPECT_EQ(bottom == 0, high == 0) << "icon " << index;
            if (low < high) {
                EXPECT_LT(top, bottom) << "icon " << index;
            }
        }
    }
}

TEST(ArtCache, HandsOutTheSamePixmapForTheSameRequest) {
    const QPixmap& first = Face(TileStyle::Marble, 5, true, 1.5);
    EXPECT_EQ(&first, &Face(TileStyle::Marble, 5, true, 1.5));
    EXPECT_NE(&first, &Face(TileStyle::Marble, 5, true, 2.0));
    EXPECT_NE(&first, &Face(TileStyle::Marble, 5, false, 1.5));
    EXPECT_EQ(&HintMarker(1.0), &HintMarker(1.0));
}

// A resize through many sizes asks for every face at each one; the pictures of the sizes passed
// are let go, and those of the size in use stay drawn.
TEST(ArtCache, KeepsOnlyTheLastRatiosAskedFor) {
    const auto allFaces = [](qreal ratio) {
        for (int value = 0; value <= 6; ++value) Face(TileStyle::Roman, value, false, ratio);
    };
    for (int step = 0; step < 100; ++step) allFaces(1.0 + step * 0.01);
    EXPECT_EQ(KeptPictures(), 6u * 7u);  // the seven faces of the last six ratios
    const QPixmap& inUse = Face(TileStyle::Roman, 4, false, 1.99);
    allFaces(1.99);
    EXPECT_EQ(&inUse, &Face(TileStyle::Roman, 4, false, 1.99));
}

// A face drawn on demand, on this thread, as the pixels to compare with.
QImage FaceDrawnHere(TileStyle style, int value, bool turned, qreal ratio) {
    const Recipe recipe = FaceRecipe(style, value, turned, ratio);
    return RenderImage(recipe.logical, ratio, recipe.paint).convertToFormat(QImage::Format_ARGB32);
}

// Drawn ahead on the pool, the table's pictures are the very ones it would have drawn itself,
// each under its own key, and asking for them draws nothing again: for a style of strokes and
// one with lettering (the traffic signs' text is laid out from a font on the drawing thread). The
// ratio is one no other test asks for, so that nothing was drawn at it before.
TEST(DrawingAhead, HandsOutThePicturesPixelForPixelWithoutDrawingThemAgain) {
    constexpr qreal kRatio = 1.73;
    const std::size_t before = PicturesDrawnOnDemand();
    for (const TileStyle style : {TileStyle::Wood, TileStyle::Traffic}) {
        DrawTableAhead(style, kRatio);
        for (const bool turned : {false, true})
            for (int value = 0; value <= 6; ++value)
                EXPECT_EQ(Pixels(Face(style, value, turned, kRatio)), FaceDrawnHere(style, value, turned, kRatio))
                    << "style " << Index(style) << ", value " << value << (turned ? " turned" : " level");
    }
    const auto pixels = [](int w, int h) { return QSize(qCeil(w * kRatio), qCeil(h * kRatio)); };
    for (const OutlineHalf half : {OutlineHalf::Left, OutlineHalf::Right, OutlineHalf::Top, OutlineHalf::Bottom})
        EXPECT_EQ(Outline(half, kRatio).size(), pixels(20, 20));
    EXPECT_EQ(FaceDown(kRatio).size(), pixels(40, 20));
    EXPECT_EQ(HintMarker(kRatio).size(), pixels(46, 26));
    EXPECT_EQ(PicturesDrawnOnDemand(), before);
    // Drawn once: asking again, or drawing ahead again, changes nothing.
    const QPixmap& face = Face(TileStyle::Wood, 4, false, kRatio);
    DrawTableAhead(TileStyle::Wood, kRatio);
    EXPECT_EQ(&face, &Face(TileStyle::Wood, 4, false, kRatio));
    EXPECT_EQ(PicturesDrawnOnDemand(), before);
}

// A picture asked for before its thread has come to it is drawn by the one asking, which does not
// wait for the pictures queued before it: here the first picture of a thread's share cannot end
// until the one queued behind it has been handed out.
TEST(DrawingAhead, PictureNotBegunIsDrawnByTheOneAskingForIt) {
    constexpr qreal kRatio = 1.37;
    std::promise<void> handedOut;
    std::shared_future<void> released = handedOut.get_future().share();
    std::atomic<bool> waitedInVain = false;
    std::thread::id drewTheLast;
    const auto recipe = [](int value, Painting paint) {
        return Recipe{{Element::Outline, TileStyle::Classic, value, false, kRatio}, {20, 20}, std::move(paint)};
    };
    std::vector<Recipe> recipes;
    // Four pictures on three threads: the first thread's share is the first and the fourth.
    recipes.push_back(recipe(100, [released, &waitedInVain](QPainter&) {
        if (released.wait_for(std::chrono::seconds(30)) != std::future_status::ready) waitedInVain = true;
    }));
    recipes.push_back(recipe(101, [](QPainter&) {}));
    recipes.push_back(recipe(102, [](QPainter&) {}));
    recipes.push_back(recipe(103, [&drewTheLast](QPainter& painter) {
        drewTheLast = std::this_thread::get_id();
        painter.fillRect(QRectF(0, 0, 20, 20), Qt::red);
    }));
    DrawAhead(recipes);
    const QPixmap& last = Cached(recipes[3].key, recipes[3].logical, recipes[3].paint);
    handedOut.set_value();
    EXPECT_EQ(drewTheLast, std::this_thread::get_id());
    EXPECT_EQ(Pixels(last), RenderImage(recipes[3].logical, kRatio, recipes[3].paint).convertToFormat(QImage::Format_ARGB32));
    Cached(recipes[0].key, recipes[0].logical, recipes[0].paint);  // waits for its thread
    EXPECT_FALSE(waitedInVain);
}

// A ratio let go before its pictures were asked for lets its drawing ahead go too, finished or
// not; asked for later, a picture is drawn then, as any other, and is the same.
TEST(DrawingAhead, RatioLetGoBeforeItsPicturesWereAskedForDrawsThemAgain) {
    constexpr qreal kRatio = 1.61;
    DrawTableAhead(TileStyle::Flags, kRatio);
    for (int newer = 1; newer <= 6; ++newer) Face(TileStyle::Flags, 0, false, kRatio + newer * 0.01);
    const std::size_t before = PicturesDrawnOnDemand();
    EXPECT_EQ(Pixels(Face(TileStyle::Flags, 3, true, kRatio)), FaceDrawnHere(TileStyle::Flags, 3, true, kRatio));
    EXPECT_EQ(PicturesDrawnOnDemand(), before + 1);
}

}  // namespace
}  // namespace corvanda::art
