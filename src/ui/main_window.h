#pragma once
// The main window: menus, the table, the computer's timer, and the game they drive.

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QTimer>
#include <array>

#include "game/game.h"
#include "core/random_source.h"
#include "core/settings_store.h"
#include "ui/qt_shell.h"
#include "ui/table_widget.h"
#include "ui/window_scale.h"

namespace corvanda::ui {

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    MainWindow(SettingsStore& store, RandomSource& random, QWidget* parent = nullptr);

    // Start-up: settings repaired, the window placed and captioned, the faces loaded, then shown
    // and the first hand begun (the computer may already have moved when this returns).
    void Start();

    // Brings the parts that show state up to date: the draw button and the table. The game's
    // shell calls it whenever the state changes.
    void Refresh();

    const Game& GameState() const { return game_; }
    Game& GameState() { return game_; }
    TableWidget* Table() const { return table_; }
    // The scale the table is at, which every other window of the game is handed and opens at.
    const WindowScale& Scale() const { return scale_; }
    WindowScale& Scale() { return scale_; }
    QtShell& ShellPort() { return shell_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void BuildMenus();
    void BuildSizeMenu();
    void Recaption();
    // The window sized so that the table is at `factor` of its design size, out of a maximised or
    // full-screen state first, back where it stood before, or centred on the screen; the size
    // menu's checks follow.
    void ShowAtScale(qreal factor, bool centred = false);
    void FitToScreen();
    // The largest whole percentage at which the window, frame and menu bar included, fits the free
    // area of its screen.
    int FitPercent() const;
    // The window manager's borders round the window in its normal state: while it is maximised,
    // those it had before (those it has, for a window never shown otherwise).
    QMargins NormalBorders() const;
    qreal ShownPictureRatio(bool maximised) const;
    void CheckSize();
    void Centre();
    void RestoreOwnSize();
    void StoreShape();
    void SettleTable();
    void NewGame(GameKind kind);
    void SwitchLanguage(Language language);

    SettingsStore& store_;
    WindowScale scale_;
    QTimer timer1_;
    QtShell shell_;
    Game game_;
    TableWidget* table_ = nullptr;
    QPoint normalCorner_;
    QMargins normalBorders_;

    QMenu* menuGame_ = nullptr;
    QMenu* menuNew_ = nullptr;
    QMenu* menuConfig_ = nullptr;
    QMenu* menuSize_ = nullptr;
    QMenu* menuLanguage_ = nullptr;
    QMenu* menuHelp_ = nullptr;
    std::array<QAction*, 2> subNew_{};
    QAction* suggest_ = nullptr;
    QAction* undo_ = nullptr;
    QAction* review_ = nullptr;
    QAction* centre_ = nullptr;
    QAction* statistics_ = nullptr;
    QAction* exit_ = nullptr;
    QAction* options_ = nullptr;
    QAction* pieces_ = nullptr;
    std::array<QAction*, 4> sizes_{};  // 100 %, 150 %, 200 %, fit to screen
    std::array<QAction*, 2> idioma_{};
    QAction* readme_ = nullptr;
    QAction* about_ = nullptr;
};

}  // namespace corvanda::ui
