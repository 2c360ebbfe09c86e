#pragma once
// The About box: the program's icon, name, version, a credit text and the logo.

#include <QDialog>

#include "game/game.h"
#include "core/settings_store.h"
#include "ui/scale_window.h"

namespace corvanda::ui {

class MainWindow;

class AboutDialog : public QDialog {
    Q_OBJECT
public:
    // The texts are those of the language stored at the moment the box opens, at the table's
    // scale of that moment.
    AboutDialog(const SettingsStore& store, const WindowScale& scale, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    LaidOutScale scale_;
};

// The help menu's About item: shows the box modally over the main window, at its scale.
void RunAbout(Game& game, MainWindow* window);

}  // namespace corvanda::ui
