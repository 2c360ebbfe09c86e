// What the windows look like on the screen of a desktop: readable captions, message boxes in the
// game's dialog look, statistics figures inside their cells.

#include <QAbstractButton>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <array>
#include <string>
#include <vector>

#include "desktop.h"
#include "support/setup.h"
#include "ui/options_dialog.h"
#include "ui/statistics_dialog.h"
#include "ui/pixels.h"
#include "ui/ui_style.h"
#include "ui/window_fixture.h"

namespace corvanda::ui::testing {
namespace {

// A caption is readable when enough of its pixels stand clearly apart from the window's grey.
constexpr int kClearContrast = 48;
constexpr int kReadablePixels = 12;

// Pixels of the button's caption, right of its circle, that differ clearly from the dialog grey
// in the screen as shown.
int CaptionInk(const QImage& screen, const QAbstractButton& button) {
    const int indicator = button.style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, &button) +
                          button.style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, &button);
    const QRect caption(button.mapToGlobal(QPoint(indicator, 0)), QSize(button.width() - indicator, button.height()));
    int ink = 0;
    for (int y = caption.top(); y <= caption.bottom(); ++y)
        for (int x = caption.left(); x <= caption.right(); ++x)
            ink += ChannelDistance(screen.pixel(x, y), kDialogGrey.rgb()) >= kClearContrast;
    return ink;
}

struct DisabledCase {
    const char* name;
    const char* language;
    bool match;
    const char* style;
    std::vector<const char*> disabled;
};

class DisabledCaptions : public WindowTest, public ::testing::WithParamInterface<DisabledCase> {};

TEST_P(DisabledCaptions, StandOutFromTheGrey) {
    const DisabledCase& c = GetParam();
    store.Write(section::Options, key::Language, c.language);
    store.Write(section::Options, key::TileStyle, c.style);
    store.Write(section::Options, key::Scoring, "2");
    Start();
    SetMatchActive(game(), c.match);
    ASSERT_TRUE(WaitFramed(*window));
    bool seen = false;
    OnModal([&](QWidget* modal) {
        seen = WaitFramed(*modal);
        const QImage screen = Screen();
        for (const char* name : c.disabled) {
            auto* button = modal->findChild<QAbstractButton*>(name);
            ASSERT_TRUE(button && !button->isEnabled()) << name;
            EXPECT_GE(CaptionInk(screen, *button), kReadablePixels) << name << " \"" << button->text().toStdString() << "\"";
        }
        // The same measure on a caption that is enabled, to show that it finds the caption.
        EXPECT_GE(CaptionInk(screen, *modal->findChild<QAbstractButton*>("Option1_3")), kReadablePixels);
        modal->findChild<QPushButton*>("Command1_0")->click();
    });
    RunOptions(game(), window.get());
    EXPECT_TRUE(seen);
}

const std::vector<const char*> kPracticeDisabled = {"Option1_0", "Option1_1", "Option1_2",
                                                    "Option2_0", "Option2_1", "Option2_2"};

INSTANTIATE_TEST_SUITE_P(
    Options, DisabledCaptions,
    ::testing::Values(DisabledCase{"PracticeSpanish", "0", false, "2", kPracticeDisabled},
                      DisabledCase{"PracticeEnglish", "1", false, "2", kPracticeDisabled},
                      DisabledCase{"FantasyMatchSpanish", "0", true, "5", {"Option1_0", "Option1_1"}},
                      DisabledCase{"FantasyMatchEnglish", "1", true, "9", {"Option1_0", "Option1_1"}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Message boxes.

struct BoxCase {
    const char* name;
    Language language;
    Text text;
    Buttons buttons;
    Icon icon;
};

class MessageBoxLook : public WindowTest, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(MessageBoxLook, GreyPlainButtonsAndRoomForTheCaption) {
    const BoxCase& c = GetParam();
    Start();
    ASSERT_TRUE(WaitFramed(*window));
    bool seen = false;
    OnModal([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        seen = WaitFramed(*box);
        const QImage screen = Screen();
        // The dialogs' grey, on the screen, beside the text.
        const QPoint corner = box->mapToGlobal(QPoint(3, 3));
        EXPECT_EQ(QColor(screen.pixel(corner)), kDialogGrey);
        EXPECT_EQ(box->palette().color(QPalette::Window), kDialogGrey);
        auto* text = box->findChild<QLabel*>("qt_msgbox_label");
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->font().pixelSize(), kPx825pt);
        EXPECT_FALSE(text->font().bold());
        for (QAbstractButton* b : box->buttons()) {
            EXPECT_TRUE(b->icon().isNull()) << b->text().toStdString();
            EXPECT_EQ(b->font().family(), ArialBold(kPx825pt).family());
            EXPECT_TRUE(b->font().bold());
        }
        // The title bar holds the caption in a bold title font beside the window manager's icon
        // and three buttons, each about as wide as the bar is high.
        const int barHeight = box->geometry().top() - FrameOf(*box).top();
        QFont titleFont = box->font();
        titleFont.setBold(true);
        const int needed = QFontMetrics(titleFont).horizontalAdvance(box->windowTitle()) + 4 * barHeight;
        EXPECT_GE(FrameOf(*box).width(), needed) << box->windowTitle().toStdString();
        box->buttons().front()->click();
    });
    window->ShellPort().Ask(Tr(c.text, c.language), Tr(Text::Caption, c.language), c.buttons, c.icon);
    EXPECT_TRUE(seen);
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, MessageBoxLook,
    ::testing::Values(BoxCase{"NoMoreSpanish", Language::Spanish, Text::NoMoreDraws, Buttons::Ok, Icon::None},
                      BoxCase{"NoMoreEnglish", Language::English, Text::NoMoreDraws, Buttons::Ok, Icon::None},
                      BoxCase{"ExitSpanish", Language::Spanish, Text::AskExit, Buttons::YesNo, Icon::Question},
                      BoxCase{"ExitEnglish", Language::English, Text::AskExit, Buttons::YesNo, Icon::Question},
                      BoxCase{"PlayableEnglish", Language::English, Text::NoMoreDraws, Buttons::OkCancel,
                              Icon::Exclamation}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Statistics figures inside their cells.

// The widest figures the stored counts give: each count is at most 5000 once the store has been
// checked at start-up, so a total of 40000 with its share; and a thousand alone.
struct FigureCase {
    const char* name;
    std::array<const char*, 6> counts;  // W1, L1, W2, L2, W3, L3
};

class StatisticsFigures : public WindowTest, public ::testing::WithParamInterface<FigureCase> {};

// Columns of the screen strip between two grid lines holding a clearly dark pixel (the text).
std::vector<int> InkColumns(const QImage& screen, QRect strip) {
    std::vector<int> columns;
    for (int x = strip.left(); x <= strip.right(); ++x)
        for (int y = strip.top(); y <= strip.bottom(); ++y)
            if (ChannelDistance(screen.pixel(x, y), kDialogGrey.rgb()) >= kClearContrast) {
                columns.push_back(x);
                break;
            }
    return columns;
}

TEST_P(StatisticsFigures, ClearOfTheGridLinesAndWhole) {
    constexpr const char* kKeys[] = {"W1", "L1", "W2", "L2", "W3", "L3"};
    for (int i = 0; i < 6; ++i) store.Write(section::Stats, Item(kKeys, i), Item(GetParam().counts, i));
    // The expert's column as the hard one: with four levels at the limit the total is 40000.
    store.Write(section::Stats, "W4", GetParam().counts[4]);
    store.Write(section::Stats, "L4", GetParam().counts[5]);
    Start();
    ASSERT_TRUE(WaitFramed(*window));
    bool seen = false;
    OnModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<StatisticsDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        seen = WaitFramed(*dialog);
        const QImage screen = Screen();
        // The vertical grid lines each column lies between, and the rows' bands between the
        // horizontal lines (32, 56, 75, 96).
        constexpr int kLines[] = {152, 200, 248, 296, 344, 408};
        constexpr int kRowBands[][2] = {{33, 55}, {57, 74}, {76, 95}};
        for (int c = 0; c < kStatColumns; ++c)
            for (int r = 0; r < 3; ++r) {
                QLabel* cell = dialog->ValueCell(c, r);
                const std::string what = "column " + std::to_string(c) + " row " + std::to_string(r) + " \"" +
                                         cell->text().toStdString() + "\"";
                const QRect strip(dialog->mapToGlobal(QPoint(kLines[c] + 1, kRowBands[r][0])),
                                  dialog->mapToGlobal(QPoint(kLines[c + 1] - 1, kRowBands[r][1])));
                const std::vector<int> ink = InkColumns(screen, strip);
                ASSERT_FALSE(ink.empty()) << what;
                EXPECT_GT(ink.front(), strip.left()) << what << " touches the line on its left";
                EXPECT_LT(ink.back(), strip.right()) << what << " touches the line on its right";
                EXPECT_LE(cell->fontMetrics().horizontalAdvance(cell->text()), cell->width()) << what << " is cut";
            }
        dialog->findChild<QPushButton*>("Command1")->click();
    });
    RunStatistics(game(), window.get());
    EXPECT_TRUE(seen);
}

INSTANTIATE_TEST_SUITE_P(
    Widest, StatisticsFigures,
    ::testing::Values(FigureCase{"AThousand", {"1000", "0", "0", "0", "0", "0"}},
                      FigureCase{"AllAtTheLimit", {"5000", "5000", "5000", "5000", "5000", "5000"}},
                      FigureCase{"WinsAtTheLimit", {"5000", "0", "5000", "0", "5000", "0"}},
                      FigureCase{"NearlyHalf", {"5000", "4999", "4999", "5000", "4998", "4999"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace corvanda::ui::testing
