// turn_controller.cpp: the course of a game from the window's messages — the human's
// presses, the computer's wait and blinking cell in timer ticks, the end of a game and
// the next one.
#include "engine/captures.h"
#include "engine/end_game.h"
#include "engine/new_game.h"
#include "engine/placement_rules.h"
#include "window/board_view.h"

namespace morva {
namespace {

constexpr int BlinkSteps = 4;
// Beyond every wait time, so the wait bar is emptied.
constexpr int WaitBarEmpty = 100;

}  // namespace

int CBoardView::PreTranslateMessage(const WindowMessage& message) {
    switch (message.Kind) {
        case MessageKind::MouseMove:
            if (Busy == 0) HandleBoardMouse(0, message.X, message.Y);
            break;
        case MessageKind::LeftButtonDown:
            if (Busy == 0) HandleLeftButtonDown(message.X, message.Y);
            break;
        case MessageKind::LeftButtonUp:
            HideCheckPanel();
            break;
        case MessageKind::Timer:
            if (message.TimerId == WaitTimer) {
                HandleWaitTick();
            } else {
                BlinkStep(message.TimerId);
            }
            break;
        case MessageKind::LeftButtonDoubleClick:
            break;
    }
    // The window translates nothing itself; every message goes on to dispatch.
    return 0;
}

void CBoardView::NewGame() {
    EndPendingComputerTurn();
    ::morva::NewGame(State, Settings, Generator, Time, *this);
}

void CBoardView::EndPendingComputerTurn() {
    Platform.StopTimer(WaitTimer);
    Platform.StopTimer(BlinkTimer);
    Busy = 0;
    WaitTicks = 0;
    BlinkTicks = 0;
}

void CBoardView::HandleLeftButtonDown(int mx, int my) {
    if (HandlePanelClick(mx, my) == 1) return;
    if (HandleBoardMouse(1, mx, my) == 0) return;
    // The human has moved.
    if (BoardIsFull(State, Settings.PanelSize)) {
        EndGameAndStartNext();
    } else if (Settings.WaitTime > 0) {
        Busy = 1;
        WaitTicks = 0;
        Platform.StartTimer(WaitTimer, WaitTimerPeriod);
        RequestRepaint();
    } else {
        StartComputerTurn();
    }
}

int CBoardView::HandleBoardMouse(int click, int mx, int my) {
    const std::optional<Cell> cell = CellAtPoint(mx, my);
    if (!cell) {
        HoverCell(0, 0, 0);
        return 0;
    }
    if (State.At(cell->X, cell->Y).Owner == NoOwner) {
        if (click == 0) {
            HoverCell(1, cell->X, cell->Y);
            return 0;
        }
        const Placement placement =
            TryHumanPlacement(State, Settings, Generator, *this, cell->X, cell->Y);
        if (placement == Placement::Placed) return 1;
        const MessageText message = RefusalMessage(placement);
        ShowMessage(message.Caption, message.Text, message.Icon);
        return 0;
    }
    HoverCell(0, 0, 0);
    if (click == 1) ShowCheckPanel(cell->X, cell->Y);
    return 0;
}

void CBoardView::HandleWaitTick() {
    const int ticks = WaitTicks + 1;
    if (ticks < Settings.WaitTime) {
        WaitTicks = ticks;
        UpdateWaitBar(ticks, Settings.WaitTime);
        RequestRepaint();
        return;
    }
    Platform.StopTimer(WaitTimer);
    WaitTicks = ticks;
    UpdateWaitBar(ticks, Settings.WaitTime);
    StartComputerTurn();
    // The first blink step comes with the end of the wait, not a period later.
    BlinkStep(BlinkTimer);
}

void CBoardView::StartComputerTurn() {
    Computer.ChooseComputerMove(State, Settings, Generator);
    Busy = 1;
    BlinkTicks = 0;
    Platform.StartTimer(BlinkTimer, BlinkTimerPeriod);
}

void CBoardView::BlinkStep(int timerId) {
    // Yellow on the even steps, background on the odd ones.
    BlinkCell(State.TargetCell.X, State.TargetCell.Y, BlinkTicks % 2 == 0);
    ++BlinkTicks;
    if (BlinkTicks < BlinkSteps) {
        RequestRepaint();
        return;
    }
    FinishComputerTurn(timerId);
}

void CBoardView::FinishComputerTurn(int timerId) {
    // The timer stops before the die is placed, so no tick of this turn comes while its
    // captures run or a verdict is open.
    Platform.StopTimer(timerId);
    Busy = 0;
    if (Settings.WaitTime > 0) UpdateWaitBar(WaitBarEmpty, Settings.WaitTime);
    PlaceDie(State, Settings, *this, State.TargetCell.X, State.TargetCell.Y, State.ComputerDie);
    RequestRepaint();
    if (BoardIsFull(State, Settings.PanelSize)) EndGameAndStartNext();
}

void CBoardView::EndGameAndStartNext() {
    EndGame(State, Settings, *this);
    if (OnRecordsChanged) OnRecordsChanged();
    NewGame();
}

}  // namespace morva
