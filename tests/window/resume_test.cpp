// resume_test.cpp: a game kept and resumed in a new window plays on as the same game
// never interrupted would — between turns, during the computer's wait and during its
// blinking — and a pending computer turn starts again from its first blink step.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "engine/placement_rules.h"
#include "platform/fake_host.h"
#include "support/board_text.h"
#include "view_fixture.h"
#include "window/board_view.h"
#include "window/saved_game.h"

namespace morva::testing {
namespace {

// One human move with the computer's reply to it. The default comparison covers both cells and the
// whole die, so two logs are equal only if the replies match in cell and in die.
struct Exchange {
    Cell Human;
    Cell Computer;
    Die ComputerDie;

    bool operator==(const Exchange&) const = default;
};

// A window of its own on a host in virtual time, started with a new game.
struct Session {
    // The clock is set before the view is built, so the view never sees other seconds. The host is
    // attached before the surfaces are made and before Idle runs what is pending.
    explicit Session(const GameSettings& settings, int64_t seconds) : Settings(settings) {
        Time.Seconds = seconds;
        View = std::make_unique<CBoardView>(Settings, Generator, Time, Host);
        Host.Attach(*View);
        View->CreateSurfaces();
        Host.Idle();
    }

    // A click on the cell, and the placement shown to its end.
    void Press(Cell cell) {
        // Turns a cell into a point in the window: cells are 33 apart, so cell (3,2) is clicked at
        // x = SideWidth + 119, y = 94.
        Host.LeftButtonDown(SideWidth + 20 + 33 * cell.X, 28 + 33 * cell.Y);
        Host.LeftButtonUp(SideWidth + 20 + 33 * cell.X, 28 + 33 * cell.Y);
        FinishShowing(Host, *View);
    }

    // Waits out the computer's turn, the searching level's worker in real time, and its
    // placement shown.
    void WaitOut() {
        // With WaitTime 2 this is 3200: 2000 for the wait and 1200 on top.
        Host.AdvanceTime(1200 + 1000 * Settings.WaitTime);
        // The bound makes a turn that never ends fail the check below instead of hanging the test.
        for (int i = 0; i < 60'000 && View->Turns().Busy(); ++i) {
            // Virtual time gives the search's worker no time to run, so the loop really sleeps
            // while it is thinking.
            if (View->Turns().Thinking()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Host.AdvanceTime(SearchTimerPeriod);
        }
        EXPECT_FALSE(View->Turns().Busy());
    }

    // Waits out the computer's turn and notes what it placed.
    void Reply(Cell human, std::vector<Exchange>& log) {
        WaitOut();
        // Read after WaitOut, when the reply is on the board: the die is noted as it lies there.
        const Cell target = View->State().TargetCell;
        log.push_back({human, target, View->State().At(target.X, target.Y)});
    }

    // Members are destroyed in reverse order, so View, declared last, goes first, while the
    // settings, generator, clock and host it was built with still exist.
    GameSettings Settings;
    Random Generator;
    FixedClock Time;
    FakeHost Host;
    std::unique_ptr<CBoardView> View;
};

enum class Moment { BetweenTurns, DuringTheWait, DuringTheBlink, DuringTheSearch };

// Three windows take part: one plays all the moves, a second repeats them up to the save, and a
// third carries on from the text alone. The log, final board, next die and generator of the third
// must match the first.
TEST(Resume, AKeptGamePlaysOnAsTheSameGameNeverInterrupted) {
    struct Case {
        const char* Name;
        int Level;
        int WaitTime;
        Moment SavedAt;
        SavedTurn Turn;
    };
    // The last column is the turn the save must report. It proves that the clock was stopped at
    // the intended moment.
    const Case cases[] = {
        {"between turns", 1, 0, Moment::BetweenTurns, SavedTurn::Human},
        {"during the wait", 2, 2, Moment::DuringTheWait, SavedTurn::Computer},
        {"during the blink", 0, 0, Moment::DuringTheBlink, SavedTurn::ComputerChosen},
        {"during the search", 3, 0, Moment::DuringTheSearch, SavedTurn::Computer},
    };
    // Exchanges 0 to 2 are played before the save, exchange 3 is split by it, and 4 and 5 follow
    // in the resumed window.
    constexpr int Moves = 6;
    constexpr int SavedAfter = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        GameSettings settings;
        settings.GameStart = 0;
        settings.ComputerLevel = c.Level;
        settings.WaitTime = c.WaitTime;

        // The whole game in one window.
        Session whole(settings, 1'000'000);
        std::vector<Exchange> uninterrupted;
        for (int i = 0; i < Moves; ++i) {
            const Cell cell = FirstAcceptedCell(whole.View->State(), settings).value();
            whole.Press(cell);
            whole.Reply(cell, uninterrupted);
        }

        // The same clicks, with the game kept after a few and resumed in another window.
        Session first(settings, 1'000'000);
        std::vector<Exchange> resumed;
        for (int i = 0; i < SavedAfter; ++i) {
            // The recorded cells are clicked again rather than chosen anew, so a difference can
            // come only from the computer's side or the resumed state.
            first.Press(uninterrupted[i].Human);
            first.Reply(uninterrupted[i].Human, resumed);
        }
        first.Press(uninterrupted[SavedAfter].Human);
        // The search case has no branch here: it is saved straight after the press, with no time
        // advanced for the turn.
        if (c.SavedAt == Moment::BetweenTurns) {
            first.Host.AdvanceTime(1200);
            FinishShowing(first.Host, *first.View);
        } else if (c.SavedAt == Moment::DuringTheBlink) {
            // 700 falls short of the 1200 that the case between turns needs to get past the
            // blinking.
            first.Host.AdvanceTime(700);
        } else if (c.SavedAt == Moment::DuringTheWait) {
            // Half of the 2000 that WaitTime 2 stands for.
            first.Host.AdvanceTime(1000);
        }
        const SavedGame kept = first.View->Turns().Save();
        EXPECT_EQ(kept.Turn, c.Turn);
        const std::string text = FormatSavedGame(kept);

        // Another start, with another clock.
        Session second(settings, 2'000'000);
        const ParsedGame parsed = ParseSavedGame(text);
        ASSERT_TRUE(parsed.Game.has_value()) << parsed.Problem;
        // The session has already started a game of its own, and Resume has to put the kept one in
        // its place.
        second.View->Resume(*parsed.Game);
        second.Host.Idle();
        if (c.Turn == SavedTurn::Human) {
            // The reply was already made in the first window, so it is read from the resumed
            // state. This also checks that the target cell survived the text.
            resumed.push_back({uninterrupted[SavedAfter].Human, second.View->State().TargetCell,
                               second.View->State().At(second.View->State().TargetCell.X,
                                                       second.View->State().TargetCell.Y)});
        } else {
            ASSERT_TRUE(second.View->Turns().Busy());
            EXPECT_EQ(second.View->Turns().BlinkTicks(), 0) << "from the first blink step";
            // The searching level blinks once its search is done again.
            EXPECT_NE(second.Host.TimerRunning(BlinkTimer), second.View->Turns().Thinking());
            // The case saved halfway through its wait does not wait again after resuming.
            EXPECT_FALSE(second.Host.TimerRunning(WaitTimer));
            second.WaitOut();
            const Cell target = second.View->State().TargetCell;
            resumed.push_back({uninterrupted[SavedAfter].Human, target,
                               second.View->State().At(target.X, target.Y)});
        }
        for (int i = SavedAfter + 1; i < Moves; ++i) {
            second.Press(uninterrupted[i].Human);
            second.Reply(uninterrupted[i].Human, resumed);
        }
        EXPECT_EQ(resumed, uninterrupted);
        for (int y = 0; y < settings.PanelSize; ++y) {
            for (int x = 0; x < settings.PanelSize; ++x) {
                EXPECT_EQ(second.View->State().At(x, y), whole.View->State().At(x, y))
                    << x << "," << y;
            }
        }
        EXPECT_EQ(second.View->State().NextDie, whole.View->State().NextDie);
        // Equal generator states show that later draws would agree too, which the board alone
        // cannot tell.
        EXPECT_EQ(second.Generator.CurrentState(), whole.Generator.CurrentState());
    }
}

// Hint and undo marks are tested apart, so that one coming back in place of the other would show.
TEST(Resume, TheAssistedMarksAndTheHumansTurnComeBackAsKept) {
    struct Case {
        const char* Name;
        bool Hint;
        bool Undo;
    };
    for (const Case c :
         {Case{"own game", false, false}, Case{"hint", true, false}, Case{"undo", false, true}}) {
        SCOPED_TRACE(c.Name);
        GameSettings settings;
        settings.GameStart = 0;
        settings.WaitTime = 0;
        Session first(settings, 1'000'000);
        if (c.Hint) first.View->ShowHint();
        if (c.Undo) {
            // Reply needs a log to write to; this one is not read.
            std::vector<Exchange> log;
            const Cell cell = FirstAcceptedCell(first.View->State(), settings).value();
            first.Press(cell);
            first.Reply(cell, log);
            // Takes the exchange back, so the save falls on the human's turn with the undo mark
            // set.
            first.View->Undo();
        }
        const ParsedGame parsed = ParseSavedGame(FormatSavedGame(first.View->Turns().Save()));
        ASSERT_TRUE(parsed.Game.has_value()) << parsed.Problem;
        Session second(settings, 2'000'000);
        second.View->Resume(*parsed.Game);
        EXPECT_EQ(second.View->Turns().HintUsed(), c.Hint);
        EXPECT_EQ(second.View->Turns().UndoUsed(), c.Undo);
        EXPECT_FALSE(second.View->Turns().Busy());
        EXPECT_EQ(second.View->State().NextDie, first.View->State().NextDie);
    }
}

TEST(Resume, TheMovesToTakeBackComeBackWithTheGame) {
    GameSettings settings;
    settings.GameStart = 0;
    settings.WaitTime = 0;
    settings.NextDiceTurn = 2;
    Session first(settings, 1'000'000);
    std::vector<Exchange> log;
    // Four exchanges put eight dice beside the starting four, so the undos below lead from 12
    // through 10, 8 and 6 back to 4.
    for (int i = 0; i < 4; ++i) {
        const Cell cell = FirstAcceptedCell(first.View->State(), settings).value();
        first.Press(cell);
        first.Reply(cell, log);
    }
    const ParsedGame parsed = ParseSavedGame(FormatSavedGame(first.View->Turns().Save()));
    ASSERT_TRUE(parsed.Game.has_value()) << parsed.Problem;
    Session second(settings, 2'000'000);
    second.View->Resume(*parsed.Game);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        // Stops the test before Undo is called with nothing left to take back.
        ASSERT_TRUE(second.View->Turns().CanUndo());
        first.View->Undo();
        second.View->Undo();
        for (int y = 0; y < settings.PanelSize; ++y) {
            for (int x = 0; x < settings.PanelSize; ++x) {
                EXPECT_EQ(second.View->State().At(x, y), first.View->State().At(x, y));
            }
        }
        EXPECT_EQ(second.View->State().DiceCount, first.View->State().DiceCount);
        EXPECT_EQ(second.View->State().NextDie, first.View->State().NextDie);
        // The second window began with another clock, so the text must hold enough to bring the
        // generator back at each step as well.
        EXPECT_EQ(second.Generator.CurrentState(), first.Generator.CurrentState());
    }
    EXPECT_FALSE(second.View->Turns().CanUndo()) << "back at the start of the game";
    EXPECT_EQ(second.View->State().DiceCount, 4);
}

}  // namespace
}  // namespace morva::testing
