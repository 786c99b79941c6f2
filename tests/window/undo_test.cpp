// undo_test.cpp: taking back the human's last move with the computer's reply — the
// position, next die and generator as they were, the same clicks playing the same game
// again, the times it does nothing, and the assisted game's mark and records.
#include "view_fixture.h"

namespace morva::testing {
namespace {

// Where the counter-clockwise spin button of the next-dice panel stands in the window.
constexpr Point SpinButton{20, 35};

// One of the human's moves and the computer's reply to it.
struct Exchange {
    GameState Before;  // as the press found it, the spin done
    uint32_t Generator = 0;
    Cell Human;
    Die HumanDie;
    Cell Computer;
    Die ComputerDie;
};

::testing::AssertionResult SameGame(const GameState& actual, const GameState& expected, int side) {
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            if (!(actual.At(x, y) == expected.At(x, y))) {
                return ::testing::AssertionFailure() << "cell " << x << "," << y << " differs";
            }
        }
    }
    if (actual.DiceCount != expected.DiceCount) return ::testing::AssertionFailure() << "count";
    if (!(actual.NextDie == expected.NextDie)) return ::testing::AssertionFailure() << "next die";
    return ::testing::AssertionSuccess();
}

class UndoGame : public ViewTest {
protected:
    // One move by clicks: a spin of the next die when asked, a press on `cell` (the first
    // accepted one when none is given), and the computer's reply in virtual time.
    Exchange Play(bool spin, std::optional<Cell> cell = std::nullopt) {
        Exchange played;
        if (spin) {
            Click(SpinButton);
            Host.AdvanceTime(SpinPressMilliseconds);
        }
        played.Before = View->State();
        played.Generator = Generator.CurrentState();
        played.Human = cell.value_or(AcceptedCell());
        played.HumanDie = View->State().NextDie;
        Click(CellCentre(played.Human.X, played.Human.Y));
        EXPECT_TRUE(View->Turns().Busy()) << "the human's die was not taken";
        FinishShowing();
        Host.AdvanceTime(1200 + 1000 * Settings.WaitTime);
        FinishShowing();
        EXPECT_FALSE(View->Turns().Busy());
        played.Computer = View->State().TargetCell;
        played.ComputerDie = View->State().At(played.Computer.X, played.Computer.Y);
        return played;
    }
};

TEST_F(UndoGame, TakesBackMovesAndRepliesAndTheSameClicksPlayTheSameGameAgain) {
    struct Case {
        const char* Name;
        int Level;
        int WaitTime;
        int Moves;
        int TakenBack;
    };
    const Case cases[] = {
        {"weak, one of three", 0, 0, 3, 1},
        {"normal, two of four, with a wait", 1, 2, 4, 2},
        {"strong, back to the start", 2, 0, 3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Settings.ComputerLevel = c.Level;
        Settings.WaitTime = c.WaitTime;
        Start();
        std::vector<Exchange> played;
        for (int i = 0; i < c.Moves; ++i) played.push_back(Play(i % 2 == 1));
        const GameState end = View->State();
        for (int i = c.Moves - 1; i >= c.Moves - c.TakenBack; --i) {
            ASSERT_TRUE(View->Turns().CanUndo());
            View->Undo();
            Host.Idle();
            // The next die comes back as the human had spun it.
            EXPECT_TRUE(SameGame(View->State(), played[i].Before, Settings.PanelSize)) << i;
            EXPECT_EQ(Generator.CurrentState(), played[i].Generator) << i;
            EXPECT_FALSE(View->Turns().Busy());
            // Both cells show the background again.
            EXPECT_EQ(CellMiddle(played[i].Human), ColourBackground) << i;
            EXPECT_EQ(CellMiddle(played[i].Computer), ColourBackground) << i;
        }
        EXPECT_EQ(View->Turns().CanUndo(), c.TakenBack < c.Moves);
        EXPECT_TRUE(View->Turns().Assisted());
        for (int i = c.Moves - c.TakenBack; i < c.Moves; ++i) {
            // The first move comes back with its die spun already; the later ones are
            // spun again as they were.
            const bool spin = i % 2 == 1 && i > c.Moves - c.TakenBack;
            const Exchange again = Play(spin, played[i].Human);
            EXPECT_EQ(again.HumanDie, played[i].HumanDie) << i;
            EXPECT_EQ(again.Computer, played[i].Computer) << i;
            EXPECT_EQ(again.ComputerDie, played[i].ComputerDie) << i;
        }
        EXPECT_TRUE(SameGame(View->State(), end, Settings.PanelSize));
        // The board as shown is the board as played.
        const Die& last = View->State().At(played.back().Computer.X, played.back().Computer.Y);
        EXPECT_TRUE(ShowsImage(
            ShownBoard(), 5 + 33 * played.back().Computer.X, 13 + 33 * played.back().Computer.Y,
            View->FaceImage(FaceImageIndex(last.Owner, last.Top(), last.Dir[0]))));
    }
}

TEST_F(UndoGame, DoesNothingOnTheComputersTurnNorInANewGame) {
    struct Case {
        const char* Name;
        int WaitTime;
        bool NewGameAfter;
    };
    for (const Case c :
         {Case{"during the computer's wait", 3, false}, Case{"after a new game", 0, true}}) {
        SCOPED_TRACE(c.Name);
        Settings.WaitTime = c.WaitTime;
        Start();
        EXPECT_FALSE(View->Turns().CanUndo()) << "no move yet";
        if (c.NewGameAfter) {
            Play(false);
            NewGame();
        } else {
            const Cell cell = AcceptedCell();
            Click(CellCentre(cell.X, cell.Y));
            ASSERT_TRUE(View->Turns().Busy());
        }
        const GameState state = View->State();
        View->Undo();
        Host.Idle();
        EXPECT_TRUE(SameGame(View->State(), state, Settings.PanelSize));
        EXPECT_FALSE(View->Turns().Assisted());
    }
}

// Checkered rows of W1 and R2, which the human's W6 cannot turn.
constexpr const char* Odd = "R2 W1 R2 W1 R2 W1 R2 W1 R2 W1 R2 W1";
constexpr const char* Even = "W1 R2 W1 R2 W1 R2 W1 R2 W1 R2 W1 R2";

TEST_F(UndoGame, AGameWithAMoveTakenBackIsMarkedAndFilesNoHighScore) {
    Start();
    Play(false);
    View->Undo();
    Host.Idle();
    const Font font(12);
    const char* mark = "待った";
    const Rect box{124 - font.TextWidth(mark), 70, 124, 82};
    EXPECT_TRUE(ShowsText(ShownInfo(), box.Left, 70, mark, 12));
    // A won last move.
    PutBoard({"W1 .  W1 R2 W1 R2 W1 R2 W1 R2 W1 R2", Odd, Even, Odd, Even, Odd, Even, Odd, Even,
              Odd, Even, Odd});
    SetNextDie(MakeDie(White, 6));
    Click(CellCentre(1, 0));
    ASSERT_EQ(Host.MessageBoxes.size(), 1u);
    EXPECT_EQ(Settings.Versus, 1);
    EXPECT_EQ(Settings.Win, 1);
    EXPECT_EQ(Settings.Score[0][0], HighScoreEntry{});
    EXPECT_FALSE(View->Turns().Assisted()) << "the next game is the human's own";
    EXPECT_FALSE(View->Turns().CanUndo()) << "the finished game is gone";
    EXPECT_TRUE(FilledWith(ShownInfo(), box, ColourBackground));
}

}  // namespace
}  // namespace morva::testing
