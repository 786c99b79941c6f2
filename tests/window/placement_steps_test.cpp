// placement_steps_test.cpp: a placement shown a turned die a step in virtual time — the
// steps at the game's pace, the board shut to input meanwhile, the commands that drop the
// showing, a game kept in the middle of it — and the spin button's timed press.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/capture_boards.h"
#include "view_fixture.h"
#include "window/saved_game.h"

namespace morva::testing {
namespace {

// The long capture's dice in the order they turn: the top row outward, then the column.
std::vector<Cell> TurnOrder() {
    std::vector<Cell> cells;
    // Both loops start at 1 because the corner is where the die is placed; it is not among the
    // turned ones. That gives 18 + 12 = 30 cells, and TurnedShown() depends on this order.
    for (int x = 1; x <= 18; ++x) cells.push_back({x, 0});
    for (int y = 1; y <= 12; ++y) cells.push_back({0, y});
    return cells;
}

// Prepares a capture that turns a long row and column of dice, made by either side, and reads from
// the window's pixels how far the showing has come. The position already holds the outcome while
// the window still catches up, so the tests compare the two.
class ShownSteps : public ViewTest {
protected:
    // Set in the constructor so that the size is in place before a test's body calls Start().
    ShownSteps() { Settings.PanelSize = LongCaptureSide; }

    // The long capture for the human, a one to place on the corner.
    void PutHumansCapture() {
        // The position is changed in a copy and handed back whole through SetPosition(); the board
        // is filled first, then the die to place is set.
        GameState state = View->State();
        LoadLongCapture(state, state.HumanColour);
        state.NextDie = MakeDie(state.HumanColour, 1);
        View->SetPosition(state);
        Host.Idle();
    }

    Cell FirstEmptyCellBesideTheCorner(const GameState& state) const {
        // Searches row by row from the top. The corner is passed over even when empty, because the
        // computer's die is meant for it; (0, 0) as the result therefore means that no other cell
        // was free.
        for (int y = 0; y < LongCaptureSide; ++y) {
            for (int x = 0; x < LongCaptureSide; ++x) {
                if ((x != 0 || y != 0) && state.At(x, y).Owner == NoOwner) return {x, y};
            }
        }
        return {0, 0};
    }

    // The long capture for the computer, its one chosen for the corner: it blinks four
    // steps and is placed. The position before it can be taken back to.
    void PutComputersCapture() {
        // A save of the running game serves as the template, so the rules and the random state
        // stay those of the game that Start() began.
        SavedGame game = View->Turns().Save();
        LoadLongCapture(game.Game, game.Game.ComputerColour);
        // One move of the human's from that position, not played on the board, makes it the
        // step that undo goes back to.
        game.Start = game.Game;
        // The move's cell is empty on the prepared board, so it does not clash with a die there,
        // and it is not the corner the computer is about to take.
        game.Moves = {{false, FirstEmptyCellBesideTheCorner(game.Game), game.Game.NextDie, 0,
                       game.RandomState}};
        game.Game.ComputerDie = MakeDie(game.Game.ComputerColour, 1);
        game.Game.TargetCell = {0, 0};
        // This turn value goes with the die and target cell set just above: the resumed game
        // carries on with that choice instead of making a new one, which keeps the capture
        // predictable.
        game.Turn = SavedTurn::ComputerChosen;
        View->Resume(game);
        Host.Idle();
    }

    bool Shows(const Surface& board, Cell cell) const {
        // The die comes from the position and the pixels from the window, so a die that has
        // already turned in the position but is still drawn with its old face gives false. Cells
        // are 33 pixels apart: cell (2, 1) is looked for at (71, 46).
        const Die& die = View->State().At(cell.X, cell.Y);
        return ShowsImage(board, 5 + 33 * cell.X, 13 + 33 * cell.Y,
                          View->FaceImage(FaceImageIndex(die.Owner, die.Top(), die.Dir[FaceTop])));
    }

    // How many of the turned dice the window shows turned, when they are the first ones in
    // the order they turn; -1 when a later one shows before an earlier.
    int TurnedShown() const {
        // One picture is taken for the whole count, so that the cells are judged at the same
        // moment.
        const Surface board = ShownBoard();
        int shown = 0;
        // Set at the first die not yet shown turned. Shown, shown, not, not counts 2; shown, not,
        // shown gives -1, which no expected count equals, so a step out of order fails the test.
        bool gap = false;
        for (const Cell& cell : TurnOrder()) {
            if (!Shows(board, cell)) {
                gap = true;
            } else if (gap) {
                return -1;
            } else {
                ++shown;
            }
        }
        return shown;
    }
};

TEST_F(ShownSteps, EachTurnedDieShowsAStepAfterTheOneBeforeAndTheTurnPassesAStepAfterTheLast) {
    struct Case {
        const char* Name;
        Side Mover;
        bool Fast;
        int Step;
    };
    // The last column is the milliseconds between two turned dice. Both sides share the same pace,
    // and the fast play aid shortens it from 50 to 12.
    const Case cases[] = {
        {"the human's", Side::Human, false, 50},
        {"the human's, fast", Side::Human, true, 12},
        {"the computer's", Side::Computer, false, 50},
        {"the computer's, fast", Side::Computer, true, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Start();
        View->SetPlayAids({false, false, c.Fast});
        // Equal to the die PutHumansCapture() puts up as the next one. It is kept here because the
        // position moves on to a new next die while the panel must go on showing this one.
        const Die oldNext = MakeDie(View->State().HumanColour, 1);
        if (c.Mover == Side::Human) {
            PutHumansCapture();
            Click(CellCentre(0, 0));
        } else {
            PutComputersCapture();
            // The period is asked of the running timer, so the wait of four blinks holds in the
            // fast cases too.
            Host.AdvanceTime(4 * Host.TimerPeriod(BlinkTimer));
        }
        ASSERT_TRUE(View->Turns().ShowingPlacement());
        EXPECT_TRUE(Shows(ShownBoard(), {0, 0})) << "the placed die";
        // The placed die and the first turned one appear together, before any time has passed. The
        // loop below therefore starts from a count of 1.
        EXPECT_EQ(TurnedShown(), 1) << "with the first turned die";
        // Time is split into one millisecond less than a step and then the last one, which pins
        // the change to the exact millisecond. In the normal case the second die is still missing
        // after 49 ms and there at 50.
        for (int step = 1; step < LongCaptureTurned; ++step) {
            Host.AdvanceTime(c.Step - 1);
            ASSERT_EQ(TurnedShown(), step) << "step " << step;
            Host.AdvanceTime(1);
            ASSERT_EQ(TurnedShown(), step + 1) << "step " << step;
        }
        // The last turned die gets a full step of its own before the turn passes. With one
        // millisecond left the showing is still on and the computer's blinking has not begun.
        Host.AdvanceTime(c.Step - 1);
        EXPECT_TRUE(View->Turns().ShowingPlacement());
        EXPECT_FALSE(Host.TimerRunning(BlinkTimer));
        if (c.Mover == Side::Human) {
            EXPECT_TRUE(ShowsImage(ShownNextPanel(), 49, 62,
                                   View->FaceImage(FaceImageIndex(oldNext.Owner, oldNext.Top(),
                                                                  oldNext.Dir[FaceTop]))))
                << "the next die's faces come with the end";
        }
        Host.AdvanceTime(1);
        EXPECT_FALSE(View->Turns().ShowingPlacement());
        EXPECT_FALSE(Host.TimerRunning(StepTimer));
        // Read again after the end: this is the new die, which the panel may show from now on.
        const Die& next = View->State().NextDie;
        EXPECT_TRUE(
            ShowsImage(ShownNextPanel(), 49, 62,
                       View->FaceImage(FaceImageIndex(next.Owner, next.Top(), next.Dir[FaceTop]))));
        // The computer's turn follows the human's placement, the human's the computer's.
        EXPECT_EQ(View->Turns().Busy(), c.Mover == Side::Human);
        EXPECT_EQ(Host.TimerRunning(BlinkTimer), c.Mover == Side::Human);
    }
}

TEST_F(ShownSteps, APlacementThatTurnsNothingShowsWithItsTurnAtOnce) {
    Start();
    // AcceptedCell() is relied on for a cell where the next die may go; the check after it makes
    // sure that this cell also captures nothing, without which the test would exercise the stepped
    // showing instead.
    const Cell cell = AcceptedCell();
    ASSERT_EQ(CountCaptures(View->State(), Settings, cell.X, cell.Y, View->State().NextDie), 0);
    Click(CellCentre(cell.X, cell.Y));
    EXPECT_FALSE(View->Turns().ShowingPlacement());
    EXPECT_FALSE(Host.TimerRunning(StepTimer));
    // The blinking shows that the computer's turn began at once, with no step in between.
    EXPECT_TRUE(Host.TimerRunning(BlinkTimer));
    EXPECT_TRUE(Shows(ShownBoard(), cell));
}

// While the computer's capture is shown, nothing the player does on the board acts, not
// even on the board that follows; once it has been shown, the same input acts.
TEST_F(ShownSteps, TheBoardTakesNoInputWhileAPlacementIsShown) {
    // Give makes one input at a cell and Acted tells whether it had its effect. Both are called
    // more than once per row, first during the showing and then after it, so Acted must read the
    // current state afresh.
    struct Case {
        const char* Name;
        std::function<void(Cell)> Give;
        std::function<bool(Cell)> Acted;
    };
    // Works as a sign of a placement because the cell given is one that accepts a die, so it does
    // not hold one of the human's beforehand.
    const auto placed = [this](Cell cell) {
        return View->State().At(cell.X, cell.Y).Owner == View->State().HumanColour;
    };
    const Case cases[] = {
        {"a click on an accepted cell", [this](Cell cell) { Click(CellCentre(cell.X, cell.Y)); },
         placed},
        {"the place key on it",
         [this](Cell cell) {
             Move(CellCentre(cell.X, cell.Y));
             Host.PressKey(BoardKey::Place);
         },
         placed},
        {"a move onto it", [this](Cell cell) { Move(CellCentre(cell.X, cell.Y)); },
         [this](Cell cell) { return View->HoveredCell() == cell; }},
        {"the spin key", [this](Cell) { Host.PressKey(BoardKey::SpinRight); },
         [this](Cell) { return Host.TimerRunning(SpinPressTimer); }},
        {"the hint", [this](Cell) { View->ShowHint(); },
         [this](Cell) { return View->Turns().HintUsed(); }},
        {"undo", [this](Cell) { View->Undo(); }, [this](Cell) { return View->Turns().UndoUsed(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Settings.NextDiceTurn = 1;
        Start();
        PutComputersCapture();
        // Four blinks place the computer's die with the first turned one showing, and two further
        // steps bring the count to 3, the number expected below after the input.
        Host.AdvanceTime(4 * BlinkTimerPeriod + 2 * StepTimerPeriod);
        ASSERT_TRUE(View->Turns().ShowingPlacement());
        // The cell can be chosen now because the position already holds the finished capture; it
        // stays acceptable until the human's turn comes.
        const Cell cell = AcceptedCell();
        // The count already includes the computer's die, so it must be the same after the showing
        // has ended. One more would mean that the refused input had placed a die.
        const int dice = View->State().DiceCount;
        c.Give(cell);
        Host.Idle();
        EXPECT_FALSE(c.Acted(cell));
        EXPECT_TRUE(View->Turns().ShowingPlacement());
        EXPECT_EQ(TurnedShown(), 3) << "the steps go on as before";
        FinishShowing();
        // Input given during the showing is dropped, not queued: it must not take effect later,
        // when the turn would allow it.
        EXPECT_FALSE(c.Acted(cell)) << "nor once the human's turn has come";
        EXPECT_EQ(View->State().DiceCount, dice);
        EXPECT_TRUE(Host.MessageBoxes.empty());
        // The same input again, now in the human's turn. This proves that the refusals above came
        // from the showing and not from an input that could not have worked anyway.
        c.Give(cell);
        Host.Idle();
        EXPECT_TRUE(c.Acted(cell)) << "on the human's turn it acts";
    }
}

TEST_F(ShownSteps, ANewGameAPositionOrAResumedGameDropsThePlacementShown) {
    struct Case {
        const char* Name;
        std::function<void()> Command;
    };
    const Case cases[] = {
        {"new game", [this] { NewGame(); }},
        {"new position", [this] { PutBoard({"W3 R4"}, 8, 8); }},
        {"resumed game",
         [this] {
             // Built from scratch, not from a save of the running game, so nothing of the capture
             // on the board comes along.
             SavedGame game;
             game.Rules = Settings;
             LoadBoard(game.Game, {"W3 R4"}, LongCaptureSide, 8, 8);
             game.Game.NextDie = MakeDie(White, 2);
             View->Resume(game);
             Host.Idle();
         }},
    };
    // Three commands times two movers make six runs, and the Start() in each gives it a fresh
    // game.
    for (const Case& c : cases) {
        for (const Side mover : {Side::Human, Side::Computer}) {
            SCOPED_TRACE(std::string(c.Name) + (mover == Side::Human ? ", human" : ", computer"));
            Start();
            if (mover == Side::Human) {
                PutHumansCapture();
                Click(CellCentre(0, 0));
            } else {
                PutComputersCapture();
                Host.AdvanceTime(4 * BlinkTimerPeriod);
            }
            // Three steps after the first turned die leave the showing well short of the 30 dice
            // in TurnOrder(), so a good part of it is still to come when the command arrives.
            Host.AdvanceTime(3 * StepTimerPeriod);
            ASSERT_TRUE(View->Turns().ShowingPlacement());
            c.Command();
            // Checked without advancing time: the command itself has to end the showing and stop
            // its timer.
            EXPECT_FALSE(View->Turns().ShowingPlacement());
            EXPECT_FALSE(Host.TimerRunning(StepTimer));
            const std::string board = BoardToText(View->State(), LongCaptureSide);
            const Surface shown = ShownBoard();
            // At 50 ms a step this is time for 40 steps, more than the whole capture needs, so a
            // step still pending would show up in the position or the picture.
            Host.AdvanceTime(2000);
            EXPECT_EQ(BoardToText(View->State(), LongCaptureSide), board);
            EXPECT_TRUE(SameIn(ShownBoard(), shown, shown.Bounds()))
                << "no step of the dropped placement lands on the new board";
            // The new boards have no dice in the top row or left column, so these cells must show
            // plain background. A die left over from the capture would be seen here.
            for (const Cell& cell : TurnOrder()) {
                ASSERT_EQ(CellMiddle(cell), ColourBackground) << cell.X << "," << cell.Y;
            }
        }
    }
}

// A game kept while a placement is shown is never a finished one, and loses no verdict.
TEST_F(ShownSteps, AGameKeptMeanwhileIsThePositionItLeadsToOrBeforeTheLastDie) {
    // A capture is kept as the position after it, with the other side to move. A die that fills
    // the board is kept as the position before it, with the mover's turn still open, so that the
    // verdict can come after resuming.
    struct Case {
        const char* Name;
        Side Mover;
        bool Fills;
        SavedTurn Turn;
    };
    const Case cases[] = {
        {"the human's capture", Side::Human, false, SavedTurn::Computer},
        {"the computer's capture", Side::Computer, false, SavedTurn::Human},
        {"the human's last die", Side::Human, true, SavedTurn::Human},
        {"the computer's last die", Side::Computer, true, SavedTurn::ComputerChosen},
    };
    // The prepared boards stand for games begun on an empty board, either side first.
    Settings.StartType = 1;
    Settings.GameStart = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Settings.PanelSize = c.Fills ? 12 : LongCaptureSide;
        // The rows that fill the board end with a verdict box, which would otherwise be counted
        // again in the next row.
        Host.MessageBoxes.clear();
        Start();
        // A copy to prepare the position in. Later it also serves as the board to compare with
        // when the last die is left out of the save.
        GameState before = View->State();
        if (c.Fills) {
            LoadLastCell(before,
                         c.Mover == Side::Human ? before.HumanColour : before.ComputerColour);
        } else {
            LoadLongCapture(before,
                            c.Mover == Side::Human ? before.HumanColour : before.ComputerColour);
        }
        // The sides placed in turn up to the mover's turn.
        before.ComputerFirst = (before.DiceCount + (c.Mover == Side::Computer ? 1 : 0)) % 2;
        const int pips = c.Fills ? 2 : 1;
        if (c.Mover == Side::Human) {
            before.NextDie = MakeDie(before.HumanColour, pips);
            View->SetPosition(before);
            Click(CellCentre(0, 0));
        } else {
            SavedGame game = View->Turns().Save();
            // Board, start and moves have to agree, since the save made below is written out and
            // parsed again. With the start equal to the board, the list of moves has to be empty.
            game.Game = before;
            // The moves begin at the prepared board.
            game.Start = before;
            game.Moves.clear();
            game.Game.ComputerDie = MakeDie(before.ComputerColour, pips);
            game.Game.TargetCell = {0, 0};
            game.Turn = SavedTurn::ComputerChosen;
            View->Resume(game);
            // Taken again after resuming, so that the comparisons below include the computer's
            // chosen die, which was set on the saved game and not on this copy.
            before = View->State();
            Host.AdvanceTime(4 * BlinkTimerPeriod);
        }
        ASSERT_TRUE(View->Turns().ShowingPlacement());
        // Saved in the middle of the showing, with no time passed since the die was placed.
        const SavedGame kept = View->Turns().Save();
        EXPECT_EQ(kept.Turn, c.Turn);
        const std::string keptBoard = BoardToText(kept.Game, Settings.PanelSize);
        // For a capture the position already holds the outcome, so the save matches it even though
        // the window shows one turned die so far.
        EXPECT_EQ(keptBoard, BoardToText(c.Fills ? before : View->State(), Settings.PanelSize));
        if (c.Fills && c.Mover == Side::Computer) {
            // The computer's choice is kept with the board, so the resumed game places the same
            // die on the same cell.
            EXPECT_EQ(kept.Game.TargetCell, (Cell{0, 0}));
            EXPECT_EQ(kept.Game.ComputerDie, before.ComputerDie);
        }
        if (c.Fills && c.Mover == Side::Human) {
            EXPECT_TRUE(kept.Moves.empty()) << "the last die is not there to take back";
        }
        if (!c.Fills) {
            // The save continues from the generator's present state, so a resumed game goes on
            // with the same sequence of random numbers.
            EXPECT_EQ(kept.RandomState, Generator.CurrentState());
        }

        // The kept text reads back, and the game plays on from it.
        const ParsedGame parsed = ParseSavedGame(FormatSavedGame(kept));
        ASSERT_TRUE(parsed.Game.has_value()) << parsed.Problem;
        View->Resume(*parsed.Game);
        Host.Idle();
        EXPECT_EQ(BoardToText(View->State(), Settings.PanelSize), keptBoard);
        if (c.Fills) {
            // The human has to place the last die again, as the save goes back to before it. The
            // computer's die was kept as chosen and is placed by the blinking that follows.
            if (c.Mover == Side::Human) Click(CellCentre(0, 0));
            Host.AdvanceTime(4 * BlinkTimerPeriod);
            FinishShowing();
            ASSERT_EQ(Host.MessageBoxes.size(), 1u) << "the verdict comes on the resumed game";
            EXPECT_EQ(Host.MessageBoxes[0].Caption, "勝敗判定");
        } else {
            // The human's capture was kept with the computer to move, so the game is busy at once;
            // after the computer's it waits for the human.
            EXPECT_EQ(View->Turns().Busy(), c.Mover == Side::Human);
            EXPECT_TRUE(Host.MessageBoxes.empty());
        }
    }
}

TEST_F(ViewTest, InputDuringASpinPressActsAfterThePress) {
    struct Case {
        const char* Name;
        bool Places;
        std::function<void(Cell)> Give;
    };
    const Case cases[] = {
        {"a press on the other button", false,
         [this](Cell) {
             Press({20, 30});
         }},
        {"the other button's key", false, [this](Cell) { Host.PressKey(BoardKey::SpinLeft); }},
        {"a click on the board", true, [this](Cell cell) { Click(CellCentre(cell.X, cell.Y)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Settings.NextDiceTurn = 1;
        Start();
        // Worked out before the press, because the position's next die changes with it.
        const Die turned = SpinDie(View->State().NextDie, SpinClockwise);
        // The point lies on the right spin button, drawn at (89, 22). Its image 3 is the pressed
        // look and image 2 the released one; the left button at (9, 22) has 1 and 0 for the same.
        Press({100, 30});
        ASSERT_TRUE(ShowsImage(Host.Window(), 89, 22, View->SpinImage(3)));
        // Moves into the middle of the press, so that the button is still down when the next input
        // comes.
        Host.AdvanceTime(20);
        // A cell that takes the turned die.
        const Cell cell = AcceptedCell();
        // Notes at each present whether the right button is up. The first entry decides: the
        // button must be released by the time the input's first drawing reaches the window.
        std::vector<bool> rightUpWhenPresented;
        Host.AfterPresent = [&](const FakeHost::PresentRecord&) {
            rightUpWhenPresented.push_back(
                static_cast<bool>(ShowsImage(Host.Window(), 89, 22, View->SpinImage(2))));
        };
        c.Give(cell);
        // The hook refers to the vector of this round of the loop, so it has to go before that
        // vector does.
        Host.AfterPresent = nullptr;
        ASSERT_FALSE(rightUpWhenPresented.empty());
        EXPECT_TRUE(rightUpWhenPresented.front()) << "the press ends before the input acts";
        EXPECT_TRUE(ShowsImage(Host.Window(), 89, 22, View->SpinImage(2)));
        if (c.Places) {
            EXPECT_EQ(View->State().At(cell.X, cell.Y), turned) << "the die the press turned";
            EXPECT_FALSE(Host.TimerRunning(SpinPressTimer));
            // The placing row ends here, since no second button goes down in it.
            continue;
        }
        // The other button goes down with the die as the first press left it.
        EXPECT_EQ(View->State().NextDie, SpinDie(turned, SpinCounterClockwise));
        EXPECT_TRUE(ShowsImage(Host.Window(), 9, 22, View->SpinImage(1)));
        // The second press lasts its own full time, counted from when it began and not from the
        // first press: still down one millisecond before the end, up at the end.
        Host.AdvanceTime(SpinPressMilliseconds - 1);
        EXPECT_TRUE(ShowsImage(Host.Window(), 9, 22, View->SpinImage(1)));
        Host.AdvanceTime(1);
        EXPECT_TRUE(ShowsImage(Host.Window(), 9, 22, View->SpinImage(0)));
    }
}

}  // namespace
}  // namespace morva::testing
