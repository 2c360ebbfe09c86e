// The main window: layout, captions in both languages, the picture of the state, placement and exit.

#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <limits>
#include <string>

#include "core/places.h"
#include "ui/art/art.h"
#include "ui/ui_style.h"
#include "ui/window_place.h"
#include "window_fixture.h"

namespace corvanda::ui::testing {
namespace {

QMenu* MenuNamed(MainWindow& w, const char* name) { return w.findChild<QMenu*>(name); }
QAction* ItemNamed(MainWindow& w, const char* name) { return w.findChild<QAction*>(name); }

QPoint CentredPlace(const QWidget& w) {
    const QRect screen = w.screen()->geometry();
    const QSize outer = w.frameGeometry().size();
    return {(screen.width() - outer.width()) / 2, (screen.height() - outer.height()) / 2};
}

using MainWindowTest = WindowTest;

TEST_F(MainWindowTest, ClientAreaButtonAndResizableBorder) {
    Start();
    const int menuHeight = window->menuBar()->height();
    EXPECT_EQ(window->centralWidget(), &table());
    EXPECT_EQ(table().geometry(), QRect(0, menuHeight, 629, 306));
    EXPECT_EQ(window->size(), QSize(629, 306 + menuHeight));
    // It grows, but never below the table's design size.
    EXPECT_EQ(window->minimumSize(), window->size());
    EXPECT_EQ(window->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    EXPECT_TRUE(window->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(window->windowTitle(), "Corvanda");
    EXPECT_FALSE(window->windowIcon().isNull());

    QPushButton* draw = table().DrawButton();
    EXPECT_EQ(draw->geometry(), QRect(528, 200, 89, 25));
    EXPECT_TRUE(draw->font().bold());
    EXPECT_EQ(draw->font().pixelSize(), 11);
}

TEST_F(MainWindowTest, MenuShortcuts) {
    Start();
    const std::vector<std::pair<const char*, QKeySequence>> cases = {
        {"SubNew_0", QKeySequence(Qt::SHIFT | Qt::Key_F2)}, {"SubNew_1", QKeySequence(Qt::Key_F2)},
        {"Menu1_1", QKeySequence(Qt::CTRL | Qt::Key_C)},    {"Menu1_2", QKeySequence(Qt::CTRL | Qt::Key_E)},
        {"Menu1_4", QKeySequence(Qt::CTRL | Qt::Key_S)},
        {"MenuSuggest", QKeySequence(Qt::CTRL | Qt::Key_H)}, {"MenuUndo", QKeySequence(Qt::CTRL | Qt::Key_Z)},
        {"MenuReview", QKeySequence(Qt::CTRL | Qt::Key_R)},
    };
    for (const auto& [name, keys] : cases) {
        ASSERT_NE(ItemNamed(*window, name), nullptr) << name;
        EXPECT_EQ(ItemNamed(*window, name)->shortcut(), keys) << name;
    }
    // The game menu: New, the coach's Suggest, Undo and Review, a separator, Centre, Statistics, a
    // separator, Exit.
    const QList<QAction*> game = MenuNamed(*window, "Menu_Juego")->actions();
    ASSERT_EQ(game.size(), 9);
    EXPECT_EQ(game[1], ItemNamed(*window, "MenuSuggest"));
    EXPECT_TRUE(game[4]->isSeparator());
    EXPECT_EQ(game[5], ItemNamed(*window, "Menu1_1"));
    EXPECT_TRUE(game[7]->isSeparator());
    EXPECT_EQ(game[8], ItemNamed(*window, "Menu1_4"));
}

struct CaptionCase {
    const char* idioma;
    QStringList menus;  // game, configuration, language, help
    QStringList items;  // New, Practice, Match, Centre, Statistics, Exit, Options, Pieces, About
    const char* drawButton;
    int checked;
};

class MainWindowCaptions : public WindowTest, public ::testing::WithParamInterface<CaptionCase> {};

TEST_P(MainWindowCaptions, FollowTheStoredLanguage) {
    store.Write(section::Options, key::Language, GetParam().idioma);
    Start();
    EXPECT_EQ(window->windowTitle(), "Corvanda");
    const QStringList menus = {MenuNamed(*window, "Menu_Juego")->title(), MenuNamed(*window, "Menu_config")->title(),
                               MenuNamed(*window, "Menu_idioma")->title(), MenuNamed(*window, "Menu_Ayuda")->title()};
    EXPECT_EQ(menus, GetParam().menus);
    QStringList items = {MenuNamed(*window, "Menu1_0")->title()};
    for (const char* name : {"SubNew_0", "SubNew_1", "Menu1_1", "Menu1_2", "Menu1_4", "Menu2_0", "Menu2_2", "Acerca"})
        items << ItemNamed(*window, name)->text();
    EXPECT_EQ(items, GetParam().items);
    EXPECT_EQ(ItemNamed(*window, "idioma_0")->text(), "Español - Spanish");
    EXPECT_EQ(ItemNamed(*window, "idioma_1")->text(), "English - Inglés");
    EXPECT_EQ(ItemNamed(*window, "Txt_0")->text(), "Readme.txt");
    EXPECT_EQ(ItemNamed(*window, "idioma_0")->isChecked(), GetParam().checked == 0);
    EXPECT_EQ(ItemNamed(*window, "idioma_1")->isChecked(), GetParam().checked == 1);
    EXPECT_EQ(table().DrawButton()->text(), GetParam().drawButton);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, MainWindowCaptions,
    ::testing::Values(CaptionCase{"0",
                                  {"&Juego", "&Configuración", "&Idioma - Language", "&?"},
                                  {"Nuevo", "Práctica", "Match", "Centrar", "Estadísticas...", "Salir", "Opciones...",
                                   "Fichas...", "Acerca de.."},
                                  "Pedir ficha",
                                  0},
                      CaptionCase{"1",
                                  {"&Game", "&Configuration", "&Idioma - Language", "&?"},
                                  {"New", "Practice", "Match", "Center", "Statistics...", "Exit", "Options...",
                                   "Pieces...", "About.."},
                                  "Take a piece",
                                  1}));

TEST_F(MainWindowTest, LanguageItemRecaptionsAtOnce) {
    Start();
    ItemNamed(*window, "idioma_1")->trigger();
    EXPECT_EQ(store.Read(section::Options, key::Language), "1");
    EXPECT_EQ(MenuNamed(*window, "Menu_Juego")->title(), "&Game");
    EXPECT_EQ(table().DrawButton()->text(), "Take a piece");
    EXPECT_FALSE(ItemNamed(*window, "idioma_0")->isChecked());
    EXPECT_TRUE(ItemNamed(*window, "idioma_1")->isChecked());

    // The item already ticked keeps its tick.
    ItemNamed(*window, "idioma_1")->trigger();
    EXPECT_TRUE(ItemNamed(*window, "idioma_1")->isChecked());
}

TEST_F(MainWindowTest, TablePaintsTheDealtHandAndTheOpeningTile) {
    store.Write(section::Options, key::Helping, "1");
    Start({7});  // the person's draw takes 0-6
    const TileStyle style = game().FaceStyle();
    const auto face = [&](int value) { return Over(art::Face(style, value, false, 1.0), {20, 20}, kTableGreen); };
    const QImage faceDown = Over(art::FaceDown(1.0), {40, 20}, kTableGreen);
    const QImage green = Over(QPixmap(), {40, 20}, kTableGreen);

    ASSERT_EQ(game().PlayerHand().Count(), 7);
    ASSERT_EQ(game().ComputerHand().Count(), 6);
    EXPECT_EQ(Region(table(), {247, 128, 20, 20}), face(5));  // the opening 5-6 across the centre line
    EXPECT_EQ(Region(table(), {267, 128, 20, 20}), face(6));
    const Point low4 = PlayerHalfPlace(Picture{7});
    const Point high4 = PlayerHalfPlace(Picture{8});
    EXPECT_EQ(Region(table(), {low4.x, low4.y, 20, 20}), face(1));  // slot 4 holds 1-5
    EXPECT_EQ(Region(table(), {high4.x, high4.y, 20, 20}), face(5));
    const Point com6 = ComputerTilePlace(Slot{6});
    const Point com7 = ComputerTilePlace(Slot{7});
    EXPECT_EQ(Region(table(), {com6.x, com6.y, 40, 20}), faceDown);
    EXPECT_EQ(Region(table(), {com7.x, com7.y, 40, 20}), green);  // the opening tile left the hand
    // The only fitting tile, 1-5 in slot 4, stands on a hint marker whose frame shows around it.
    ASSERT_EQ(Slots(game().HintSlots()), std::vector<int>{4});
    const Point marker = HintMarkerPlace(Slot{4});
    const QImage markerTop = Over(art::HintMarker(1.0), {46, 26}, kTableGreen).copy(0, 0, 46, 3);
    EXPECT_EQ(Region(table(), {marker.x, marker.y, 46, 3}), markerTop);
    const Point yard0 = BoneyardPlace(0);
    EXPECT_EQ(Region(table(), {520 + yard0.x, 8 + yard0.y, 40, 20}), faceDown);

    QTest::mouseClick(table().DrawButton(), Qt::LeftButton);
    ASSERT_EQ(game().PlayerHand().Count(), 8);
    const Point low8 = PlayerHalfPlace(Picture{15});
    const Point high8 = PlayerHalfPlace(Picture{16});
    EXPECT_EQ(Region(table(), {low8.x, low8.y, 20, 20}), face(0));
    EXPECT_EQ(Region(table(), {high8.x, high8.y, 20, 20}), face(6));
    EXPECT_EQ(Region(table(), {520 + yard0.x, 8 + yard0.y, 40, 20}), green);  // the first boneyard tile is gone
}

// Columns of a label's rectangle that hold a pixel of the colour.
std::vector<int> ColumnsOf(const QImage& image, const QColor& colour) {
    std::vector<int> columns;
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (image.pixelColor(x, y) == colour) {
                columns.push_back(x);
                break;
            }
    return columns;
}

// The window starts at its stored scale, or at the largest that fits the screen when that is
// too large; the table's pictures are drawn ahead at the scale worked out before the window
// shows, so its first frame finds them all waiting only if that is the table's own scale. Each
// case has a style of its own, so that no other case has drawn its pictures.
struct FirstFrameCase {
    const char* percent;
    const char* style;
};

class FirstFrame : public WindowTest, public ::testing::WithParamInterface<FirstFrameCase> {};

TEST_P(FirstFrame, FindsEveryPictureDrawnAhead) {
    store.Write(section::Forms, key::Scale, GetParam().percent);
    store.Write(section::Options, key::TileStyle, GetParam().style);
    const std::size_t before = art::PicturesDrawnOnDemand();
    Start();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    table().grab();  // a frame painted now, whether the first has been or not
    EXPECT_EQ(art::PicturesDrawnOnDemand(), before) << "at " << window->Scale().Percent() << " %";
}

INSTANTIATE_TEST_SUITE_P(StoredScales, FirstFrame,
                         ::testing::Values(FirstFrameCase{"100", "0"}, FirstFrameCase{"113", "3"},
                                           FirstFrameCase{"400", "4"}));  // the last brought down to the screen

TEST_F(MainWindowTest, TotalsPanelShowsLabelsAndRightAlignedTotals) {
    Start();
    ASSERT_EQ(game().TotalText(Seat::Person), "0");
    const QImage playerLabel = Region(table(), {536, 248, 33, 17});
    const QImage playerTotal = Region(table(), {568, 248, 49, 17});
    const QImage computerTotal = Region(table(), {568, 272, 49, 17});
    EXPECT_FALSE(ColumnsOf(playerLabel, kLabelBlue).empty());
    for (const QImage& total : {playerTotal, computerTotal}) {
        const std::vector<int> yellow = ColumnsOf(total, kTotalYellow);
        ASSERT_FALSE(yellow.empty());
        EXPECT_GT(yellow.front(), 30);  // one digit, pushed against the right edge
        EXPECT_GE(yellow.back(), 44);
    }
}

// Against the right or the bottom edge of the free area, wherever the window's size puts that.
constexpr int kFar = std::numeric_limits<int>::max();

struct PlaceCase {
    const char* top;  // nullptr: nothing stored
    const char* left;
    std::optional<QPoint> place;  // nothing: centred
};

QPoint Resolved(QPoint place, const QWidget& w) {
    const QRect area = w.screen()->availableGeometry();
    const QSize outer = w.frameGeometry().size();
    return {place.x() == kFar ? area.x() + area.width() - outer.width() : place.x(),
            place.y() == kFar ? area.y() + area.height() - outer.height() : place.y()};
}

class MainWindowPlacement : public WindowTest, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(MainWindowPlacement, FromTheStoredTwips) {
    if (GetParam().top) store.Write(section::Forms, "F1T", GetParam().top);
    if (GetParam().left) store.Write(section::Forms, "F1L", GetParam().left);
    Start();
    EXPECT_EQ(window->pos(), GetParam().place ? Resolved(*GetParam().place, *window) : CentredPlace(*window));
}

INSTANTIATE_TEST_SUITE_P(Cases, MainWindowPlacement,
                         ::testing::Values(PlaceCase{nullptr, nullptr, QPoint(0, 0)},
                                           PlaceCase{"1500", "1500", QPoint(100, 100)},
                                           PlaceCase{"1500.4", "1492", QPoint(99, 100)},
                                           PlaceCase{"0", "40000", std::nullopt},   // beyond 16 bits
                                           PlaceCase{"abc", "0", QPoint(0, 0)},      // repaired to "0" before it is read
                                           PlaceCase{"0", "30000", std::nullopt},   // right of every screen
                                           PlaceCase{"-9000", "0", std::nullopt},   // above every screen
                                           // Partly off the 1280 x 1024 screen, which it fits: moved
                                           // the least way that puts all of it on the screen.
                                           PlaceCase{"0", "17700", QPoint(kFar, 0)},
                                           PlaceCase{"0", "18900", QPoint(kFar, 0)},  // 20 pixels of it shown
                                           PlaceCase{"1500", "-7185", QPoint(0, 100)},
                                           PlaceCase{"1500", "-8520", QPoint(0, 100)},  // 61 pixels of it shown
                                           PlaceCase{"13500", "0", QPoint(0, kFar)},
                                           PlaceCase{"15210", "0", QPoint(0, kFar)},  // 10 pixels high shown
                                           PlaceCase{"-150", "0", QPoint(0, 0)},      // its top above the screen
                                           PlaceCase{"-1500", "15000", QPoint(kFar, 0)}));  // off two edges

// 'Centrar' on a screen smaller than the window keeps the top-left corner, and with it the title
// and menu bars, on the screen's free area.
TEST(CentreOnScreenTest, WindowLargerThanTheScreenKeepsItsCornerOnTheScreen) {
    for (const QSize size : {QSize(2000, 300), QSize(300, 1500), QSize(2400, 1800)}) {
        QWidget window;
        window.resize(size);
        CentreOnScreen(window);
        const QRect area = window.screen()->availableGeometry();
        EXPECT_TRUE(area.contains(window.pos())) << size.width() << "x" << size.height();
        if (size.width() > area.width()) {
            EXPECT_EQ(window.x(), area.x());
        }
        if (size.height() > area.height()) {
            EXPECT_EQ(window.y(), area.y());
        }
    }
}

// A window longer than the screen along a side keeps its corner on the free area there, and 100
// pixels across or 20 down of the title bar from it, so that it can be taken hold of; along a
// side it fits, all of it is on the area.
struct LargePlaceCase {
    const char* name;
    QSize size;
    QPoint stored;
    QPoint place;  // may say kFar
};

class LargerThanTheScreen : public WindowTest, public ::testing::WithParamInterface<LargePlaceCase> {};

TEST_P(LargerThanTheScreen, KeepsEnoughOfItsTitleBarOnTheScreen) {
    const LargePlaceCase& c = GetParam();
    store.Write(section::Forms, "F9T", std::to_string(c.stored.y() * kTwipsPerPixel));
    store.Write(section::Forms, "F9L", std::to_string(c.stored.x() * kTwipsPerPixel));
    QWidget large;
    large.resize(c.size);
    EXPECT_TRUE(PlaceFromStore(large, store, "F9T", "F9L"));
    large.show();
    EXPECT_EQ(large.pos(), Resolved(c.place, large));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LargerThanTheScreen,
    ::testing::Values(LargePlaceCase{"WiderPastTheRight", QSize(1500, 300), QPoint(1230, 100), QPoint(1180, 100)},
                      LargePlaceCase{"WiderLeftOfTheScreen", QSize(1500, 300), QPoint(-50, 100), QPoint(0, 100)},
                      LargePlaceCase{"WiderKeptWhereItsCornerShows", QSize(1500, 300), QPoint(50, 100), QPoint(50, 100)},
                      LargePlaceCase{"TallerPastTheBottom", QSize(300, 1100), QPoint(100, 1014), QPoint(100, 1004)},
                      LargePlaceCase{"TallerPastTheRight", QSize(300, 1100), QPoint(1180, 50), QPoint(kFar, 50)},
                      LargePlaceCase{"LargerAboveTheScreen", QSize(1500, 1100), QPoint(50, -30), QPoint(50, 0)}),
    [](const auto& info) { return std::string(info.param.name); });

struct ExitAnswer {
    QMessageBox::StandardButton button;
    bool closes;
};

class MainWindowExit : public WindowTest, public ::testing::WithParamInterface<ExitAnswer> {};

TEST_P(MainWindowExit, AsksFirstAndStoresThePlaceOnYes) {
    Start();
    window->move(120, 80);
    const auto before = store.Entries();
    QString question;
    QString title;
    OnModal([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        question = box->text();
        title = box->windowTitle();
        box->button(GetParam().button)->click();
    });
    ItemNamed(*window, "Menu1_4")->trigger();

    EXPECT_EQ(question, "¿Salir de Corvanda?");
    EXPECT_EQ(title, "Corvanda");
    EXPECT_EQ(window->isVisible(), !GetParam().closes);
    if (!GetParam().closes) {
        EXPECT_EQ(store.Entries(), before);
        return;
    }
    EXPECT_EQ(store.Read(section::Forms, "F1T"), "1200");
    EXPECT_EQ(store.Read(section::Forms, "F1L"), "1800");
    EXPECT_EQ(store.Read(section::Forms, "Escala"), "100");
}

INSTANTIATE_TEST_SUITE_P(Answers, MainWindowExit,
                         ::testing::Values(ExitAnswer{QMessageBox::No, false}, ExitAnswer{QMessageBox::Yes, true}));

}  // namespace
}  // namespace corvanda::ui::testing
