#pragma once
// The game's requests to its windows, answered by real Qt windows.

#include <QTimer>
#include <QWidget>
#include <functional>

#include "game/game.h"
#include "core/shell.h"
#include "ui/window_scale.h"

namespace corvanda::ui {

class NoticeDialog;
class ResultDialog;
class ScoreSheetDialog;

class QtShell final : public Shell {
public:
    // The game is only stored here (the window constructs it after this shell); every window the
    // shell opens does so at the window's scale; refresh brings the window's state-showing parts
    // up to date, at every change the game reports and before a modal window covers the table;
    // timer1 is the window's one-shot 25 ms timer.
    // `refresh` brings the windows up to the game's state; `settle` returns once the table's
    // movements have played out.
    QtShell(QWidget& window, const WindowScale& scale, Game& game, QTimer& timer1, std::function<void()> refresh,
            std::function<void()> settle);
    ~QtShell() override;

    void ShowNotice(std::string_view text) override;
    Answer Ask(std::string_view text, std::string_view title, Buttons buttons, Icon icon) override;
    void ShowScoreSheet() override;
    void HideScoreSheet() override;
    void ShowMatchResult(const MatchResult& result) override;
    void SetBusyPointer(bool busy) override;
    void Repaint() override;
    void StartTimer1() override;
    void StateChanged() override;

    ScoreSheetDialog* ScoreSheet() const { return scoreSheet_; }

private:
    // The person must see the latest move (the computer's tile, a drawn tile) before a modal
    // window covers the table, so the window is brought up to date and painted at once.
    void RepaintNow();
    Answer AskInBox(std::string_view text, std::string_view title, Buttons buttons, Icon icon);

    QWidget& window_;
    const WindowScale& scale_;
    Game& game_;
    QTimer& timer1_;
    std::function<void()> refresh_;
    std::function<void()> settle_;
    // Each created at its first showing, child of the window, then shown again and only ever
    // hidden: windows built anew would each leave their drawings in the style's pixmap cache.
    NoticeDialog* notice_ = nullptr;
    ScoreSheetDialog* scoreSheet_ = nullptr;
    ResultDialog* result_ = nullptr;
};

}  // namespace corvanda::ui
