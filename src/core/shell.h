#pragma once
// What the game asks of its windows. Every call returns once the person has answered.

#include <string>
#include <string_view>

namespace corvanda {

enum class Buttons { Ok, OkCancel, YesNo };
enum class Icon { None, Question, Exclamation };
enum class Answer { Ok, Cancel, Yes, No };

struct MatchResult {
    bool playerWon = false;
    int playerTotal = 0;
    int computerTotal = 0;
};

class Shell {
public:
    virtual ~Shell() = default;
    // The modal notice window with the computer's speech balloon.
    virtual void ShowNotice(std::string_view text) = 0;
    // A modal message box; gives the button pressed.
    virtual Answer Ask(std::string_view text, std::string_view title, Buttons buttons, Icon icon) = 0;
    // The score sheet, shown modally; it reads the rows from the game.
    virtual void ShowScoreSheet() = 0;
    // Close the score sheet (it only hides).
    virtual void HideScoreSheet() = 0;
    // The modal window announcing the end of a match.
    virtual void ShowMatchResult(const MatchResult& result) = 0;
    // The main window's pointer: the hourglass while the computer thinks, else the arrow.
    virtual void SetBusyPointer(bool busy) = 0;
    // Repaint the main window now.
    virtual void Repaint() = 0;
    // Start the one-shot 25 ms timer whose tick runs the computer's move.
    virtual void StartTimer1() = 0;
    // The state the windows paint has changed: sent once at the end of every command of the
    // windows (a move, a draw, a timer tick, a menu or dialog command), so that no command can
    // leave a stale screen.
    virtual void StateChanged() {}
};

}  // namespace corvanda
