// board_display_test.cpp: the board picture — grid geometry per board size, dice in their
// cells, the hover frame's rules, blinking, hit testing and the paint's three copies.
#include "view_fixture.h"

namespace morva::testing {
namespace {

using BoardPicture = ViewTest;

TEST_F(BoardPicture, GridLinesStopBeforeTheirEndPoints) {
    for (const int side : {12, 16, 20}) {
        Settings.PanelSize = side;
        Settings.StartType = 1;
        Start();
        const int far = 33 * side;
        struct Case {
            int X, Y;
            Rgb Colour;
        };
        const Case cases[] = {
            {4, 12, ColourGrid},                    // top-left corner
            {4 + far, 12, ColourGrid},              // top of the last vertical line
            {4, 12 + far, ColourGrid},              // left end of the last horizontal line
            {4 + far, 11 + far, ColourGrid},        // last pixel of the last vertical line
            {3 + far, 12 + far, ColourGrid},        // last pixel of the last horizontal line
            {4 + far, 12 + far, ColourBackground},  // the corner no line reaches
            {37, 20, ColourGrid},                   // second vertical line
            {36, 20, ColourBackground},             // last image column of the first cell
            {20, 45, ColourGrid},                   // second horizontal line
            {3, 12, ColourBackground},
            {4, 11, ColourBackground},
            {5 + far, 12, ColourBackground},
            {4, 13 + far, ColourBackground},
        };
        for (const Case& c : cases) {
            EXPECT_EQ(BoardPixel(c.X, c.Y), c.Colour) << side << ": " << c.X << "," << c.Y;
        }
    }
}

TEST_F(BoardPicture, ASmallerBoardLeavesNoTraceOfTheLarger) {
    Settings.PanelSize = 20;
    Start();
    Settings.PanelSize = 12;
    NewGame();
    const Surface& board = ShownBoard();
    EXPECT_TRUE(FilledWith(board, {401, 0, board.Width(), board.Height()}, ColourBackground));
    EXPECT_TRUE(FilledWith(board, {0, 409, board.Width(), board.Height()}, ColourBackground));
    EXPECT_EQ(BoardPixel(400, 407), ColourGrid);
}

TEST_F(BoardPicture, CellAtPointHitsOnlyTheCellRectangles) {
    struct Case {
        int Side;
        int X, Y;
        std::optional<Cell> Expected;
    };
    const Case cases[] = {
        {12, 128 + 5, 13, Cell{0, 0}},
        {12, 128 + 4, 13, std::nullopt},   // grid line
        {12, 128 + 35, 43, Cell{0, 0}},    // last pixel of the rectangle
        {12, 128 + 36, 13, std::nullopt},  // the gap at its right
        {12, 128 + 5, 44, std::nullopt},   // the gap below it
        {12, 128 + 38, 13, Cell{1, 0}},
        {12, 128 + 5 + 33 * 11, 13 + 33 * 11, Cell{11, 11}},
        {12, 128 + 5 + 33 * 12, 13, std::nullopt},  // beyond the 12 x 12 board
        {16, 128 + 5 + 33 * 12, 13, Cell{12, 0}},
        {16, 128 + 5 + 33 * 15, 13 + 33 * 15, Cell{15, 15}},
        {12, 100, 50, std::nullopt},  // side column
        {12, -30000, 13, std::nullopt},
        {12, 128 + 5, -2, std::nullopt},
    };
    for (const Case& c : cases) {
        Settings.PanelSize = c.Side;
        Start();
        EXPECT_EQ(View->CellAtPoint(c.X, c.Y), c.Expected) << c.Side << ": " << c.X << "," << c.Y;
    }
}

TEST_F(BoardPicture, ADieFillsThe32PixelsBetweenItsGridLines) {
    Start();
    PutBoard({". . . .", ". . . .", ". . . R4<"});
    EXPECT_TRUE(ShowsImage(ShownBoard(), 5 + 99, 13 + 66,
                           View->FaceImage(FaceImageIndex(Red, 3, DirLeft))));
    for (const int x : {103, 136}) EXPECT_EQ(BoardPixel(x, 13 + 66), ColourGrid) << x;
    for (const int y : {78, 111}) EXPECT_EQ(BoardPixel(5 + 99, y), ColourGrid) << y;
}

// The one-pixel outline of a cell's inner rectangle.
Rect HoverFrameOf(Cell cell) {
    return InnerRect({5 + 33 * cell.X, 13 + 33 * cell.Y, 36 + 33 * cell.X, 44 + 33 * cell.Y});
}

::testing::AssertionResult FramedWith(const Surface& board, Cell cell, Rgb colour) {
    const Rect r = HoverFrameOf(cell);
    for (const Rect edge :
         {Rect{r.Left, r.Top, r.Right, r.Top + 1}, Rect{r.Left, r.Bottom - 1, r.Right, r.Bottom},
          Rect{r.Left, r.Top, r.Left + 1, r.Bottom}, Rect{r.Right - 1, r.Top, r.Right, r.Bottom}}) {
        ::testing::AssertionResult result = FilledWith(board, edge, colour);
        if (!result) return result;
    }
    return FilledWith(board, {r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1}, ColourBackground);
}

TEST_F(BoardPicture, HoverFrameOutlinesTheEmptyCellUnderTheMouse) {
    Start();
    const size_t before = Host.Presents.size();
    Move(CellCentre(2, 3));
    EXPECT_TRUE(FramedWith(ShownBoard(), {2, 3}, ColourYellow));
    EXPECT_EQ(View->HoveredCell(), (Cell{2, 3}));
    ASSERT_EQ(Host.Presents.size(), before + 1);  // shown at once, with no repaint asked
    EXPECT_EQ(Host.Presents.back().X, SideWidth);

    // Within the same cell nothing more is drawn.
    Move(CellCorner(2, 3));
    EXPECT_EQ(Host.Presents.size(), before + 1);

    Move(CellCentre(3, 3));
    EXPECT_TRUE(FramedWith(ShownBoard(), {2, 3}, ColourBackground));
    EXPECT_TRUE(FramedWith(ShownBoard(), {3, 3}, ColourYellow));
}

TEST_F(BoardPicture, HoverFrameGoesOffTheCells) {
    struct Case {
        const char* Where;
        Point At;
    };
    const Case cases[] = {
        {"grid line", {128 + 4 + 33 * 3, 28 + 33 * 3}},
        {"gap at the right", {128 + 36 + 33 * 2, 28 + 33 * 3}},
        {"gap below", {128 + 20 + 33 * 2, 44 + 33 * 3}},
        {"side column", {127, 28 + 33 * 3}},
        {"beyond the board", {128 + 5 + 33 * 12, 20}},
        {"occupied cell", CellCentre(0, 0)},
    };
    for (const Case& c : cases) {
        Start();
        PutBoard({"W3"});
        Move(CellCentre(2, 3));
        const size_t before = Host.Presents.size();
        Move(c.At);
        EXPECT_TRUE(FramedWith(ShownBoard(), {2, 3}, ColourBackground)) << c.Where;
        EXPECT_EQ(View->HoveredCell(), std::nullopt) << c.Where;
        EXPECT_EQ(Host.Presents.size(), before + 1) << c.Where;
    }
}

TEST_F(BoardPicture, HoverFrameIsNeverDrawnOnADie) {
    Start();
    PutBoard({"W3 R5"});
    const Surface& image = View->FaceImage(FaceImageIndex(Red, 4, DirUp));
    Move(CellCentre(1, 0));
    EXPECT_TRUE(ShowsImage(ShownBoard(), 5 + 33, 13, image));
    EXPECT_EQ(View->HoveredCell(), std::nullopt);
}

TEST_F(BoardPicture, ANewGameForgetsTheHoverFrameSoItComesBackOnTheCellUnderTheMouse) {
    Start();
    Move(CellCentre(2, 3));
    ASSERT_TRUE(FramedWith(ShownBoard(), {2, 3}, ColourYellow));
    NewGame();
    EXPECT_TRUE(FramedWith(ShownBoard(), {2, 3}, ColourBackground)) << "a new board is unframed";
    EXPECT_EQ(View->HoveredCell(), std::nullopt);
    Move(CellCorner(2, 3));  // still the same cell
    EXPECT_TRUE(FramedWith(ShownBoard(), {2, 3}, ColourYellow))
        << "the frame must come back at the first move, not only after leaving the cell";
}

TEST_F(BoardPicture, ADiePlacedOnTheFramedCellKeepsItsImage) {
    Start();
    PutBoard({"R2 R2 W3"}, 4, 4);
    SetNextDie(MakeDie(White, 1));
    const Cell framed{4, 5};
    Move(CellCentre(framed.X, framed.Y));
    EXPECT_TRUE(FramedWith(ShownBoard(), framed, ColourYellow));
    Press(CellCentre(framed.X, framed.Y));
    ASSERT_EQ(View->State().At(framed.X, framed.Y).Owner, White);
    EXPECT_TRUE(ShowsImage(ShownBoard(), 5 + 33 * 4, 13 + 33 * 5,
                           View->FaceImage(FaceImageIndex(White, 0, DirUp))));
    // Moves count again once the computer has moved; the first one forgets the frame.
    Host.AdvanceTime(1200);
    ASSERT_FALSE(View->Turns().Busy());
    Move(CellCentre(framed.X, framed.Y));
    EXPECT_EQ(View->HoveredCell(), std::nullopt);
    const Die& die = View->State().At(framed.X, framed.Y);
    EXPECT_TRUE(ShowsImage(ShownBoard(), 5 + 33 * 4, 13 + 33 * 5,
                           View->FaceImage(FaceImageIndex(die.Owner, die.Top(), die.Dir[0]))));
}

TEST_F(BoardPicture, BlinkFillsTheInnerRectangle) {
    Start();
    const Rect inner = HoverFrameOf({7, 1});
    Window().BlinkCell(7, 1, true);
    Repaint();
    EXPECT_TRUE(FilledWith(ShownBoard(), inner, ColourYellow));
    EXPECT_EQ(BoardPixel(inner.Left - 1, inner.Top), ColourBackground);  // the image's edge
    EXPECT_EQ(BoardPixel(inner.Left - 2, inner.Top), ColourGrid);
    Window().BlinkCell(7, 1, false);
    Repaint();
    EXPECT_TRUE(FilledWith(ShownBoard(), inner, ColourBackground));
}

TEST_F(BoardPicture, TheFirstPaintShowsTheThreeSurfacesWholeAndLaterOnesWhatChanged) {
    Start();
    // Each surface as large as the largest board needs, whatever the screen, and shown
    // where it stands: the panels whole, the board as far as this board's window needs.
    const Size largest = ContentSizeNeeded(MaxBoardSide);
    const Size needed = ContentSizeNeeded(Settings.PanelSize);
    const struct {
        Rect Bounds;
        Rect Shown;
        int X, Y;
    } expected[] = {
        {{0, 0, largest.Width - SideWidth, largest.Height},
         {0, 0, needed.Width - SideWidth, needed.Height},
         SideWidth,
         0},
        {{0, 0, SideWidth, NextPanelHeight}, {0, 0, SideWidth, NextPanelHeight}, 0, 0},
        {{0, 0, SideWidth, largest.Height - NextPanelHeight},
         {0, 0, SideWidth, largest.Height - NextPanelHeight},
         0,
         NextPanelHeight},
    };
    ASSERT_EQ(Host.Presents.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        const FakeHost::PresentRecord& present = Host.Presents[i];
        EXPECT_EQ(present.Source->Bounds(), expected[i].Bounds) << i;
        EXPECT_EQ(present.Changed, std::vector<Rect>{expected[i].Shown}) << i;
        EXPECT_EQ(present.X, expected[i].X) << i;
        EXPECT_EQ(present.Y, expected[i].Y) << i;
    }
    EXPECT_EQ(Host.Window().Pixel(128 + 4, 12), ColourGrid);
    EXPECT_EQ(Host.Window().Pixel(4, 12), ColourWhite);  // the next-dice panel's frame
    EXPECT_TRUE(ShowsText(ShownInfo(), 4, 6, "あなたは 白 で 先攻", 12));

    // Nothing has changed since: a paint presents nothing.
    Host.Presents.clear();
    Repaint();
    EXPECT_TRUE(Host.Presents.empty());

    // A blink step presents the cell's inner rectangle, and only that.
    Window().BlinkCell(7, 1, true);
    Repaint();
    ASSERT_EQ(Host.Presents.size(), 1u);
    EXPECT_EQ(Host.Presents[0].Changed, std::vector<Rect>{HoverFrameOf({7, 1})});
}

}  // namespace
}  // namespace morva::testing
