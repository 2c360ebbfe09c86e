// The game's style: the base style's own icons, the extension arrow asked of it only when drawn,
// and a start-up that reads no picture file without its format.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QMenuBar>
#include <QPixmap>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTest>
#include <QToolButton>

#include "ui/game_style.h"
#include "ui/window_fixture.h"

namespace corvanda::ui {
namespace {

// Fusion, counting the extension arrows asked of it.
class CountingStyle final : public QProxyStyle {
public:
    CountingStyle() : QProxyStyle(QStyleFactory::create("Fusion")) {}
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override {
        if (icon == SP_ToolBarHorizontalExtensionButton || icon == SP_ToolBarVerticalExtensionButton) ++arrows;
        return QProxyStyle::standardIcon(icon, option, widget);
    }
    mutable int arrows = 0;
};

QImage Drawn(const QIcon& icon) { return icon.pixmap(QSize(16, 16)).toImage().convertToFormat(QImage::Format_ARGB32); }

struct ArrowCase {
    QStyle::StandardPixmap which;
    Qt::LayoutDirection direction;
};

class ExtensionArrow : public ::testing::TestWithParam<ArrowCase> {};

TEST_P(ExtensionArrow, IsTheBaseStylesAskedOfItOnlyWhenDrawn) {
    auto* base = new CountingStyle;
    GameStyle style(base);
    QStyleOption option;
    option.direction = GetParam().direction;
    const QIcon arrow = style.standardIcon(GetParam().which, &option, nullptr);
    EXPECT_EQ(base->arrows, 0) << "made when the bar was made";
    EXPECT_FALSE(arrow.isNull());
    EXPECT_EQ(base->arrows, 1);
    const QImage own = Drawn(base->standardIcon(GetParam().which, &option, nullptr));
    ASSERT_FALSE(own.isNull());
    EXPECT_EQ(Drawn(arrow), own);
    EXPECT_EQ(base->arrows, 2) << "asked once for the arrow, once by the test";
}

INSTANTIATE_TEST_SUITE_P(
    BothArrowsBothWays, ExtensionArrow,
    ::testing::Values(ArrowCase{QStyle::SP_ToolBarHorizontalExtensionButton, Qt::LeftToRight},
                      ArrowCase{QStyle::SP_ToolBarHorizontalExtensionButton, Qt::RightToLeft},
                      ArrowCase{QStyle::SP_ToolBarVerticalExtensionButton, Qt::LeftToRight}));

// Every other icon is the base style's, asked of it at once.
TEST(GameStyle, OtherIconsAreTheBaseStylesAtOnce) {
    auto* base = new CountingStyle;
    GameStyle style(base);
    for (const QStyle::StandardPixmap which : {QStyle::SP_MessageBoxWarning, QStyle::SP_DialogOkButton})
        EXPECT_EQ(Drawn(style.standardIcon(which, nullptr, nullptr)), Drawn(base->standardIcon(which, nullptr, nullptr)));
    EXPECT_EQ(base->arrows, 0);
}

// A menu bar too narrow for its menus shows the arrow, drawn: the button looks otherwise without it.
TEST(GameStyle, NarrowMenuBarShowsTheArrow) {
    ASSERT_NE(dynamic_cast<GameStyle*>(QApplication::style()), nullptr) << "the tests' application has the game's look";
    QMenuBar bar;
    for (int i = 0; i < 8; ++i) bar.addMenu(QString("Menu number %1").arg(i));
    bar.resize(120, bar.sizeHint().height());
    bar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
    auto* arrow = bar.findChild<QToolButton*>("qt_menubar_ext_button");
    ASSERT_NE(arrow, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([arrow] { return arrow->isVisible(); }));
    const QImage shown = arrow->grab().toImage();
    arrow->setIcon(QIcon());
    EXPECT_NE(shown, arrow->grab().toImage()) << "an empty button";
}

bool ImageFormatPluginLoaded() {
    QFile maps("/proc/self/maps");
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/imageformats/");
}

// Qt loads every image format plugin to recognise the first picture file read without its
// format; the game's start-up up to its first frame reads none.
using testing::WindowTest;

TEST_F(WindowTest, FirstFrameLoadsNoImageFormatPlugin) {
    if (ImageFormatPluginLoaded()) GTEST_SKIP() << "an earlier test in this process loaded them";
    Start();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    table().grab();
    EXPECT_FALSE(ImageFormatPluginLoaded());
}

}  // namespace
}  // namespace corvanda::ui
