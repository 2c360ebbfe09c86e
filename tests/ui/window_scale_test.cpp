// Every window of the game opens at the table's scale: its size, its children's places and fonts
// its design ones times the scale, its painting drawn at the scale; a window shown again takes
// the scale of that showing, and comes back to its design exactly.

#include <QAbstractButton>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <algorithm>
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

// Where a design rectangle lands at a scale: each edge scaled and rounded on its own.
int Edge(int design, qreal scale) { return qRound(design * scale); }
QRect At(const QRect& design, qreal scale) {
    return QRect(QPoint(Edge(design.left(), scale), Edge(design.top(), scale)),
                 QPoint(Edge(design.left() + design.width(), scale) - 1, Edge(design.top() + design.height(), scale) - 1));
}

struct Child {
    const char* name;
    QRect design;  // in its parent, at scale 1
    int fontPixels;
};

struct WindowCase {
    const char* name;
    std::function<void(MainWindow&)> open;
    QSize design;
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
         {181, 99},
         {{"Label1", {40, 24, 129, 25}, 12}, {"Command1", {96, 64, 73, 25}, 11}}},
        {"result",
         [](MainWindow& w) { w.ShellPort().ShowMatchResult({true, 101, 40}); },
         {272, 122},
         {{"Label1", {48, 29, 169, 25}, 21}, {"Label2", {8, 56, 249, 17}, 11}, {"Command1", {184, 88, 73, 25}, 11}}},
        {"score sheet",
         [](MainWindow& w) { w.ShellPort().ShowScoreSheet(); },
         {145, 281},
         {{"Label3_0", {16, 32, 57, 17}, 12}, {"Label3_1", {72, 32, 57, 17}, 12}, {"Command1", {8, 248, 129, 25}, 11}}},
        {"options",
         [](MainWindow& w) { RunOptions(w.GameState(), &w); },
         {476, 226},
         {{"Frame4", {240, 96, 225, 81}, 12},
          {"Option1_6", {120, 24, 97, 13}, 11},
          {"Command2_1", {72, 56, 13, 13}, 11},
          {"Command1_0", {392, 192, 73, 25}, 11}},
         true},
        {"styles",
         [](MainWindow& w) { RunStyles(w.GameState(), &w); },
         {283, 375},
         {{"Frame2", {8, 8, 265, 289}, 12},
          {"Option1_9", {8, 252, 81, 17}, 11},
          {"Faces_7", {88, 200, 164, 20}, -1},
          {"Command1_0", {200, 344, 73, 25}, 11}},
         true},
        {"statistics",
         [](MainWindow& w) { RunStatistics(w.GameState(), &w); },
         {423, 145},
         {{"Label1_8", {344, 17, 65, 16}, 11}, {"Label2_0", {160, 37, 33, 17}, 11}, {"Command2", {8, 112, 273, 25}, 11}}},
        {"about",
         [](MainWindow& w) { RunAbout(w.GameState(), &w); },
         {260, 172},
         {{"Label1_0", {46, 16, 193, 25}, 19}, {"Label2", {0, 64, 257, 41}, 11}, {"Command1", {176, 140, 73, 25}, 11}}},
    };
    return cases;
}

class ScaledWindows : public WindowTest, public ::testing::WithParamInterface<std::tuple<int, qreal>> {
protected:
    const WindowCase& Case() const { return Windows()[static_cast<std::size_t>(std::get<0>(GetParam()))]; }
    qreal Scale() const { return std::get<1>(GetParam()); }
};

TEST_P(ScaledWindows, OpenAtTheTablesScale) {
    // A stored place well on the screen: the corner keeps its meaning at any scale.
    for (const char* key : {"F4T", "F7T"}) store.Write(section::Forms, key, "450");
    for (const char* key : {"F4L", "F7L"}) store.Write(section::Forms, key, "750");
    Start();
    const qreal s = Scale();
    SetWindowScale(*window, s);
    bool seen = false;
    OnModal([&](QWidget* modal) {
        seen = true;
        EXPECT_EQ(modal->size(), QSize(Edge(Case().design.width(), s), Edge(Case().design.height(), s)));
        EXPECT_EQ(modal->minimumSize(), modal->maximumSize());
        EXPECT_EQ(modal->pos(), Case().fromStore ? QPoint(50, 30) : Centred(*modal));
        for (const Child& c : Case().children) {
            const auto* child = modal->findChild<QWidget*>(c.name);
            ASSERT_NE(child, nullptr) << c.name;
            EXPECT_EQ(child->geometry(), At(c.design, s)) << c.name;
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
                         ::testing::Combine(::testing::Range(0, 7), ::testing::ValuesIn(kScales)),
                         [](const auto& info) {
                             std::string name = Windows()[static_cast<std::size_t>(std::get<0>(info.param))].name;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name + "_" + std::to_string(qRound(std::get<1>(info.param) * 100));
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
    EXPECT_EQ(WindowScale(inFrame), 2.0);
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
    std::vector<Layout> layouts;
    for (const qreal s : {1.0, 2.0, 1.37, 1.0}) {
        SetWindowScale(*window, s);
        OnModal([&](QWidget* modal) {
            layouts.push_back(LayoutOf(*modal));
            modal->close();
        });
        shown.open(*window);
    }
    ASSERT_EQ(layouts.size(), 4u);
    EXPECT_EQ(layouts[0].size, shown.design);
    EXPECT_EQ(layouts[1].size, shown.design * 2);
    EXPECT_TRUE(layouts[3] == layouts[0]);
    for (const auto& [name, place] : layouts[0].children) {
        EXPECT_EQ(layouts[1].children.at(name).first, At(place.first, 2.0)) << name.toStdString();
        EXPECT_EQ(layouts[1].children.at(name).second, 2 * place.second) << name.toStdString();
        EXPECT_EQ(layouts[2].children.at(name).first, At(place.first, 1.37)) << name.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(NoticeResultAndScoreSheet, ReusedWindows, ::testing::Values(0, 1, 2));

TEST_F(ReusedWindows, NoticeButtonAtANonWholeScale) {
    Start();
    SetWindowScale(*window, 1.37);
    QRect button;
    OnModal([&](QWidget* modal) {
        button = modal->findChild<QWidget*>("Command1")->geometry();
        modal->close();
    });
    window->ShellPort().ShowNotice("Paso");
    // 96..169 by 64..89 at 1.37: 131.5..231.5 by 87.7..121.9.
    EXPECT_EQ(button, QRect(132, 88, 100, 34));
}

// ---- The score sheet's painting at twice the scale is its design painting, each pixel doubled:
// sharp, where a scaled-up picture would be blurred.

TEST_F(WindowTest, ScoreSheetPaintedAtTwiceTheScaleIsItsDesignDoubled) {
    Start();
    EditMatch(game(), [](Match& m) {
        for (const Points points : {Points{12, 5}, Points{3, 20}, Points{40, 0}}) m.WriteSheetRow(points);
    });
    auto grab = [this](qreal s) {
        SetWindowScale(*window, s);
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
        QRect design;
    };
    for (const Area& a : {Area{"frame's top left corner", {6, 6, 12, 12}},
                          Area{"frame's bottom right corner", {128, 224, 12, 12}},
                          Area{"the lines' crossing", {60, 48, 16, 8}},
                          Area{"the strike marks' left ends", {30, 60, 6, 8}},
                          Area{"the column line between rows", {68, 56, 8, 40}}})
        EXPECT_EQ(ClearlyDifferent(twice, doubled, At(a.design, 2.0), 0), 0) << a.what;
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
            SetWindowScale(*window, s);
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
