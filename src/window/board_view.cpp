// board_view.cpp: the view's construction and surfaces, and the board picture — grid,
// dice, hover frame, blinking — with the mapping of window points to cells.
#include "window/board_view.h"

#include "engine/end_game.h"
#include "window/face_art.h"

namespace morva {
namespace {

constexpr int CellPitch = 33;  // a 32-pixel image and one grid line
constexpr int GridLeft = 4;
constexpr int GridTop = 12;

Surface ToSurface(const PixelArt& art) {
    return Surface::FromPixels(art.Width, art.Height, art.Pixels);
}

}  // namespace

CBoardView::CBoardView(GameSettings& settings, Random& random, const Clock& clock, Host& host)
    : ScreenWidth(host.ScreenSize().Width),
      ScreenHeight(host.ScreenSize().Height),
      Settings(settings),
      Generator(random),
      Time(clock),
      Platform(host),
      CaptionFont(10),
      InfoFont(12) {
    for (int i = 0; i < FaceImageCount; ++i) {
        FaceImages[i] = ToSurface(DrawFaceImage(i / 24, i % 24 / 4, i % 4));
    }
    for (int i = 0; i < SpinImageCount; ++i) SpinImages[i] = ToSurface(DrawSpinButtonImage(i));

    FaceRect[FaceTop] = {49, 62, 80, 93};
    FaceRect[FaceNorth] = {49, 22, 80, 53};
    FaceRect[FaceWest] = {9, 62, 40, 93};
    FaceRect[FaceSouth] = {49, 102, 80, 133};
    FaceRect[FaceEast] = {89, 62, 120, 93};
    FaceRect[FaceBottom] = {89, 102, 120, 133};
    SpinButtonRect[0] = {9, 22, 40, 53};
    SpinButtonRect[1] = {89, 22, 120, 53};
}

void CBoardView::CreateSurfaces() {
    BoardSurface = Surface(ScreenWidth, ScreenHeight);
    NextPanelSurface = Surface(SideWidth, NextPanelHeight);
    InfoSurface = Surface(SideWidth, ScreenHeight);
    NewGame();
}

void CBoardView::PaintWindow() {
    Platform.Present(BoardSurface, {0, 0, ScreenWidth, ScreenHeight}, SideWidth, 0);
    Platform.Present(NextPanelSurface, {0, 0, SideWidth, NextPanelHeight}, 0, 0);
    Platform.Present(InfoSurface, {0, 0, SideWidth, ScreenHeight}, 0, NextPanelHeight);
}

void CBoardView::ClearBoardSurface() {
    BoardSurface.Fill({0, 0, ScreenWidth, ScreenHeight}, ColourBackground);
    const int side = Settings.PanelSize;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const int left = GridLeft + 1 + CellPitch * x;
            const int top = GridTop + 1 + CellPitch * y;
            CellRect[x][y] = {left, top, left + 31, top + 31};
        }
    }
    HoverX = -1;
    HoverY = -1;
}

void CBoardView::DrawGrid() {
    const int side = Settings.PanelSize;
    BoardSurface.Fill({0, 0, ScreenWidth, ScreenHeight}, ColourBackground);
    const int far = CellPitch * side;
    for (int i = 0; i <= side; ++i) {
        BoardSurface.Line(GridLeft + CellPitch * i, GridTop, GridLeft + CellPitch * i,
                          GridTop + far, ColourGrid);
    }
    for (int i = 0; i <= side; ++i) {
        BoardSurface.Line(GridLeft, GridTop + CellPitch * i, GridLeft + far,
                          GridTop + CellPitch * i, ColourGrid);
    }
}

void CBoardView::DrawCellImage(int x, int y) {
    const Die& die = State.At(x, y);
    const Surface& image = FaceImages[FaceImageIndex(die.Owner, die.Top(), die.Dir[FaceTop])];
    BoardSurface.Copy(image, image.Bounds(), CellRect[x][y].Left, CellRect[x][y].Top);
}

void CBoardView::ShowBoard() {
    Platform.Present(BoardSurface, {0, 0, ScreenWidth, ScreenHeight}, SideWidth, 0);
}

void CBoardView::Pause(int milliseconds) { Platform.Pause(milliseconds); }

void CBoardView::RequestRepaint() { Platform.RequestRepaint(); }

void CBoardView::ShowVerdict(const Verdict& verdict) {
    const VerdictMessage message = VerdictMessageFor(verdict);
    ShowMessage(message.Caption, message.Text, message.Icon);
}

void CBoardView::ShowMessage(std::string_view caption, std::string_view text, MessageIcon icon) {
    Platform.ShowMessageBox(
        caption, text,
        icon == MessageIcon::Warning ? MessageBoxIcon::Warning : MessageBoxIcon::Information);
}

void CBoardView::BlinkCell(int x, int y, bool on) {
    BoardSurface.Fill(InnerRect(CellRect[x][y]), on ? ColourYellow : ColourBackground);
}

void CBoardView::EraseHoverFrame() {
    // A die placed on the framed cell since keeps its image.
    if (State.At(HoverX, HoverY).Owner != NoOwner) return;
    BoardSurface.Frame(InnerRect(CellRect[HoverX][HoverY]), ColourBackground);
}

void CBoardView::HoverCell(int on, int x, int y) {
    const bool recorded = HoverX != -1 || HoverY != -1;
    if (on == 1) {
        if (x == HoverX && y == HoverY) return;
        if (recorded) EraseHoverFrame();
        BoardSurface.Frame(InnerRect(CellRect[x][y]), ColourYellow);
        ShowBoard();
        HoverX = x;
        HoverY = y;
        return;
    }
    if (!recorded) return;
    EraseHoverFrame();
    ShowBoard();
    HoverX = -1;
    HoverY = -1;
}

std::optional<Cell> CBoardView::CellAtPoint(int mx, int my) const {
    const int bx = mx - SideWidth;
    const int side = Settings.PanelSize;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            if (CellRect[x][y].Contains(bx, my)) return Cell{x, y};
        }
    }
    return std::nullopt;
}

}  // namespace morva
