// next_panel_test.cpp: the next-dice panel — its frames, captions and buttons for each
// NextDiceTurn, the net of the next die, and the presses that spin or tip it.
#include <algorithm>
#include <vector>

#include "view_fixture.h"

namespace morva::testing {
namespace {

using NextPanel = ViewTest;

// Right and Bottom lie one past the last pixel, so 9 to 41 covers columns 9 to 40. These are the
// areas drawn, one column and one row larger than what a press hits.
constexpr Rect SpinLeft{9, 22, 41, 54};  // the images are 32 x 32
constexpr Rect SpinRight{89, 22, 121, 54};

::testing::AssertionResult Outlined(const Surface& surface, const Rect& r, Rgb colour) {
    // Four strips one pixel thick, sharing their corner pixels. The rectangle's ends are
    // exclusive, so the bottom and right strips start at Bottom - 1 and Right - 1.
    for (const Rect edge :
         {Rect{r.Left, r.Top, r.Right, r.Top + 1}, Rect{r.Left, r.Bottom - 1, r.Right, r.Bottom},
          Rect{r.Left, r.Top, r.Left + 1, r.Bottom}, Rect{r.Right - 1, r.Top, r.Right, r.Bottom}}) {
        ::testing::AssertionResult result = FilledWith(surface, edge, colour);
        // Hands on the failed edge's own result, so the test's message tells what was wrong there.
        if (!result) return result;
    }
    return ::testing::AssertionSuccess();
}

// Starts a game in each mode and reads the panel's pixels. The two captioned frames and the top
// face's yellow frame must be there in all three modes, while the red side frames belong to mode 2
// and the spin buttons to modes 1 and 2.
TEST_F(NextPanel, FramesCaptionsAndButtonsFollowNextDiceTurn) {
    // Each lies 2 pixels outside a 32 x 32 face image: for the one drawn at 49, 22 that gives 47,
    // 20 to 83, 56. The yellow frame of the top face lies 4 pixels outside its image.
    const Rect sideFrames[] = {
        {47, 20, 83, 56}, {7, 60, 43, 96}, {47, 100, 83, 136}, {87, 60, 123, 96}};
    for (const int mode : {0, 1, 2}) {
        Settings.NextDiceTurn = mode;
        Start();
        const Surface& panel = ShownNextPanel();
        EXPECT_EQ(panel.Pixel(0, 0), ColourBackground) << mode;
        // Each frame but where its caption's box cuts the top edge.
        const Font captions(10);
        const struct {
            Rect Frame;
            const char* Caption;
            int CaptionY;
        } frames[] = {{{4, 12, 126, 140}, "< 次のサイコロ >", 7},
                      {{4, 148, 126, 276}, "< チェック >", 143}};
        for (const auto& f : frames) {
            const Rect& r = f.Frame;
            // The cut in the top edge is as wide as the caption measures in this font, so the
            // white line must resume exactly there, whatever the text's width.
            const int captionEnd = 12 + captions.TextWidth(f.Caption);
            EXPECT_TRUE(FilledWith(panel, {r.Left, r.Top, 12, r.Top + 1}, ColourWhite));
            EXPECT_TRUE(FilledWith(panel, {captionEnd, r.Top, r.Right, r.Top + 1}, ColourWhite));
            EXPECT_TRUE(FilledWith(panel, {r.Left, r.Bottom - 1, r.Right, r.Bottom}, ColourWhite));
            EXPECT_TRUE(FilledWith(panel, {r.Left, r.Top, r.Left + 1, r.Bottom}, ColourWhite));
            EXPECT_TRUE(FilledWith(panel, {r.Right - 1, r.Top, r.Right, r.Bottom}, ColourWhite));
            EXPECT_TRUE(ShowsText(panel, 12, f.CaptionY, f.Caption, 10)) << mode;
        }
        EXPECT_TRUE(Outlined(panel, {45, 58, 85, 98}, ColourYellow)) << mode;
        for (const Rect& frame : sideFrames) {
            // Outside mode 2 the same outline must be plain background, which proves that no frame
            // of any colour was drawn there.
            EXPECT_TRUE(Outlined(panel, frame, mode == 2 ? ColourRed : ColourBackground))
                << mode << ": " << frame.Left << "," << frame.Top;
        }
        if (mode == 0) {
            EXPECT_TRUE(FilledWith(panel, SpinLeft, ColourBackground));
            EXPECT_TRUE(FilledWith(panel, SpinRight, ColourBackground));
        } else {
            // Images 0 and 2 are the left and right buttons not pressed; image 3 is the right one
            // held down.
            EXPECT_TRUE(ShowsImage(panel, 9, 22, View->SpinImage(0))) << mode;
            EXPECT_TRUE(ShowsImage(panel, 89, 22, View->SpinImage(2))) << mode;
        }
    }
}

TEST_F(NextPanel, TheNetShowsEveryFaceInTheHumansColour) {
    // Indexed by face number, like the die's Value and Dir: the top face in the middle, four sides
    // around it and the bottom face at the lower right.
    const Point corners[6] = {{49, 62}, {49, 22}, {9, 62}, {49, 102}, {89, 62}, {89, 102}};
    for (const int colour : {White, Red}) {
        Settings.UserColor = colour;
        Start();
        const Die& die = View->State().NextDie;
        for (int face = 0; face < 6; ++face) {
            // A face's image depends on its direction as well as its value, so a net with the
            // right numbers wrongly rotated fails too.
            const Surface& image =
                View->FaceImage(FaceImageIndex(colour, die.Value[face], die.Dir[face]));
            EXPECT_TRUE(ShowsImage(ShownNextPanel(), corners[face].X, corners[face].Y, image))
                << colour << ": face " << face;
        }
    }
}

// None stands for a press that must leave the die as it was.
enum class Turn { None, SpinLeft, SpinRight, TipNorth, TipWest, TipSouth, TipEast };

// Works out the expected die with the game's own spin and roll functions. A tip rolls away from
// the side pressed: pressing the north face rolls the die south, which brings the north face to
// the top.
Die Turned(const Die& die, Turn turn) {
    switch (turn) {
        case Turn::None:
            return die;
        case Turn::SpinLeft:
            return SpinDie(die, SpinCounterClockwise);
        case Turn::SpinRight:
            return SpinDie(die, SpinClockwise);
        case Turn::TipNorth:
            return RollDie(die, RollSouth);
        case Turn::TipWest:
            return RollDie(die, RollEast);
        case Turn::TipSouth:
            return RollDie(die, RollNorth);
        case Turn::TipEast:
            return RollDie(die, RollWest);
    }
    // Reached just for a value outside the enumeration, as each enumerator returns above.
    return die;
}

// Each case starts a new game, presses one point and compares the die, the hover frame and the
// panel shown with what the case expects.
TEST_F(NextPanel, PressesTurnTheDieOnlyOnTheControlsOffered) {
    struct Case {
        int Mode;
        // Window coordinates, which are the panel's too, since the panel is shown at the window's
        // origin.
        Point At;
        Turn Expected;
        int TopFrom;  // the face whose value must come to the top
    };
    // The hit areas are 31 x 31: the right button starts at 89, 22, so 119, 52 is the last pixel
    // that takes a press.
    const Case cases[] = {
        {0, {24, 37}, Turn::None, FaceTop},  // no buttons at 0
        {1, {64, 37}, Turn::None, FaceTop},  // side faces need 2
        {1, {9, 22}, Turn::SpinLeft, FaceTop},
        {1, {119, 52}, Turn::SpinRight, FaceTop},
        {2, {64, 37}, Turn::TipNorth, FaceNorth},
        {2, {24, 77}, Turn::TipWest, FaceWest},
        {2, {64, 117}, Turn::TipSouth, FaceSouth},
        {2, {104, 77}, Turn::TipEast, FaceEast},
        {2, {79, 52}, Turn::TipNorth, FaceNorth},  // last pixel of the 31 x 31 rectangle
        {2, {80, 37}, Turn::None, FaceTop},        // the image's last column misses
        {2, {64, 53}, Turn::None, FaceTop},        // and its last row
        {2, {24, 37}, Turn::SpinLeft, FaceTop},
        {2, {64, 77}, Turn::None, FaceTop},    // the top face
        {2, {104, 117}, Turn::None, FaceTop},  // the bottom face
    };
    for (const Case& c : cases) {
        Settings.NextDiceTurn = c.Mode;
        Start();
        Move(CellCentre(0, 0));  // a hover frame, which a press reaching the board removes
        // A copy, since the press changes the die held in the state.
        const Die before = View->State().NextDie;
        Press(c.At);
        // A spin's press is over.
        Host.AdvanceTime(SpinPressMilliseconds);
        const Die& after = View->State().NextDie;
        const std::string where =
            std::to_string(c.Mode) + " at " + std::to_string(c.At.X) + "," + std::to_string(c.At.Y);
        EXPECT_EQ(after, Turned(before, c.Expected)) << where;
        // Checks the direction of a tip without relying on Turned: the face pressed must now be on
        // top. A spin leaves the top value alone, hence FaceTop in those cases.
        EXPECT_EQ(after.Top(), before.Value[c.TopFrom]) << where;
        // Only a press the panel did not take reaches the board.
        EXPECT_EQ(View->HoveredCell(),
                  c.Expected == Turn::None ? std::nullopt : std::optional<Cell>(Cell{0, 0}))
            << where;
        EXPECT_TRUE(
            ShowsImage(ShownNextPanel(), 49, 62,
                       View->FaceImage(FaceImageIndex(White, after.Top(), after.Dir[FaceTop]))))
            << where;
        // The panel is shown, with the button released again.
        if (c.Expected != Turn::None) {
            // The last present came from a surface of the panel's size, so the turn was shown by
            // presenting the panel.
            EXPECT_EQ(Host.Presents.back().Source->Bounds(),
                      (Rect{0, 0, SideWidth, NextPanelHeight}))
                << where;
            EXPECT_TRUE(ShowsImage(Host.Window(), 9, 22, View->SpinImage(0))) << where;
        }
    }
}

// Records what the window shows at each present, then steps the clock to either side of the moment
// the button comes up.
TEST_F(NextPanel, ASpinShowsThePressedButtonWithTheOldFacesFor50Milliseconds) {
    Settings.NextDiceTurn = 1;
    Start();
    SetNextDie(MakeDie(White, 1));
    const Die before = View->State().NextDie;
    const Die after = SpinDie(before, SpinClockwise);
    // The return type is spelled out because a lambda would otherwise return a copy of the
    // surface.
    const auto northImage = [&](const Die& die) -> const Surface& {
        return View->FaceImage(FaceImageIndex(White, die.Value[FaceNorth], die.Dir[FaceNorth]));
    };
    // If both dice had the same north image, the old and new faces could not be told apart below.
    ASSERT_FALSE(ShowsImage(northImage(before), 0, 0, northImage(after)));
    struct Shown {
        bool Pressed;
        bool OldFaces;
        bool NewFaces;
        int64_t At;
    };
    std::vector<Shown> shown;
    // Runs at each present, so it catches the state in between that a look at the window after the
    // test's steps would miss.
    Host.AfterPresent = [&](const FakeHost::PresentRecord&) {
        shown.push_back({static_cast<bool>(ShowsImage(Host.Window(), 89, 22, View->SpinImage(3))),
                         static_cast<bool>(ShowsImage(Host.Window(), 49, 22, northImage(before))),
                         static_cast<bool>(ShowsImage(Host.Window(), 49, 22, northImage(after))),
                         Host.Now()});
    };
    Press({100, 30});
    // An assertion that stops the test, because the entry is read right after it.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown[0].Pressed);
    EXPECT_TRUE(shown[0].OldFaces);
    EXPECT_EQ(shown[0].At, 0);
    // The press's release and a move come meanwhile; the button stays down.
    Release({100, 30});
    Move({100, 31});
    // One millisecond short of the limit: still no second present, neither from the timer nor from
    // the release and the move.
    Host.AdvanceTime(SpinPressMilliseconds - 1);
    EXPECT_EQ(shown.size(), 1u);
    Host.AdvanceTime(1);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_FALSE(shown[1].Pressed);
    EXPECT_TRUE(shown[1].NewFaces);
    // The literal 50 pins the length of SpinPressMilliseconds, which the steps above would follow
    // if it changed.
    EXPECT_EQ(shown[1].At, 50);
    EXPECT_TRUE(ShowsImage(Host.Window(), 89, 22, View->SpinImage(2)));
    // The timer must stop after one firing, or it would go on running with no press to finish.
    EXPECT_FALSE(Host.TimerRunning(SpinPressTimer));
}

// The second press of a double click arrives as a double-click event in place of a button-down, so
// it is sent as such here.
TEST_F(NextPanel, AQuickDoubleClickTurnsTheDieOnce) {
    Settings.NextDiceTurn = 2;
    Start();
    const Die before = View->State().NextDie;
    const Point button{24, 37};
    Press(button);
    Release(button);
    Host.LeftButtonDoubleClick(button.X, button.Y);
    Release(button);
    // No time has passed since the first press, so the state must already hold the turned die
    // while the button's 50 milliseconds are still running. A second spin would leave the die half
    // a turn from where it began.
    EXPECT_EQ(View->State().NextDie, SpinDie(before, SpinCounterClockwise));
}

// The first die follows from a seed of whole seconds, so a new game 900 milliseconds later must
// repeat it.
TEST_F(NextPanel, TwoNewGamesInOneSecondGiveTheSameFirstDie) {
    Start();
    const Die first = View->State().NextDie;
    Host.AdvanceTime(900);
    NewGame();
    EXPECT_EQ(View->State().NextDie, first);
}

TEST_F(NextPanel, NewGamesInOtherSecondsDrawTheFirstDieFromThatSecond) {
    Start();
    std::vector<Die> firstDice;
    for (const int64_t second : {1'000'001, 1'000'002, 1'000'003, 1'000'004, 1'000'060}) {
        // Set before the new game, which reads the clock for its seed.
        Time.Seconds = second;
        NewGame();
        Random seeded;
        seeded.Seed(static_cast<uint32_t>(second));
        // Holds as long as the first die is the first thing drawn after seeding: any earlier draw
        // in a new game would shift the sequence and change the die.
        EXPECT_EQ(View->State().NextDie, RandomDie(seeded, Settings.UserColor)) << second;
        firstDice.push_back(View->State().NextDie);
    }
    // The seconds chosen do give different dice, so a clock that was not read would show.
    EXPECT_TRUE(std::any_of(firstDice.begin(), firstDice.end(),
                            [&](const Die& die) { return !(die == firstDice.front()); }));
}

}  // namespace
}  // namespace morva::testing
