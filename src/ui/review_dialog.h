#pragma once
// The coach's review: the moves of a hand of the match (or of the practice), both seats', each
// beside the best move there, what it gave up and its mark; then what the person and the computer
// gave up over the hand, the person's luck, and the same over the whole match with a rating of
// the person's play.

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QTreeWidget>
#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "computer/review.h"
#include "game/game.h"
#include "ui/scale_window.h"

namespace corvanda::ui {

class ReviewDialog : public QDialog {
    Q_OBJECT
public:
    // The hands are those the game has logged now; their figures are weighed only once the
    // window has been painted, one hand at a time, the chosen one first.
    ReviewDialog(Game& game, const WindowScale& scale, QWidget* parent = nullptr);
    ~ReviewDialog() override;

    QComboBox* Hands() const { return hands_; }
    QTreeWidget* Rows() const { return rows_; }
    // Every hand has been weighed, and the whole match's figures are shown.
    bool Weighed() const { return weighed_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void BuildHandChoice();
    void BuildRows();
    void BuildFigures();
    void WeighNext();
    void ShowHand();
    void ShowHandFigures(const HandReview* review, bool any);
    void ShowRows(const HandReview* review);
    void ShowWhole();
    void SetBusy(bool busy);
    std::size_t Chosen() const { return static_cast<std::size_t>(std::max(hands_->currentIndex(), 0)); }

    Game& game_;
    Language lang_;
    LaidOutScale scale_;
    std::vector<std::optional<HandReview>> reviews_;  // by hand, as each is weighed
    QComboBox* hands_ = nullptr;
    QTreeWidget* rows_ = nullptr;
    QLabel* noMoves_ = nullptr;
    QLabel* handHead_ = nullptr;
    QLabel* wholeHead_ = nullptr;
    std::array<QLabel*, 3> handFigures_{};   // given up by the person, by the computer; luck
    std::array<QLabel*, 4> wholeFigures_{};  // the same, and the rating
    bool started_ = false;
    bool busy_ = false;
    bool weighed_ = false;
};

// Shows the review modally over `parent`, at the table's scale of this moment.
void RunReview(Game& game, const WindowScale& scale, QWidget* parent);

}  // namespace corvanda::ui
