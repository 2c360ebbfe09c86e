#pragma once
// The options window (Form4): scoring type, match target, difficulty, hints, the blocked-game
// rule and the boneyard reserve, read from the store on opening and written back on OK.

#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <array>

#include "game/game.h"
#include "ui/scale_window.h"

namespace corvanda::ui {

class MainWindow;

class OptionsDialog : public QDialog {
    Q_OBJECT
public:
    // Builds the window and fills it from the store, in the language stored and at the table's
    // scale of this moment.
    OptionsDialog(Game& game, const WindowScale& scale, QWidget* parent = nullptr);

    bool OptionsLoading() const { return optionsLoading_; }
    bool OptionsDirty() const { return optionsDirty_; }

    // Every way of closing (OK, Cancel, the close box, Escape) ends here.
    void done(int result) override;

private:
    void BuildControls();
    void ConnectControls();
    void Caption();
    void Fill();
    void Place();
    void SavePosition();

    void MarkChanged();
    void Option1Click(int index);
    void CaptionTargets(Scoring scoringType);
    void SelectReserve(int count);
    void ReserveClick(int index);
    void OkClick();
    OptionChoices Chosen() const;
    Scoring SelectedScoringType() const;
    int SelectedTarget() const;
    int SelectedDifficulty() const;

    Game& game_;
    LaidOutScale scale_;
    Language lang_ = Language::Spanish;
    bool optionsLoading_ = false;
    bool optionsDirty_ = false;
    int reserve_ = 2;  // the count the reserve line shows

    std::array<QGroupBox*, 4> frames_{};
    std::array<QRadioButton*, 7> option1_{};  // 0..2 scoring types, 3..6 difficulties
    std::array<QRadioButton*, 3> option2_{};  // targets
    QCheckBox* check1_ = nullptr;
    QCheckBox* check2_ = nullptr;
    QCheckBox* check3_ = nullptr;  // the tutor
    QCheckBox* check4_ = nullptr;  // the table's movements
    QCheckBox* check5_ = nullptr;  // sound
    std::array<QLabel*, 2> label1_{};
    QLabel* label2_ = nullptr;
    std::array<QPushButton*, 2> command2_{};  // "-", "+"
    std::array<QPushButton*, 2> command1_{};  // Cancel, OK
};

// The Options... menu command: shows the window modally over the main window, at its scale; its
// OK hands the choices to the game.
void RunOptions(Game& game, MainWindow* window);

}  // namespace corvanda::ui
