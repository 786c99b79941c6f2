// turn_controller.h: the course of a turn and of a game, free of Qt and of drawing — fed
// the board window's mouse and timer messages, it asks its TurnWindow for timers, boxes
// and pictures. The board window and morva-arena both play through it.
#pragma once

#include <atomic>
#include <functional>
#include <future>
#include <optional>
#include <utility>
#include <variant>

#include "computer/computer_player.h"
#include "computer/expert_player.h"
#include "engine/board_display.h"
#include "engine/captures.h"
#include "engine/end_game.h"
#include "engine/game_state.h"
#include "engine/message_text.h"
#include "engine/random.h"
#include "history/game_record.h"
#include "platform/window_message.h"
#include "settings/game_settings.h"
#include "window/players.h"
#include "window/saved_game.h"

namespace morva {

constexpr int WaitTimer = 0;       // one tick a second of the computer's wait
constexpr int BlinkTimer = 1;      // one tick a blink step of the computer's chosen cell
constexpr int SearchTimer = 2;     // asks the searching level's worker for its move
constexpr int HintTimer = 3;       // one tick a blink step of the hint's cell
constexpr int StepTimer = 4;       // one tick a turned die of a placement being shown
constexpr int SpinPressTimer = 5;  // the board window's: ends the press of a spin button
constexpr int WaitTimerPeriod = 1000;
constexpr int BlinkTimerPeriod = 300;
constexpr int SearchTimerPeriod = 20;
constexpr int HintTimerPeriod = BlinkTimerPeriod;
constexpr int StepTimerPeriod = 50;
constexpr int HintBlinkSteps = 4;

// Where the searching level, 最強, searches: on a worker thread while the window goes on
// with its messages, or inline on the caller's thread, for a player without an event loop
// (morva-arena) that wants each move at once. Both play the same games.
enum class SearchMode { Worker, Inline };

// The search the worker runs, as SearchComputerMove.
using ComputerSearch =
    std::function<ExpertMove(const GameState&, const GameSettings&, const StrongDraws&,
                             const ExpertBudget&, const std::atomic<bool>*)>;

// What the controller asks of the window it plays in, besides the engine's drawing.
class TurnWindow : public BoardDisplay {
public:
    // The cell under a window point, none off the cells.
    virtual std::optional<Cell> CellAtPoint(int mx, int my) const = 0;
    // Whether a left press at (mx, my) hit a control of the next-dice panel, which then
    // turned the next die through TurnController::TurnNextDie.
    virtual bool HandlePanelClick(int mx, int my) = 0;
    // The hover frame moves to the empty cell, or goes with none.
    virtual void HoverCell(std::optional<Cell> cell) = 0;
    virtual void ShowCheckPanel(int x, int y) = 0;
    virtual void HideCheckPanel() = 0;
    // Makes what was drawn on the board since visible at once: a step of a placement.
    virtual void ShowBoard() = 0;
    // Yellow when on, else the background colour.
    virtual void BlinkCell(int x, int y, bool on) = 0;
    virtual void UpdateWaitBar(int elapsed, int total) = 0;
    // Periodic timers by id; each period comes back as a Timer message.
    virtual void StartTimer(int id, int periodMilliseconds) = 0;
    virtual void StopTimer(int id) = 0;
    // A modal box with one OK button; returns when it is closed.
    virtual void ShowMessage(const MessageText& message) = 0;
};

enum class Side { Human, Computer };

// What a placement did, as the controller reports it.
struct PlacementReport {
    Side Mover = Side::Human;
    Cell Target;
    Die Placed;      // the die as it was put down
    int Turned = 0;  // dice its captures turned, chains included
};

// A placement made at once and shown a change a step: the placed die with the first turned
// die, then each further turned die a step later, and a step after the last what follows
// (the turn passed on, or the verdict).
struct ShownPlacement {
    Side Mover = Side::Human;
    PlacementSteps Steps;
    int Shown = 0;  // changes drawn so far
    // The game before a computer's placement that filled the board, for a game kept
    // meanwhile: it must not be a finished one.
    std::optional<GameState> BeforeLastMove;
};

class TurnController;

// Hears of each placement and each finished game; every hook does nothing unless overridden.
class TurnObserver {
public:
    virtual ~TurnObserver() = default;
    // The board as it is when a die is offered on the empty `target`; the rules may still
    // refuse the human's.
    virtual void BeforePlacement(const GameState&, Side, Cell /*target*/) {}
    virtual void AfterPlacement(const GameState&, const PlacementReport&) {}
    // The finished game's record, for the history: once the verdict box is closed and the
    // records have changed, just before GameEnded.
    virtual void GameRecorded(const GameRecord&) {}
    // Once the verdict box is closed and the records have changed, before the next game.
    virtual void GameEnded(const Verdict&) {}
    // The game has come to a point worth keeping: a new game set up, a move made and the
    // turn passed on, a move taken back.
    virtual void PositionSettled(const TurnController&) {}
};

enum class MouseAction { Move, Press };

// The computer's turn, one phase at a time, each with its own counters.
struct NoComputerTurn {};
// The wait, a tick a second; the searching level thinks through it on its worker and may
// have its move before the wait is over.
struct ComputerWaiting {
    int Ticks = 0;
    bool MoveChosen = false;
};
// The move not chosen yet once the wait is over, or with no wait: the worker searches.
struct ComputerThinking {
    bool AfterWait = false;
};
// The chosen cell blinks, a step a tick; the last step places the die.
struct ComputerBlinking {
    int Ticks = 0;
};
using ComputerPhase =
    std::variant<NoComputerTurn, ComputerWaiting, ComputerThinking, ComputerBlinking>;

struct ComputerTurn {
    ComputerPhase Phase;
    // The generator as the turn found it, before it chose its move.
    uint32_t StartRandom = 0;
};

// The hint's cell: it blinks, a step a tick, then stays marked until the human places or
// the position changes.
struct HintBlink {
    Cell At;
    int Ticks = 0;
};

// The game's latest placement, the placed die first, then each turned die as it shows
// afterwards; it stays until the next placement, and undo and a resumed game find it again
// from the moves.
struct LatestPlacement {
    Side Mover = Side::Human;
    PlacementSteps Steps;
};

// Whose turn the board shows.
enum class TurnStatus {
    HumanToMove,
    ComputerWaiting,   // the computer's wait, before it chooses or while its move waits
    ComputerThinking,  // choosing its move, or showing its chosen cell
    GameOver,          // the board is full
    FinalBoardKept,    // the verdict given, the finished board waits for the next game
};

class TurnController {
public:
    // The settings, generator, clock and window must outlive the controller.
    TurnController(GameSettings& settings, Random& random, const Clock& clock, TurnWindow& window);
    // A search still running is cancelled and waited for; the window hears nothing more.
    ~TurnController();
    TurnController(const TurnController&) = delete;
    TurnController& operator=(const TurnController&) = delete;

    // The worker by default; takes effect from the next computer turn.
    void SetSearchMode(SearchMode mode) { Mode = mode; }
    // Replaces SearchComputerMove on the worker, so that a test can hold the search.
    void SetComputerSearch(ComputerSearch search) { Search = std::move(search); }

    // The period of the computer's blinking cell from its next turn; BlinkTimerPeriod
    // unless the player chose the fast animation.
    void SetBlinkPeriod(int milliseconds) { BlinkPeriod = milliseconds; }
    // The time a turned die shows before the next, from the next placement;
    // StepTimerPeriod unless the player chose the fast animation.
    void SetStepPeriod(int milliseconds) { StepPeriod = milliseconds; }

    // The grade 最強 plays at from its next turn, LowestGrade..HighestGrade; the hint
    // always searches at the highest.
    void SetExpertGrade(int grade) { Computer.ExpertGrade = grade; }
    int ExpertGrade() const { return Computer.ExpertGrade; }

    // Without replies the computer makes no move: after the human's, the human is to move
    // again (a lesson's position, which waits for the human's move alone).
    void SetComputerReplies(bool replies) { ComputerReplies = replies; }

    // Who plays each colour from the next new game on; a resumed game keeps its own.
    void SetPlayers(const Players& players) { NextPlayers = players; }
    // Who plays each colour in the game in progress.
    const Players& PlayersNow() const { return Play; }
    // The colour whose turn it is, or that moves after the placement being shown.
    int32_t ColourToMove() const;
    // Whether the game counts in the records: one person against the computer.
    bool CountsInRecords() const { return Play.AgainstComputer(); }

    // With the computer on both sides, a key or a press pauses the game and the next one
    // lets it go on; a menu command pauses it. Paused, no tick moves the game on.
    void TogglePause();
    void Pause() {
        if (!Paused) TogglePause();
    }
    bool IsPaused() const { return Paused; }

    // Reports go to `observer` from now on; nullptr stops them.
    void SetObserver(TurnObserver* observer);

    // Acts on mouse moves, left presses and releases and timer ticks. While a placement is
    // shown, as while the computer's turn is pending, the board takes no press or move.
    void PreTranslateMessage(const WindowMessage& message);

    // Drops the game in progress uncounted and sets up the next, not assisted. A placement
    // being shown and a pending computer turn end first: their timers stopped, the search
    // cancelled and waited for, Busy and the tick counters 0, so that nothing of them
    // lands on the new board.
    void NewGame();
    // Replaces the position, the human to move; a placement being shown, a pending
    // computer turn and a blinking hint end as in NewGame. The caller redraws.
    void SetPosition(const GameState& state);
    // Replaces the human's next die, as the next-dice panel turns it.
    void TurnNextDie(const Die& die) { Game.NextDie = die; }

    // On the human's turn (not Busy, the board not full): the next die turns as the hint
    // suggests, the panels are redrawn and the suggested cell blinks; the game is assisted
    // from then on. Returns whether a hint was given.
    bool ShowHint();

    // On the human's turn (not Busy): the position before the human's last move comes
    // back — board, next die, generator and turn — with the computer's reply gone too; the
    // game is assisted from then on. Returns whether a move was taken back. The caller
    // redraws.
    bool Undo();
    bool CanUndo() const { return !Busy() && !FinalBoard && !History.empty(); }

    // The game as it stands, to be resumed by Resume: a pending computer turn is kept as
    // one that has chosen its move or one that has yet to choose. A placement being shown
    // is kept as done, with the turn that follows it, unless it filled the board: then
    // the position before it, so that the kept game is never a finished one and its
    // verdict is not lost.
    SavedGame Save() const;
    // Replaces the game by a saved one, its moves to take back with it; a pending computer
    // turn starts again: it chooses its move if it had not, then blinks. The caller
    // redraws before the first blink, a period later.
    void Resume(const SavedGame& game);

    const GameState& State() const { return Game; }
    // A placement is being shown or a computer turn is pending (its wait, its search or its
    // blinking): no moves, no presses, no hint, no undo.
    bool Busy() const {
        return Showing.has_value() || !std::holds_alternative<NoComputerTurn>(Turn.Phase);
    }
    // A placement's changes are being shown, a step at a time.
    bool ShowingPlacement() const { return Showing.has_value(); }
    // Seconds of the computer's wait gone, while it waits.
    int WaitTicks() const;
    // Steps of the computer's blinking cell shown, while it blinks.
    int BlinkTicks() const;
    // The searching level's worker is looking for the computer's move.
    bool Thinking() const { return Pending.valid(); }
    // A hint was taken or a move taken back in this game: it counts in the records, not
    // in the high scores.
    bool Assisted() const { return HintTaken || MoveTakenBack; }
    bool HintUsed() const { return HintTaken; }
    bool UndoUsed() const { return MoveTakenBack; }
    // The cell the hint suggested, from the hint until the human places or the position
    // changes (a new game, a new position, undo, a resumed game).
    std::optional<Cell> HintCell() const {
        return Hint ? std::optional<Cell>(Hint->At) : std::nullopt;
    }
    // The hint's cell is still blinking.
    bool HintBlinking() const { return Hint && Hint->Ticks < HintBlinkSteps; }

    // The latest placement of the game, none before the first; with how many of its
    // changes are on the board so far (all but while it is being shown).
    const std::optional<LatestPlacement>& Latest() const { return LatestMove; }
    int LatestShown() const;
    TurnStatus Status() const;

    // With the final board kept, the verdict leaves the finished board on screen, the
    // records changed as ever, until a press or NewGame starts the next game.
    void SetKeepFinalBoard(bool keep) { KeepFinalBoard = keep; }
    bool ShowingFinalBoard() const { return FinalBoard; }

private:
    // How a computer's turn begins: with the wait after the human's move, choosing at
    // once, or with its move chosen already, as a resumed game may have it.
    enum class TurnOpening { Wait, ChooseNow, Chosen };

    void HandleLeftButtonDown(int mx, int my);
    // The human's placement's changes when a press placed the human's die.
    std::optional<PlacementSteps> HandleBoardMouse(MouseAction action, int mx, int my);
    // Shows the first step of a placement made, and the rest on the StepTimer.
    void ShowPlacement(ShownPlacement placement);
    void ShowStep();
    // What follows the last step: the turn passed on, or the verdict.
    void FinishPlacement();
    // The game seen from `colour`'s side, as a person or as the computer sees it; returns
    // whether a person plays it. Redraws the panels when the view turned.
    bool PassTurnTo(int32_t colour);
    // The settings with the level of the computer to move.
    GameSettings MoverRules() const;
    void BeginComputerTurn(TurnOpening opening);
    // Stops the turn's timers and its search; no phase is left.
    void EndComputerTurn();
    void HandleWaitTick();
    void HandleSearchTick();
    // True when the move was chosen at once, false when the worker is searching for it.
    bool ChooseMove();
    void StartBlinking(bool firstStepNow);
    void BlinkStep();
    void PlaceComputerDie();
    void AbandonSearch();
    // A new game, position or resumed game: the placement shown, the turn and the hint go
    // without a picture.
    void DropTurnAndHint();
    void EndGameAndStartNext();
    // The record of the game just ended, as the history keeps it.
    GameRecord FinishedGameRecord() const;
    void HintStep();
    void EndHint();
    void Settle();

    GameSettings& Settings;
    Random& Generator;
    const Clock& Time;
    TurnWindow& Window;
    TurnObserver* Observer;
    ComputerPlayer Computer;
    GameState Game;
    ComputerTurn Turn;
    int BlinkPeriod = BlinkTimerPeriod;
    std::optional<ShownPlacement> Showing;
    int StepPeriod = StepTimerPeriod;
    bool ComputerReplies = true;

    SearchMode Mode = SearchMode::Worker;
    ComputerSearch Search;
    std::atomic<bool> CancelSearch{false};
    std::future<ExpertMove> Pending;

    // The position before each of the human's moves in this game, the latest last.
    std::vector<UndoStep> History;
    // The game as it is kept: where it started and its moves since, which grow with the
    // moves, not with the board.
    GameState Start;
    std::vector<KeptMove> Moves;
    bool MoveTakenBack = false;

    bool HintTaken = false;
    std::optional<HintBlink> Hint;

    std::optional<LatestPlacement> LatestMove;
    Players NextPlayers;
    Players Play;
    // The stream of the side not to move, between two people; the side to move draws from
    // the game's generator.
    uint32_t OtherStream = 0;
    bool Paused = false;
    bool KeepFinalBoard = false;
    bool FinalBoard = false;
};

}  // namespace morva
