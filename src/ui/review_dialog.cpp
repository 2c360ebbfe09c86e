#include "ui/review_dialog.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QPainter>
#include <QTimer>
#include <algorithm>

#include "game/coach_words.h"
#include "ui/ui_style.h"
#include "ui/window_place.h"

namespace corvanda::ui {
namespace {

constexpr QSize kClient{520, 341};
const QRect kHandChoice{8, 8, 161, 21};
const QRect kRows{8, 36, 504, 168};
const QRect kHandFrame{8, 210, 248, 90};
const QRect kWholeFrame{264, 210, 248, 90};
const QRect kOk{439, 308, 73, 25};
// Within a frame: the heading, then a line for each figure.
constexpr int kFigureInset = 8;
constexpr int kHeadTop = 6;
constexpr int kFirstLineTop = 24;
constexpr int kLineStep = 16;
// Design widths of the columns but the last (the mark), which takes the rest.
constexpr std::array<int, 4> kColumnWidths = {40, 150, 130, 60};
enum Column : int { kWho, kMove, kBest, kLoss, kMark };

// The computer's moves stand back from the person's, in a grey still clearly readable on white.
const QColor kComputerGrey{96, 96, 96};
// Shown where a figure will stand once the hands are weighed.
const QString kPending = QStringLiteral("…");

QString Named(const Action& action, Language lang) { return ToQString(ActionName(action, lang)); }

QString LossFigure(Text pattern, double loss, Language lang) {
    return ToQString(Fill(Tr(pattern, lang), {{"loss", LossText(loss, lang)}}));
}

// A column's heading as it reads within a sentence: "Gives up" as "gives up".
QString InSentence(Text head, Language lang) {
    QString words = TrQ(head, lang);
    if (!words.isEmpty()) words[0] = words[0].toLower();
    return words;
}

// The cells of a move's row, as the columns show them.
QStringList Cells(const MoveReview& m, Language lang) {
    QString move = Named(m.taken, lang);
    if (m.exact) move += TrQ(Text::ReviewExact, lang);
    const bool best = m.taken == m.best;
    return {TrQ(m.seat == Seat::Person ? Text::ScoreHeadPlayer : Text::ScoreHeadComputer, lang), move,
            best ? QStringLiteral("=") : Named(m.best, lang), ToQString(LossText(m.loss, lang)),
            ToQString(MarkWord(m.mark, lang))};
}

// The row whole, as a screen reader says it: "P1, 3-5 on the left, best move 6-6 on the right,
// gives up 4.2, Mistake". The best move is left out where it was the move made.
QString Spoken(const QStringList& cells, bool best, Language lang) {
    QString words = cells[kWho] + ", " + cells[kMove];
    if (!best) words += ", " + InSentence(Text::ReviewHeadBest, lang) + " " + cells[kBest];
    words += ", " + InSentence(Text::ReviewHeadLoss, lang) + " " + cells[kLoss];
    if (!cells[kMark].isEmpty()) words += ", " + cells[kMark];
    return words;
}

QLabel* MakeLabel(QWidget* parent, const QString& name, QRect place, const QFont& font) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(place);
    label->setFont(font);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QRect HeadPlace(const QRect& frame) {
    return {frame.x() + kFigureInset, frame.y() + kHeadTop, frame.width() - 2 * kFigureInset, 17};
}

QRect LinePlace(const QRect& frame, int line) {
    return {frame.x() + kFigureInset, frame.y() + kFirstLineTop + kLineStep * line, frame.width() - 2 * kFigureInset,
            17};
}

}  // namespace

ReviewDialog::ReviewDialog(Game& game, const WindowScale& scale, QWidget* parent)
    : QDialog(parent),
      game_(game),
      lang_(game.Lang()),
      scale_(scale),
      reviews_(std::max<std::size_t>(game.HandLogs().size(), 1)) {
    MakeToolWindow(*this, kClient);
    setWindowTitle(TrQ(Text::ReviewCaption, lang_));
    BuildHandChoice();
    BuildRows();
    BuildFigures();
    MakeButton(this, {.name = "Command1", .place = kOk, .isDefault = true}, &QDialog::accept,
               TrQ(Text::OkButton, lang_));
    scale_.LayOut(*this);
    rows_->header()->setFont(rows_->font());
    const qreal f = scale_.Factor();
    for (int c = 0; c < static_cast<int>(kColumnWidths.size()); ++c)
        rows_->setColumnWidth(c, qRound(Item(kColumnWidths, c) * f));
    ShowHand();
    ShowWhole();
    CentreOnScreen(*this);
    rows_->setFocus();  // where the moves will be, for the arrow keys; Enter still presses OK
}

ReviewDialog::~ReviewDialog() { SetBusy(false); }

// Every hand logged, the last that has a move chosen: a hand just dealt has none yet. The first
// hand the program deals is logged only at its first move; until then it stands as hand 1.
void ReviewDialog::BuildHandChoice() {
    hands_ = new QComboBox(this);
    hands_->setObjectName("Hands");
    hands_->setGeometry(kHandChoice);
    hands_->setFont(DialogFont());
    const std::vector<HandLog>& logs = game_.HandLogs();
    int chosen = static_cast<int>(reviews_.size()) - 1;
    for (int k = 0; k < static_cast<int>(reviews_.size()); ++k) {
        hands_->addItem(ToQString(Fill(Tr(Text::ReviewHand, lang_), {{"n", std::to_string(k + 1)}})));
        if (k < static_cast<int>(logs.size()) && !Item(logs, k).decisions.empty()) chosen = k;
    }
    hands_->setCurrentIndex(chosen);
    connect(hands_, &QComboBox::currentIndexChanged, this, [this] { ShowHand(); });
}

void ReviewDialog::BuildRows() {
    rows_ = new QTreeWidget(this);
    rows_->setObjectName("Rows");
    rows_->setGeometry(kRows);
    rows_->setFont(DialogFont());
    rows_->setRootIsDecorated(false);
    rows_->setAllColumnsShowFocus(true);
    rows_->setUniformRowHeights(true);
    rows_->setSelectionMode(QAbstractItemView::SingleSelection);
    rows_->setHeaderLabels({TrQ(Text::ReviewHeadWho, lang_), TrQ(Text::ReviewHeadMove, lang_),
                            TrQ(Text::ReviewHeadBest, lang_), TrQ(Text::ReviewHeadLoss, lang_),
                            TrQ(Text::ReviewHeadMark, lang_)});
    rows_->headerItem()->setTextAlignment(kLoss, Qt::AlignHCenter | Qt::AlignVCenter);
    rows_->header()->setStretchLastSection(true);
    rows_->header()->setSectionsMovable(false);
    rows_->setAccessibleName(TrQ(Text::ReviewCaption, lang_));
    noMoves_ = MakeLabel(this, "NoMoves", kRows, DialogFont());
    noMoves_->setAlignment(Qt::AlignCenter);
    noMoves_->setWordWrap(true);
    noMoves_->setText(TrQ(Text::ReviewNoMoves, lang_));
}

void ReviewDialog::BuildFigures() {
    const QFont bold = DialogFont(true);
    handHead_ = MakeLabel(this, "HandHead", HeadPlace(kHandFrame), bold);
    wholeHead_ = MakeLabel(this, "WholeHead", HeadPlace(kWholeFrame), bold);
    wholeHead_->setText(TrQ(game_.GetMatch().Active() ? Text::ReviewWholeMatch : Text::ReviewWholePractice, lang_));
    for (int k = 0; k < static_cast<int>(handFigures_.size()); ++k)
        Item(handFigures_, k) =
            MakeLabel(this, QString("HandFigure_%1").arg(k), LinePlace(kHandFrame, k), DialogFont());
    for (int k = 0; k < static_cast<int>(wholeFigures_.size()); ++k)
        Item(wholeFigures_, k) =
            MakeLabel(this, QString("WholeFigure_%1").arg(k), LinePlace(kWholeFrame, k), DialogFont());
}

// The weighing starts once the window is on the screen, so that it never keeps the window from
// showing; a hand at a time, with the events handled between, so that it can be closed meanwhile.
void ReviewDialog::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintAtScale(painter, *this, scale_.Factor());
    DrawEtchedFrame(painter, kHandFrame);
    DrawEtchedFrame(painter, kWholeFrame);
    if (started_) return;
    started_ = true;
    SetBusy(true);
    QTimer::singleShot(0, this, &ReviewDialog::WeighNext);
}

// The hand chosen first, then the others in order.
void ReviewDialog::WeighNext() {
    std::size_t next = Chosen();
    if (next >= reviews_.size() || reviews_[next]) {
        const auto open = std::ranges::find_if(reviews_, [](const auto& r) { return !r.has_value(); });
        next = static_cast<std::size_t>(open - reviews_.begin());
    }
    if (next >= reviews_.size()) {
        weighed_ = true;
        ShowWhole();
        SetBusy(false);
        return;
    }
    reviews_[next] = game_.ReviewHand(next);
    if (next == Chosen()) ShowHand();
    QTimer::singleShot(0, this, &ReviewDialog::WeighNext);
}

void ReviewDialog::ShowHand() {
    const std::size_t k = Chosen();
    const std::vector<HandLog>& logs = game_.HandLogs();
    const bool any = k < logs.size() && !logs[k].decisions.empty();
    rows_->setVisible(any);
    noMoves_->setVisible(!any);
    handHead_->setText(hands_->currentText());
    const HandReview* review = k < reviews_.size() && reviews_[k] ? &*reviews_[k] : nullptr;
    ShowHandFigures(any ? review : nullptr, any);
    ShowRows(review);
}

// A hand without a move has no figures to show: the sentence in place of its moves says so.
void ReviewDialog::ShowHandFigures(const HandReview* review, bool any) {
    if (!review) {
        for (QLabel* figure : handFigures_) figure->setText(any ? kPending : QString());
        return;
    }
    handFigures_[0]->setText(LossFigure(Text::ReviewGivenUp, review->personLoss, lang_));
    handFigures_[1]->setText(LossFigure(Text::ReviewComputerGivenUp, review->computerLoss, lang_));
    handFigures_[2]->setText(LossFigure(Text::ReviewLuck, review->luck, lang_));
}

void ReviewDialog::ShowRows(const HandReview* review) {
    rows_->clear();
    if (!review) return;
    for (const MoveReview& m : review->moves) {
        const QStringList cells = Cells(m, lang_);
        auto* item = new QTreeWidgetItem(rows_, cells);
        item->setTextAlignment(kLoss, Qt::AlignHCenter | Qt::AlignVCenter);
        // A reader hears the row whole where it reads the first cell.
        item->setData(kWho, Qt::AccessibleTextRole, Spoken(cells, m.taken == m.best, lang_));
        if (m.seat == Seat::Computer)
            for (int c = 0; c < cells.size(); ++c) item->setForeground(c, kComputerGrey);
    }
    if (rows_->topLevelItemCount() > 0) rows_->setCurrentItem(rows_->topLevelItem(0));
}

void ReviewDialog::ShowWhole() {
    if (!weighed_) {
        for (QLabel* figure : wholeFigures_) figure->setText(kPending);
        return;
    }
    std::vector<HandReview> hands;
    for (const std::optional<HandReview>& r : reviews_) hands.push_back(*r);
    const MatchReview whole = Summarise(hands);
    wholeFigures_[0]->setText(LossFigure(Text::ReviewGivenUp, whole.personLoss, lang_));
    wholeFigures_[1]->setText(LossFigure(Text::ReviewComputerGivenUp, whole.computerLoss, lang_));
    wholeFigures_[2]->setText(LossFigure(Text::ReviewLuck, whole.luck, lang_));
    wholeFigures_[3]->setText(
        whole.rated ? ToQString(Fill(Tr(Text::ReviewRating, lang_), {{"n", std::string(RatingWord(whole.rating, lang_))}}))
                    : QString());
}

// The application's pointer, over this window and the ones beneath alike, for as long as hands
// are being weighed.
void ReviewDialog::SetBusy(bool busy) {
    if (busy == busy_) return;
    busy_ = busy;
    if (busy)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QGuiApplication::restoreOverrideCursor();
}

void RunReview(Game& game, const WindowScale& scale, QWidget* parent) {
    ReviewDialog dialog(game, scale, parent);
    dialog.exec();
}

}  // namespace corvanda::ui
