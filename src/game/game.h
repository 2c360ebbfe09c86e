#pragma once
// The turn flow of a game of dominoes over its parts: the board's chain, the position (hands,
// boneyard, ends), the match, the hint markers and the draw button. The windows read this state
// and paint it; they keep none of their own, and the shell's StateChanged tells them when to.
// Operations that can end a hand return true when they did, and the caller must stop at once:
// the next hand is already running.

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "board/board.h"
#include "computer/choose_tile.h"
#include "computer/expert.h"
#include "computer/review.h"
#include "core/codes.h"
#include "core/places.h"
#include "core/position.h"
#include "core/random_source.h"
#include "core/settings.h"
#include "core/settings_store.h"
#include "core/shell.h"
#include "core/texts.h"
#include "scoring/match.h"

namespace corvanda {

// An arm's open end: the board's cell that shows it and the position's value.
struct ArmEnd {
    Cell cell = kNoCell;
    int value = 0;
};

// The options window's choices open to the person: each scoring type, and the targets.
struct OptionsOpen {
    std::array<bool, 3> scoringType{};
    bool target = false;
};

enum class DrawButtonState : std::uint8_t { Draw, Pass };
enum class DragSign : std::uint8_t { Drop, NoDrop };
enum class GameKind : std::uint8_t { Practice = 0, Match = 1 };

// What the computer did in its latest turn: the tiles it drew, then the tile it laid and the arm,
// or its pass. It lasts until the person's next move, as the frame round its tile does, so that a
// person who cannot see the table can be told.
struct ComputerTurnReport {
    int drawn = 0;
    bool laid = false;
    Tile tile;
    Side side = Side::Left;
    bool passed = false;

    bool IsEmpty() const { return drawn == 0 && !laid && !passed; }
};

class Game {
public:
    Game(SettingsStore& store, Shell& shell, RandomSource& random);

    // Start-up before the window is placed: the settings repaired, the counters and board at rest.
    void Initialize();
    // Start-up once the window shows: the first deal and the first hand.
    void FirstHand();

    // ---- Commands of the table, the menus and the windows
    void DrawButtonClick();
    void NewGame(GameKind kind);
    void SwitchLanguage(Language language);
    void LoadStyleFaces(TileStyle style);
    // The style window's OK. A picture style in a match not scored per tile gives up the match
    // for one scored per tile, once the person confirms; false when refused. `beforeNewHand` runs
    // just before the new hand is dealt (the window hides itself).
    bool ChooseTileStyle(TileStyle style, const std::function<void()>& beforeNewHand = {});
    // The options window's OK: the hints box takes effect at once; everything else, when
    // `changed`, only after the person confirms giving up the game in play (false when refused).
    bool ApplyOptions(const OptionChoices& choices, bool changed, const std::function<void()>& beforeNewHand = {});
    // Which choices of the options window may be made now, the others shown but not open.
    OptionsOpen ChoosableOptions() const;
    // Exit question; true when the person confirmed.
    bool ConfirmExit();

    // ---- The person's move: picture is a hand half 1..40, cell a board cell
    DragSign DragEnter(Picture picture, Cell cell) const;
    void DragDrop(Picture picture, Cell cell);
    // Where the person's tile in `slot` may be laid: for each arm (by Side), the first cell of its
    // free place when the tile fits its end, else kNoCell.
    std::array<Cell, 2> PlacesFor(Slot slot) const;
    // The pause after the person's move is over: the computer's turn.
    void Timer1Tick();

    // ---- The coach: the expert's search at the person's service
    // The person's turn in a hand in play: a move may be suggested.
    bool MaySuggest() const;
    // Every action the person has now, weighed as the expert would weigh it in their seat, best
    // first. The table is repainted and the busy pointer shown before the search runs.
    Weighing Suggest();
    // Plays one of the person's actions: a lay as a drop on its arm's free place, a draw or a pass
    // as the draw button does.
    void PlayAction(const Action& action);
    // In practice, the person's last move and the computer's answer to it come back, as often as
    // wanted back to the start of the hand, but never past a tile the person drew.
    bool MayTakeBack() const;
    void TakeBack();
    // The moves of each hand of the match so far (of the practice, in practice); the last is the
    // hand in play, or the one just ended while its score sheet shows.
    const std::vector<HandLog>& HandLogs() const { return handLogs_; }
    HandReview ReviewHand(std::size_t index);

    // ---- Reading the state
    const Board& GetBoard() const { return board_; }
    bool IsOnLeftArm(Cell cell) const { return board_.IsOnLeftArm(cell); }
    ArmEnd FindArmEnd(Side side) const { return {board_.EndCell(side), position_.End(side)}; }
    const Position& GetPosition() const { return position_; }
    const Match& GetMatch() const { return match_; }
    const Hand& PlayerHand() const { return position_.HandOf(Seat::Person); }
    const Hand& ComputerHand() const { return position_.HandOf(Seat::Computer); }
    std::span<const BoardCell> Cells() const { return board_.Cells(); }
    Cell LastCell() const { return board_.LastCell(); }
    int HintCount() const { return hintCount_; }
    std::span<const Slot> HintSlots() const { return {hintSlots_.begin(), hintSlots_.end()}; }  // marker k stands behind slot HintSlots()[k-1]
    DrawButtonState DrawButton() const { return drawButton_; }
    bool ComputerRevealed() const { return computerRevealed_; }  // its tiles face up while a hand is scored
    TileStyle FaceStyle() const { return faceStyle_; }           // the style the faces are drawn in
    long HandsDealt() const { return handsDealt_; }              // since the program started
    // The two cells of the tile the computer laid last, until the person's next move; kNoCell when none.
    const std::array<Cell, 2>& LastComputerCells() const { return lastComputerCells_; }
    const ComputerTurnReport& LastComputerTurn() const { return lastComputerTurn_; }

    // Texts as the window shows them, in the stored language.
    Language Lang() const { return StoredLanguage(store_); }
    std::string DrawButtonCaption() const;
    std::string TotalText(Seat seat) const;

    // The person may act: no computer move is running or about to start.
    bool AcceptsInput() const { return !timerPending_ && computerDepth_ == 0; }

    SettingsStore& Store() { return store_; }
    const SettingsStore& Store() const { return store_; }
    Shell& GetShell() { return shell_; }

private:
    // The steps of a hand, as the commands take them; whatever drives a game step by step (the
    // tests, the soak, the benchmarks) reaches them through GameSteps.
    friend class GameSteps;

    // ---- Tiles, deal and start of a hand
    void DealTiles();
    Tile DrawRandomTile();
    void StartNewHand();
    void BeginHand();
    Seat PlaceOpeningTile();  // the holder of the opening tile; the other leads

    // ---- Drawing and passing
    bool ComputerDraws();  // true when a tile was drawn, false when the allowance is used up
    void ApplyTileStyle(TileStyle style);

    // ---- Board
    void ResetBoard();
    EndValues FindEndValues() const { return position_.EndsInOrder(); }
    Cell FindFreeCell(Side side) const { return board_.FreeCell(side); }
    void LayTile(Side side, Tile tile);
    bool PlayerPlaysTile(Slot slot) { return PlaysTile(Seat::Person, slot); }

    // ---- Hints
    void UpdateHints(HintMode mode);
    // ---- Blocked-game test
    bool CheckBlocked();
    void ShowNotice(Text text);

    // ---- Computer
    void ComputerMove();
    bool ComputerPlaysTile(Slot slot) { return PlaysTile(Seat::Computer, slot); }

    // ---- Scoring
    void EndHand(EndMode mode);
    void EndMatch(EndMode mode);
    void RecordResult(Outcome outcome);

    // ---- Positions set up directly. The board keeps its cells; while no tile is laid beyond
    // the opening it shows the position's ends as the opening tile.
    void SetUp(const Position& position);
    void SetUp(const Match& match) { match_ = match; }
    void SetUp(DrawButtonState button) { drawButton_ = button; }

    // Marks one command of the windows; the outermost tells the windows that the state changed.
    class Command {
    public:
        explicit Command(Game& g) : g_(g) { ++g_.commandDepth_; }
        ~Command() {
            if (--g_.commandDepth_ == 0) g_.shell_.StateChanged();
        }
        Command(const Command&) = delete;
        Command& operator=(const Command&) = delete;

    private:
        Game& g_;
    };

    // The tile leaves the seat's hand; true when it was the last, which ended the hand (the next
    // one is running).
    bool PlaysTile(Seat seat, Slot slot);
    void EndBlocked();  // the notice, then the hand scored
    bool ComputerTurn();  // one pass of the computer's turn; true when it must start over after a draw
    bool ComputerCannotLay();
    void ComputerLays(const SlotList& candidates);
    ComputerPlay ExpertLays();
    int TargetFor(std::optional<Scoring> type) const;
    void MarkSlot(Slot slot);
    void PersonPasses();
    void UpdateHintsIfChanged(bool before);
    void ForgetComputerTurn();  // the person has moved, or a new hand begins

    // ---- The coach
    ExpertRules RulesFor(Seat seat) const;
    Weighing WeighFor(Seat seat);
    void Record(Seat seat, const Action& action);  // before the move is made
    void BeginHandLog();
    void EndMatchLogs(EndMode mode);
    bool TutorAllows(const Action& action);  // false when the person takes the tile back
    void KeepForTakeBack();

    // What a move taken back returns to.
    struct Snapshot {
        Board board;
        Position position;
        std::int16_t hintCount = -1;
        SlotList hintSlots;
        DrawButtonState drawButton = DrawButtonState::Draw;
        std::array<Cell, 2> lastComputerCells{kNoCell, kNoCell};
        ComputerTurnReport lastComputerTurn;
        std::size_t decisions = 0;
        std::string random;
    };

    SettingsStore& store_;
    Shell& shell_;
    RandomSource& random_;

    Board board_;
    Position position_;
    Match match_;
    Expert expert_;
    Expert coach_;  // the person's own search, so that the computer's is not disturbed

    std::vector<HandLog> handLogs_;
    std::vector<Snapshot> takeBack_;

    std::int16_t hintCount_ = -1;
    SlotList hintSlots_;
    DrawButtonState drawButton_ = DrawButtonState::Draw;
    bool computerRevealed_ = false;
    TileStyle faceStyle_ = TileStyle::Marble;

    long handsDealt_ = 0;
    std::array<Cell, 2> lastComputerCells_{kNoCell, kNoCell};
    ComputerTurnReport lastComputerTurn_;
    bool timerPending_ = false;  // a person's move has started Timer1
    int computerDepth_ = 0;      // ComputerMove runs (nested when a finished hand deals the next)
    int commandDepth_ = 0;
};

}  // namespace corvanda
