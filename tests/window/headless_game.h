// headless_game.h: a game played through the turn controller in a window that draws
// nothing and whose cells are its points, its timers ticked by hand — for tests of what a
// played game keeps.
#pragma once

#include <set>
#include <vector>

#include "engine/placement_rules.h"
#include "window/turn_controller.h"

namespace morva::testing {

class PointWindow final : public DrawingNothing<TurnWindow> {
public:
    std::optional<Cell> CellAtPoint(int mx, int my) const override { return Cell{mx, my}; }
    bool HandlePanelClick(int, int) override { return false; }
    void HoverCell(std::optional<Cell>) override {}
    void ShowCheckPanel(int, int) override {}
    void HideCheckPanel() override {}
    void ShowBoard() override {}
    void BlinkCell(int, int, bool) override {}
    void UpdateWaitBar(int, int) override {}
    void StartTimer(int id, int) override { Running.insert(id); }
    void StopTimer(int id) override { Running.erase(id); }
    void ShowMessage(const MessageText&) override {}

    std::set<int> Running;
};

// One game under `rules`, its searches inline, begun at `seconds`.
class HeadlessGame {
public:
    HeadlessGame(const GameSettings& rules, int64_t seconds) : Settings(rules), Time(seconds) {
        Turns.SetSearchMode(SearchMode::Inline);
        Turns.NewGame();
        FinishTurn();
    }

    // Ticks the running timers until none runs: the computer's wait, then its blinking and
    // its placement's steps.
    void FinishTurn() {
        while (!Window.Running.empty()) {
            Turns.PreTranslateMessage({MessageKind::Timer, 0, 0, *Window.Running.begin()});
        }
    }

    // The human's die, turned `rolls` times to the south first, on the accepted cell that
    // `pick` chooses; the computer's turn is left pending.
    void Press(int pick, int rolls = 0) {
        for (int i = 0; i < rolls; ++i) Turns.TurnNextDie(RollDie(Turns.State().NextDie, 0));
        std::vector<Cell> cells;
        AcceptedCells(Turns.State(), Settings, Turns.State().NextDie, cells);
        const Cell cell = cells[static_cast<size_t>(pick) % cells.size()];
        Turns.PreTranslateMessage({MessageKind::LeftButtonDown, cell.X, cell.Y, 0});
        // The placement's steps shown, the computer's turn begins.
        while (Window.Running.count(StepTimer) != 0) {
            Turns.PreTranslateMessage({MessageKind::Timer, 0, 0, StepTimer});
        }
    }

    // Press, then the computer's reply.
    void Move(int pick, int rolls = 0) {
        Press(pick, rolls);
        FinishTurn();
    }

    GameSettings Settings;
    Random Generator;
    FixedClock Time;
    PointWindow Window;
    TurnController Turns{Settings, Generator, Time, Window};
};

}  // namespace morva::testing
