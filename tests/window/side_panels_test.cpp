// side_panels_test.cpp: the check panel while the button is held on a die, and the info
// panel's texts and wait bar.
#include "view_fixture.h"

namespace morva::testing {
namespace {

using CheckPanel = ViewTest;
using InfoPanel = ViewTest;

// The right and bottom edges are not included, so this is 115 by 115 pixels. It begins one pixel
// to the left of and above the outermost faces, whose smallest corners are at 9 and 158.
constexpr Rect Clearing{8, 157, 123, 272};
// Left upper corners of the faces by their number, 40 pixels apart. Face 0 is in the middle, 1
// above it, 2 to its left, 3 below, 4 to its right, and 5 in the lower right corner. The same
// numbers hold for the panel and for the whole window.
constexpr Point CheckFaces[6] = {{49, 198}, {49, 158}, {9, 198}, {49, 238}, {89, 198}, {89, 238}};

::testing::AssertionResult ShowsDie(const CBoardView& view, const Surface& panel, const Die& die) {
    for (int face = 0; face < 6; ++face) {
        const Surface& image =
            view.FaceImage(FaceImageIndex(die.Owner, die.Value[face], die.Dir[face]));
        ::testing::AssertionResult result =
            ShowsImage(panel, CheckFaces[face].X, CheckFaces[face].Y, image);
        // Stops at the first face that differs and adds its number to the message of the image
        // comparison.
        if (!result) return result << " (face " << face << ")";
    }
    return ::testing::AssertionSuccess();
}

TEST_F(CheckPanel, ShowsTheDiesFacesInItsOwnColourWhileTheButtonIsHeld) {
    Start();
    // The 3, 3 is the cell of the first word, so the red die is at column 3, row 3, with W2 to its
    // right and W3 below that one. The dot leaves its cell empty.
    PutBoard({"R5> W2", ".   W3<"}, 3, 3);
    Press(CellCentre(3, 3));
    const Die& red = View->State().At(3, 3);
    EXPECT_TRUE(ShowsDie(*View, ShownNextPanel(), red));
    EXPECT_TRUE(ShowsDie(*View, Host.Window(), red));  // at once
    EXPECT_TRUE(View->CheckPanelShown());

    // Releasing anywhere over the window clears it.
    Release({10, 600});
    EXPECT_TRUE(FilledWith(ShownNextPanel(), Clearing, ColourBackground));
    // The panel's own picture and the window are checked separately, as a panel cleared but not
    // shown again would pass the first check alone.
    EXPECT_TRUE(FilledWith(Host.Window(), Clearing, ColourBackground));
    EXPECT_FALSE(View->CheckPanelShown());
    // The frame around it stays.
    EXPECT_EQ(ShownNextPanel().Pixel(4, 200), ColourWhite);
}

TEST_F(CheckPanel, APressWhileShownChangesNothing) {
    Start();
    PutBoard({"R5> W2"}, 3, 3);
    Press(CellCentre(3, 3));
    Press(CellCentre(4, 3));
    // The second press was on the white die at 4, 3, yet the red one pressed first must still be
    // shown.
    EXPECT_TRUE(ShowsDie(*View, ShownNextPanel(), View->State().At(3, 3)));
}

TEST_F(CheckPanel, APressOnAnEmptyCellNeverShowsIt) {
    Start();
    PutBoard({"R5> W2"}, 3, 3);
    Press(CellCentre(9, 9));  // refused: it touches no die
    Press(CellCentre(5, 3));  // placed
    EXPECT_FALSE(View->CheckPanelShown());
    EXPECT_TRUE(FilledWith(ShownNextPanel(), Clearing, ColourBackground));
}

TEST_F(CheckPanel, AReleaseWithNothingShownDrawsNothing) {
    Start();
    // Counted after Start, so whatever the start itself presents is not taken for drawing done by
    // the release.
    const size_t before = Host.Presents.size();
    Release(CellCentre(5, 5));
    EXPECT_EQ(Host.Presents.size(), before);
}

TEST_F(CheckPanel, ANewGameWipesTheFacesButTheNextReleaseClearsTheFlag) {
    Start();
    Press(CellCentre(5, 5));  // a start die
    // The rest of the test needs a die under the press. Were the cell empty, no faces would be
    // shown and there would be nothing for the new game to wipe.
    ASSERT_TRUE(View->CheckPanelShown());
    NewGame();
    EXPECT_TRUE(FilledWith(ShownNextPanel(), Clearing, ColourBackground));
    // The picture and the flag are separate: a new game clears the first and leaves the second set
    // until the button is released. Code that reads CheckPanelShown must expect it to be true over
    // an empty panel.
    EXPECT_TRUE(View->CheckPanelShown());
    Release(CellCentre(5, 5));
    EXPECT_FALSE(View->CheckPanelShown());
}

struct InfoCase {
    int HumanColour;
    int ComputerFirst;
    int AutoTurn;
    int SetDiceTurn;
    int ComputerLevel;
    int Versus, Win, Lose, Even;
    int WaitTime;
    // The first line comes from HumanColour and ComputerFirst, the next three from AutoTurn,
    // SetDiceTurn and ComputerLevel, and the last two from the record. Wins, losses and draws are
    // padded to three places, so 999 fills its place and 35 gets one space.
    const char* Lines[6];
};

TEST_F(InfoPanel, ShowsTheGameAndTheRecordCharacterForCharacter) {
    const InfoCase cases[] = {
        {White,
         0,
         1,
         1,
         1,
         0,
         0,
         0,
         0,
         0,
         {"あなたは 白 で 先攻", " 　　連鎖：する", " ｻｲｺﾛ回転：する", " ｺﾝﾋﾟｭｰﾀｰ：普通",
          "対戦成績        0 戦", "  0 勝   0 敗   0 分"}},
        {Red,
         1,
         1,
         0,
         0,
         5,
         3,
         1,
         1,
         7,
         {"あなたは 赤 で 後攻", " 　　連鎖：する", " ｻｲｺﾛ回転：しない", " ｺﾝﾋﾟｭｰﾀｰ：弱い",
          "対戦成績        5 戦", "  3 勝   1 敗   1 分"}},
        {White,
         1,
         0,
         1,
         2,
         1234,
         999,
         200,
         35,
         99,
         {"あなたは 白 で 後攻", " 　　連鎖：しない", " ｻｲｺﾛ回転：する", " ｺﾝﾋﾟｭｰﾀｰ：強い",
          "対戦成績      1234 戦", "999 勝 200 敗  35 分"}},
        {Red,
         0,
         0,
         0,
         3,
         2,
         1,
         1,
         0,
         0,
         {"あなたは 赤 で 先攻", " 　　連鎖：しない", " ｻｲｺﾛ回転：しない", " ｺﾝﾋﾟｭｰﾀｰ：最強",
          "対戦成績        2 戦", "  1 勝   1 敗   0 分"}},
    };
    // The gap between 52 and 104 is where the waiting time and its bar go when there is a wait.
    const Point positions[6] = {{4, 6}, {12, 24}, {12, 38}, {12, 52}, {4, 104}, {4, 118}};
    for (const InfoCase& c : cases) {
        Start();
        // Settings are changed after Start, so the panel is still drawn from the old ones until
        // SetPosition below redraws it. Each case sets all of these, so nothing is carried over
        // from the case before.
        Settings.AutoTurn = c.AutoTurn;
        Settings.SetDiceTurn = c.SetDiceTurn;
        Settings.ComputerLevel = c.ComputerLevel;
        Settings.Versus = c.Versus;
        Settings.Win = c.Win;
        Settings.Lose = c.Lose;
        Settings.Even = c.Even;
        Settings.WaitTime = c.WaitTime;
        GameState state = View->State();
        state.HumanColour = c.HumanColour;
        state.ComputerFirst = c.ComputerFirst;
        View->SetPosition(state);  // redraws the info panel
        Host.Idle();

        // The expected panel is drawn here from nothing and compared over its whole area, so a
        // stray pixel fails as well as a wrong letter.
        const Font font(12);
        Surface expected(128, ContentSizeNeeded(MaxBoardSide).Height - NextPanelHeight);
        expected.Fill(expected.Bounds(), ColourBackground);
        for (int i = 0; i < 6; ++i) {
            expected.DrawText(positions[i].X, positions[i].Y, c.Lines[i], font, ColourWhite);
        }
        if (c.WaitTime != 0) {
            expected.DrawText(4, 70, "待ち時間", font, ColourWhite);
            expected.Fill({4, 85, 126, 99}, ColourYellow);
            // Navy goes over yellow one pixel further in on each side, which leaves the yellow as
            // a border. No second has passed yet, so there is no progress inside.
            expected.Fill({5, 86, 125, 98}, ColourNavy);
        }
        EXPECT_TRUE(SameIn(ShownInfo(), expected, expected.Bounds())) << c.Lines[0];
    }
}

// The yellow run of the bar's progress, from its left end at x = 6.
int BarWidth(const Surface& info) {
    // Row 91 lies inside the bar's ten rows, 87 to 96. A full bar of 118 ends at x = 123, and the
    // navy pixel at 124 keeps the yellow border at 125 from being counted.
    int width = 0;
    while (info.Pixel(6 + width, 91) == ColourYellow && width < 200) ++width;
    return width;
}

TEST_F(InfoPanel, TheWaitBarGrowsInWholePixelSteps) {
    struct Case {
        int Total;
        std::vector<int> Widths;  // after the seconds 1, 2, ... Total
    };
    // A second is worth 118 divided by the total, rounded down, and the last second fills the bar
    // whatever is missing. For 7 that is 16 a second, 96 after six and then 118. For 60 it is 1,
    // so the bar jumps from 59 to 118; for 59 it is exactly 2.
    std::vector<int> sixty;
    for (int t = 1; t < 60; ++t) sixty.push_back(t);
    sixty.push_back(118);
    std::vector<int> fiftyNine;
    for (int t = 1; t < 59; ++t) fiftyNine.push_back(2 * t);
    fiftyNine.push_back(118);
    const Case cases[] = {
        {7, {16, 32, 48, 64, 80, 96, 118}},
        {59, fiftyNine},
        {60, sixty},
        {1, {118}},
        {3, {39, 78, 118}},
    };
    for (const Case& c : cases) {
        Settings.WaitTime = c.Total;
        Start();
        for (int t = 1; t <= c.Total; ++t) {
            Window().UpdateWaitBar(t, c.Total);
            Repaint();
            const int width = c.Widths[t - 1];
            // Stops at a wrong width, as the areas checked below are worked out from it.
            ASSERT_EQ(BarWidth(ShownInfo()), width) << c.Total << " at " << t;
            // Ten pixels high inside a one-pixel navy margin and the yellow border.
            EXPECT_TRUE(FilledWith(ShownInfo(), {6, 87, 6 + width, 97}, ColourYellow));
            EXPECT_TRUE(FilledWith(ShownInfo(), {5, 86, 125, 87}, ColourNavy));
            EXPECT_TRUE(FilledWith(ShownInfo(), {5, 97, 125, 98}, ColourNavy));
            EXPECT_TRUE(FilledWith(ShownInfo(), {6 + width, 87, 125, 97}, ColourNavy));
        }
        // A time of 100 is past every total used here and empties the bar: the inside is navy
        // again while the border stays.
        Window().UpdateWaitBar(100, c.Total);
        Repaint();
        EXPECT_TRUE(FilledWith(ShownInfo(), {5, 86, 125, 98}, ColourNavy)) << c.Total;
        EXPECT_TRUE(FilledWith(ShownInfo(), {4, 85, 126, 86}, ColourYellow)) << c.Total;
        EXPECT_TRUE(FilledWith(ShownInfo(), {125, 85, 126, 99}, ColourYellow)) << c.Total;
    }
}

TEST_F(InfoPanel, WithoutAWaitThereIsNoBar) {
    Settings.WaitTime = 0;
    Start();
    // This area reaches from below the settings' lines down to the record, so it would hold both
    // the bar and its heading.
    EXPECT_TRUE(FilledWith(ShownInfo(), {0, 66, 128, 104}, ColourBackground));
    Window().UpdateWaitBar(1, 1);
    // Neither call may draw while the setting says there is no wait, even when the call names a
    // total of its own, as the first one does.
    Window().UpdateWaitBar(100, 0);
    Repaint();
    EXPECT_TRUE(FilledWith(ShownInfo(), {0, 66, 128, 104}, ColourBackground));
}

}  // namespace
}  // namespace morva::testing
