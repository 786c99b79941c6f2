// hint_test.cpp: the hint on the human's turn — the next die turned as suggested, the
// suggested cell blinking without a computer turn and then marked until the human places or
// the position changes, presses during it, the times it gives nothing, and the assisted
// game's mark, records and verdict.
#include <algorithm>

#include "computer/expert_player.h"
#include "view_fixture.h"

namespace morva::testing {
namespace {

using Hint = ViewTest;

// The next-dice panel's net, in face order.
constexpr Point NetCorners[6] = {{49, 62}, {49, 22}, {9, 62}, {49, 102}, {89, 62}, {89, 102}};

// Whether the cell shows the hint's ring, two pixels in the colour inside the hover frame,
// and nothing else but the background between it and the frame.
::testing::AssertionResult ShowsHintRing(const Surface& board, Cell cell, Rgb colour) {
    // Cells lie 33 pixels apart from a board corner at (5, 13), so cell (2, 1) starts at (71, 46).
    const int left = 5 + 33 * cell.X;
    const int top = 13 + 33 * cell.Y;
    // Two neighbouring pixels are probed at the middle of each side, at offsets 3 and 4 and,
    // mirrored about 15, at 27 and 26. Corners are not probed, so a ring broken there would still
    // pass.
    for (const Point p : {Point{3, 15}, Point{4, 15}, Point{15, 3}, Point{15, 4}, Point{27, 15},
                          Point{26, 15}, Point{15, 27}, Point{15, 26}}) {
        if (board.Pixel(left + p.X, top + p.Y) != colour) {
            return ::testing::AssertionFailure() << "no ring at " << p.X << "," << p.Y;
        }
    }
    // Offset 2 is the gap between the frame's left edge, at offset 1, and the ring; offset 5 is
    // the first pixel within the ring. Both are checked on the left side alone.
    if (board.Pixel(left + 2, top + 15) != ColourBackground ||
        board.Pixel(left + 5, top + 15) != ColourBackground) {
        return ::testing::AssertionFailure() << "the ring is not two pixels wide";
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult ShowsNoHintRing(const Surface& board, Cell cell) {
    const int left = 5 + 33 * cell.X;
    const int top = 13 + 33 * cell.Y;
    // The area starts at offset 2, inside the frame's left edge. A die on the cell would fail this
    // check too, so callers first make sure that the cell is empty.
    return FilledWith(board, {left + 2, top + 2, left + 29, top + 29}, ColourBackground);
}

// Where the mark of an assisted game stands: right-aligned on the wait's row.
Rect MarkBox() {
    const Font font(12);
    // The left edge follows from the measured text, so a text 48 pixels wide would give a box from
    // 76 to 124. The same edge serves to find the text when the mark is shown.
    return {124 - font.TextWidth("ﾋﾝﾄ使用"), 70, 124, 82};
}

::testing::AssertionResult ShowsNextDie(const CBoardView& view, const Surface& panel,
                                        const Die& die) {
    for (int face = 0; face < FaceCount; ++face) {
        // The image depends on the face's direction as well as its value, so a die that was only
        // spun, with the same top, is still told from the unturned one.
        const Surface& image = view.FaceImage(
            FaceImageIndex(view.State().HumanColour, die.Value[face], die.Dir[face]));
        ::testing::AssertionResult result =
            ShowsImage(panel, NetCorners[face].X, NetCorners[face].Y, image);
        if (!result) return result << " (face " << face << ")";
    }
    return ::testing::AssertionSuccess();
}

TEST_F(Hint, TurnsTheNextDieAndBlinksTheSuggestedCellWithoutAComputerTurn) {
    struct Case {
        const char* Name;
        int NextDiceTurn;
        int StartType;
    };
    const Case cases[] = {
        {"spins", 1, 0},
        {"spins and tips", 2, 0},
        {"fixed die, empty board", 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The fixture's settings last from case to case, so both fields are set each time, and
        // before the game starts.
        Settings.NextDiceTurn = c.NextDiceTurn;
        Settings.StartType = c.StartType;
        Start();
        // The suggestion is worked out before the hint is asked for, because the hint turns
        // NextDie and the position would no longer be the one it was made for.
        const std::optional<ExpertMove> expected = SuggestHumanMove(View->State(), Settings);
        ASSERT_TRUE(expected.has_value());
        const Cell cell = expected->Target;
        const int dice = View->State().DiceCount;
        EXPECT_FALSE(View->Turns().Assisted());
        EXPECT_TRUE(FilledWith(ShownInfo(), MarkBox(), ColourBackground));

        View->ShowHint();
        Host.Idle();
        EXPECT_EQ(View->State().NextDie, expected->Placed);
        EXPECT_TRUE(ShowsNextDie(*View, ShownNextPanel(), expected->Placed));
        // The rules are asked separately whether the turned die may go on the cell; agreeing with
        // the suggestion alone would not show that the move is legal.
        EXPECT_EQ(CheckHumanPlacement(View->State(), Settings, cell.X, cell.Y), Placement::Placed);
        EXPECT_TRUE(View->Turns().Assisted());
        EXPECT_TRUE(ShowsText(ShownInfo(), MarkBox().Left, 70, "ﾋﾝﾄ使用", 12));
        EXPECT_EQ(View->Turns().HintCell(), cell);

        struct Step {
            int At;
            Rgb Colour;
        };
        const int64_t shown = Host.Now();
        // The samples stand on both sides of the changes at 300 and 900, which pins those to the
        // exact tick. The return to yellow is only known to have come by 600.
        for (const Step step :
             {Step{0, ColourYellow}, Step{299, ColourYellow}, Step{300, ColourBackground},
              Step{600, ColourYellow}, Step{899, ColourYellow}, Step{900, ColourBackground}}) {
            // Each step is measured from the moment the hint was shown, so the advances are 0,
            // 299, 1, 300, 299 and 1, and no error adds up.
            Host.AdvanceTime(static_cast<int>(shown + step.At - Host.Now()));
            EXPECT_EQ(CellMiddle(cell), step.Colour) << step.At;
            // The hint must not count as a turn in progress, or the human could not press while it
            // blinks.
            EXPECT_FALSE(View->Turns().Busy()) << step.At;
        }
        EXPECT_FALSE(Host.TimerRunning(HintTimer));
        // The blinking over, the cell stays marked in the human's colour.
        const Rgb human = View->State().HumanColour == White ? ColourWhite : ColourRed;
        EXPECT_EQ(View->Turns().HintCell(), cell);
        EXPECT_TRUE(ShowsHintRing(ShownBoard(), cell, human));
        // A wait well beyond the 1200 that other tests give the computer's reply, so a turn
        // started by mistake would have added a die by now.
        Host.AdvanceTime(5000);
        EXPECT_EQ(View->State().DiceCount, dice) << "the computer never moved";
        EXPECT_FALSE(Host.TimerRunning(BlinkTimer) || Host.TimerRunning(WaitTimer));
        EXPECT_TRUE(ShowsHintRing(ShownBoard(), cell, human));
        // The mark stays for the rest of the game; the next game is the human's own again.
        EXPECT_TRUE(ShowsText(ShownInfo(), MarkBox().Left, 70, "ﾋﾝﾄ使用", 12));
        NewGame();
        EXPECT_FALSE(View->Turns().Assisted());
        EXPECT_FALSE(View->Turns().HintCell().has_value());
        EXPECT_TRUE(FilledWith(ShownInfo(), MarkBox(), ColourBackground));
    }
}

TEST_F(Hint, APressWhileItBlinksPlacesAsEver) {
    struct Case {
        const char* Name;
        bool OnTheHintsCell;
    };
    for (const Case c : {Case{"on its cell", true}, Case{"elsewhere", false}}) {
        SCOPED_TRACE(c.Name);
        Start();
        View->ShowHint();
        Host.Idle();
        // With no hint cell, value() throws and the test fails here instead of going on with a
        // made-up cell.
        const Cell hint = View->Turns().HintCell().value();
        // The cell is lit at this moment and the blinking has not run out, so the press has both a
        // colour to clear and a timer to stop.
        Host.AdvanceTime(600);  // yellow again
        Cell pressed = hint;
        if (!c.OnTheHintsCell) {
            // Another cell the rules accept for the turned die, if the board has one.
            std::vector<Cell> accepted;
            AcceptedCells(View->State(), Settings, View->State().NextDie, accepted);
            // The last accepted cell other than the hint's wins. If there is none, pressed still
            // equals the hint and the assertion below stops the test.
            for (const Cell cell : accepted) {
                if (cell != hint) pressed = cell;
            }
            ASSERT_NE(pressed, hint);
        }
        // Copied before the click, which uses this die up.
        const Die placed = View->State().NextDie;
        const int dice = View->State().DiceCount;
        Click(CellCentre(pressed.X, pressed.Y));
        FinishShowing();
        ASSERT_EQ(View->State().DiceCount, dice + 1);
        EXPECT_EQ(View->State().At(pressed.X, pressed.Y).Owner, View->State().HumanColour);
        EXPECT_FALSE(Host.TimerRunning(HintTimer));
        EXPECT_FALSE(View->Turns().HintCell().has_value());
        EXPECT_TRUE(View->Turns().Busy()) << "the computer's turn follows";
        const Die& shown = View->State().At(pressed.X, pressed.Y);
        if (c.OnTheHintsCell) {
            EXPECT_EQ(shown.Top(), placed.Top());
        } else {
            EXPECT_EQ(CellMiddle(hint), ColourBackground) << "the hint's cell is cleared at once";
        }
        // This carries the clock past the 900 at which the blinking would have ended, so a step
        // left over from the hint would show on the board by the comparison below.
        Host.AdvanceTime(1200);
        FinishShowing();
        EXPECT_FALSE(View->Turns().Busy());
        EXPECT_EQ(View->State().DiceCount, dice + 2);
        EXPECT_TRUE(ShowsImage(
            ShownBoard(), 5 + 33 * pressed.X, 13 + 33 * pressed.Y,
            View->FaceImage(FaceImageIndex(shown.Owner, shown.Top(), shown.Dir[FaceTop]))))
            << "no step of the hint paints over the die";
    }
}

TEST_F(Hint, ItsCellStaysMarkedUntilTheHumanPlacesOrThePositionChanges) {
    enum class Ending { PlacedOnIt, PlacedElsewhere, MoveTakenBack, NewGame };
    struct Case {
        const char* Name;
        int UserColor;
        Ending End;
    };
    // The endings are spread over both human colours, so the ring is checked in white and in red.
    const Case cases[] = {
        {"placed on its cell, white", 0, Ending::PlacedOnIt},
        {"placed elsewhere, red", 1, Ending::PlacedElsewhere},
        {"a move taken back", 0, Ending::MoveTakenBack},
        {"a new game", 1, Ending::NewGame},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Settings.UserColor = c.UserColor;
        Start();
        // A move of the game first, for undo to take back.
        const Cell first = AcceptedCell();
        Click(CellCentre(first.X, first.Y));
        FinishShowing();
        Host.AdvanceTime(1200);
        FinishShowing();
        // The hint is given only on the human's turn, so the computer's reply has to be over
        // before it is asked for.
        ASSERT_FALSE(View->Turns().Busy());
        View->ShowHint();
        ASSERT_TRUE(View->Turns().HintCell().has_value());
        const Cell hint = View->Turns().HintCell().value();
        const Rgb human = View->State().HumanColour == White ? ColourWhite : ColourRed;
        // The accepted-cell marks and the hover frame come and go without taking the ring.
        View->SetPlayAids({true, false, false});
        // The pointer rests on the hint's cell while the blinking runs out, so the ring first
        // appears inside a hover frame. Moving on to the first cell, which holds a die, then takes
        // the frame away.
        Move(CellCentre(hint.X, hint.Y));
        Host.AdvanceTime(5000);
        Move(CellCentre(first.X, first.Y));
        View->SetPlayAids({});
        Host.Idle();
        EXPECT_TRUE(ShowsHintRing(ShownBoard(), hint, human));
        // A change of language draws everything again, the ring with it.
        View->RedrawAll();
        Host.Idle();
        EXPECT_TRUE(ShowsHintRing(ShownBoard(), hint, human));

        const bool placed = c.End == Ending::PlacedOnIt || c.End == Ending::PlacedElsewhere;
        Cell pressed = hint;
        if (c.End == Ending::PlacedElsewhere) {
            std::vector<Cell> accepted;
            AcceptedCells(View->State(), Settings, View->State().NextDie, accepted);
            // The end check must come before the iterator is read, since the hint's cell may be
            // the only one accepted.
            const auto other = std::find_if(accepted.begin(), accepted.end(),
                                            [&](Cell cell) { return cell != hint; });
            ASSERT_NE(other, accepted.end());
            pressed = *other;
        }
        if (placed) Click(CellCentre(pressed.X, pressed.Y));
        // The hint was worked out for the position that undo removes, so its cell must be
        // forgotten with it.
        if (c.End == Ending::MoveTakenBack) View->Undo();
        if (c.End == Ending::NewGame) NewGame();
        Host.Idle();
        EXPECT_FALSE(View->Turns().HintCell().has_value());
        // A die covers the cell's background, so the missing ring can be checked only on an empty
        // cell.
        if (View->State().At(hint.X, hint.Y).Owner == NoOwner) {
            EXPECT_TRUE(ShowsNoHintRing(ShownBoard(), hint));
        }
        if (placed) {
            EXPECT_EQ(View->State().At(pressed.X, pressed.Y).Owner, View->State().HumanColour);
            FinishShowing();
            Host.AdvanceTime(1200);
            FinishShowing();
            // Checked again once the computer has replied: the human's next turn must not bring
            // the old mark back.
            EXPECT_FALSE(View->Turns().HintCell().has_value());
            if (View->State().At(hint.X, hint.Y).Owner == NoOwner) {
                EXPECT_TRUE(ShowsNoHintRing(ShownBoard(), hint));
            }
        }
    }
}

TEST_F(Hint, KeepsTheHoverFrameOfItsCell) {
    Start();
    const std::optional<ExpertMove> expected = SuggestHumanMove(View->State(), Settings);
    ASSERT_TRUE(expected.has_value());
    const Cell cell = expected->Target;
    // Hovering comes before the hint, so every blink step paints a cell that already has its
    // frame.
    Move(CellCentre(cell.X, cell.Y));
    ASSERT_EQ(View->HoveredCell(), cell);
    View->ShowHint();
    Host.AdvanceTime(900);
    EXPECT_EQ(CellMiddle(cell), ColourBackground);
    // For cell (0, 0) this is pixel (6, 28), one pixel in from the cell's left side and halfway
    // down it.
    EXPECT_EQ(BoardPixel(6 + 33 * cell.X, 13 + 33 * cell.Y + 15), ColourYellow)
        << "the frame's left edge";
}

TEST_F(Hint, GivesNothingOnTheComputersTurnOrAFullBoard) {
    struct Case {
        const char* Name;
        bool ComputersTurn;
    };
    for (const Case c : {Case{"the computer's turn", true}, Case{"a full board", false}}) {
        SCOPED_TRACE(c.Name);
        // The wait keeps the computer's turn pending after the click, so the hint is asked for
        // while the controller is still busy.
        Settings.WaitTime = 3;
        Start();
        if (c.ComputersTurn) {
            const Cell human = AcceptedCell();
            Click(CellCentre(human.X, human.Y));
            ASSERT_TRUE(View->Turns().Busy());
        } else {
            GameState full = View->State();
            for (int y = 0; y < 12; ++y) {
                for (int x = 0; x < 12; ++x) full.At(x, y) = MakeDie((x + y) % 2, 1);
            }
            // The cells are filled directly, so the count is set by hand to match 12 × 12.
            full.DiceCount = 144;
            View->SetPosition(full);
            Host.Idle();
        }
        const Die next = View->State().NextDie;
        // The whole board is kept, so a hint that painted even one pixel would be noticed.
        const Surface before = ShownBoard();
        View->ShowHint();
        Host.Idle();
        EXPECT_EQ(View->State().NextDie, next);
        EXPECT_FALSE(View->Turns().Assisted());
        EXPECT_FALSE(Host.TimerRunning(HintTimer));
        EXPECT_TRUE(SameIn(ShownBoard(), before, before.Bounds()));
    }
}

// Checkered boards of W1 and R2, which the human's W6 and the computer's dice cannot turn.
constexpr const char* Odd = "R2 W1 R2 W1 R2 W1 R2 W1 R2 W1 R2 W1";
// Shifted by one from the other row, so that no two neighbours share an owner. Each row holds six
// dice of either colour, and the eleven rows below the top one give 66 each.
constexpr const char* Even = "W1 R2 W1 R2 W1 R2 W1 R2 W1 R2 W1 R2";

TEST_F(Hint, AnAssistedGameCountsInTheRecordsButNotInTheHighScores) {
    struct Case {
        const char* Name;
        bool Assisted;
        const char* TopRow;
        Cell Last;
        int Win, Lose, Even;
        HighScoreEntry Best;
    };
    // The top row decides the result once the white die fills its gap. In the wins it holds 7
    // white and 5 red, making 73 to 71; in the loss 5 and 7, making 71 to 73; in the draw 6 and 6,
    // making 72 each.
    const Case cases[] = {
        {"assisted win", true, "W1 .  W1 R2 W1 R2 W1 R2 W1 R2 W1 R2", {1, 0}, 1, 0, 0, {}},
        {"assisted loss", true, "R2 .  R2 R2 R2 W1 R2 W1 R2 W1 R2 W1", {1, 0}, 0, 1, 0, {}},
        {"assisted draw", true, ".  R2 W1 R2 W1 R2 W1 R2 W1 R2 W1 R2", {0, 0}, 0, 0, 1, {}},
        {"own win", false, "W1 .  W1 R2 W1 R2 W1 R2 W1 R2 W1 R2", {1, 0}, 1, 0, 0, {73, 71}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Fresh settings clear the records of the case before, so the counts below are those of a
        // single game.
        Settings = GameSettings{};
        Settings.GameStart = 0;
        Settings.WaitTime = 0;
        Start();
        if (c.Assisted) {
            // Asked on the opening position: the board and die set next replace whatever the hint
            // turned or marked, and only the assisted state is left to carry over.
            View->ShowHint();
            ASSERT_TRUE(View->Turns().Assisted());
        }
        // The mark lasts through a new position of the same game.
        PutBoard({c.TopRow, Odd, Even, Odd, Even, Odd, Even, Odd, Even, Odd, Even, Odd});
        SetNextDie(MakeDie(White, 6));
        EXPECT_EQ(View->Turns().Assisted(), c.Assisted);
        // This fills the last empty cell, so the game ends with the human's placement and no
        // computer turn follows.
        Click(CellCentre(c.Last.X, c.Last.Y));
        // Asserted, not just expected, because front() on an empty list is undefined.
        ASSERT_EQ(Host.MessageBoxes.size(), 1u);
        // The verdict of an assisted game says why it files no high score.
        const std::string& verdict = Host.MessageBoxes.front().Text;
        const std::string noHighScore = "ヒントか待ったを使ったので、ハイスコアには入りません";
        // Tested both ways: the sentence must be there in an assisted game and absent from the
        // human's own win.
        EXPECT_EQ(verdict.find(noHighScore) != std::string::npos, c.Assisted) << verdict;
        // The host outlives the case, so a message left here would spoil the next case's count.
        Host.MessageBoxes.clear();
        EXPECT_EQ(Settings.Versus, 1);
        EXPECT_EQ(Settings.Win, c.Win);
        EXPECT_EQ(Settings.Lose, c.Lose);
        EXPECT_EQ(Settings.Even, c.Even);
        // An empty entry means nothing was filed. Among these cases the assisted win has the same
        // 73 to 71 as the own win, so only the hint can account for the difference.
        EXPECT_EQ(Settings.Score[0][0], c.Best);
        // No new game is asked for here; the next one has already begun by the time the click
        // returns.
        EXPECT_FALSE(View->Turns().Assisted()) << "the next game is the human's own";
        EXPECT_TRUE(FilledWith(ShownInfo(), MarkBox(), ColourBackground));
    }
}

}  // namespace
}  // namespace morva::testing
