/*
 * Shows the weighed actions as rows of a list and plays the one accepted. RunSuggest gets the
 * weighing from the game, opens the dialog modally and hands the chosen action back to the game.
 * Rows stand in the order of the weighing's actions, so a row's number is also the index of its
 * action. Each change of the current row goes through the callback to the table, which shows that
 * action.
 */
#include "ui/suggest_dialog.h"

#include <QHeaderView>
#include <algorithm>

#include "computer/review.h"
#include "game/coach_words.h"
#include "ui/main_window.h"
#include "ui/ui_style.h"
#include "ui/window_place.h"

namespace corvanda::ui {
namespace {

// The list is as tall as its rows, from two to eight, so that the window covers as little of the
// table as it can; the buttons sit below it.
constexpr int kWidth = 384;
constexpr int kHeadHeight = 22;
constexpr int kRowHeight = 17;
constexpr int kMinRows = 2;
constexpr int kMaxRows = 8;

// One row still gets room for two, 22 + 17 * 2 + 4 = 60; twelve rows get room for eight, 22 + 17 *
// 8 + 4 = 162, and the list scrolls.
int ListHeight(std::size_t rows) {
    const int shown = std::clamp(static_cast<int>(rows), kMinRows, kMaxRows);
    return kHeadHeight + kRowHeight * shown + 4;
}

// Design widths of the columns, the loss last; together a little less than the list's inside.
constexpr int kMoveWidth = 138;
constexpr int kChanceWidth = 82;
// In a match there are two chance columns: 138 + 82 + 82 + 60 = 362 of the list's 368.
constexpr int kLossWidth = 60;

// Speaks one chance even in a match, where the row shows two; inMatch tells Chance which the worth
// is judged by.
QString Spoken(const WeighedAction& a, bool inMatch, Language lang) {
    return ToQString(Fill(Tr(Text::SuggestRowSpoken, lang), {{"move", ActionName(a.action, lang)},
                                                             {"chance", ChanceText(Chance(a.worth, inMatch), lang)},
                                                             {"loss", LossText(a.loss, lang)}}));
}

}  // namespace

// The weighing is kept by reference and must outlive the dialog. The callback may be empty; if
// not, it is already called from within this constructor, when BuildRows chooses the first row.
SuggestDialog::SuggestDialog(const Weighing& weighing, Language lang, const WindowScale& scale,
                             std::function<void(const Action&)> light, QWidget* parent)
    : QDialog(parent), weighing_(weighing), scale_(scale), light_(std::move(light)) {
    const int listHeight = ListHeight(weighing_.actions.size());
    MakeToolWindow(*this, {kWidth, 8 + listHeight + 8 + 25 + 8});
    setWindowTitle(TrQ(Text::SuggestCaption, lang));
    BuildRows(lang, listHeight);
    const int buttons = 8 + listHeight + 8;
    MakeButton(this, {.name = "Command1", .place = {208, buttons, 81, 25}, .isDefault = true}, &QDialog::accept,
               TrQ(Text::OkButton, lang));
    MakeButton(this, {.name = "Command2", .place = {295, buttons, 81, 25}}, &QDialog::reject,
               TrQ(Text::CancelButton, lang));
    // The children must exist before they are laid out. FitColumns comes after, since it copies
    // the list's font to the header and scales the column widths itself.
    scale_.LayOut(*this);
    FitColumns();
    if (parent) {
        PlaceBeside(*this, *parent->window());
    } else {
        CentreOnScreen(*this);
    }
    rows_->setFocus();
}

void SuggestDialog::BuildRows(Language lang, int height) {
    rows_ = new QTreeWidget(this);
    rows_->setObjectName("Rows");
    rows_->setGeometry(8, 8, kWidth - 16, height);
    rows_->setFont(DialogFont());
    rows_->setRootIsDecorated(false);
    rows_->setAllColumnsShowFocus(true);
    rows_->setUniformRowHeights(true);
    rows_->setSelectionMode(QAbstractItemView::SingleSelection);
    rows_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QStringList heads{TrQ(Text::SuggestHeadMove, lang), TrQ(Text::SuggestHeadHand, lang)};
    // The match column goes in before the loss, so the loss is last with three columns or four;
    // FitColumns counts on that.
    if (weighing_.inMatch) heads << TrQ(Text::SuggestHeadMatch, lang);
    heads << TrQ(Text::SuggestHeadLoss, lang);
    rows_->setHeaderLabels(heads);
    rows_->setAccessibleName(TrQ(Text::SuggestCaption, lang));
    for (const WeighedAction& a : weighing_.actions) {
        QStringList cells{ToQString(ActionName(a.action, lang)), ToQString(ChanceText(a.worth.hand, lang))};
        if (weighing_.inMatch) cells << ToQString(ChanceText(a.worth.match, lang));
        cells << ToQString(LossText(a.loss, lang));
        auto* item = new QTreeWidgetItem(rows_, cells);
        for (int c = 1; c < cells.size(); ++c) item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
        // A reader hears the row whole where it reads the first cell: action, chance, loss.
        item->setData(0, Qt::AccessibleTextRole, Spoken(a, weighing_.inMatch, lang));
    }
    // Connected before the first row is made current below, so that this choice too reaches the
    // callback.
    connect(rows_, &QTreeWidget::currentItemChanged, this, [this] {
        if (light_) light_(Chosen());
    });
    connect(rows_, &QTreeWidget::itemDoubleClicked, this, &QDialog::accept);
    if (rows_->topLevelItemCount() > 0) rows_->setCurrentItem(rows_->topLevelItem(0));
}

void SuggestDialog::FitColumns() {
    const qreal f = scale_.Factor();
    rows_->header()->setFont(rows_->font());
    rows_->setColumnWidth(0, qRound(kMoveWidth * f));
    // The columns between the first and the last are chances: column 1 of three, columns 1 and 2
    // of four.
    for (int c = 1; c + 1 < rows_->columnCount(); ++c) rows_->setColumnWidth(c, qRound(kChanceWidth * f));
    // A stretched last section would take the leftover width and ignore the one set for the loss.
    rows_->header()->setStretchLastSection(false);
    rows_->setColumnWidth(rows_->columnCount() - 1, qRound(kLossWidth * f));
}

// With no current row the first action counts as chosen. An empty weighing would make at() throw,
// so RunSuggest returns before it opens a dialog on one.
const Action& SuggestDialog::Chosen() const {
    const int row = rows_->currentItem() ? rows_->indexOfTopLevelItem(rows_->currentItem()) : 0;
    return weighing_.actions.at(static_cast<std::size_t>(std::max(row, 0))).action;
}

void RunSuggest(MainWindow* window) {
    Game& game = window->GameState();
    if (!game.MaySuggest()) return;
    // This local outlives the dialog, which only refers to it.
    const Weighing weighing = game.Suggest();
    if (weighing.actions.empty()) return;
    TableWidget* table = window->Table();
    SuggestDialog dialog(weighing, game.Lang(), window->Scale(), [table](const Action& a) { table->ShowSuggestion(a); },
                         window);
    const bool play = dialog.exec() == QDialog::Accepted;
    const Action chosen = dialog.Chosen();
    // Cleared after OK and Cancel alike, and before the action is played.
    table->ShowSuggestion(std::nullopt);
    if (play) game.PlayAction(chosen);
}

}  // namespace corvanda::ui
