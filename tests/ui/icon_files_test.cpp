// The icon files drawn for installing: each PNG at its own size, and the scalable SVG rendering
// the same picture as the PNGs, so that a desktop which prefers either shows the same icon.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include "pixels.h"

namespace {

const QString kRoot = QStringLiteral(CORVANDA_ICON_ROOT);

QImage Png(int size) { return QImage(kRoot + QStringLiteral("/%1x%1/apps/corvanda.png").arg(size)); }

QImage SvgAt(int size) {
    QSvgRenderer svg(kRoot + "/scalable/apps/corvanda.svg");
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    if (!svg.isValid()) return {};
    QPainter painter(&image);
    svg.render(&painter);
    return image;
}

int Visible(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) count += qAlpha(image.pixel(x, y)) > 128;
    return count;
}

TEST(IconFiles, EveryPngHasItsSizeAndAPictureOnATransparentGround) {
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        SCOPED_TRACE(size);
        const QImage png = Png(size);
        ASSERT_EQ(png.size(), QSize(size, size));
        EXPECT_TRUE(png.hasAlphaChannel());
        EXPECT_EQ(qAlpha(png.pixel(0, 0)), 0);  // a corner shows the desktop behind
        EXPECT_GT(Visible(png), size * size / 8);
    }
}

TEST(IconFiles, SvgDrawsThePictureOfThePngs) {
    for (const int size : {64, 256}) {
        SCOPED_TRACE(size);
        const QImage svg = SvgAt(size).convertToFormat(QImage::Format_ARGB32);
        const QImage png = Png(size).convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(svg.isNull());
        const int differing = corvanda::ui::testing::ClearlyDifferent(svg, png, svg.rect(), 64);
        // Antialiasing of the edges differs a little between the two renderers.
        EXPECT_LT(differing, size * size / 50);
    }
}

}  // namespace
