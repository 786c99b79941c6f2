// timer_ids_test.cpp: the timers a turn controller asks its window for. Every window hears
// of the wait, the blink and the steps of a placement that captures; no other unless the
// search runs on the worker or a hint is taken.
#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <thread>

#include "engine/placement_rules.h"
#include "window/turn_controller.h"

namespace morva {
namespace {

// A window without drawing whose cells are its points, as morva-arena's; it writes down
// every timer id it is asked to start or stop.
class RecordingWindow final : public DrawingNothing<TurnWindow> {
public:
    std::optional<Cell> CellAtPoint(int mx, int my) const override { return Cell{mx, my}; }
    bool HandlePanelClick(int, int) override { return false; }
    void HoverCell(std::optional<Cell>) override {}
    void ShowCheckPanel(int, int) override {}
    void HideCheckPanel() override {}
    void ShowBoard() override {}
    void BlinkCell(int, int, bool) override {}
    void UpdateWaitBar(int, int) override {}
    void StartTimer(int id, int) override {
        Heard.insert(id);
        Running.insert(id);
    }
    void StopTimer(int id) override {
        Heard.insert(id);
        Running.erase(id);
    }
    void ShowMessage(const MessageText&) override {}

    std::set<int> Heard;
    std::set<int> Running;
};

// Ticks every running timer until none runs: the wait first, the search's poll as the
// worker answers, then the blinking, a placement's steps among them.
::testing::AssertionResult RunTimers(TurnController& controller, RecordingWindow& window) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!window.Running.empty()) {
        if (std::chrono::steady_clock::now() >= deadline) {
            return ::testing::AssertionFailure()
                   << window.Running.size() << " timers still run after a minute";
        }
        int id = *window.Running.begin();
        if (window.Running.count(SearchTimer) != 0 && id != WaitTimer) {
            id = SearchTimer;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        controller.PreTranslateMessage({MessageKind::Timer, 0, 0, id});
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult HumanMoves(TurnController& controller, const GameSettings& settings) {
    const std::optional<Cell> cell = FirstAcceptedCell(controller.State(), settings);
    if (!cell) return ::testing::AssertionFailure() << "no cell takes the human's die";
    controller.PreTranslateMessage({MessageKind::LeftButtonDown, cell->X, cell->Y, 0});
    return ::testing::AssertionSuccess();
}

TEST(TimerIds, OnlyTheWorkersSearchAndTheHintUseMoreThanTheTurnsAndTheSteps) {
    struct Case {
        const char* Name;
        int Level;
        SearchMode Mode;
        bool Hints;
        std::set<int> Heard;
    };
    const Case cases[] = {
        {"weak", 0, SearchMode::Worker, false, {WaitTimer, BlinkTimer, StepTimer}},
        {"normal", 1, SearchMode::Worker, false, {WaitTimer, BlinkTimer, StepTimer}},
        {"strong", 2, SearchMode::Worker, false, {WaitTimer, BlinkTimer, StepTimer}},
        {"strongest inline",
         ExpertLevel,
         SearchMode::Inline,
         false,
         {WaitTimer, BlinkTimer, StepTimer}},
        {"strongest on the worker",
         ExpertLevel,
         SearchMode::Worker,
         false,
         {WaitTimer, BlinkTimer, SearchTimer, StepTimer}},
        {"normal with hints",
         1,
         SearchMode::Worker,
         true,
         {WaitTimer, BlinkTimer, HintTimer, StepTimer}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        for (const int wait : {0, 1}) {
            GameSettings settings;
            settings.ComputerLevel = c.Level;
            settings.GameStart = 0;
            settings.WaitTime = wait;
            Random random;
            FixedClock clock(7);
            RecordingWindow window;
            TurnController controller(settings, random, clock, window);
            controller.SetSearchMode(c.Mode);
            controller.NewGame();
            for (int move = 0; move < 6; ++move) {
                if (c.Hints) {
                    ASSERT_TRUE(controller.ShowHint());
                    ASSERT_TRUE(RunTimers(controller, window)) << "hint " << move;
                }
                ASSERT_TRUE(HumanMoves(controller, settings)) << "move " << move;
                ASSERT_TRUE(RunTimers(controller, window)) << "move " << move;
            }
            // A new game and a new position while the computer's turn is pending.
            ASSERT_TRUE(HumanMoves(controller, settings));
            controller.NewGame();
            ASSERT_TRUE(HumanMoves(controller, settings));
            controller.SetPosition(controller.State());
            EXPECT_EQ(window.Heard, c.Heard) << "wait " << wait;
            EXPECT_TRUE(window.Running.empty()) << "wait " << wait;
        }
    }
}

}  // namespace
}  // namespace morva
