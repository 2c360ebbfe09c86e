#pragma once
// The About box: the program's icon, name, version, a credit text and the logo.

#include <QDialog>

#include "game/game.h"
#include "core/settings_store.h"

namespace corvanda::ui {

class AboutDialog : public QDialog {
    Q_OBJECT
public:
    // The texts are those of the language stored at the moment the box opens.
    explicit AboutDialog(const SettingsStore& store, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The help menu's About item: shows the box modally.
void RunAbout(Game& game, QWidget* parent);

}  // namespace corvanda::ui
