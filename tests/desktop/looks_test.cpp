// What the windows look like on the screen of a desktop: readable captions, message boxes in the
// game's dialog look, statistics figures inside their cells, the review's texts whole.

#include <QAbstractButton>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <array>
#include <string>
#include <vector>

#include "desktop.h"
#include "game/coach_words.h"
#include "support/setup.h"
#include "ui/options_dialog.h"
#include "ui/review_dialog.h"
#include "ui/suggest_dialog.h"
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

// ---- Statistics figures inside their cells, in the size and on the line of the others.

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
                // In the size of the figures beside it, on their line: set smaller, a figure
                // would stand higher and shorter than they do.
                const QLabel* first = dialog->ValueCell(0, r);
                EXPECT_EQ(cell->font().pixelSize(), first->font().pixelSize()) << what << " is set smaller";
                EXPECT_EQ(cell->y() + cell->fontMetrics().ascent(), first->y() + first->fontMetrics().ascent())
                    << what << " is off the line";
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

// ---- The review: the whole window on the screen, and no text cut, at the sizes and in the
// languages, for the widest words each place may have to hold.

struct ReviewLookCase {
    const char* name;
    const char* language;
    const char* size;
};

class ReviewLook : public WindowTest, public ::testing::WithParamInterface<ReviewLookCase> {};

// Every move as the list may name it, "(exact)" after it or not.
std::vector<QString> MoveNames(Language lang, bool exact) {
    std::vector<QString> names;
    std::vector<Action> actions = {{ActionKind::Draw, {}, Side::Left}, {ActionKind::Pass, {}, Side::Left}};
    for (std::uint8_t low = 0; low <= 6; ++low)
        for (std::uint8_t high = low; high <= 6; ++high)
            for (const Side side : {Side::Left, Side::Right}) actions.push_back({ActionKind::Lay, {low, high}, side});
    for (const Action& a : actions)
        names.push_back(ToQString(ActionName(a, lang)) + (exact ? TrQ(Text::ReviewExact, lang) : QString()));
    return names;
}

// The widest texts of each column: who, the move, the best move, the loss (at most all of a
// chance), the mark.
std::array<std::vector<QString>, 5> WidestCells(Language lang) {
    std::vector<QString> marks;
    for (const Mark m : {Mark::None, Mark::Doubtful, Mark::Mistake, Mark::Blunder})
        marks.push_back(ToQString(std::string(MarkWord(m, lang))));
    return {std::vector<QString>{"P1", "Com"}, MoveNames(lang, true), MoveNames(lang, false),
            std::vector<QString>{ToQString(LossText(1.0, lang))}, marks};
}

void ExpectColumnsHoldTheirTexts(QTreeWidget& rows, Language lang) {
    const int margins = 2 * (rows.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &rows) + 1);
    const QFontMetrics metrics(rows.font());
    // The last column has what the others leave, with room kept for a scroll bar.
    int left = rows.viewport()->width();
    if (!rows.verticalScrollBar()->isVisible())
        left -= rows.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &rows);
    const auto widest = WidestCells(lang);
    for (int c = 0; c < 5; ++c) {
        const int room = c < 4 ? rows.header()->sectionSize(c) : left;
        left -= c < 4 ? room : 0;
        const QString head = rows.headerItem()->text(c);
        EXPECT_LE(QFontMetrics(rows.header()->font()).horizontalAdvance(head) + margins, room) << head.toStdString();
        for (const QString& text : widest[static_cast<std::size_t>(c)])
            EXPECT_LE(metrics.horizontalAdvance(text) + margins, room) << text.toStdString();
    }
}

// The figures at their widest: a match's worth of chance given up, and luck below zero.
void ExpectFiguresWhole(const ReviewDialog& review, Language lang) {
    const auto fill = [lang](Text pattern) { return ToQString(Fill(Tr(pattern, lang), {{"loss", LossText(-8.888, lang)}})); };
    for (const char* group : {"HandFigure_%1", "WholeFigure_%1"})
        for (int k = 0; k < 3; ++k) {
            const auto* label = review.findChild<QLabel*>(QString(group).arg(k));
            ASSERT_NE(label, nullptr);
            const Text pattern = Item(std::array{Text::ReviewGivenUp, Text::ReviewComputerGivenUp, Text::ReviewLuck}, k);
            EXPECT_LE(label->fontMetrics().horizontalAdvance(fill(pattern)), label->width()) << group << k;
        }
    for (const QLabel* label : review.findChildren<QLabel*>()) {
        if (!label->isVisible() || label->wordWrap()) continue;
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width()) << label->text().toStdString();
    }
    const auto* rating = review.findChild<QLabel*>("WholeFigure_3");
    for (const Rating r : {Rating::Novice, Rating::Beginner, Rating::Casual, Rating::Intermediate, Rating::Advanced,
                           Rating::Expert}) {
        const QString words = ToQString(Fill(Tr(Text::ReviewRating, lang), {{"n", std::string(RatingWord(r, lang))}}));
        EXPECT_LE(rating->fontMetrics().horizontalAdvance(words), rating->width()) << words.toStdString();
    }
}

// A practice kept for long has its hundredth hand.
void ExpectHandChoiceWhole(const QComboBox& hands, Language lang) {
    QStyleOptionComboBox option;
    option.initFrom(&hands);
    const QRect field =
        hands.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &hands);
    const QString widest = ToQString(Fill(Tr(Text::ReviewHand, lang), {{"n", "100"}}));
    EXPECT_LE(hands.fontMetrics().horizontalAdvance(widest), field.width()) << widest.toStdString();
}

TEST_P(ReviewLook, WhollyOnTheScreenWithNothingCut) {
    store.Write(section::Options, key::Language, GetParam().language);
    Start();
    ASSERT_TRUE(WaitFramed(*window));
    window->findChild<QAction*>(GetParam().size)->trigger();
    ASSERT_TRUE(WaitFramed(*window));
    game().PlayAction({ActionKind::Lay, {1, 5}, Side::Left});
    ASSERT_TRUE(QTest::qWaitFor([&] { return game().AcceptsInput(); }, 5000));
    const Language lang = game().Lang();
    bool seen = false;
    OnModal([&](QWidget* modal) {
        auto* review = qobject_cast<ReviewDialog*>(modal);
        seen = review && WaitFramed(*review) && QTest::qWaitFor([review] { return review->Weighed(); }, 60000);
        if (seen) {
            EXPECT_TRUE(FreeArea().contains(FrameOf(*review))) << FrameOf(*review).width() << "x" << FrameOf(*review).height();
            EXPECT_EQ(review->width(), qRound(520 * window->Scale().Factor()));
            ExpectColumnsHoldTheirTexts(*review->Rows(), lang);
            ExpectFiguresWhole(*review, lang);
            ExpectHandChoiceWhole(*review->Hands(), lang);
            const auto* ok = review->findChild<QPushButton*>("Command1");
            EXPECT_LE(ok->fontMetrics().horizontalAdvance(ok->text()), ok->width());
        }
        modal->close();
    });
    RunReview(game(), window->Scale(), window.get());
    EXPECT_TRUE(seen);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ReviewLook,
                         ::testing::Values(ReviewLookCase{"Spanish100", "0", "Size_100"},
                                           ReviewLookCase{"English100", "1", "Size_100"},
                                           ReviewLookCase{"Spanish200", "0", "Size_200"},
                                           ReviewLookCase{"English200", "1", "Size_200"}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- The suggestion: the whole window on the screen, and every column holding the widest text it
// may have to, at the sizes and in the languages.

class SuggestLook : public WindowTest, public ::testing::WithParamInterface<ReviewLookCase> {};

void ExpectSuggestColumnsWhole(QTreeWidget& rows, Language lang) {
    const int margins = 2 * (rows.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &rows) + 1);
    const QFontMetrics metrics(rows.font());
    int used = 0;
    for (int c = 0; c < rows.columnCount(); ++c) {
        const int room = rows.header()->sectionSize(c);
        used += room;
        const QString head = rows.headerItem()->text(c);
        EXPECT_LE(QFontMetrics(rows.header()->font()).horizontalAdvance(head) + margins, room) << head.toStdString();
        const bool last = c + 1 == rows.columnCount();
        const std::vector<QString> widest = c == 0 ? MoveNames(lang, false)
                                             : last ? std::vector<QString>{ToQString(LossText(1.0, lang))}
                                                    : std::vector<QString>{ToQString(ChanceText(1.0, lang))};
        for (const QString& text : widest) EXPECT_LE(metrics.horizontalAdvance(text) + margins, room) << text.toStdString();
    }
    EXPECT_LE(used, rows.viewport()->width()) << "no column runs past the list";
}

TEST_P(SuggestLook, WhollyOnTheScreenWithNothingCut) {
    store.Write(section::Options, key::Language, GetParam().language);
    Start();
    ASSERT_TRUE(WaitFramed(*window));
    window->findChild<QAction*>(GetParam().size)->trigger();
    ASSERT_TRUE(WaitFramed(*window));
    SetMatchActive(game(), true);  // a match: the widest list, with the match's column
    const Language lang = game().Lang();
    bool seen = false;
    OnModal([&](QWidget* modal) {
        auto* suggest = qobject_cast<SuggestDialog*>(modal);
        seen = suggest && WaitFramed(*suggest);
        if (seen) {
            EXPECT_TRUE(FreeArea().contains(FrameOf(*suggest)));
            EXPECT_EQ(suggest->Rows()->columnCount(), 4);
            ExpectSuggestColumnsWhole(*suggest->Rows(), lang);
            for (const auto* button : suggest->findChildren<QPushButton*>())
                EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()), button->width());
        }
        modal->close();
    });
    RunSuggest(window.get());
    EXPECT_TRUE(seen);
}

INSTANTIATE_TEST_SUITE_P(Sizes, SuggestLook,
                         ::testing::Values(ReviewLookCase{"Spanish100", "0", "Size_100"},
                                           ReviewLookCase{"English100", "1", "Size_100"},
                                           ReviewLookCase{"Spanish200", "0", "Size_200"},
                                           ReviewLookCase{"English200", "1", "Size_200"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace corvanda::ui::testing
