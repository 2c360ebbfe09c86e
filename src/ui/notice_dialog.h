#pragma once
// The notice window: the computer says one short text in a speech balloon.

#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include "core/settings_store.h"

namespace corvanda::ui {

class NoticeDialog : public QDialog {
    Q_OBJECT
public:
    // caption is the main window's caption at the moment the notice opens.
    NoticeDialog(const SettingsStore& store, const QString& text, const QString& caption, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* text_ = nullptr;
    QPushButton* ok_ = nullptr;
};

}  // namespace corvanda::ui
