#pragma once
// The notice window: the computer says one short text in a speech balloon. Built once and shown
// again for every notice: a window built anew each time would leave the style's drawings of its
// frame and button, keyed to that window's own palette, in the pixmap cache for good.

#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include "core/settings_store.h"
#include "ui/scale_window.h"

namespace corvanda::ui {

class NoticeDialog : public QDialog {
    Q_OBJECT
public:
    // Shown at the table's scale of each showing.
    NoticeDialog(const SettingsStore& store, const WindowScale& scale, QWidget* parent = nullptr);

    // The text, the button in the stored language and the caption (the main window's at the
    // moment the notice opens), for the next showing.
    void Prepare(const QString& text, const QString& caption);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    const SettingsStore& store_;
    LaidOutScale scale_;
    QLabel* text_ = nullptr;
    QPushButton* ok_ = nullptr;
};

}  // namespace corvanda::ui
