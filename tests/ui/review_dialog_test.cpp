// The coach's review window: the moves of a hand, both seats', each with what it gave up and its
// mark, heard whole by a screen reader; the hand's and the match's figures; and its opening from
// the score sheet.

#include <QGuiApplication>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <string>

#include "game/coach_words.h"
#include "support/game_fixture.h"
#include "ui/review_dialog.h"
#include "ui/ui_style.h"
#include "window_fixture.h"

namespace corvanda::ui::testing {
namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

QString Figure(Text pattern, double loss, Language lang) {
    return Q(Fill(Tr(pattern, lang), {{"loss", LossText(loss, lang)}}));
}

QString InSentence(Text head, Language lang) {
    QString words = TrQ(head, lang);
    words[0] = words[0].toLower();
    return words;
}

class ReviewTest : public WindowTest {
protected:
    // The person makes the move; then the computer answers.
    void PlayAndWaitForTheAnswer(const Action& move) {
        game().PlayAction(move);
        ASSERT_TRUE(QTest::qWaitFor([&] { return game().AcceptsInput(); }, 5000));
    }

    // Opens the review over the main window; `check` runs once every hand has been weighed,
    // and the window is closed after it, whatever it found.
    void OnReview(const std::function<void(ReviewDialog&)>& check) {
        bool checked = false;
        OnModal([&](QWidget* modal) { checked = CheckWhenWeighed(modal, check); });
        RunReview(game(), window->Scale(), window.get());
        EXPECT_TRUE(checked);
    }

    static bool CheckWhenWeighed(QWidget* modal, const std::function<void(ReviewDialog&)>& check) {
        auto* review = qobject_cast<ReviewDialog*>(modal);
        const bool weighed = review && QTest::qWaitFor([review] { return review->Weighed(); }, 60000);
        if (weighed) check(*review);
        modal->close();
        return weighed;
    }
};

// ---- A hand of one move each, as the window lists and sums it.

struct HandCase {
    const char* name;
    const char* idioma;
    bool choose;  // after the 1-5, the person has a choice
    QString caption;
    QString hand;
    QString move;
    QString spoken;  // the person's row as a reader hears it
};

class ReviewedHand : public ReviewTest, public ::testing::WithParamInterface<HandCase> {};

void ExpectRow(const QTreeWidgetItem& row, const MoveReview& m, Language lang) {
    const bool person = m.seat == Seat::Person;
    EXPECT_EQ(row.text(0), person ? "P1" : "Com");
    EXPECT_TRUE(row.text(1).startsWith(Q(ActionName(m.taken, lang)))) << row.text(1).toStdString();
    EXPECT_EQ(row.text(2), m.taken == m.best ? QString("=") : Q(ActionName(m.best, lang)));
    EXPECT_EQ(row.text(3), Q(LossText(m.loss, lang)));
    EXPECT_EQ(row.text(4), Q(std::string(MarkWord(m.mark, lang))));
    // The computer's rows stand back in grey; the person's keep the list's own colour.
    EXPECT_EQ(row.foreground(1).color() == QColor(96, 96, 96), !person);
}

TEST_P(ReviewedHand, ListsBothSeatsMovesAndSumsThem) {
    const HandCase& c = GetParam();
    store.Write(section::Options, key::Language, c.idioma);
    Start();
    PlayAndWaitForTheAnswer({ActionKind::Lay, {1, 5}, Side::Left});
    if (c.choose) {
        // The 2-4 swapped for a 4-6, which fits the right arm's 6 whatever the computer answered
        // on the left: then the move the coach likes least.
        SetHand(game(), Seat::Person, corvanda::testing::MakeHand({{0, 1}, {0, 2}, {0, 3}, {4, 6}, {0, 4}, {1, 2}}));
        const Weighing open = game().Suggest();
        ASSERT_GE(open.actions.size(), 2U);
        PlayAndWaitForTheAnswer(open.actions.back().action);
    }
    const Language lang = game().Lang();
    const HandReview expected = game().ReviewHand(0);
    ASSERT_GE(expected.moves.size(), 2U);

    OnReview([&](ReviewDialog& review) {
        EXPECT_EQ(review.windowTitle(), c.caption);
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);  // the busy pointer gone with the weighing
        ASSERT_EQ(review.Hands()->count(), 1);
        EXPECT_EQ(review.Hands()->currentText(), c.hand);
        QTreeWidget* rows = review.Rows();
        EXPECT_TRUE(rows->isVisibleTo(&review));
        ASSERT_EQ(rows->topLevelItemCount(), static_cast<int>(expected.moves.size()));
        for (int r = 0; r < rows->topLevelItemCount(); ++r)
            ExpectRow(*rows->topLevelItem(r), Item(expected.moves, r), lang);
        const QTreeWidgetItem& first = *rows->topLevelItem(0);
        EXPECT_TRUE(first.text(1).startsWith(c.move));
        EXPECT_TRUE(first.data(0, Qt::AccessibleTextRole).toString().startsWith(c.spoken))
            << first.data(0, Qt::AccessibleTextRole).toString().toStdString();
        EXPECT_EQ(rows->topLevelItem(1)->text(0), "Com");
        // A move short of the best is heard with the best beside it.
        for (int r = 0; r < rows->topLevelItemCount(); ++r) {
            const MoveReview& m = Item(expected.moves, r);
            if (m.taken == m.best) continue;
            const QString best = InSentence(Text::ReviewHeadBest, lang) + " " + Q(ActionName(m.best, lang)) + ", ";
            EXPECT_TRUE(rows->topLevelItem(r)->data(0, Qt::AccessibleTextRole).toString().contains(best)) << r;
        }

        // One hand so far: the match's figures are the hand's.
        for (const char* group : {"HandFigure_%1", "WholeFigure_%1"}) {
            const auto figure = [&](int k) { return review.findChild<QLabel*>(QString(group).arg(k))->text(); };
            EXPECT_EQ(figure(0), Figure(Text::ReviewGivenUp, expected.personLoss, lang)) << group;
            EXPECT_EQ(figure(1), Figure(Text::ReviewComputerGivenUp, expected.computerLoss, lang)) << group;
            EXPECT_EQ(figure(2), Figure(Text::ReviewLuck, expected.luck, lang)) << group;
        }
        const Text whole = game().GetMatch().Active() ? Text::ReviewWholeMatch : Text::ReviewWholePractice;
        EXPECT_EQ(review.findChild<QLabel*>("WholeHead")->text(), TrQ(whole, lang));
        const QString rating = review.findChild<QLabel*>("WholeFigure_3")->text();
        const QString ratingStart = Q(Fill(Tr(Text::ReviewRating, lang), {{"n", ""}}));
        // Rated only once the person had enough choices to tell.
        EXPECT_EQ(rating.startsWith(ratingStart) && rating.size() > ratingStart.size(), Summarise({expected}).rated)
            << rating.toStdString();
    });
}

INSTANTIATE_TEST_SUITE_P(
    Hands, ReviewedHand,
    ::testing::Values(HandCase{"ForcedSpanish", "0", false, "Análisis", "Mano 1", "1-5 a la izquierda",
                               "P1, 1-5 a la izquierda, pierde 0,0"},
                      HandCase{"ForcedEnglish", "1", false, "Review", "Hand 1", "1-5 on the left",
                               "P1, 1-5 on the left, gives up 0.0"},
                      HandCase{"ChoiceSpanish", "0", true, "Análisis", "Mano 1", "1-5 a la izquierda",
                               "P1, 1-5 a la izquierda, pierde 0,0"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReviewTest, BeforeAnyMoveSaysThereIsNothingToReview) {
    Start();
    OnReview([&](ReviewDialog& review) {
        EXPECT_FALSE(review.Rows()->isVisibleTo(&review));
        const auto* none = review.findChild<QLabel*>("NoMoves");
        ASSERT_NE(none, nullptr);
        EXPECT_TRUE(none->isVisibleTo(&review));
        EXPECT_EQ(none->text(), TrQ(Text::ReviewNoMoves, game().Lang()));
    });
}

// The sheet of a hand just won opens the review of that hand, at the sheet's scale; once the next
// hand is dealt, the review still opens on the hand that has moves.
TEST_F(ReviewTest, TheScoreSheetOpensTheReviewOfTheHandJustPlayed) {
    Start(kDeal);  // the next hand's deal
    window->Scale().SetFactor(1.5);
    bool opened = false;
    OnModal([&](QWidget* sheet) {
        OnModal([&](QWidget* modal) {
            opened = CheckWhenWeighed(modal, [&](ReviewDialog& review) {
                EXPECT_EQ(review.parentWidget(), sheet);
                EXPECT_EQ(review.width(), qRound(520 * 1.5));
                EXPECT_EQ(review.Hands()->currentIndex(), 0);
                EXPECT_EQ(review.Rows()->topLevelItemCount(), 1);  // the person went out at once
            });
        });
        sheet->findChild<QPushButton*>("Command2")->click();
        sheet->close();
    });
    SetHand(game(), Seat::Person, corvanda::testing::MakeHand({{1, 5}}));
    game().PlayAction({ActionKind::Lay, {1, 5}, Side::Left});
    EXPECT_TRUE(opened);
    ASSERT_EQ(game().HandLogs().size(), 2U);

    OnReview([&](ReviewDialog& review) {
        ASSERT_EQ(review.Hands()->count(), 2);
        EXPECT_EQ(review.Hands()->currentIndex(), 0);
        EXPECT_TRUE(review.Rows()->isVisibleTo(&review));
        review.Hands()->setCurrentIndex(1);  // the hand just dealt
        EXPECT_FALSE(review.Rows()->isVisibleTo(&review));
        EXPECT_EQ(review.findChild<QLabel*>("HandHead")->text(), review.Hands()->itemText(1));
    });
}

}  // namespace
}  // namespace corvanda::ui::testing
