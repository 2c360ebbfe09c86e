#pragma once
// The whole state of a game of dominoes and the operations that change it. The windows read this
// state and paint it; they keep none of their own. Operations that can end a hand return true
// when they did, and the caller must stop at once: the next hand is already running.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/cell_tag.h"
#include "core/random_source.h"
#include "core/settings_store.h"
#include "core/shell.h"
#include "core/texts.h"
#include "core/tile.h"

namespace corvanda {

// What a board cell shows: a laid half (level or turned) or one half of a free place's outline.
enum class FaceKind : std::uint8_t { Level, Turned, OutlineLeft, OutlineRight, OutlineTop, OutlineBottom };

struct CellFace {
    FaceKind kind = FaceKind::Level;
    std::uint8_t value = 0;  // for Level and Turned
    friend bool operator==(CellFace, CellFace) = default;
};

// One 20 x 20 cell of the chain (a Jugada picture).
struct BoardCell {
    int Left = 0;
    int Top = 0;
    CellTag Tag;  // "Libres", "Ultimo" + digit, or ""
    CellFace Face;
};

struct EndValues {
    int A = 0;
    int B = 0;
};

struct ArmEnd {
    int cell = -1;
    int value = 0;
};

enum class DrawButtonState : std::uint8_t { Draw, Pass };
enum class DragSign : std::uint8_t { Drop, NoDrop };

// The running totals of a match, hand by hand, as the score sheet shows them.
struct ScoreSheet {
    struct Row {
        int player = 0;
        int computer = 0;
        bool shown = false;
    };
    std::array<Row, 10> rows{};
    std::array<bool, 9> struck{};  // strike marks through row k, both columns together

    void Clear() {
        rows = {};
        struck = {};
    }
};

class Game {
public:
    Game(SettingsStore& store, Shell& shell, RandomSource& random);

    // Start-up before the window is placed: the settings repaired, the counters and board at rest.
    void Initialize();
    // Start-up once the window shows: the first deal and the first hand.
    void FirstHand();

    // ---- Tiles, deal and start of a hand
    void DealTiles();
    Tile DrawRandomTile();
    void StartNewHand();
    void BeginHand();
    int PlaceOpeningTile();  // the leader: 0 the person, 1 the computer

    // ---- Drawing and passing
    void DrawButtonClick();
    int ComputerDraws();  // 1 when no tile may be drawn, 0 when one was drawn

    // ---- New game: 0 practice, 1 match
    void NewGame(int index);
    // ---- Language menu: 0 Spanish, 1 English
    void SwitchLanguage(int language);
    // ---- Tile styles
    void LoadStyleFaces(int style);
    void ApplyTileStyle(int style);
    // ---- Exit question; true when the person confirmed
    bool ConfirmExit();

    // ---- Board
    void ResetBoard();
    bool IsOnLeftArm(int cell) const;
    EndValues FindEndValues() const;
    ArmEnd FindArmEnd(int side) const;
    int FindFreeCell(int side) const;
    void PlaceTile(int side);
    void LayTile(int side, Tile tile);

    // ---- The person's move: picture is a hand half 1..40, cell a board cell
    DragSign DragEnter(int picture, int cell) const;
    void DragDrop(int picture, int cell);
    bool PlayerPlaysTile(int slot);

    // ---- Hints: 0 show, 1 remove, 2 add the drawn tile
    void UpdateHints(int mode);
    // ---- Blocked-game test
    bool CheckBlocked();
    void ShowNotice(Text text);

    // ---- Computer
    void Timer1Tick();
    void ComputerMove();
    bool ComputerPlaysTile(int slot);

    // ---- Scoring: 0 or 1 score the hand, 255 abandon it
    void EndHand(int mode);
    void EndMatch(int mode);
    void RecordResult(int outcome);
    static int HandPips(const Hand& hand);

    // ---- Reading the state
    const TileSet& Tiles() const { return tileSet_; }
    const Hand& PlayerHand() const { return playerHand_; }
    const Hand& ComputerHand() const { return computerHand_; }
    const std::vector<BoardCell>& Cells() const { return cells_; }
    int LastCell() const { return static_cast<int>(cells_.size()) - 1; }
    int DrawnCount() const { return drawnCount_; }
    const std::array<std::uint8_t, 7>& PlayedValueCount() const { return playedValueCount_; }
    const std::array<std::int16_t, 7>& BoardValueCount() const { return boardValueCount_; }
    bool LastTurnPassed() const { return lastTurnPassed_; }
    int HintCount() const { return hintCount_; }
    const std::vector<int>& HintSlots() const { return hintSlots_; }  // marker k stands behind slot HintSlots()[k-1]
    int HandNumber() const { return handNumber_; }
    int RightArmLength() const { return rightArmLength_; }
    int LeftArmLength() const { return leftArmLength_; }
    int TurnedFaces() const { return turnedFaces_; }
    bool MatchActive() const { return matchActive_; }
    int PlayerTotal() const { return playerTotal_; }
    int ComputerTotal() const { return computerTotal_; }
    int MatchTarget(int choice, int scoringType) const;
    const ScoreSheet& Sheet() const { return sheet_; }
    DrawButtonState DrawButton() const { return drawButton_; }
    bool ComputerRevealed() const { return computerRevealed_; }  // its tiles face up while a hand is scored
    int FaceStyle() const { return faceStyle_; }                 // the style the faces are drawn in
    int BoneyardShown() const { return 14 - drawnCount_; }      // pictures 0..DrawnCount-1 are hidden
    long HandsDealt() const { return handsDealt_; }              // since the program started
    // The two cells of the tile the computer laid last, until the person's next move; -1 when none.
    const std::array<int, 2>& LastComputerCells() const { return lastComputerCells_; }

    // Texts as the window shows them, in the stored language.
    int Lang() const;
    std::string DrawButtonCaption() const;
    std::string TotalText(int which) const;  // 0 the person's, 1 the computer's

    // The person may act: no computer move is running or about to start.
    bool AcceptsInput() const { return !timerPending_ && computerDepth_ == 0; }

    SettingsStore& Store() { return store_; }
    const SettingsStore& Store() const { return store_; }
    Shell& GetShell() { return shell_; }

private:
    friend class GameProbe;  // tests set up positions directly

    void CountOnBoard(Tile tile);
    void SetDrawButton(DrawButtonState state) { drawButton_ = state; }
    bool HandHasPlayable(const Hand& hand) const;
    void MarkSlot(int slot);
    bool ComputerTurn();  // one pass of the computer's turn; true when it must start over after a draw
    void WriteSheetRow(int playerPoints, int computerPoints);
    void ScoreHand(int& playerPoints, int& computerPoints) const;

    SettingsStore& store_;
    Shell& shell_;
    RandomSource& random_;

    TileSet tileSet_ = FreshTileSet();
    Hand playerHand_ = EmptyHand();
    Hand computerHand_ = EmptyHand();
    std::vector<BoardCell> cells_;

    std::uint8_t drawnCount_ = 0;
    std::array<std::uint8_t, 7> playedValueCount_{};
    std::array<std::int16_t, 7> boardValueCount_{};
    bool lastTurnPassed_ = false;
    std::int16_t hintCount_ = -1;
    std::vector<int> hintSlots_;
    std::uint8_t handNumber_ = 0;
    std::array<std::array<std::uint8_t, 3>, 3> matchTargets_{};  // [choice][scoring type]
    std::uint8_t rightArmLength_ = 0;
    std::uint8_t leftArmLength_ = 0;
    std::uint8_t turnedFaces_ = 0;
    bool matchActive_ = true;
    // Wider than a match needs: practice hands keep adding, unseen, for as long as the person plays.
    int playerTotal_ = 0;
    int computerTotal_ = 0;
    ScoreSheet sheet_;
    DrawButtonState drawButton_ = DrawButtonState::Draw;
    bool computerRevealed_ = false;
    int faceStyle_ = 2;

    long handsDealt_ = 0;
    std::array<int, 2> lastComputerCells_{-1, -1};
    bool timerPending_ = false;  // a person's move has started Timer1
    int computerDepth_ = 0;      // ComputerMove runs (nested when a finished hand deals the next)
};

}  // namespace corvanda
