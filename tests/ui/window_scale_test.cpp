// Every window of the game opens at the table's scale: its size, its children's places and fonts
// its design ones times the scale, its painting drawn at the scale; a window shown again takes
// the scale of that showing, and comes back to its design exactly.

#include <QAbstractButton>
#include <QAction>
#include <QFontMetricsF>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <algorithm>
#include <iterator>
#include <map>

#include "pixels.h"
#include "support/setup.h"
#include "ui/about_dialog.h"
#include "ui/scale_window.h"
#include "ui/ui_style.h"
#include "ui/options_dialog.h"
#include "ui/statistics_dialog.h"
#include "ui/styles_dialog.h"
#include "ui/window_scale.h"
#include "window_fixture.h"

namespace corvanda::ui::testing {
namespace {

constexpr qreal kScales[] = {1.0, 1.5, 2.0, 1.37};
constexpr std::size_t kScaleCount = std::size(kScales);

// Where a child lands at each of kScales, in its parent: the first its design place. Each edge is
// the design edge times the scale, rounded on its own, so a size can come out a pixel off its own
// product: at 1.37 a button 25 high is 34 or 35 high by where its top falls.
struct Child {
    const char* name;
    int fontPixels;
    QRect at[kScaleCount];
};

struct WindowCase {
    const char* name;
    std::function<void(MainWindow&)> open;
    QSize size[kScaleCount];  // at each of kScales
    std::vector<Child> children;
    bool fromStore = false;  // placed at F4T/F4L or F7T/F7L rather than centred
};

// The window centred, frame included, its corner kept on the screen.
QPoint Centred(const QWidget& w) {
    const QRect area = w.screen()->availableGeometry();
    const QSize outer = w.frameGeometry().size();
    return {std::max(area.x(), area.x() + (area.width() - outer.width()) / 2),
            std::max(area.y(), area.y() + (area.height() - outer.height()) / 2)};
}

const std::vector<WindowCase>& Windows() {
    static const std::vector<WindowCase> cases = {
        {"notice",
         [](MainWindow& w) { w.ShellPort().ShowNotice("Pido una ficha"); },
         {{181, 99}, {272, 149}, {362, 198}, {248, 136}},
         {{"Label1", 12, {{40, 24, 129, 25}, {60, 36, 194, 38}, {80, 48, 258, 50}, {55, 33, 177, 34}}},
          {"Command1", 11, {{96, 64, 73, 25}, {144, 96, 110, 38}, {192, 128, 146, 50}, {132, 88, 100, 34}}}}},
        {"result",
         [](MainWindow& w) { w.ShellPort().ShowMatchResult({true, 101, 40}); },
         {{272, 122}, {408, 183}, {544, 244}, {373, 167}},
         {{"Label1", 21, {{48, 29, 169, 25}, {72, 44, 254, 37}, {96, 58, 338, 50}, {66, 40, 231, 34}}},
          {"Label2", 11, {{8, 56, 249, 17}, {12, 84, 374, 26}, {16, 112, 498, 34}, {11, 77, 341, 23}}},
          {"Command1", 11, {{184, 88, 73, 25}, {276, 132, 110, 38}, {368, 176, 146, 50}, {252, 121, 100, 34}}}}},
        {"score sheet",
         [](MainWindow& w) { w.ShellPort().ShowScoreSheet(); },
         {{145, 313}, {218, 470}, {290, 626}, {199, 429}},
         // The two headings overlap by a pixel, and still do at every scale.
         {{"Label3_0", 12, {{16, 32, 57, 17}, {24, 48, 86, 26}, {32, 64, 114, 34}, {22, 44, 78, 23}}},
          {"Label3_1", 12, {{72, 32, 57, 17}, {108, 48, 86, 26}, {144, 64, 114, 34}, {99, 44, 78, 23}}},
          {"Command1", 11, {{8, 248, 129, 25}, {12, 372, 194, 38}, {16, 496, 258, 50}, {11, 340, 177, 34}}},
          {"Command2", 11, {{8, 280, 129, 25}, {12, 420, 194, 38}, {16, 560, 258, 50}, {11, 384, 177, 34}}}}},
        {"options",
         [](MainWindow& w) { RunOptions(w.GameState(), &w); },
         {{476, 226}, {714, 339}, {952, 452}, {652, 310}},
         {{"Frame4", 12, {{240, 96, 225, 81}, {360, 144, 338, 122}, {480, 192, 450, 162}, {329, 132, 308, 110}}},
          {"Option1_6", 11, {{120, 24, 97, 13}, {180, 36, 146, 20}, {240, 48, 194, 26}, {164, 33, 133, 18}}},
          {"Command2_1", 11, {{72, 56, 13, 13}, {108, 84, 20, 20}, {144, 112, 26, 26}, {99, 77, 17, 18}}},
          {"Command1_0", 11, {{392, 192, 73, 25}, {588, 288, 110, 38}, {784, 384, 146, 50}, {537, 263, 100, 34}}}},
         true},
        {"styles",
         [](MainWindow& w) { RunStyles(w.GameState(), &w); },
         {{283, 375}, {425, 563}, {566, 750}, {388, 514}},
         {{"Frame2", 12, {{8, 8, 265, 289}, {12, 12, 398, 434}, {16, 16, 530, 578}, {11, 11, 363, 396}}},
          {"Option1_9", 11, {{8, 252, 81, 17}, {12, 378, 122, 26}, {16, 504, 162, 34}, {11, 345, 111, 24}}},
          {"Faces_7", -1, {{88, 200, 164, 20}, {132, 300, 246, 30}, {176, 400, 328, 40}, {121, 274, 224, 27}}},
          {"Command1_0", 11, {{200, 344, 73, 25}, {300, 516, 110, 38}, {400, 688, 146, 50}, {274, 471, 100, 35}}}},
         true},
        {"statistics",
         [](MainWindow& w) { RunStatistics(w.GameState(), &w); },
         {{423, 145}, {635, 218}, {846, 290}, {580, 199}},
         {{"Label1_8", 11, {{344, 17, 65, 16}, {516, 26, 98, 24}, {688, 34, 130, 32}, {471, 23, 89, 22}}},
          {"Label2_0", 11, {{160, 37, 33, 17}, {240, 56, 50, 25}, {320, 74, 66, 34}, {219, 51, 45, 23}}},
          {"Command2", 11, {{8, 112, 273, 25}, {12, 168, 410, 38}, {16, 224, 546, 50}, {11, 153, 374, 35}}}}},
        {"about",
         [](MainWindow& w) { RunAbout(w.GameState(), &w); },
         {{260, 172}, {390, 258}, {520, 344}, {356, 236}},
         {{"Label1_0", 19, {{46, 16, 193, 25}, {69, 24, 290, 38}, {92, 32, 386, 50}, {63, 22, 264, 34}}},
          {"Label2", 11, {{0, 64, 257, 41}, {0, 96, 386, 62}, {0, 128, 514, 82}, {0, 88, 352, 56}}},
          {"Command1", 11, {{176, 140, 73, 25}, {264, 210, 110, 38}, {352, 280, 146, 50}, {241, 192, 100, 34}}}}},
    };
    return cases;
}

// A window of Windows() and one of kScales, by their places.
class ScaledWindows : public WindowTest, public ::testing::WithParamInterface<std::tuple<int, int>> {
protected:
    const WindowCase& Case() const { return Windows()[static_cast<std::size_t>(std::get<0>(GetParam()))]; }
    std::size_t ScaleIndex() const { return static_cast<std::size_t>(std::get<1>(GetParam())); }
};

TEST_P(ScaledWindows, OpenAtTheTablesScale) {
    // A stored place well on the screen: the corner keeps its meaning at any scale.
    for (const char* key : {"F4T", "F7T"}) store.Write(section::Forms, key, "450");
    for (const char* key : {"F4L", "F7L"}) store.Write(section::Forms, key, "750");
    Start();
    const std::size_t i = ScaleIndex();
    const qreal s = kScales[i];
    window->Scale().SetFactor(s);
    bool seen = false;
    OnModal([&](QWidget* modal) {
        seen = true;
        EXPECT_EQ(modal->size(), Case().size[i]);
        EXPECT_EQ(modal->minimumSize(), modal->maximumSize());
        EXPECT_EQ(modal->pos(), Case().fromStore ? QPoint(50, 30) : Centred(*modal));
        for (const Child& c : Case().children) {
            const auto* child = modal->findChild<QWidget*>(c.name);
            ASSERT_NE(child, nullptr) << c.name;
            EXPECT_EQ(child->geometry(), c.at[i]) << c.name;
            if (c.fontPixels > 0) {
                EXPECT_EQ(child->font().pixelSize(), qRound(c.fontPixels * s)) << c.name;
            }
        }
        // Captions fitted to their boxes at the scale, none cut off.
        for (const QAbstractButton* option : modal->findChildren<QAbstractButton*>())
            if (!qobject_cast<const QPushButton*>(option)) {
                EXPECT_LE(option->sizeHint().width(), option->width()) << option->objectName().toStdString();
                // Its indicator grows with its caption.
                for (const auto metric : {QStyle::PM_IndicatorWidth, QStyle::PM_ExclusiveIndicatorHeight})
                    EXPECT_EQ(option->style()->pixelMetric(metric, nullptr, option),
                              qRound(QApplication::style()->pixelMetric(metric) * s))
                        << option->objectName().toStdString();
            }
        modal->close();
    });
    Case().open(*window);
    EXPECT_TRUE(seen);
    if (Case().fromStore) {  // stored back as it was: its corner, not its size, in twips
        EXPECT_EQ(store.Read(section::Forms, Case().name == std::string("options") ? "F4T" : "F7T"), "450");
    }
}

INSTANTIATE_TEST_SUITE_P(EveryWindowAtEveryScale, ScaledWindows,
                         ::testing::Combine(::testing::Range(0, 7), ::testing::Range(0, static_cast<int>(kScaleCount))),
                         [](const auto& info) {
                             std::string name = Windows()[static_cast<std::size_t>(std::get<0>(info.param))].name;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             const qreal scale = kScales[static_cast<std::size_t>(std::get<1>(info.param))];
                             return name + "_" + std::to_string(qRound(scale * 100));
                         });

// ---- The mechanism on a window of each kind of child.

TEST(ScaleWindowTest, ScalesFromTheDesignWhateverTheScaleBefore) {
    QWidget window;
    window.setFixedSize(100, 60);
    auto* frame = new QWidget(&window);
    frame->setGeometry(10, 10, 50, 30);
    auto* inFrame = new QLabel("a", frame);  // its font inherited
    inFrame->setGeometry(5, 5, 21, 11);
    auto* own = new QLabel("b", &window);
    own->setGeometry(60, 10, 30, 30);
    QFont condensed = ArialBold(12);
    condensed.setStretch(80);
    own->setFont(condensed);
    QWidget childWindow(&window, Qt::Tool);
    childWindow.setGeometry(300, 300, 40, 40);
    const QFont appFont = window.font();

    ScaleWindow(window, 2.0);
    EXPECT_EQ(window.size(), QSize(200, 120));
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    EXPECT_EQ(frame->geometry(), QRect(20, 20, 100, 60));
    EXPECT_EQ(inFrame->geometry(), QRect(10, 10, 42, 22));
    EXPECT_EQ(own->font().pixelSize(), 24);
    EXPECT_EQ(own->font().stretch(), 80);
    EXPECT_EQ(inFrame->font().pointSizeF(), 2 * appFont.pointSizeF());
    EXPECT_EQ(childWindow.geometry(), QRect(300, 300, 40, 40));

    ScaleWindow(window, 1.37);
    EXPECT_EQ(inFrame->geometry(), QRect(7, 7, 29, 15));  // 6.85..35.62 by 6.85..21.92
    ScaleWindow(window, 1.0);
    EXPECT_EQ(window.size(), QSize(100, 60));
    EXPECT_EQ(frame->geometry(), QRect(10, 10, 50, 30));
    EXPECT_EQ(inFrame->geometry(), QRect(5, 5, 21, 11));
    EXPECT_EQ(own->font().pixelSize(), 12);
    EXPECT_EQ(inFrame->font(), appFont);
}

// ---- A text fitted to a room too small for it keeps the size, and so the height and the line,
// of its font: its letters come closer first, and only past that are they narrowed.
struct FitCase {
    const char* name;
    const char* text;
    qreal over;  // pixels the text is wider than its room in the dialog font at the scale
    qreal scale;
    bool narrowed;
};

class FittedText : public ::testing::TestWithParam<FitCase> {};

TEST_P(FittedText, KeepsTheSizeAndFitsTheRoom) {
    const FitCase& c = GetParam();
    const QFont font = ScaledFont(DialogFont(), c.scale);
    const QString text = QString::fromUtf8(c.text);
    const qreal room = QFontMetricsF(font).horizontalAdvance(text) - c.over;
    const QFont fitted = FittedFont(font, text, room, c.scale);
    EXPECT_LE(QFontMetricsF(fitted).horizontalAdvance(text), room);
    EXPECT_EQ(fitted.pixelSize(), font.pixelSize());
    EXPECT_EQ(QFontMetrics(fitted).ascent(), QFontMetrics(font).ascent());
    EXPECT_GE(fitted.letterSpacing(), -kTightestLetterSpacing * c.scale - 1e-6);
    EXPECT_EQ(fitted.stretch() != font.stretch(), c.narrowed);
    if (c.over <= 0) {
        EXPECT_EQ(fitted, font);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rooms, FittedText,
    ::testing::Values(FitCase{"Fits", "Terminate immediately in blocked game", -1, 1.0, false},
                      FitCase{"ALittleOver", "Terminate immediately in blocked game", 6, 1.0, false},
                      FitCase{"ALittleOverAtTwice", "Terminate immediately in blocked game", 12, 2.0, false},
                      FitCase{"FarOver", "30000 (100%)", 10, 1.0, true},
                      FitCase{"FarOverAtTwice", "15000 (50%)", 12, 2.0, true}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- The windows the shell keeps: each showing at the scale of its moment, from the design.

struct Layout {
    QSize size;
    std::map<QString, std::pair<QRect, int>> children;  // geometry and font pixel size
    bool operator==(const Layout&) const = default;
};

Layout LayoutOf(const QWidget& window) {
    Layout layout{window.size(), {}};
    for (const QWidget* child : window.findChildren<QWidget*>())
        layout.children[child->objectName()] = {child->geometry(), child->font().pixelSize()};
    return layout;
}

class ReusedWindows : public WindowTest, public ::testing::WithParamInterface<int> {};

TEST_P(ReusedWindows, TakeTheScaleOfEachShowingWithoutDrift) {
    Start();
    const WindowCase& shown = Windows()[static_cast<std::size_t>(GetParam())];
    const std::size_t showings[] = {0, 2, 3, 0};  // of kScales: 1, 2, 1.37 and 1 again
    std::vector<Layout> layouts;
    for (const std::size_t i : showings) {
        window->Scale().SetFactor(kScales[i]);
        OnModal([&](QWidget* modal) {
            layouts.push_back(LayoutOf(*modal));
            modal->close();
        });
        shown.open(*window);
    }
    ASSERT_EQ(layouts.size(), std::size(showings));
    for (std::size_t k = 0; k < layouts.size(); ++k) {
        EXPECT_EQ(layouts[k].size, shown.size[showings[k]]) << "showing " << k;
        for (const Child& c : shown.children) {
            const auto placed = layouts[k].children.find(c.name);
            ASSERT_NE(placed, layouts[k].children.end()) << c.name;
            EXPECT_EQ(placed->second.first, c.at[showings[k]]) << c.name << ", showing " << k;
        }
    }
    EXPECT_TRUE(layouts[3] == layouts[0]);
    // Every child, those above or any other, at twice its design place and font at twice the scale.
    for (const auto& [name, place] : layouts[0].children) {
        const auto& twice = layouts[1].children.at(name);
        EXPECT_EQ(twice.first, QRect(place.first.topLeft() * 2, place.first.size() * 2)) << name.toStdString();
        EXPECT_EQ(twice.second, 2 * place.second) << name.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(NoticeResultAndScoreSheet, ReusedWindows, ::testing::Values(0, 1, 2));

TEST_F(ReusedWindows, NoticeButtonAtANonWholeScale) {
    Start();
    window->Scale().SetFactor(1.37);
    QRect button;
    OnModal([&](QWidget* modal) {
        button = modal->findChild<QWidget*>("Command1")->geometry();
        modal->close();
    });
    window->ShellPort().ShowNotice("Paso");
    // 96..169 by 64..89 at 1.37: 131.5..231.5 by 87.7..121.9.
    EXPECT_EQ(button, QRect(132, 88, 100, 34));
}

// ---- A window open while the table is resized stays at the scale it was laid out at: its
// painting keeps to its layout.

TEST_F(WindowTest, AnOpenWindowKeepsItsScaleWhileTheTableIsResized) {
    Start();
    QImage opened;
    QImage afterResize;
    OnModal([&](QWidget* modal) {
        opened = modal->grab().toImage();
        window->findChild<QAction*>("Size_200")->trigger();
        QCoreApplication::processEvents();
        afterResize = modal->grab().toImage();
        modal->close();
    });
    RunAbout(game(), window.get());
    EXPECT_EQ(window->Scale().Factor(), 2.0);
    ASSERT_FALSE(opened.isNull());
    EXPECT_TRUE(afterResize == opened);
}

// ---- The score sheet's painting at twice the scale is its design painting, each pixel doubled:
// sharp, where a scaled-up picture would be blurred.

TEST_F(WindowTest, ScoreSheetPaintedAtTwiceTheScaleIsItsDesignDoubled) {
    Start();
    EditMatch(game(), [](Match& m) {
        for (const Points points : {Points{12, 5}, Points{3, 20}, Points{40, 0}}) m.WriteSheetRow(points);
    });
    auto grab = [this](qreal s) {
        window->Scale().SetFactor(s);
        QImage image;
        OnModal([&](QWidget* modal) {
            image = modal->grab().toImage().convertToFormat(QImage::Format_RGB32);
            modal->close();
        });
        window->ShellPort().ShowScoreSheet();
        return image;
    };
    const QImage design = grab(1.0);
    const QImage doubled = design.scaled(design.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    const QImage twice = grab(2.0);
    ASSERT_EQ(twice.size(), doubled.size());
    // The frame, its lines and the strike marks, away from any text: exactly the same pixels.
    struct Area {
        const char* what;
        QRect twice;  // in the pictures at twice the scale
    };
    for (const Area& a : {Area{"frame's top left corner", {12, 12, 24, 24}},
                          Area{"frame's bottom right corner", {256, 448, 24, 24}},
                          Area{"the lines' crossing", {120, 96, 32, 16}},
                          Area{"the strike marks' left ends", {60, 120, 12, 16}},
                          Area{"the column line between rows", {136, 112, 16, 80}}})
        EXPECT_EQ(ClearlyDifferent(twice, doubled, a.twice, 0), 0) << a.what;
    // The whole window, text and button included, drawn at the larger size: close to the doubled
    // design, where a blurred picture would differ along every edge.
    const QRect whole(QPoint(0, 0), twice.size());
    EXPECT_LT(ClearlyDifferent(twice, doubled, whole, 64), whole.width() * whole.height() / 25);
}

// ---- Message boxes: the text and buttons in scaled fonts, the icon drawn at the scale.

TEST_F(WindowTest, MessageBoxesAtTheTablesScale) {
    Start();
    struct Seen {
        int textPixels, buttonPixels, buttonWidth, boxWidth, iconSide, iconPixels;
    };
    for (const Icon kind : {Icon::Question, Icon::Exclamation}) {
        std::vector<Seen> seen;
        for (const qreal s : {1.0, 2.0}) {
            window->Scale().SetFactor(s);
            OnModal([&](QWidget* modal) {
                auto* box = qobject_cast<QMessageBox*>(modal);
                ASSERT_NE(box, nullptr);
                const QPixmap icon = box->findChild<QLabel*>("qt_msgboxex_icon_label")->pixmap();
                const QAbstractButton* button = box->buttons().front();
                seen.push_back({box->findChild<QLabel*>("qt_msgbox_label")->font().pixelSize(),
                                button->font().pixelSize(), button->width(), box->width(),
                                qRound(icon.deviceIndependentSize().width()), icon.width()});
                box->reject();
            });
            window->ShellPort().Ask("¿Seguro?", "Corvanda", Buttons::YesNo, kind);
        }
        ASSERT_EQ(seen.size(), 2u);
        EXPECT_EQ(seen[1].textPixels, 2 * seen[0].textPixels);
        EXPECT_EQ(seen[1].buttonPixels, 2 * seen[0].buttonPixels);
        EXPECT_EQ(seen[1].buttonWidth, 2 * seen[0].buttonWidth);
        EXPECT_GE(seen[1].boxWidth, 2 * seen[0].boxWidth - 4);
        // Twice as large, and as many pixels: a picture drawn at the scale, not one enlarged.
        EXPECT_EQ(seen[1].iconSide, 2 * seen[0].iconSide);
        EXPECT_EQ(seen[1].iconPixels, seen[1].iconSide * qRound(window->devicePixelRatioF()));
    }
}

}  // namespace
}  // namespace corvanda::ui::testing
