#pragma once
// The window that announces the end of a match: two faces, the result and the final score.
// Built once and shown again at every match's end, as the notice window is.

#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include "core/settings_store.h"
#include "core/shell.h"
#include "ui/scale_window.h"

namespace corvanda::ui {

class ResultDialog : public QDialog {
    Q_OBJECT
public:
    // Shown at the table's scale of each showing.
    ResultDialog(const SettingsStore& store, const WindowScale& scale, QWidget* parent = nullptr);

    // The outcome, score and button in the stored language and the caption (the main window's at
    // the moment the window opens), for the next showing.
    void Prepare(const MatchResult& result, const QString& caption);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const SettingsStore& store_;
    LaidOutScale scale_;
    QLabel* outcome_ = nullptr;
    QLabel* score_ = nullptr;
    QPushButton* ok_ = nullptr;
    bool playerWon_ = false;
};

}  // namespace corvanda::ui
