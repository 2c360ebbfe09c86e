#pragma once
// The coach's suggestion: every action the person has now, best first, each with its chance of
// winning the hand (and the match, in a match) and what it gives up against the best. The row
// chosen is lit on the table; OK plays it.

#include <QDialog>
#include <QTreeWidget>
#include <functional>

#include "computer/weighing.h"
#include "core/codes.h"
#include "ui/scale_window.h"

namespace corvanda::ui {

class MainWindow;

class SuggestDialog : public QDialog {
    Q_OBJECT
public:
    // `light` is told the action of the row chosen, whenever the choice changes.
    SuggestDialog(const Weighing& weighing, Language lang, const WindowScale& scale,
                  std::function<void(const Action&)> light, QWidget* parent = nullptr);

    QTreeWidget* Rows() const { return rows_; }
    // The action of the row chosen.
    const Action& Chosen() const;

private:
    void BuildRows(Language lang, int height);
    void FitColumns();

    const Weighing& weighing_;
    LaidOutScale scale_;
    std::function<void(const Action&)> light_;
    QTreeWidget* rows_ = nullptr;
};

// The game menu's suggestion: only on the person's turn; the best action lit while the window is
// open, the chosen one played on OK.
void RunSuggest(MainWindow* window);

}  // namespace corvanda::ui
