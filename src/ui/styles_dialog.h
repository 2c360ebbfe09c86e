#pragma once
// The tile style window: the ten face styles, each with its seven level faces, and the rule that a
// match scored by the pips left in the hands cannot use a picture style.

#include <QDialog>
#include <QLabel>
#include <QRadioButton>
#include <array>

#include "game/game.h"
#include "ui/scale_window.h"

namespace corvanda::ui {

class MainWindow;

class StylesDialog : public QDialog {
    Q_OBJECT
public:
    // Placed at its stored position and showing the stored style, in the language and at the
    // table's scale of the moment.
    StylesDialog(Game& game, const WindowScale& scale, QWidget* parent = nullptr);

    TileStyle SelectedStyle() const;
    QRadioButton* StyleButton(TileStyle style) const { return options_.at(Index(style)); }
    QLabel* KindLabel() const { return kind_; }

    // Every closing (OK, Cancel, the close box, Escape) stores the window's position.
    void done(int result) override;

private:
    void BuildStyleRows(Language lang);
    void BuildFooter(Language lang);
    void PlaceFromSettings();
    void SavePosition();
    void ShowKind();
    void Confirm();

    Game& game_;
    LaidOutScale scale_;
    std::array<QRadioButton*, kTileStyles.size()> options_{};
    QLabel* kind_ = nullptr;
};

// The Configuration menu's pieces item: the window over the main window, at its scale, whose OK
// hands the chosen style to the game.
void RunStyles(Game& game, MainWindow* window);

}  // namespace corvanda::ui
