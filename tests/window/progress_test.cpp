// progress_test.cpp: the game's progress on the board in virtual time — the latest
// placement's die and turned dice marked step by step through a capture and its chain,
// read back from the window's pixels and held to the moves made; each side's count and
// whose turn it is above the board; both found again after undo and in a resumed game;
// and the finished board kept after the verdict until a press, a key or New Game.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "support/capture_boards.h"
#include "view_fixture.h"
#include "window/progress_texts.h"
#include "window/saved_game.h"

namespace morva::testing {
namespace {

enum class Mark { Placed, Turned };
using Marks = std::map<std::pair<int, int>, Mark>;

// The progress marks the board shows, read from its pixels alone: a die whose top and
// bottom middle hold the mark's colour is marked, the placed one with the wider bars.
Marks MarksShown(const Surface& board, int side) {
    Marks marks;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const int left = 5 + 33 * x;
            const int top = 13 + 33 * y;
            const auto blue = [&](int dx, int dy) {
                return board.Pixel(left + dx, top + dy) == ColourProgressMark;
            };
            if (!blue(15, 4) || !blue(15, 27)) continue;
            marks[{x, y}] = blue(12, 4) && blue(19, 27) ? Mark::Placed : Mark::Turned;
        }
    }
    return marks;
}

// What a placement changed, from the boards before and after it: the placed cell, and
// each die that changed hands.
Marks MarksOfMove(const GameState& before, const GameState& after, int side) {
    Marks marks;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const int was = before.At(x, y).Owner;
            const int is = after.At(x, y).Owner;
            if (was == NoOwner && is != NoOwner) marks[{x, y}] = Mark::Placed;
            if (was != NoOwner && was != is) marks[{x, y}] = Mark::Turned;
        }
    }
    return marks;
}

std::string MarksText(const Marks& marks) {
    std::string text;
    for (const auto& [cell, mark] : marks) {
        text += (mark == Mark::Placed ? "placed " : "turned ") + std::to_string(cell.first) + "," +
                std::to_string(cell.second) + "; ";
    }
    return text;
}

class Progress : public ViewTest {
protected:
    Progress() {
        Settings.UserColor = 0;  // the human plays white
        Settings.AutoTurn = 1;
        Settings.SetDiceTurn = 0;
    }

    void StartWithProgress(bool keepFinalBoard = false) {
        Start();
        PlayAids aids;
        aids.ShowProgress = true;
        aids.KeepFinalBoard = keepFinalBoard;
        View->SetPlayAids(aids);
        Host.Idle();
    }

    // The line above the board: the counts from its left, the turn right-aligned to the grid.
    ::testing::AssertionResult ShowsLine(int human, int computer, TurnStatus status) const {
        const Surface board = ShownBoard();
        const std::string counts = ProgressCounts(View->State().HumanColour, human, computer);
        ::testing::AssertionResult shown = ShowsText(board, 4, 1, counts.c_str(), 10);
        if (!shown) return shown;
        const char* turn = TurnStatusText(status);
        const int right = 5 + 33 * Settings.PanelSize;
        return ShowsText(board, right - Font(10).TextWidth(turn), 1, turn, 10);
    }

    Marks Shown() const { return MarksShown(ShownBoard(), Settings.PanelSize); }

    // The computer's turn waited out in virtual time, its placement shown; the marks it
    // should leave, from the boards before and after it.
    Marks ComputerReply() {
        const GameState before = View->State();
        Host.AdvanceTime(1200 + 1000 * Settings.WaitTime);
        FinishShowing();
        EXPECT_FALSE(View->Turns().Busy());
        return MarksOfMove(before, View->State(), Settings.PanelSize);
    }

    // One of the human's moves on the first accepted cell, shown to its end.
    Marks HumanMove() {
        const GameState before = View->State();
        const Cell cell = AcceptedCell();
        Click(CellCentre(cell.X, cell.Y));
        FinishShowing();
        return MarksOfMove(before, View->State(), Settings.PanelSize);
    }

    std::pair<int, int> Counts() const {
        int human = 0;
        int computer = 0;
        for (int y = 0; y < Settings.PanelSize; ++y) {
            for (int x = 0; x < Settings.PanelSize; ++x) {
                human += View->State().At(x, y).Owner == View->State().HumanColour;
                computer += View->State().At(x, y).Owner == View->State().ComputerColour;
            }
        }
        return {human, computer};
    }
};

TEST_F(Progress, ACaptureAndItsChainAreMarkedAndCountedStepByStep) {
    StartWithProgress();
    // The white two on the corner takes the red three to its right, closed by the white
    // two; the three's chain takes the red five below it, closed by the white three.
    PutBoard({
        ".  R3 W2",
        ".  R5 .",
        ".  W3 .",
        ".  .  .  .  .  .  .  .  .  R1",
    });
    SetNextDie(MakeDie(White, 2));
    EXPECT_TRUE(Shown().empty());
    EXPECT_TRUE(ShowsLine(2, 3, TurnStatus::HumanToMove));

    Click(CellCentre(0, 0));
    // The placed die shows with the first die it turns; the chain's die waits a step.
    EXPECT_EQ(Shown(), (Marks{{{0, 0}, Mark::Placed}, {{1, 0}, Mark::Turned}}));
    EXPECT_TRUE(ShowsLine(4, 2, TurnStatus::ComputerThinking));
    Host.AdvanceTime(StepTimerPeriod);
    const Marks human{{{0, 0}, Mark::Placed}, {{1, 0}, Mark::Turned}, {{1, 1}, Mark::Turned}};
    EXPECT_EQ(Shown(), human);
    EXPECT_TRUE(ShowsLine(5, 1, TurnStatus::ComputerThinking));
    FinishShowing();
    EXPECT_EQ(Shown(), human) << "the marks stay through the computer's turn";

    const Marks computer = ComputerReply();
    EXPECT_EQ(Shown(), computer) << MarksText(Shown()) << " against " << MarksText(computer);
    const auto [white, red] = Counts();
    EXPECT_TRUE(ShowsLine(white, red, TurnStatus::HumanToMove));
    // The human's dice the reply left alone show as they are, their marks gone.
    for (const auto& [cell, mark] : human) {
        const Die& die = View->State().At(cell.first, cell.second);
        if (computer.count(cell) == 0) {
            EXPECT_TRUE(ShowsImage(
                ShownBoard(), 5 + 33 * cell.first, 13 + 33 * cell.second,
                View->FaceImage(FaceImageIndex(die.Owner, die.Top(), die.Dir[FaceTop]))));
        }
    }
}

TEST_F(Progress, EveryComputerMoveLeavesExactlyItsDieAndTurnedDiceMarked) {
    struct Case {
        const char* Name;
        int Level;
        int SetDiceTurn;
        int AutoTurn;
        int PanelSize;
    };
    const Case cases[] = {
        {"weak, rolled, chains", 0, 1, 1, 12},
        {"normal, no chains", 1, 0, 0, 16},
        {"strong, rolled, chains", 2, 1, 1, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Settings.ComputerLevel = c.Level;
        Settings.SetDiceTurn = c.SetDiceTurn;
        Settings.AutoTurn = c.AutoTurn;
        Settings.PanelSize = c.PanelSize;
        StartWithProgress();
        int turning = 0;
        for (int move = 0; move < 24; ++move) {
            SCOPED_TRACE(move);
            const Marks human = HumanMove();
            EXPECT_EQ(Shown(), human);
            const Marks computer = ComputerReply();
            ASSERT_EQ(Shown(), computer)
                << MarksText(Shown()) << " against " << MarksText(computer);
            turning += computer.size() > 1;
            const auto [white, red] = Counts();
            EXPECT_TRUE(ShowsLine(white, red, TurnStatus::HumanToMove));
        }
        EXPECT_GT(turning, 0) << "no reply turned a die";
    }
}

TEST_F(Progress, TheLineSaysWhoseTurnItIsThroughTheComputersWaitAndBlink) {
    Settings.WaitTime = 2;
    StartWithProgress();
    const Cell cell = AcceptedCell();
    Click(CellCentre(cell.X, cell.Y));
    FinishShowing();
    const int64_t placed = Host.Now();
    struct Step {
        int At;
        TurnStatus Status;
    };
    for (const Step step :
         {Step{0, TurnStatus::ComputerWaiting}, Step{1999, TurnStatus::ComputerWaiting},
          Step{2000, TurnStatus::ComputerThinking}, Step{2899, TurnStatus::ComputerThinking}}) {
        Host.AdvanceTime(static_cast<int>(placed + step.At - Host.Now()));
        const auto [white, red] = Counts();
        EXPECT_TRUE(ShowsLine(white, red, step.Status)) << step.At;
    }
    Host.AdvanceTime(static_cast<int>(placed + 3000 - Host.Now()));
    FinishShowing();
    const auto [white, red] = Counts();
    EXPECT_TRUE(ShowsLine(white, red, TurnStatus::HumanToMove));
}

TEST_F(Progress, UndoAndAResumedGameShowTheLatestPlacementAgain) {
    StartWithProgress();
    HumanMove();
    const Marks firstReply = ComputerReply();
    const Marks secondMove = HumanMove();
    const Marks secondReply = ComputerReply();

    // The kept game, resumed in a window of its own, marks the latest reply.
    const SavedGame kept = View->Turns().Save();
    {
        GameSettings settings = Settings;
        Random generator;
        FakeHost host{ContentSizeNeeded(MaxBoardSide)};
        CBoardView resumed(settings, generator, Time, host);
        host.Attach(resumed);
        resumed.CreateSurfaces();
        PlayAids aids;
        aids.ShowProgress = true;
        resumed.SetPlayAids(aids);
        resumed.Resume(kept);
        host.Idle();
        Surface board(host.Window().Width() - SideWidth, host.Window().Height());
        board.Copy(host.Window(), {SideWidth, 0, host.Window().Width(), host.Window().Height()}, 0,
                   0);
        EXPECT_EQ(MarksShown(board, Settings.PanelSize), secondReply);
        const auto [white, red] = Counts();
        const std::string counts = ProgressCounts(White, white, red);
        EXPECT_TRUE(ShowsText(board, 4, 1, counts.c_str(), 10));
    }

    // Undo goes back to the position the first reply left, its marks with it.
    View->Undo();
    Host.Idle();
    EXPECT_EQ(Shown(), firstReply) << MarksText(Shown()) << " against " << MarksText(firstReply);
    const auto [white, red] = Counts();
    EXPECT_TRUE(ShowsLine(white, red, TurnStatus::HumanToMove));
    // Back to the start: nothing placed yet, nothing marked.
    View->Undo();
    Host.Idle();
    EXPECT_TRUE(Shown().empty());
    EXPECT_TRUE(ShowsLine(2, 2, TurnStatus::HumanToMove));
    EXPECT_FALSE(secondMove.empty());
}

TEST_F(Progress, OffTheBoardShowsNoMarkAndNoLine) {
    Start();
    HumanMove();
    ComputerReply();
    EXPECT_TRUE(Shown().empty());
    EXPECT_TRUE(FilledWith(ShownBoard(), {0, 0, 5 + 33 * 12 + 4, 11}, ColourBackground));
}

class FinalBoard : public Progress {
protected:
    // The last cell of a full board for the human, his verdict a click away.
    void PutLastCell() {
        GameState state = View->State();
        LoadLastCell(state, White);
        state.NextDie = MakeDie(White, 2);
        View->SetPosition(state);
        Host.Idle();
    }
};

TEST_F(FinalBoard, StaysAfterTheVerdictUntilAPressAKeyOrNewGame) {
    enum class Next { Press, Key, NewGameCommand };
    struct Case {
        const char* Name;
        bool Progress;
        Next How;
    };
    const Case cases[] = {
        {"a press, with the progress", true, Next::Press},
        {"a key, without the progress", false, Next::Key},
        {"New Game", false, Next::NewGameCommand},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Settings = GameSettings{};
        Settings.GameStart = 0;
        Settings.WaitTime = 0;
        Start();
        PlayAids aids;
        aids.ShowProgress = c.Progress;
        aids.KeepFinalBoard = true;
        View->SetPlayAids(aids);
        int recordsSaved = 0;
        View->OnRecordsChanged = [&] { ++recordsSaved; };
        PutLastCell();
        Host.MessageBoxes.clear();

        Click(CellCentre(0, 0));
        FinishShowing();
        // The verdict and the records as ever.
        ASSERT_EQ(Host.MessageBoxes.size(), 1u);
        EXPECT_EQ(recordsSaved, 1);
        EXPECT_EQ(Settings.Versus, 1);
        // The finished board stays, with both counts, whatever time passes.
        const Surface finished = ShownBoard();
        Host.AdvanceTime(10'000);
        EXPECT_TRUE(View->Turns().ShowingFinalBoard());
        EXPECT_TRUE(BoardIsFull(View->State(), 12));
        EXPECT_TRUE(SameIn(ShownBoard(), finished, finished.Bounds()));
        const auto [white, red] = Counts();
        EXPECT_EQ(white + red, 144);
        EXPECT_TRUE(ShowsLine(white, red, TurnStatus::FinalBoardKept));
        EXPECT_EQ(Shown().empty(), !c.Progress);
        // Nothing is taken back from a game filed already, and no hint is given.
        View->Undo();
        View->ShowHint();
        Host.Idle();
        EXPECT_TRUE(View->Turns().ShowingFinalBoard());
        EXPECT_FALSE(View->Turns().Assisted());

        switch (c.How) {
            case Next::Press:
                Click(CellCentre(5, 5));
                break;
            case Next::Key:
                Host.PressKey(BoardKey::Place);
                break;
            case Next::NewGameCommand:
                NewGame();
                break;
        }
        Host.Idle();
        EXPECT_FALSE(View->Turns().ShowingFinalBoard());
        EXPECT_EQ(View->State().DiceCount, 4) << "the standard start's four dice";
        EXPECT_EQ(recordsSaved, 1) << "the records were saved at the verdict only";
        EXPECT_EQ(Settings.Versus, 1);
        EXPECT_EQ(Host.MessageBoxes.size(), 1u) << "the press started a game, placed nothing";
        if (c.Progress) {
            EXPECT_TRUE(ShowsLine(2, 2, TurnStatus::HumanToMove));
        } else {
            EXPECT_TRUE(FilledWith(ShownBoard(), {0, 0, 5 + 33 * 12 + 4, 11}, ColourBackground));
        }
        EXPECT_TRUE(Shown().empty());
    }
}

TEST_F(FinalBoard, WithoutTheOptionTheNextGameFollowsTheVerdictAtOnce) {
    Start();
    PutLastCell();
    Click(CellCentre(0, 0));
    FinishShowing();
    EXPECT_EQ(Host.MessageBoxes.size(), 1u);
    EXPECT_FALSE(View->Turns().ShowingFinalBoard());
    EXPECT_EQ(View->State().DiceCount, 4);
}

}  // namespace
}  // namespace morva::testing
