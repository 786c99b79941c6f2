// turn_controller.cpp: the course of a game from the window's messages — the human's
// presses, each placement shown a step a tick, the computer's wait, search and blinking
// cell in timer ticks, the hint, the end of a game and the next one.
#include "window/turn_controller.h"

#include <chrono>
#include <memory>

#include "engine/captures.h"
#include "engine/new_game.h"
#include "engine/placement_rules.h"

namespace morva {
namespace {

constexpr int BlinkSteps = 4;
// Beyond every wait time, so the wait bar is emptied.
constexpr int WaitBarEmpty = 100;

// Hears nothing: where reports go when nobody listens.
TurnObserver Nobody;

// The last of the moves from `start` made again, for the marks of a position that undo or a
// resumed game comes back to.
std::optional<LatestPlacement> LatestPlacementOf(const GameState& start,
                                                 const std::vector<KeptMove>& moves,
                                                 const GameSettings& rules) {
    if (moves.empty()) return std::nullopt;
    // The board holds a die for every cell of the largest board: kept off the stack.
    auto board = std::make_unique<GameState>(start);
    auto changes = std::make_unique<PlacementUndo>();
    for (std::size_t i = 0; i + 1 < moves.size(); ++i) {
        const KeptMove& move = moves[i];
        PlaceQuietly(*board, rules, move.Target.X, move.Target.Y, move.Placed, *changes);
    }
    const KeptMove& last = moves.back();
    return LatestPlacement{last.ByComputer ? Side::Computer : Side::Human,
                           PlaceDie(*board, rules, last.Target.X, last.Target.Y, last.Placed)};
}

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
            if (!Busy()) HandleBoardMouse(MouseAction::Move, message.X, message.Y);
            break;
        case MessageKind::LeftButtonDown:
            if (FinalBoard) {
                NewGame();
            } else if (Play.BothComputers) {
                TogglePause();
            } else if (!Busy()) {
                HandleLeftButtonDown(message.X, message.Y);
            }
            break;
        case MessageKind::LeftButtonUp:
            Window.HideCheckPanel();
            break;
        case MessageKind::Timer:
            // A paused game keeps its timers and lets their ticks go by; the hint is never
            // shown in such a game.
            if (Paused) break;
            if (message.TimerId == WaitTimer) {
                HandleWaitTick();
            } else if (message.TimerId == SearchTimer) {
                HandleSearchTick();
            } else if (message.TimerId == HintTimer) {
                HintStep();
            } else if (message.TimerId == BlinkTimer) {
                BlinkStep();
            } else if (message.TimerId == StepTimer) {
                ShowStep();
            }
            break;
        case MessageKind::LeftButtonDoubleClick:
        case MessageKind::Key:
            // Keyboard play is the board window's: it turns keys into cells and presses.
            break;
    }
}

int TurnController::WaitTicks() const {
    const auto* waiting = std::get_if<ComputerWaiting>(&Turn.Phase);
    return waiting != nullptr ? waiting->Ticks : 0;
}

int TurnController::BlinkTicks() const {
    const auto* blinking = std::get_if<ComputerBlinking>(&Turn.Phase);
    return blinking != nullptr ? blinking->Ticks : 0;
}

void TurnController::NewGame() {
    DropTurnAndHint();
    LatestMove.reset();
    HintTaken = false;
    MoveTakenBack = false;
    History.clear();
    Play = NextPlayers;
    Paused = false;
    const bool computerOpens = ::morva::NewGame(Game, Settings, Generator, Time, Window);
    if (Play.BothPeople) {
        // The second person's first die, from a stream of its own.
        Random second;
        second.Seed(SecondStreamOf(Generator.CurrentState()));
        Game.ComputerDie = RandomDie(second, Game.ComputerColour);
        OtherStream = second.CurrentState();
    }
    const int32_t opener = computerOpens ? Game.ComputerColour : Game.HumanColour;
    const bool personOpens = PassTurnTo(opener);
    Start = Game;
    Moves.clear();
    if (!personOpens) BeginComputerTurn(TurnOpening::ChooseNow);
    Settle();
}

bool TurnController::PassTurnTo(int32_t colour) {
    const bool person = Play.Of(colour, Settings.UserColor, Settings.ComputerLevel).Person;
    if ((person ? Game.HumanColour : Game.ComputerColour) == colour) return person;
    TurnSides(Game, Play, Generator, OtherStream);
    Window.DrawNextDieFaces();
    Window.DrawInfoPanel();
    Window.RequestRepaint();
    return person;
}

int32_t TurnController::ColourToMove() const {
    if (Showing) return 1 - Showing->Steps.Changes.front().After.Owner;
    if (Play.BothComputers) return Game.ComputerColour;
    if (Play.BothPeople) return Game.HumanColour;
    return Busy() ? Game.ComputerColour : Game.HumanColour;
}

GameSettings TurnController::MoverRules() const {
    GameSettings rules = Settings;
    rules.ComputerLevel =
        Play.Of(Game.ComputerColour, Settings.UserColor, Settings.ComputerLevel).Level;
    return rules;
}

void TurnController::TogglePause() {
    if (!Play.BothComputers) return;
    Paused = !Paused;
    Window.DrawInfoPanel();
    Window.RequestRepaint();
}

void TurnController::SetPosition(const GameState& state) {
    DropTurnAndHint();
    LatestMove.reset();
    History.clear();
    Game = state;
    Start = state;
    Moves.clear();
}

bool TurnController::Undo() {
    if (!CanUndo()) return false;
    EndHint();
    const UndoStep& before = History.back();
    // Between two people the one to move now has drawn nothing since: their stream and
    // their die, as they may have turned it, wait as they are.
    const Die waiting = Game.NextDie;
    Game = before.Game;
    if (Play.BothPeople) {
        OtherStream = Generator.CurrentState();
        Game.ComputerDie = waiting;
    }
    Generator.Seed(before.RandomState);
    History.pop_back();
    DropLastHumanMove(Moves);
    LatestMove = LatestPlacementOf(Start, Moves, Settings);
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
    saved.Play = Play;
    saved.OtherRandom = OtherStream;
    if (Showing) {
        const bool human = Showing->Mover == Side::Human;
        if (!BoardIsFull(Game, Settings.PanelSize)) {
            // Nothing is drawn from the generator until the turn that follows begins; the
            // game is kept as the side to move will see it.
            const int32_t next = ColourToMove();
            const bool person = Play.Of(next, Settings.UserColor, Settings.ComputerLevel).Person;
            if ((person ? saved.Game.HumanColour : saved.Game.ComputerColour) != next) {
                Random mover;
                mover.Seed(saved.RandomState);
                TurnSides(saved.Game, Play, mover, saved.OtherRandom);
                saved.RandomState = mover.CurrentState();
            }
            saved.Turn = person ? SavedTurn::Human : SavedTurn::Computer;
        } else if (human) {
            saved.Game = History.back().Game;
            saved.RandomState = History.back().RandomState;
            DropLastHumanMove(saved.Moves);
        } else {
            // The computer's move chosen already, to be blinked and placed again.
            saved.Game = *Showing->BeforeLastMove;
            saved.Turn = SavedTurn::ComputerChosen;
            saved.Moves.pop_back();
        }
        return saved;
    }
    const auto* waiting = std::get_if<ComputerWaiting>(&Turn.Phase);
    if (std::holds_alternative<ComputerBlinking>(Turn.Phase) ||
        (waiting != nullptr && waiting->MoveChosen)) {
        saved.Turn = SavedTurn::ComputerChosen;
    } else if (Busy()) {
        // Whatever the choice has drawn so far is drawn again when it starts anew.
        saved.Turn = SavedTurn::Computer;
        saved.RandomState = Turn.StartRandom;
    }
    return saved;
}

void TurnController::Resume(const SavedGame& game) {
    DropTurnAndHint();
    History = UndoStepsOf(game);
    Start = game.Start;
    Moves = game.Moves;
    LatestMove = LatestPlacementOf(Start, Moves, Settings);
    Game = game.Game;
    Generator.Seed(game.RandomState);
    HintTaken = game.HintTaken;
    MoveTakenBack = game.MoveTakenBack;
    Play = game.Play;
    OtherStream = game.OtherRandom;
    Paused = false;
    if (game.Turn == SavedTurn::Computer) {
        BeginComputerTurn(TurnOpening::ChooseNow);
    } else if (game.Turn == SavedTurn::ComputerChosen) {
        BeginComputerTurn(TurnOpening::Chosen);
    }
}

void TurnController::Settle() { Observer->PositionSettled(*this); }

int TurnController::LatestShown() const {
    if (Showing) return Showing->Shown;
    return LatestMove ? static_cast<int>(LatestMove->Steps.Changes.size()) : 0;
}

TurnStatus TurnController::Status() const {
    if (FinalBoard) return TurnStatus::FinalBoardKept;
    if (BoardIsFull(Game, Settings.PanelSize)) return TurnStatus::GameOver;
    if (Showing) {
        // What follows the placement being shown.
        const SideKind next = Play.Of(ColourToMove(), Settings.UserColor, Settings.ComputerLevel);
        if (next.Person) return TurnStatus::HumanToMove;
        return Settings.WaitTime > 0 ? TurnStatus::ComputerWaiting : TurnStatus::ComputerThinking;
    }
    if (std::holds_alternative<ComputerWaiting>(Turn.Phase)) return TurnStatus::ComputerWaiting;
    if (Busy()) return TurnStatus::ComputerThinking;
    return TurnStatus::HumanToMove;
}

void TurnController::DropTurnAndHint() {
    FinalBoard = false;
    if (Showing) {
        Window.StopTimer(StepTimer);
        Showing.reset();
    }
    EndComputerTurn();
    if (Hint) {
        // The board is drawn anew by the caller, so the hint's cell is not repainted.
        Window.StopTimer(HintTimer);
        Hint.reset();
    }
}

void TurnController::BeginComputerTurn(TurnOpening opening) {
    Turn.StartRandom = Generator.CurrentState();
    switch (opening) {
        case TurnOpening::Wait: {
            Turn.Phase = ComputerWaiting{};
            Window.StartTimer(WaitTimer, WaitTimerPeriod);
            Window.RequestRepaint();
            // The searching level thinks through the wait.
            if (Mode == SearchMode::Worker && MoverRules().ComputerLevel == ExpertLevel &&
                ChooseMove()) {
                std::get<ComputerWaiting>(Turn.Phase).MoveChosen = true;
            }
            break;
        }
        case TurnOpening::ChooseNow:
            Turn.Phase = ComputerThinking{};
            if (ChooseMove()) StartBlinking(false);
            break;
        case TurnOpening::Chosen:
            StartBlinking(false);
            break;
    }
}

void TurnController::EndComputerTurn() {
    Window.StopTimer(WaitTimer);
    Window.StopTimer(BlinkTimer);
    // The search's timer is touched only when it runs, so that a window that never
    // searches (morva-arena) only ever hears of the first two.
    if (Thinking()) {
        Window.StopTimer(SearchTimer);
        AbandonSearch();
    }
    Turn.Phase = NoComputerTurn{};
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
    std::optional<PlacementSteps> steps = HandleBoardMouse(MouseAction::Press, mx, my);
    if (!steps) return;
    // The hint's cell stays as it is until the placement has been shown.
    if (Hint) Window.StopTimer(HintTimer);
    ShowPlacement({Side::Human, std::move(*steps), 0, std::nullopt});
}

std::optional<PlacementSteps> TurnController::HandleBoardMouse(MouseAction action, int mx, int my) {
    const std::optional<Cell> cell = Window.CellAtPoint(mx, my);
    if (!cell) {
        Window.HoverCell(std::nullopt);
        return std::nullopt;
    }
    if (Game.At(cell->X, cell->Y).Owner != NoOwner) {
        Window.HoverCell(std::nullopt);
        if (action == MouseAction::Press) Window.ShowCheckPanel(cell->X, cell->Y);
        return std::nullopt;
    }
    if (action == MouseAction::Move) {
        Window.HoverCell(cell);
        return std::nullopt;
    }
    const Die offered = Game.NextDie;
    UndoStep before{Game, Generator.CurrentState()};
    Observer->BeforePlacement(Game, Side::Human, *cell);
    PlacementResult result = TryHumanPlacement(Game, Settings, Generator, cell->X, cell->Y);
    if (result.Outcome != Placement::Placed) {
        Window.ShowMessage(RefusalMessage(result.Outcome));
        return std::nullopt;
    }
    Moves.push_back({false, *cell, offered, result.Steps.Turned(), before.RandomState});
    History.push_back(std::move(before));
    Observer->AfterPlacement(Game, {Side::Human, *cell, offered, result.Steps.Turned()});
    return std::move(result.Steps);
}

void TurnController::ShowPlacement(ShownPlacement placement) {
    LatestMove = LatestPlacement{placement.Mover, placement.Steps};
    Showing = std::move(placement);
    const CellChange& placed = Showing->Steps.Changes.front();
    Window.DrawCellImage(placed.At.X, placed.At.Y, placed.After);
    Showing->Shown = 1;
    // A placement that turns nothing shows with what follows it, at once.
    if (Showing->Steps.Turned() == 0) {
        FinishPlacement();
        return;
    }
    ShowStep();
}

void TurnController::ShowStep() {
    if (!Showing) return;
    const std::vector<CellChange>& changes = Showing->Steps.Changes;
    if (Showing->Shown == static_cast<int>(changes.size())) {
        FinishPlacement();
        return;
    }
    const CellChange& change = changes[Showing->Shown++];
    Window.DrawCellImage(change.At.X, change.At.Y, change.After);
    Window.ShowBoard();
    // Each die shows a whole period from its own frame, as a pause after it would: a tick
    // that came late never shortens the next die's time.
    Window.StartTimer(StepTimer, StepPeriod);
}

void TurnController::FinishPlacement() {
    if (Showing->Steps.Turned() > 0) Window.StopTimer(StepTimer);
    const Side mover = Showing->Mover;
    const int32_t next = ColourToMove();
    Showing.reset();
    if (mover == Side::Human) {
        Window.DrawNextDieFaces();
        Window.RequestRepaint();
        EndHint();
    } else {
        if (Settings.WaitTime > 0) Window.UpdateWaitBar(WaitBarEmpty, Settings.WaitTime);
        Window.RequestRepaint();
    }
    if (BoardIsFull(Game, Settings.PanelSize)) {
        EndGameAndStartNext();
        return;
    }
    // Without replies the human is to move again.
    if (ComputerReplies && !PassTurnTo(next)) {
        BeginComputerTurn(Settings.WaitTime > 0 ? TurnOpening::Wait : TurnOpening::ChooseNow);
    }
    Settle();
}

void TurnController::HandleWaitTick() {
    auto* waiting = std::get_if<ComputerWaiting>(&Turn.Phase);
    if (waiting == nullptr) return;
    const int ticks = ++waiting->Ticks;
    Window.UpdateWaitBar(ticks, Settings.WaitTime);
    if (ticks < Settings.WaitTime) {
        Window.RequestRepaint();
        return;
    }
    Window.StopTimer(WaitTimer);
    const bool chosen = waiting->MoveChosen || (!Thinking() && ChooseMove());
    if (!chosen) {
        // Still thinking: the full bar shows until the move comes.
        Turn.Phase = ComputerThinking{true};
        Window.RequestRepaint();
        return;
    }
    // The first blink step comes with the end of the wait, not a period later.
    StartBlinking(true);
}

bool TurnController::ChooseMove() {
    // Every path here has tested for a full board or begun a new game, so there is a move.
    // The searching level opens an empty board as every level does, at once.
    const GameSettings rules = MoverRules();
    if (Mode == SearchMode::Inline || rules.ComputerLevel != ExpertLevel || Game.DiceCount == 0) {
        Computer.ChooseComputerMove(Game, rules, Generator);
        return true;
    }
    // Drawn here as ChooseComputerMove draws them, so that a game goes the same inline.
    const StrongDraws draws = DrawStrongDice(Generator, Game.ComputerColour);
    CancelSearch = false;
    // The worker reads its own copies only.
    Pending = std::async(
        std::launch::async,
        [search = Search, state = Game, settings = rules, draws,
         budget = GradeBudget(Computer.ExpertGrade, rules.PanelSize),
         cancel = &CancelSearch] { return search(state, settings, draws, budget, cancel); });
    Window.StartTimer(SearchTimer, SearchTimerPeriod);
    return false;
}

void TurnController::HandleSearchTick() {
    if (!Thinking()) return;
    if (Pending.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    Window.StopTimer(SearchTimer);
    const ExpertMove move = Pending.get();
    Game.ComputerDie = move.Placed;
    Game.TargetCell = move.Target;
    if (auto* waiting = std::get_if<ComputerWaiting>(&Turn.Phase)) {
        // The cell blinks once the wait is over.
        waiting->MoveChosen = true;
        return;
    }
    // A move that comes after the wait has ended blinks at once, as at the end of a wait.
    const auto* thinking = std::get_if<ComputerThinking>(&Turn.Phase);
    StartBlinking(thinking != nullptr && thinking->AfterWait);
}

void TurnController::StartBlinking(bool firstStepNow) {
    Turn.Phase = ComputerBlinking{};
    Window.StartTimer(BlinkTimer, BlinkPeriod);
    if (firstStepNow) BlinkStep();
}

void TurnController::BlinkStep() {
    auto* blinking = std::get_if<ComputerBlinking>(&Turn.Phase);
    if (blinking == nullptr) return;
    // Yellow on the even steps, background on the odd ones.
    Window.BlinkCell(Game.TargetCell.X, Game.TargetCell.Y, blinking->Ticks % 2 == 0);
    if (++blinking->Ticks < BlinkSteps) {
        Window.RequestRepaint();
        return;
    }
    PlaceComputerDie();
}

void TurnController::PlaceComputerDie() {
    // The turn's timers stop before the die is placed, so no tick of this turn comes while
    // its captures run or a verdict is open.
    EndComputerTurn();
    const Cell target = Game.TargetCell;
    const Die placed = Game.ComputerDie;
    Observer->BeforePlacement(Game, Side::Computer, target);
    ShownPlacement shown{Side::Computer, {}, 0, std::nullopt};
    if (Game.DiceCount + 1 == Settings.PanelSize * Settings.PanelSize) shown.BeforeLastMove = Game;
    shown.Steps = PlaceDie(Game, Settings, target.X, target.Y, placed);
    Moves.push_back({true, target, placed, shown.Steps.Turned(), 0});
    Observer->AfterPlacement(Game, {Side::Computer, target, placed, shown.Steps.Turned()});
    ShowPlacement(std::move(shown));
}

void TurnController::EndGameAndStartNext() {
    const Verdict verdict = EndGame(Game, Settings);
    const HighScore highScore = Assisted() ? HighScore::Skip : HighScore::File;
    if (CountsInRecords()) {
        // The records change only once the human has closed the verdict.
        Window.ShowMessage(VerdictMessageFor(verdict, highScore));
        RecordVerdict(Settings, verdict, highScore);
    } else {
        Window.ShowMessage(ColourVerdictMessage(Game, Settings));
    }
    Window.DrawInfoPanel();
    Observer->GameRecorded(FinishedGameRecord());
    Observer->GameEnded(verdict);
    if (KeepFinalBoard) {
        // The next game waits for the player; the panel's new record shows meanwhile.
        FinalBoard = true;
        Window.RequestRepaint();
        return;
    }
    NewGame();
}

GameRecord TurnController::FinishedGameRecord() const {
    std::vector<RecordedMove> moves;
    moves.reserve(Moves.size());
    // A placed die carries its colour, whichever side's point of view the game had then.
    for (const KeptMove& move : Moves) {
        moves.push_back({move.Placed.Owner, move.Target, move.Placed, move.Turned});
    }
    // The verdict from the point of view the game began with: between two people the state
    // ends seen from the side that moved last.
    GameState seen = Game;
    if (seen.HumanColour != Start.HumanColour) TurnColours(seen);
    GameRecord record =
        RecordOfFinishedGame(Settings, Start, std::move(moves), EndGame(seen, Settings), HintTaken,
                             MoveTakenBack, Time.NowSeconds());
    for (const int32_t colour : {White, Red}) {
        const SideKind side = Play.Of(colour, Start.HumanColour, Settings.ComputerLevel);
        record.Sides[colour] = {side.Person, side.Person ? 0 : side.Level};
        if (!side.Person && side.Level == ExpertLevel) record.Grade = Computer.ExpertGrade;
    }
    if (Play.BothPeople) record.Mode = TwoPeopleMode;
    if (Play.BothComputers) record.Mode = ComputerItselfMode;
    return record;
}

bool TurnController::ShowHint() {
    if (Busy() || BoardIsFull(Game, Settings.PanelSize)) return false;
    const std::optional<ExpertMove> hint = SuggestHumanMove(Game, Settings);
    if (!hint) return false;
    EndHint();
    HintTaken = true;
    TurnNextDie(hint->Placed);
    Window.DrawNextDieFaces();
    Window.DrawInfoPanel();
    Hint = HintBlink{hint->Target};
    Window.StartTimer(HintTimer, HintTimerPeriod);
    // The first step shows at once.
    HintStep();
    return true;
}

void TurnController::HintStep() {
    if (!HintBlinking()) return;
    // Yellow on the even steps, background on the odd ones; it ends in the background, where
    // the window marks the cell for as long as the hint stands.
    Window.BlinkCell(Hint->At.X, Hint->At.Y, Hint->Ticks % 2 == 0);
    Window.RequestRepaint();
    if (++Hint->Ticks < HintBlinkSteps) return;
    Window.StopTimer(HintTimer);
}

void TurnController::EndHint() {
    if (!Hint) return;
    Window.StopTimer(HintTimer);
    const Cell at = Hint->At;
    // Gone before the cell is drawn, so that its mark goes too.
    Hint.reset();
    // A die placed on the cell covers it already.
    if (Game.At(at.X, at.Y).Owner == NoOwner) {
        Window.BlinkCell(at.X, at.Y, false);
        Window.RequestRepaint();
    }
}

}  // namespace morva
