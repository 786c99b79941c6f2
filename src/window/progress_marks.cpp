// progress_marks.cpp: what follows the game on the board window — the latest placement's
// die and the dice it turned marked until the next placement, the line above the board
// with each side's dice and whose turn it is, and the hint's cell marked while it stands.
#include <algorithm>

#include "window/board_view.h"
#include "window/panel_texts.h"
#include "window/progress_texts.h"

namespace morva {
namespace {

int Opponent(int colour) { return colour == White ? Red : White; }

bool Contains(const std::vector<CBoardView::ProgressMark>& marks,
              const CBoardView::ProgressMark& mark) {
    return std::find(marks.begin(), marks.end(), mark) != marks.end();
}

}  // namespace

std::pair<int, int> CBoardView::ShownCounts() const {
    const GameState& state = State();
    int human = 0;
    int computer = 0;
    const int side = Settings.PanelSize;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const int owner = state.At(x, y).Owner;
            human += owner == state.HumanColour;
            computer += owner == state.ComputerColour;
        }
    }
    // The turned dice not shown yet still belong to the side they were taken from.
    const std::optional<LatestPlacement>& latest = Controller.Latest();
    if (latest) {
        const int waiting =
            static_cast<int>(latest->Steps.Changes.size()) - std::max(1, Controller.LatestShown());
        const bool byHuman = latest->Mover == Side::Human;
        human += byHuman ? -waiting : waiting;
        computer += byHuman ? waiting : -waiting;
    }
    return {human, computer};
}

void CBoardView::RefreshProgress() {
    RefreshProgressMarks();
    RefreshProgressLine();
}

void CBoardView::RefreshProgressMarks() {
    std::vector<ProgressMark> wanted;
    const std::optional<LatestPlacement>& latest = Controller.Latest();
    if (PlayerAids.ShowProgress && latest) {
        const int shown = Controller.LatestShown();
        for (int i = 0; i < shown; ++i) wanted.push_back({latest->Steps.Changes[i].At, i == 0});
    }
    if (wanted == ProgressShown) return;
    for (const ProgressMark& mark : ProgressShown) {
        if (!Contains(wanted, mark)) EraseProgressMark(mark);
    }
    for (const ProgressMark& mark : wanted) {
        if (!Contains(ProgressShown, mark)) DrawProgressMark(mark);
    }
    ProgressShown = std::move(wanted);
    ShowBoard();
}

void CBoardView::DrawProgressMark(const ProgressMark& mark) {
    const Rect& cell = CellRect[mark.At.X][mark.At.Y];
    for (const Rect& r : mark.Placed ? PlacedMarkRects : TurnedMarkRects) {
        BoardSurface.Fill(
            {cell.Left + r.Left, cell.Top + r.Top, cell.Left + r.Right, cell.Top + r.Bottom},
            ColourProgressMark);
    }
}

void CBoardView::EraseProgressMark(const ProgressMark& mark) {
    int owner = State().At(mark.At.X, mark.At.Y).Owner;
    if (owner == NoOwner) return;
    // A die the placement being shown has yet to turn shows in its old colour.
    const std::optional<LatestPlacement>& latest = Controller.Latest();
    if (Controller.ShowingPlacement() && latest) {
        const std::vector<CellChange>& changes = latest->Steps.Changes;
        const auto waiting = std::find_if(changes.begin() + Controller.LatestShown(), changes.end(),
                                          [&](const CellChange& c) { return c.At == mark.At; });
        if (waiting != changes.end()) owner = Opponent(owner);
    }
    // Every face is plain there, so that any face of the colour gives what the die shows.
    const Surface& face = FaceImage(FaceImageIndex(owner, 0, DirUp));
    const Rect& cell = CellRect[mark.At.X][mark.At.Y];
    for (const Rect& r : mark.Placed ? PlacedMarkRects : TurnedMarkRects) {
        BoardSurface.Copy(face, r, cell.Left + r.Left, cell.Top + r.Top);
    }
}

void CBoardView::RefreshProgressLine() {
    std::optional<std::string> wanted;
    const bool finalBoard = Controller.ShowingFinalBoard();
    if (PlayerAids.ShowProgress || finalBoard) {
        const auto [human, computer] = ShownCounts();
        wanted = Controller.CountsInRecords() ? ProgressCounts(State().HumanColour, human, computer)
                                              : ColourCounts(State().HumanColour, human, computer);
    }
    const char* status = TurnStatusText(Controller.Status());
    const bool playing = Controller.Status() != TurnStatus::GameOver &&
                         Controller.Status() != TurnStatus::FinalBoardKept;
    if (!Controller.CountsInRecords() && playing)
        status = ColourToMoveText(Controller.ColourToMove());
    if (wanted) *wanted += std::string("\n") + status;
    if (wanted == ProgressLineShown) return;
    // Between the grid's outer lines, each a pixel beyond the cells at its side.
    const int gridLeft = CellRect[0][0].Left - 1;
    const int gridRight = CellRect[Settings.PanelSize - 1][0].Right + 2;
    BoardSurface.Fill({0, 0, gridRight + gridLeft, ProgressLineTop + ProgressLineHeight},
                      ColourBackground);
    if (wanted) {
        const std::string counts = wanted->substr(0, wanted->find('\n'));
        BoardSurface.DrawText(gridLeft, ProgressLineTop, counts, CaptionFont, ColourWhite);
        BoardSurface.DrawText(gridRight - CaptionFont.TextWidth(status), ProgressLineTop, status,
                              CaptionFont, ColourWhite);
    }
    ProgressLineShown = std::move(wanted);
    ShowBoard();
}

void CBoardView::DrawHintRing(Cell cell) {
    // A two-pixel ring in the human's colour inside the hover frame, around the
    // accepted-cell mark.
    const Rgb colour = State().HumanColour == White ? ColourWhite : ColourRed;
    const Rect& r = CellRect[cell.X][cell.Y];
    BoardSurface.Frame({r.Left + 3, r.Top + 3, r.Right - 3, r.Bottom - 3}, colour);
    BoardSurface.Frame({r.Left + 4, r.Top + 4, r.Right - 4, r.Bottom - 4}, colour);
}

}  // namespace morva
