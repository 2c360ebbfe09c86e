#pragma once
// The window that announces the end of a match: two faces, the result and the final score.

#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include "core/settings_store.h"
#include "core/shell.h"

namespace corvanda::ui {

class ResultDialog : public QDialog {
    Q_OBJECT
public:
    // caption is the main window's caption at the moment the window opens.
    ResultDialog(const SettingsStore& store, const MatchResult& result, const QString& caption,
                 QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool playerWon_ = false;
};

}  // namespace corvanda::ui
