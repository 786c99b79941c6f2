// turn_controller.cpp: the course of a game from the window's messages — the human's
// presses, the computer's wait, search and blinking cell in timer ticks, the hint, the end
// of a game and the next one.
#include "window/turn_controller.h"

#include <chrono>

#include "engine/captures.h"
#include "engine/new_game.h"
#include "engine/placement_rules.h"

namespace morva {
namespace {

constexpr int BlinkSteps = 4;
constexpr int HintSteps = 4;
// Beyond every wait time, so the wait bar is emptied.
constexpr int WaitBarEmpty = 100;

// Hears nothing: where reports go when nobody listens.
TurnObserver Nobody;

}  // namespace

TurnController::TurnController(GameSettings& settings, Random& random, const Clock& clock,
                               TurnWindow& window)
    : Settings(settings),
      Generator(random),
      Time(clock),
      Window(window),
      Observer(&Nobody),
      Search(SearchComputerMove) {}

TurnController::~TurnController() { AbandonSearch(); }

void TurnController::SetObserver(TurnObserver* observer) {
    Observer = observer != nullptr ? observer : &Nobody;
}

void TurnController::PreTranslateMessage(const WindowMessage& message) {
    switch (message.Kind) {
        case MessageKind::MouseMove:
            if (!ComputerTurnPending) HandleBoardMouse(MouseAction::Move, message.X, message.Y);
            break;
        case MessageKind::LeftButtonDown:
            if (!ComputerTurnPending) HandleLeftButtonDown(message.X, message.Y);
            break;
        case MessageKind::LeftButtonUp:
            Window.HideCheckPanel();
            break;
        case MessageKind::Timer:
            if (message.TimerId == WaitTimer) {
                HandleWaitTick();
            } else if (message.TimerId == SearchTimer) {
                HandleSearchTick();
            } else if (message.TimerId == HintTimer) {
                HintStep();
            } else {
                BlinkStep(message.TimerId);
            }
            break;
        case MessageKind::LeftButtonDoubleClick:
        case MessageKind::Key:
            // Keyboard play is the board window's: it turns keys into cells and presses.
            break;
    }
}

void TurnController::NewGame() {
    EndPendingComputerTurn();
    HintTaken = false;
    MoveTakenBack = false;
    History.clear();
    const bool computerOpens = ::morva::NewGame(Game, Settings, Generator, Time, Window);
    Start = Game;
    Moves.clear();
    if (computerOpens) StartComputerTurn();
    Settle();
}

void TurnController::SetPosition(const GameState& state) {
    EndPendingComputerTurn();
    History.clear();
    Game = state;
    Start = state;
    Moves.clear();
}

bool TurnController::Undo() {
    if (!CanUndo()) return false;
    EndHint();
    const UndoStep& before = History.back();
    Game = before.Game;
    Generator.Seed(before.RandomState);
    History.pop_back();
    DropLastHumanMove(Moves);
    MoveTakenBack = true;
    Settle();
    return true;
}

SavedGame TurnController::Save() const {
    SavedGame saved;
    saved.Rules = Settings;
    saved.Game = Game;
    saved.RandomState = Generator.CurrentState();
    saved.HintTaken = HintTaken;
    saved.MoveTakenBack = MoveTakenBack;
    saved.Start = Start;
    saved.Moves = Moves;
    if (ComputerTurnPending && MoveChosen) {
        saved.Turn = SavedTurn::ComputerChosen;
    } else if (ComputerTurnPending) {
        // Whatever the choice has drawn so far is drawn again when it starts anew.
        saved.Turn = SavedTurn::Computer;
        saved.RandomState = TurnStartRandom;
    }
    return saved;
}

void TurnController::Resume(const SavedGame& game) {
    EndPendingComputerTurn();
    History = UndoStepsOf(game);
    Start = game.Start;
    Moves = game.Moves;
    Game = game.Game;
    Generator.Seed(game.RandomState);
    HintTaken = game.HintTaken;
    MoveTakenBack = game.MoveTakenBack;
    if (game.Turn == SavedTurn::Computer) {
        StartComputerTurn();
    } else if (game.Turn == SavedTurn::ComputerChosen) {
        ComputerTurnPending = true;
        MoveChosen = true;
        TurnStartRandom = game.RandomState;
        BlinkWhenReady(false);
    }
}

void TurnController::Settle() { Observer->PositionSettled(*this); }

void TurnController::EndPendingComputerTurn() {
    Window.StopTimer(WaitTimer);
    Window.StopTimer(BlinkTimer);
    // The search's and the hint's timers are touched only when they run, so that a window
    // that never searches or hints (morva-arena) only ever hears of the first two.
    if (Thinking()) {
        Window.StopTimer(SearchTimer);
        AbandonSearch();
    }
    if (Hint) {
        // The board is drawn anew by the caller, so the hint's cell is not repainted.
        Window.StopTimer(HintTimer);
        Hint.reset();
    }
    ComputerTurnPending = false;
    Waiting = false;
    MoveChosen = false;
    WaitTickCount = 0;
    BlinkTickCount = 0;
}

void TurnController::AbandonSearch() {
    if (!Pending.valid()) return;
    // The search reads the flag often; its move is dropped.
    CancelSearch = true;
    Pending.wait();
    Pending = {};
}

void TurnController::HandleLeftButtonDown(int mx, int my) {
    if (Window.HandlePanelClick(mx, my)) return;
    if (!HandleBoardMouse(MouseAction::Press, mx, my)) return;
    // The human has moved.
    EndHint();
    if (BoardIsFull(Game, Settings.PanelSize)) {
        EndGameAndStartNext();
    } else if (Settings.WaitTime > 0) {
        ComputerTurnPending = true;
        TurnStartRandom = Generator.CurrentState();
        Waiting = true;
        MoveChosen = false;
        WaitTickCount = 0;
        BlinkTickCount = 0;
        Window.StartTimer(WaitTimer, WaitTimerPeriod);
        Window.RequestRepaint();
        // The searching level thinks through the wait.
        if (Mode == SearchMode::Worker && Settings.ComputerLevel == ExpertLevel) ChooseMove();
        Settle();
    } else {
        StartComputerTurn();
        Settle();
    }
}

bool TurnController::HandleBoardMouse(MouseAction action, int mx, int my) {
    const std::optional<Cell> cell = Window.CellAtPoint(mx, my);
    if (!cell) {
        Window.HoverCell(std::nullopt);
        return false;
    }
    if (Game.At(cell->X, cell->Y).Owner != NoOwner) {
        Window.HoverCell(std::nullopt);
        if (action == MouseAction::Press) Window.ShowCheckPanel(cell->X, cell->Y);
        return false;
    }
    if (action == MouseAction::Move) {
        Window.HoverCell(cell);
        return false;
    }
    const Die offered = Game.NextDie;
    UndoStep before{Game, Generator.CurrentState()};
    Observer->BeforePlacement(Game, Side::Human, *cell);
    const PlacementResult result =
        TryHumanPlacement(Game, Settings, Generator, Window, cell->X, cell->Y);
    if (result.Outcome != Placement::Placed) {
        Window.ShowMessage(RefusalMessage(result.Outcome));
        return false;
    }
    Moves.push_back({false, *cell, offered, result.Turned, before.RandomState});
    History.push_back(std::move(before));
    Observer->AfterPlacement(Game, {Side::Human, *cell, offered, result.Turned});
    return true;
}

void TurnController::HandleWaitTick() {
    const int ticks = WaitTickCount + 1;
    if (ticks < Settings.WaitTime) {
        WaitTickCount = ticks;
        Window.UpdateWaitBar(ticks, Settings.WaitTime);
        Window.RequestRepaint();
        return;
    }
    Window.StopTimer(WaitTimer);
    Waiting = false;
    WaitTickCount = ticks;
    Window.UpdateWaitBar(ticks, Settings.WaitTime);
    if (!MoveChosen && !Thinking()) ChooseMove();
    if (!MoveChosen) {
        // Still thinking: the full bar shows until the move comes.
        Window.RequestRepaint();
        return;
    }
    // The first blink step comes with the end of the wait, not a period later.
    BlinkWhenReady(true);
}

void TurnController::StartComputerTurn() {
    ComputerTurnPending = true;
    TurnStartRandom = Generator.CurrentState();
    Waiting = false;
    MoveChosen = false;
    WaitTickCount = 0;
    BlinkTickCount = 0;
    ChooseMove();
    BlinkWhenReady(false);
}

void TurnController::ChooseMove() {
    // Every path here has tested for a full board or begun a new game, so there is a move.
    // The searching level opens an empty board as every level does, at once.
    if (Mode == SearchMode::Inline || Settings.ComputerLevel != ExpertLevel ||
        Game.DiceCount == 0) {
        Computer.ChooseComputerMove(Game, Settings, Generator);
        MoveChosen = true;
        return;
    }
    // Drawn here as ChooseComputerMove draws them, so that a game goes the same inline.
    const StrongDraws draws = DrawStrongDice(Generator, Game.ComputerColour);
    CancelSearch = false;
    // The worker reads its own copies only.
    Pending = std::async(std::launch::async, [search = Search, state = Game, settings = Settings,
                                              draws, cancel = &CancelSearch] {
        return search(state, settings, draws, ExpertBudget{}, cancel);
    });
    Window.StartTimer(SearchTimer, SearchTimerPeriod);
}

void TurnController::HandleSearchTick() {
    if (!Thinking()) return;
    if (Pending.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    Window.StopTimer(SearchTimer);
    const ExpertMove move = Pending.get();
    Game.ComputerDie = move.Placed;
    Game.TargetCell = move.Target;
    MoveChosen = true;
    // A move that comes after the wait has ended blinks at once, as at the end of a wait.
    BlinkWhenReady(WaitTickCount > 0);
}

void TurnController::BlinkWhenReady(bool firstStepNow) {
    if (Waiting || !MoveChosen) return;
    Window.StartTimer(BlinkTimer, BlinkPeriod);
    if (firstStepNow) BlinkStep(BlinkTimer);
}

void TurnController::BlinkStep(int timerId) {
    // Yellow on the even steps, background on the odd ones.
    Window.BlinkCell(Game.TargetCell.X, Game.TargetCell.Y, BlinkTickCount % 2 == 0);
    ++BlinkTickCount;
    if (BlinkTickCount < BlinkSteps) {
        Window.RequestRepaint();
        return;
    }
    FinishComputerTurn(timerId);
}

void TurnController::FinishComputerTurn(int timerId) {
    // The timer stops before the die is placed, so no tick of this turn comes while its
    // captures run or a verdict is open.
    Window.StopTimer(timerId);
    ComputerTurnPending = false;
    MoveChosen = false;
    if (Settings.WaitTime > 0) Window.UpdateWaitBar(WaitBarEmpty, Settings.WaitTime);
    const Cell target = Game.TargetCell;
    const Die placed = Game.ComputerDie;
    Observer->BeforePlacement(Game, Side::Computer, target);
    const int turned = PlaceDie(Game, Settings, Window, target.X, target.Y, placed);
    Moves.push_back({true, target, placed, turned, 0});
    Window.RequestRepaint();
    Observer->AfterPlacement(Game, {Side::Computer, target, placed, turned});
    if (BoardIsFull(Game, Settings.PanelSize)) {
        EndGameAndStartNext();
    } else {
        Settle();
    }
}

void TurnController::EndGameAndStartNext() {
    const Verdict verdict = EndGame(Game, Settings);
    // The records change only once the human has closed the verdict.
    Window.ShowMessage(VerdictMessageFor(verdict));
    RecordVerdict(Settings, verdict, Assisted() ? HighScore::Skip : HighScore::File);
    Window.DrawInfoPanel();
    Observer->GameEnded(verdict);
    NewGame();
}

bool TurnController::ShowHint() {
    if (ComputerTurnPending || BoardIsFull(Game, Settings.PanelSize)) return false;
    const std::optional<ExpertMove> hint = SuggestHumanMove(Game, Settings);
    if (!hint) return false;
    EndHint();
    HintTaken = true;
    TurnNextDie(hint->Placed);
    Window.DrawNextDieFaces();
    Window.DrawInfoPanel();
    Hint = hint->Target;
    HintTickCount = 0;
    Window.StartTimer(HintTimer, HintTimerPeriod);
    // The first step shows at once.
    HintStep();
    return true;
}

void TurnController::HintStep() {
    if (!Hint) return;
    // Yellow on the even steps, background on the odd ones; it ends in the background.
    Window.BlinkCell(Hint->X, Hint->Y, HintTickCount % 2 == 0);
    Window.RequestRepaint();
    if (++HintTickCount < HintSteps) return;
    Window.StopTimer(HintTimer);
    Hint.reset();
}

void TurnController::EndHint() {
    if (!Hint) return;
    Window.StopTimer(HintTimer);
    // A die placed on the cell covers it already.
    if (Game.At(Hint->X, Hint->Y).Owner == NoOwner) {
        Window.BlinkCell(Hint->X, Hint->Y, false);
        Window.RequestRepaint();
    }
    Hint.reset();
}

}  // namespace morva
