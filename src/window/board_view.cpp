// board_view.cpp: the view's construction and surfaces, and the board picture — grid,
// dice, hover frame, blinking — with the mapping of window points to cells.
#include "window/board_view.h"

#include <algorithm>
#include <utility>

#include "engine/game_text.h"
#include "window/board_geometry.h"
#include "window/face_art.h"
#include "window/panel_texts.h"

namespace morva {
namespace {

// The last line of the info panel ends 410 pixels down the side column.
constexpr int InfoBottom = NextPanelHeight + 130;

Surface ToSurface(const PixelArt& art) {
    return Surface::FromPixels(art.Width, art.Height, art.Pixels);
}

// The part of the board surface that a board of that side shows.
Rect BoardAreaOf(int panelSize) {
    const Size content = ContentSizeNeeded(panelSize);
    return {0, 0, content.Width - SideWidth, content.Height};
}

}  // namespace

Size ContentSizeNeeded(int panelSize) {
    const int grid = CellPitch * panelSize + 1;
    return {SideWidth + GridLeft + grid + GridLeft,
            std::max(GridTop + grid + GridLeft, InfoBottom + GridLeft)};
}

CBoardView::CBoardView(GameSettings& settings, Random& random, const Clock& clock, Host& host)
    : Settings(settings),
      Platform(host),
      CaptionFont(CaptionCellHeight),
      InfoFont(12),
      Controller(settings, random, clock, *this) {
    Controller.SetObserver(this);
}

const Surface& CBoardView::FaceImage(int index) const {
    Surface& image = FaceImages[index];
    if (image.Width() == 0) {
        image = ToSurface(DrawFaceImage(index / 24, index % 24 / 4, index % 4, FacesEdge));
    }
    return image;
}

const Surface& CBoardView::SpinImage(int index) const {
    Surface& image = SpinImages[index];
    if (image.Width() == 0) image = ToSurface(DrawSpinButtonImage(index));
    return image;
}

void CBoardView::CreateSurfaces() {
    // As large as the largest board needs, whatever the screen; every board leaves the
    // rest of its window to the host's surround, which is the background too. Each is
    // drawn before it is first shown, the board's only as far as the board in play needs.
    const Size largest = ContentSizeNeeded(MaxBoardSide);
    BoardSurface = Surface::Unfilled(largest.Width - SideWidth, largest.Height);
    NextPanelSurface = Surface::Unfilled(SideWidth, NextPanelHeight);
    InfoSurface = Surface::Unfilled(SideWidth, largest.Height - NextPanelHeight);
    WordsShown.reset();
    Cursor = {Settings.PanelSize / 2, Settings.PanelSize / 2};
    NewGame();
}

void CBoardView::SetPosition(const GameState& state) {
    ReleaseSpinButton();
    Controller.SetPosition(state);
    RedrawAll();
}

void CBoardView::Undo() {
    ReleaseSpinButton();
    if (Controller.Undo()) RedrawAll();
}

void CBoardView::Resume(const SavedGame& game) {
    ReleaseSpinButton();
    Controller.Resume(game);
    RedrawAll();
}

void CBoardView::RedrawAll() {
    ReleaseSpinButton();
    const GameState& state = State();
    // The panel frame drawn below clears the check panel too.
    CheckPanelOpen = false;
    ClearBoardSurface();
    DrawGrid();
    const int side = Settings.PanelSize;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const Die& die = state.At(x, y);
            if (die.Owner != NoOwner) DrawCellImage(x, y, die);
        }
    }
    if (const std::optional<Cell> hint = Controller.HintCell();
        hint && !Controller.HintBlinking()) {
        DrawHintRing(*hint);
    }
    DrawNextPanelFrame();
    DrawNextDieFaces();
    DrawInfoPanel();
    RequestRepaint();
    RefreshPlayAids();
}

void CBoardView::NewGame() {
    ReleaseSpinButton();
    Controller.NewGame();
    RefreshPlayAids();
}

void CBoardView::ShowHint() {
    ReleaseSpinButton();
    Controller.ShowHint();
    RefreshPlayAids();
}

void CBoardView::PreTranslateMessage(const WindowMessage& message) {
    switch (message.Kind) {
        case MessageKind::Timer:
            if (message.TimerId == SpinPressTimer) {
                ReleaseSpinButton();
            } else {
                Controller.PreTranslateMessage(message);
            }
            break;
        case MessageKind::Key:
            ReleaseSpinButton();
            HandleKey(message.Key);
            break;
        case MessageKind::LeftButtonDown:
        case MessageKind::LeftButtonDoubleClick:
            ReleaseSpinButton();
            Controller.PreTranslateMessage(message);
            break;
        case MessageKind::LeftButtonUp:
            Controller.PreTranslateMessage(message);
            break;
        case MessageKind::MouseMove:
            Controller.PreTranslateMessage(message);
            // The board takes no move while a placement is shown.
            if (!Controller.ShowingPlacement()) {
                FrameCursorDie(std::nullopt);
                if (Hover) Cursor = *Hover;
            }
            break;
    }
    RefreshPlayAids();
}

void CBoardView::GameRecorded(const GameRecord& record) {
    if (OnGameRecorded) OnGameRecorded(record);
    if (std::exchange(ReplayAsked, false) && OnReplayAsked) OnReplayAsked(record);
}

void CBoardView::GameEnded(const Verdict&) {
    if (OnRecordsChanged) OnRecordsChanged();
}

void CBoardView::SetLesson(LessonListener* lesson) {
    LessonShown = lesson;
    Controller.SetComputerReplies(lesson == nullptr);
}

void CBoardView::PositionSettled(const TurnController&) {
    if (LessonShown != nullptr) {
        LessonShown->LessonPositionSettled();
        return;
    }
    if (OnPositionSettled) OnPositionSettled();
}

void CBoardView::PaintWindow() {
    ShowBoard();
    PresentNextPanel();
    PresentInfoPanel();
}

void CBoardView::PresentChanges(Surface& surface, int x, int y) {
    const std::vector<Rect> changes = surface.TakeChanges();
    if (!changes.empty()) Platform.Present(surface, changes, x, y);
}

void CBoardView::ClearBoardSurface() {
    // What a larger board drew goes too.
    const Rect area = BoardAreaOf(Settings.PanelSize);
    BoardSurface.Fill(
        {0, 0, std::max(area.Right, BoardDrawn.Right), std::max(area.Bottom, BoardDrawn.Bottom)},
        ColourBackground);
    BoardDrawn = area;
    const int side = Settings.PanelSize;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            CellRect[x][y] = CellRectAt(GridLeft, GridTop, x, y);
        }
    }
    Hover.reset();
    // The aids drawn on the board went with it.
    Marked.clear();
    CursorDie.reset();
    PreviewCell.reset();
    Preview.reset();
    ProgressShown.clear();
    ProgressLineShown.reset();
}

void CBoardView::DrawGrid() {
    const int side = Settings.PanelSize;
    BoardSurface.Fill(BoardAreaOf(side), ColourBackground);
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

void CBoardView::DrawCellImage(int x, int y, const Die& die) {
    const Surface& image = FaceImage(FaceImageIndex(die.Owner, die.Top(), die.Dir[FaceTop]));
    BoardSurface.Copy(image, image.Bounds(), CellRect[x][y].Left, CellRect[x][y].Top);
    // The image covers the cell's progress mark; the next refresh draws it again if wanted.
    std::erase_if(ProgressShown, [&](const ProgressMark& mark) { return mark.At == Cell{x, y}; });
}

void CBoardView::ShowBoard() { PresentChanges(BoardSurface, SideWidth, 0); }

void CBoardView::RequestRepaint() { Platform.RequestRepaint(); }

void CBoardView::StartTimer(int id, int periodMilliseconds) {
    Platform.StartTimer(id, periodMilliseconds);
}

void CBoardView::StopTimer(int id) { Platform.StopTimer(id); }

void CBoardView::ShowMessage(const MessageText& message) {
    // The box comes inside a message: the board it speaks of shows first, as it stands.
    RefreshProgress();
    RefreshFacts();
    const MessageBoxIcon icon = message.Icon == MessageIcon::Warning ? MessageBoxIcon::Warning
                                                                     : MessageBoxIcon::Information;
    // A box over a full board is the verdict, which may offer the game's replay.
    if (OnReplayAsked && BoardIsFull(Controller.State(), Settings.PanelSize)) {
        ReplayAsked = Platform.ShowMessageBoxWithOffer(message.Caption, message.Text, icon,
                                                       Translated("Verdict", "この対局を再生する"));
        return;
    }
    Platform.ShowMessageBox(message.Caption, message.Text, icon);
}

void CBoardView::BlinkCell(int x, int y, bool on) {
    const Rect inner = InnerRect(CellRect[x][y]);
    BoardSurface.Fill(inner, on ? ColourYellow : ColourBackground);
    // The hint blinks on the human's turn, where the hover frame may stand on its cell.
    if (!on && Hover == Cell{x, y}) BoardSurface.Frame(inner, ColourYellow);
    if (!on && std::find(Marked.begin(), Marked.end(), Cell{x, y}) != Marked.end()) {
        DrawMark({x, y}, ColourAcceptedMark);
    }
    if (!on && Controller.HintCell() == Cell{x, y}) DrawHintRing({x, y});
}

void CBoardView::EraseHoverFrame() {
    // A die placed on the framed cell since keeps its image.
    if (State().At(Hover->X, Hover->Y).Owner != NoOwner) return;
    BoardSurface.Frame(InnerRect(CellRect[Hover->X][Hover->Y]), ColourBackground);
}

void CBoardView::HoverCell(std::optional<Cell> cell) {
    if (cell == Hover) return;
    if (Hover) EraseHoverFrame();
    if (cell) BoardSurface.Frame(InnerRect(CellRect[cell->X][cell->Y]), ColourYellow);
    ShowBoard();
    Hover = cell;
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
