// turn_controller_test.cpp: the course of a game through the window's messages in
// virtual time — the computer's wait and blink steps, Busy, refusals, the end of a game,
// a New Game during a pending turn, and whole games.
#include <cstdio>

#include "view_fixture.h"

namespace morva::testing {
namespace {

using TurnController = ViewTest;

// With no wait set, the turn is four blink steps of 300 ms after the human's click: yellow at 300,
// background at 600, yellow at 900, and at 1200 the die instead of another change of colour. Busy
// has to hold from the click until that last step.
TEST_F(TurnController, WithoutAWaitTheCellBlinksFourStepsAndTheDieLandsAt1200) {
    Start();
    const Cell human = AcceptedCell();
    const int dice = View->State().DiceCount;
    Click(CellCentre(human.X, human.Y));
    ASSERT_EQ(View->State().DiceCount, dice + 1);
    EXPECT_TRUE(View->Turns().Busy());
    EXPECT_FALSE(Host.TimerRunning(WaitTimer));
    EXPECT_EQ(Host.TimerPeriod(BlinkTimer), 300);
    // The computer's cell is chosen as soon as the human's die is down, before the first blink, so
    // the target can be read here while the cell is still empty. Its colour is then watched
    // through the whole turn.
    const Cell target = View->State().TargetCell;
    ASSERT_EQ(View->State().At(target.X, target.Y).Owner, NoOwner);

    struct Step {
        int At;
        Rgb Colour;
    };
    // The samples sit on a change and one millisecond before the next, so a step that comes early
    // or late is caught. At 299 the cell is still background, at 300 it is yellow, and at 599 it
    // is yellow still.
    const Step steps[] = {{299, ColourBackground}, {300, ColourYellow}, {599, ColourYellow},
                          {600, ColourBackground}, {900, ColourYellow}, {1199, ColourYellow}};
    for (const Step& step : steps) {
        // The table's times count from the click, and Host.Now() is subtracted as if it counted
        // from there too. This works only while the host's clock stands at zero when the click is
        // made.
        Host.AdvanceTime(step.At - static_cast<int>(Host.Now()));
        EXPECT_EQ(CellMiddle(target), step.Colour) << "each blink step shows, at " << step.At;
        EXPECT_EQ(View->State().DiceCount, dice + 1) << step.At;
        EXPECT_TRUE(View->Turns().Busy()) << step.At;
    }
    // The loop ended at 1199, so this one millisecond brings the fourth step, which places the
    // die, stops the blink timer and ends Busy together.
    Host.AdvanceTime(1);
    EXPECT_EQ(View->State().DiceCount, dice + 2);
    EXPECT_EQ(View->State().At(target.X, target.Y).Owner, View->State().ComputerColour);
    EXPECT_FALSE(View->Turns().Busy());
    EXPECT_FALSE(Host.TimerRunning(BlinkTimer));
    // The die's image covers the cell on screen; the last step left it in the background.
    const Die& die = View->State().At(target.X, target.Y);
    // Cells are 33 pixels apart, with the first die image at (5, 13) on the board surface. A
    // target of (6, 5), for example, is looked for at x = 5 + 33 * 6 = 203 and y = 13 + 33 * 5 =
    // 178.
    EXPECT_TRUE(ShowsImage(ShownBoard(), 5 + 33 * target.X, 13 + 33 * target.Y,
                           View->FaceImage(FaceImageIndex(die.Owner, die.Top(), die.Dir[0]))));
}

// On an empty board no die can close a run, so nothing but the placement itself can bring
// the computer's die to the screen.
TEST_F(TurnController, TheComputersDieShowsAsItLandsEvenWhenItTurnsNothing) {
    // This start type leaves the board empty, so the click at (5, 5) lays the first die and the
    // computer's reply is the second. The setting must be in place before Start.
    Settings.StartType = 1;
    Start();
    Click(CellCentre(5, 5));
    ASSERT_TRUE(View->Turns().Busy());
    Host.AdvanceTime(1200);
    ASSERT_FALSE(View->Turns().Busy());
    const Cell target = View->State().TargetCell;
    const Die& die = View->State().At(target.X, target.Y);
    ASSERT_EQ(die.Owner, View->State().ComputerColour);
    EXPECT_TRUE(ShowsImage(ShownBoard(), 5 + 33 * target.X, 13 + 33 * target.Y,
                           View->FaceImage(FaceImageIndex(die.Owner, die.Top(), die.Dir[0]))))
        << "the computer's die must be repainted once it is placed";
}

// A wait of 3 runs as three ticks of 1000 ms. The blinking then starts on yellow at 3.0 s instead
// of 300 ms later, which leaves three steps of 300 ms, and the die lands at 3.9 s.
TEST_F(TurnController, AWaitFillsTheBarThenTheCellBlinksAtOnce) {
    Settings.WaitTime = 3;
    Start();
    const Cell human = AcceptedCell();
    const int dice = View->State().DiceCount;
    Click(CellCentre(human.X, human.Y));
    EXPECT_TRUE(View->Turns().Busy());
    EXPECT_EQ(Host.TimerPeriod(WaitTimer), 1000);
    EXPECT_FALSE(Host.TimerRunning(BlinkTimer));
    // Measures the bar as the player sees it, by counting yellow pixels to the right from x = 6 on
    // one row of the window. The limit of 200 ends the count even if the whole row were yellow.
    const auto bar = [&] {
        int width = 0;
        const Surface& shown = Host.Window();
        while (shown.Pixel(6 + width, NextPanelHeight + 91) == ColourYellow && width < 200) {
            ++width;
        }
        return width;
    };
    EXPECT_EQ(bar(), 0);
    Host.AdvanceTime(1000);
    // The full bar is 118 pixels wide, and the expected widths are 118 * ticks / 3 in whole
    // numbers: 39 after one tick, 78 after two, 118 after three.
    EXPECT_EQ(bar(), 39) << "each second of the wait grows the bar on screen";
    EXPECT_EQ(View->Turns().WaitTicks(), 1);
    Host.AdvanceTime(1000);
    EXPECT_EQ(bar(), 78);
    Host.AdvanceTime(999);
    EXPECT_FALSE(Host.TimerRunning(BlinkTimer));
    Host.AdvanceTime(1);  // 3 s: full, and the chosen cell yellow at once
    EXPECT_EQ(bar(), 118);
    EXPECT_FALSE(Host.TimerRunning(WaitTimer));
    EXPECT_TRUE(Host.TimerRunning(BlinkTimer));
    const Cell target = View->State().TargetCell;
    EXPECT_EQ(CellMiddle(target), ColourYellow);
    Host.AdvanceTime(300);
    EXPECT_EQ(CellMiddle(target), ColourBackground);
    Host.AdvanceTime(300);
    EXPECT_EQ(CellMiddle(target), ColourYellow);
    Host.AdvanceTime(299);
    EXPECT_EQ(View->State().DiceCount, dice + 1);
    EXPECT_EQ(bar(), 118);  // full through the blinking
    Host.AdvanceTime(1);    // 3.9 s
    EXPECT_EQ(View->State().DiceCount, dice + 2);
    EXPECT_FALSE(View->Turns().Busy());
    EXPECT_EQ(bar(), 0);
    // The bar's area must be painted over once the turn is done. A width of 0 alone would only
    // show that the first pixel is no longer yellow.
    EXPECT_TRUE(FilledWith(ShownInfo(), {5, 86, 125, 98}, ColourNavy));
}

// Each kind of input is tried during the wait and compared with values taken just after the move.
// No virtual time is advanced, so no tick of the wait can change the picture or the dice in
// between.
TEST_F(TurnController, BusyShutsOutMovesAndPressesButNotReleases) {
    Settings.WaitTime = 3;
    // With this setting the next die may be tipped as well as spun, so the presses on the next
    // die's panel below would have something to change if Busy let them through.
    Settings.NextDiceTurn = 2;
    Start();
    // The hover is set before the move to give it a known value. The later move to (1, 0) must
    // leave it at (0, 0).
    Move(CellCentre(0, 0));
    const Cell human = AcceptedCell();
    Press(CellCentre(human.X, human.Y));
    ASSERT_TRUE(View->Turns().Busy());
    const Die nextDie = View->State().NextDie;
    const int dice = View->State().DiceCount;
    const size_t presents = Host.Presents.size();

    Move(CellCentre(1, 0));
    Press({24, 37});          // spin button
    Press({64, 37});          // side face
    Press(CellCentre(6, 6));  // a die
    // This cell is one the placement rules accept, so an unchanged dice count comes from Busy and
    // not from a refusal. The empty list of message boxes confirms that no refusal was shown
    // either.
    const std::optional<Cell> another = FirstAcceptedCell();
    ASSERT_TRUE(another.has_value());
    Press(CellCentre(another->X, another->Y));
    Host.LeftButtonDoubleClick(CellCentre(another->X, another->Y).X,
                               CellCentre(another->X, another->Y).Y);
    EXPECT_EQ(View->HoveredCell(), (Cell{0, 0}));
    EXPECT_EQ(View->State().NextDie, nextDie);
    EXPECT_EQ(View->State().DiceCount, dice);
    EXPECT_FALSE(View->CheckPanelShown());
    EXPECT_EQ(Host.Presents.size(), presents);
    EXPECT_TRUE(Host.MessageBoxes.empty());

    // The panel is opened directly because a press can't open it while Busy holds. The release
    // lies away from the die and must still close it, or the panel would stay up through the
    // computer's turn.
    Window().ShowCheckPanel(5, 5);  // as if held on a die since before the move
    Release({600, 600});
    EXPECT_FALSE(View->CheckPanelShown());
    EXPECT_TRUE(View->Turns().Busy());
}

// A refused click must show exactly one box and leave the dice count, Busy and both timers as they
// were. The human then places a die at an accepted cell without any reset in between.
TEST_F(TurnController, ARefusalShowsItsBoxAndStartsNothing) {
    struct Case {
        const char* Rule;
        int StartType;
        const char* Board;
        Cell Pressed;
        const char* Text;
        MessageBoxIcon Icon;
    };
    const Case cases[] = {
        {"corner", 1, nullptr, {11, 0}, "最初は角に置けません", MessageBoxIcon::Information},
        {"contact",
         0,
         "W2",
         {9, 9},
         "他のサイコロから離れた位置に置くことは出来ません",
         MessageBoxIcon::Information},
        // W2 on (4, 5) would turn the R2; (5, 6) turns nothing.
        {"must capture",
         0,
         "R2 W2",
         {5, 6},
         "相手のサイコロを返せる場所があります",
         MessageBoxIcon::Warning},
    };
    for (const Case& c : cases) {
        Settings.StartType = c.StartType;
        Start();
        // The row is laid from (5, 5) rightwards, so "R2 W2" puts the red die on (5, 5) and the
        // white one on (6, 5). A W2 on (4, 5) would enclose the red die, which is what makes (5,
        // 6) a refusal.
        if (c.Board != nullptr) PutBoard({c.Board}, 5, 5);
        SetNextDie(MakeDie(White, 2));
        // Counted after PutBoard, which changes the board that Start set up. Taken earlier, the
        // count would not match the position being tested.
        const int dice = View->State().DiceCount;
        Host.MessageBoxes.clear();
        Click(CellCentre(c.Pressed.X, c.Pressed.Y));
        ASSERT_EQ(Host.MessageBoxes.size(), 1u) << c.Rule;
        EXPECT_EQ(Host.MessageBoxes[0].Caption, "エラー") << c.Rule;
        EXPECT_EQ(Host.MessageBoxes[0].Text, c.Text) << c.Rule;
        EXPECT_EQ(Host.MessageBoxes[0].Icon, c.Icon) << c.Rule;
        EXPECT_EQ(View->State().DiceCount, dice) << c.Rule;
        EXPECT_FALSE(View->Turns().Busy()) << c.Rule;
        EXPECT_FALSE(Host.TimerRunning(WaitTimer) || Host.TimerRunning(BlinkTimer)) << c.Rule;
        // The human may try again at once.
        const Cell accepted = AcceptedCell();
        Click(CellCentre(accepted.X, accepted.Y));
        EXPECT_EQ(View->State().DiceCount, dice + 1) << c.Rule;
        // Still one box, the one from the refusal: the second click was accepted without a
        // complaint.
        EXPECT_EQ(Host.MessageBoxes.size(), 1u) << c.Rule;
    }
}

// The cell is one that a single click would be accepted on and no turn is pending, so nothing but
// the kind of click can account for the unchanged board.
TEST_F(TurnController, ADoubleClickPlacesNothing) {
    Start();
    const Cell cell = AcceptedCell();
    const int dice = View->State().DiceCount;
    Host.LeftButtonDoubleClick(CellCentre(cell.X, cell.Y).X, CellCentre(cell.X, cell.Y).Y);
    EXPECT_EQ(View->State().DiceCount, dice);
    EXPECT_FALSE(View->Turns().Busy());
}

// Checkered boards of W1 and R2, which the human's W6 and the computer's dice cannot turn:
// every neighbour of a white cell is red.
struct EndCase {
    const char* Name;
    std::initializer_list<const char*> Rows;
    // The single empty cell of Rows, where the human's click lays the 144th die.
    Cell Human;
    const char* Text;
    MessageBoxIcon Icon;
    // The tallies expected in Settings after the game, which starts them from zero.
    int Win, Lose, Even;
};

// The hole decides the result. A full checkerboard has 72 dice of each colour. In the draw the
// hole at (0, 0) is a white place, so the human ends on 72. In the win the hole at (1, 0) is a red
// place, so the human ends on 73 against 71.
TEST_F(TurnController, AHumanMoveThatFillsTheBoardEndsTheGameAtOnce) {
    const EndCase cases[] = {
        {"draw",
         {".  R2 W1 R2 W1 R2 W1 R2 W1 R2 W1 R2", "R2 W1 R2 W1 R2 W1 R2 W1 R2 W1 R2 W1",
          "W1 R2 W1 R2 W1 R2 W1 R2 W1 R2 W1 R2", "R2 W1 R2 W1 R2 W1 R2 W1 R2 W1 R2 W1",
          "W1 R2 W1 R2 W1 R2 W1 R2 W1 R2 W1 R2", "R2 W1 R2 W1 R2 W1 R2 W1 R2 W1 R2 W1",
          "W1 R2 W1 R2 W1 R2 W1 R2 W1 R2 W1 R2", "R2 W1 R2 W1 R2 W1 R2 W1 R2 W1 R2 W1",
          "W1 R2 W1 R2 W1 R2 W1 R2 W1 R2 W1 R2", "R2 W1 R2 W1 R2 W1 R2 W1 R2 W1 R2 W1",
          "W1 R2 W1 R2 W1 R2 W1 R2 W1 R2 W1 R2", "R2 W1 R2 W1 R2 W1 R2 W1 R2 W1 R2 W1"},
         {0, 0},
         "引き分けです",
         MessageBoxIcon::Warning,
         0,
         0,
         1},
        {"win",
         {"W1 .  W1 R2 W1 R2 W1 R2 W1 R2 W1 R2", "R2 W1 R2 W1 R2 W1 R2 W1 R2 W1 R2 W1",
          "W1 R2 W1 R2 W1 R2 W1 R2 W1 R2 W1 R2", "R2 W1 R2 W1 R2 W1 R2 W1 R2 W1 R2 W1",
          "W1 R2 W1 R2 W1 R2 W1 R2 W1 R2 W1 R2", "R2 W1 R2 W1 R2 W1 R2 W1 R2 W1 R2 W1",
          "W1 R2 W1 R2 W1 R2 W1 R2 W1 R2 W1 R2", "R2 W1 R2 W1 R2 W1 R2 W1 R2 W1 R2 W1",
          "W1 R2 W1 R2 W1 R2 W1 R2 W1 R2 W1 R2", "R2 W1 R2 W1 R2 W1 R2 W1 R2 W1 R2 W1",
          "W1 R2 W1 R2 W1 R2 W1 R2 W1 R2 W1 R2", "R2 W1 R2 W1 R2 W1 R2 W1 R2 W1 R2 W1"},
         {1, 0},
         "あなたの勝ちです\nあなた 73 個 / コンピューター 71 個",
         MessageBoxIcon::Information,
         1,
         0,
         0},
    };
    for (const EndCase& c : cases) {
        // The tallies live in Settings, so they are cleared for each case; otherwise the draw's
        // game would still be counted when the win is checked.
        Settings = GameSettings{};
        Settings.GameStart = 0;
        Settings.WaitTime = 5;  // no wait comes after the last move
        Host.MessageBoxes.clear();
        Start();
        PutBoard(c.Rows);
        SetNextDie(MakeDie(White, 6));
        int changes = 0;
        int diceWhenSaved = 0;
        // The callback reads the board at the moment the records change. It must see all 144 dice,
        // which shows that the records are updated before the next game replaces the board.
        View->OnRecordsChanged = [&] {
            ++changes;
            diceWhenSaved = View->State().DiceCount;
        };
        // Runs while the verdict is on screen and pins the order: first the box, then the records,
        // then the next game.
        Host.WhileMessageBoxShown = [&](const FakeHost::MessageBoxRecord&) {
            EXPECT_EQ(Settings.Versus, 0)
                << c.Name << ": the records change once the box is closed";
            EXPECT_EQ(Settings.Win + Settings.Lose + Settings.Even, 0) << c.Name;
        };
        const int64_t pressedAt = Host.Now();
        Click(CellCentre(c.Human.X, c.Human.Y));
        ASSERT_EQ(Host.MessageBoxes.size(), 1u) << c.Name;
        EXPECT_EQ(Host.MessageBoxes[0].Caption, "勝敗判定") << c.Name;
        EXPECT_EQ(Host.MessageBoxes[0].Text, c.Text) << c.Name;
        EXPECT_EQ(Host.MessageBoxes[0].Icon, c.Icon) << c.Name;
        // The verdict comes within the click itself, without virtual time passing, although a wait
        // of 5 is set.
        EXPECT_EQ(Host.Now(), pressedAt) << c.Name;
        EXPECT_EQ(changes, 1) << c.Name;
        EXPECT_EQ(diceWhenSaved, 144) << c.Name;
        EXPECT_EQ(Settings.Versus, 1) << c.Name;
        EXPECT_EQ(Settings.Win, c.Win) << c.Name;
        EXPECT_EQ(Settings.Lose, c.Lose) << c.Name;
        EXPECT_EQ(Settings.Even, c.Even) << c.Name;
        // The next game is set up, with the human to move and no wait running.
        EXPECT_EQ(View->State().DiceCount, 4) << c.Name;
        EXPECT_FALSE(View->Turns().Busy()) << c.Name;
        EXPECT_FALSE(Host.TimerRunning(WaitTimer) || Host.TimerRunning(BlinkTimer)) << c.Name;
        EXPECT_TRUE(ShowsText(ShownInfo(), 4, 104, "対戦成績        1 戦", 12)) << c.Name;
    }
    // The settings were last cleared for the win, so this entry comes from that game: 73 dice for
    // the human and 71 for the computer.
    EXPECT_EQ(Settings.Score[0][0], (HighScoreEntry{73, 71}));
}

// Two cells are empty, (0, 0) and (2, 0), with 70 white and 72 red dice around them. The human's
// die makes 71 and the computer's last one 73, which are the numbers in the verdict.
TEST_F(TurnController, AComputerMoveThatFillsTheBoardEndsTheGameAfterItsCaptures) {
    Start();
    PutBoard({".  R2 .  R2 W1 R2 W1 R2 W1 R2 W1 R2", "R2 W1 R2 W1 R2 W1 R2 W1 R2 W1 R2 W1",
              "W1 R2 W1 R2 W1 R2 W1 R2 W1 R2 W1 R2", "R2 W1 R2 W1 R2 W1 R2 W1 R2 W1 R2 W1",
              "W1 R2 W1 R2 W1 R2 W1 R2 W1 R2 W1 R2", "R2 W1 R2 W1 R2 W1 R2 W1 R2 W1 R2 W1",
              "W1 R2 W1 R2 W1 R2 W1 R2 W1 R2 W1 R2", "R2 W1 R2 W1 R2 W1 R2 W1 R2 W1 R2 W1",
              "W1 R2 W1 R2 W1 R2 W1 R2 W1 R2 W1 R2", "R2 W1 R2 W1 R2 W1 R2 W1 R2 W1 R2 W1",
              "W1 R2 W1 R2 W1 R2 W1 R2 W1 R2 W1 R2", "R2 W1 R2 W1 R2 W1 R2 W1 R2 W1 R2 W1"});
    SetNextDie(MakeDie(White, 6));
    Settings.GameStart = 1;  // the next game opens with the computer
    Click(CellCentre(0, 0));
    EXPECT_TRUE(Host.MessageBoxes.empty());
    std::string verdictShownWith;
    Host.WhileMessageBoxShown = [&](const FakeHost::MessageBoxRecord&) {
        // The board is copied while the box is open, because the next game replaces it once the
        // box closes.
        verdictShownWith = BoardBlockToText(View->State(), 0, 0, 3, 1);
    };
    Host.AdvanceTime(1200);
    ASSERT_EQ(Host.MessageBoxes.size(), 1u);
    EXPECT_EQ(Host.MessageBoxes[0].Caption, "勝敗判定");
    EXPECT_EQ(Host.MessageBoxes[0].Text, "あなたの負けです\nあなた 71 個 / コンピューター 73 個");
    EXPECT_EQ(Host.MessageBoxes[0].Icon, MessageBoxIcon::Information);
    // Only the first two cells are compared. The third holds the computer's own die, and the test
    // does not fix its face.
    EXPECT_EQ(verdictShownWith.substr(0, 6), "W6 R2 ");
    EXPECT_EQ(Settings.Lose, 1);

    // The computer opens the next game: its cell turns yellow 300 ms after the box closed.
    EXPECT_EQ(View->State().DiceCount, 4);
    EXPECT_TRUE(View->Turns().Busy());
    EXPECT_FALSE(Host.TimerRunning(WaitTimer));
    const Cell target = View->State().TargetCell;
    Host.AdvanceTime(299);
    EXPECT_EQ(CellMiddle(target), ColourBackground);
    Host.AdvanceTime(1);
    EXPECT_EQ(CellMiddle(target), ColourYellow);
}

// A press or release given while the captured dice were still turning is dropped, not
// acted on afterwards against a board the player had not seen: here the move fills the
// board, and the press would land on the next game's board.
TEST_F(TurnController, ANewGameEndsAPendingComputerTurn) {
    // Each case leaves a turn partway, at step two of four in the blinking or inside a wait of
    // three seconds, and starts a new game there. Nothing of the old turn may reach the new board.
    struct Case {
        const char* When;
        int WaitTime;
        int Elapsed;
        int NextGameStart;
    };
    const Case cases[] = {
        {"mid-blink", 0, 600, 0},
        {"mid-wait", 3, 1500, 0},
        {"mid-blink, computer opens next", 0, 600, 1},
        {"mid-wait, computer opens next", 3, 2100, 1},
    };
    for (const Case& c : cases) {
        Settings.WaitTime = c.WaitTime;
        Settings.GameStart = 0;
        Start();
        const Cell human = AcceptedCell();
        Click(CellCentre(human.X, human.Y));
        Host.AdvanceTime(c.Elapsed);
        ASSERT_TRUE(View->Turns().Busy()) << c.When;
        // Changed only after the old turn is under way, so the same interrupted turn can be
        // followed by a game that either side opens.
        Settings.GameStart = c.NextGameStart;
        NewGame();
        EXPECT_EQ(View->Turns().WaitTicks(), 0) << c.When;
        // This holds for the computer's opening too, even with WaitTime at 3: an opening move goes
        // straight to the blinking, so its die lands after 1200 ms and not after 3900.
        EXPECT_FALSE(Host.TimerRunning(WaitTimer)) << c.When;
        EXPECT_EQ(View->State().DiceCount, 4) << c.When;
        if (c.NextGameStart == 0) {
            EXPECT_FALSE(View->Turns().Busy()) << c.When;
            EXPECT_EQ(View->Turns().BlinkTicks(), 0) << c.When;
            EXPECT_FALSE(Host.TimerRunning(BlinkTimer)) << c.When;
            // Longer than a whole turn of either kind, 1200 ms without a wait and 3900 ms with
            // one, so a timer left over from the old game would have laid its die by now.
            Host.AdvanceTime(5000);
            EXPECT_EQ(View->State().DiceCount, 4) << c.When;
        } else {
            // Only the new game's own turn runs, from its first step.
            const Cell target = View->State().TargetCell;
            EXPECT_EQ(View->Turns().BlinkTicks(), 0) << c.When;
            Host.AdvanceTime(1199);
            EXPECT_EQ(View->State().DiceCount, 4) << c.When;
            EXPECT_EQ(CellMiddle(target), ColourYellow) << c.When;
            Host.AdvanceTime(1);
            EXPECT_EQ(View->State().DiceCount, 5) << c.When;
            EXPECT_EQ(View->State().At(target.X, target.Y).Owner, View->State().ComputerColour);
        }
        EXPECT_EQ(Host.MessageBoxes.size(), 0u) << c.When;
    }
}

// Counts the human's dice by owner within the side in use. Each comparison adds 1 or 0, and a
// captured die counts for whoever owns it now.
int HumanDice(const GameState& state, int side) {
    int count = 0;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) count += state.At(x, y).Owner == state.HumanColour;
    }
    return count;
}

TEST_F(TurnController, AWholeGameFromTheFirstMoveToTheVerdictAndTheNext) {
    struct Case {
        int Side;
        int Level;
        int WaitTime;
        int Turn;  // virtual milliseconds from a human move to the computer's die
    };
    // The times follow from the blink steps: 4 * 300 = 1200 without a wait, and 1000 + 3 * 300 =
    // 1900 with a wait of one second, since the cell is then yellow at once.
    for (const Case c : {Case{12, 2, 0, 1200}, Case{16, 1, 1, 1900}, Case{20, 0, 0, 1200}}) {
        Settings = GameSettings{};
        Settings.PanelSize = c.Side;
        Settings.ComputerLevel = c.Level;
        Settings.WaitTime = c.WaitTime;
        Settings.GameStart = 0;
        Host.MessageBoxes.clear();
        Start();
        std::string expectedText;
        int changes = 0;
        // The expected verdict is worked out from the finished board, which still stands when the
        // records change. The box has closed by then, so its text is compared after the loop.
        View->OnRecordsChanged = [&] {
            ++changes;
            const int human = HumanDice(View->State(), c.Side);
            const int all = c.Side * c.Side;
            char text[128];
            // Doubling the human's count avoids halving the board. On a side of 12, 72 dice give
            // 144 and a draw, while 73 give 146 and a win. The computer's count is the rest, which
            // is right only because the board is full.
            if (2 * human == all) {
                std::snprintf(text, sizeof text, "引き分けです");
            } else {
                std::snprintf(text, sizeof text, "%s\nあなた %d 個 / コンピューター %d 個",
                              2 * human > all ? "あなたの勝ちです" : "あなたの負けです", human,
                              all - human);
            }
            expectedText = text;
        };
        int moves = 0;
        // The limit only keeps a game that never ends from hanging the test. Each round lays two
        // dice, so a side of 12 with four dice at the start is full after 70 rounds, well below
        // 144.
        while (Host.MessageBoxes.empty() && moves < c.Side * c.Side) {
            const std::optional<Cell> cell = FirstAcceptedCell();
            ASSERT_TRUE(cell.has_value()) << c.Side << " after " << moves << " moves";
            Click(CellCentre(cell->X, cell->Y));
            FinishShowing();
            ++moves;
            if (!Host.MessageBoxes.empty()) break;  // the human filled the board
            ASSERT_TRUE(View->Turns().Busy()) << c.Side << " after " << moves << " moves";
            // The turn is timed from the return of FinishShowing, not from the click. Stopping one
            // millisecond short proves that the computer's die does not land early, in every round
            // of the game.
            Host.AdvanceTime(c.Turn - 1);
            ASSERT_TRUE(View->Turns().Busy()) << c.Side;
            Host.AdvanceTime(1);
            FinishShowing();
        }
        ASSERT_EQ(Host.MessageBoxes.size(), 1u) << c.Side;
        EXPECT_EQ(Host.MessageBoxes[0].Caption, "勝敗判定");
        EXPECT_EQ(Host.MessageBoxes[0].Text, expectedText);
        EXPECT_EQ(changes, 1);
        EXPECT_EQ(Settings.Versus, 1);
        EXPECT_EQ(Settings.Win + Settings.Lose + Settings.Even, 1);
        // The next game.
        EXPECT_EQ(View->State().DiceCount, 4);
        const std::optional<Cell> first = FirstAcceptedCell();
        ASSERT_TRUE(first.has_value());
        Click(CellCentre(first->X, first->Y));
        FinishShowing();
        Host.AdvanceTime(c.Turn);
        // The four dice of the start, the human's and the computer's: the game after the verdict
        // runs a full turn at the same pace.
        EXPECT_EQ(View->State().DiceCount, 6) << c.Side;
    }
}

}  // namespace
}  // namespace morva::testing
