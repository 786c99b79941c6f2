// play_aids.cpp: the player's aids on the board window — marks on the cells that take the
// next die, the preview of what it would turn where it hovers — and keyboard play.
#include <algorithm>
#include <string>

#include "engine/placement_rules.h"
#include "window/board_geometry.h"
#include "window/board_view.h"
#include "window/face_art.h"
#include "window/panel_texts.h"

namespace morva {
namespace {

// The rows of the wait and its bar, idle on the human's turn, when the preview shows.
constexpr Rect WaitRows{0, PreviewRowsTop, SideWidth, PreviewRowsBottom};

bool Contains(const std::vector<Cell>& cells, Cell cell) {
    return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

}  // namespace

void CBoardView::SetPlayAids(const PlayAids& aids) {
    PlayerAids = aids;
    Controller.SetBlinkPeriod(aids.FastAnimation ? BlinkTimerPeriod / 4 : BlinkTimerPeriod);
    Controller.SetStepPeriod(aids.FastAnimation ? StepTimerPeriod / 4 : StepTimerPeriod);
    Controller.SetKeepFinalBoard(aids.KeepFinalBoard);
    // Before the first game there is no board to mark; the game's start draws them.
    if (BoardSurface.Width() > 0) RefreshPlayAids();
}

void CBoardView::RefreshPlayAids() {
    // A placement being shown, or a spin button held, keeps the aids as they were until
    // its end, where the player sees the board it leads to; the progress follows each step.
    if (!Controller.ShowingPlacement() && !PressedSpinButton) {
        const RedDieEdge edge =
            PlayerAids.OutlineRedDice ? RedDieEdge::Outlined : RedDieEdge::Plain;
        if (edge != FacesEdge) {
            ChangeFacesEdge(edge);
            return;
        }
        if (Controller.Busy()) FrameCursorDie(std::nullopt);
        RefreshMarks();
        RefreshPreview();
    }
    RefreshProgress();
    RefreshFacts();
}

void CBoardView::ChangeFacesEdge(RedDieEdge edge) {
    FacesEdge = edge;
    for (int index = FaceImageIndex(Red, 0, 0); index < FaceImageCount; ++index) {
        FaceImages[index] = Surface();
    }
    // Every red die anew, which comes back here for the aids; the pointer's frame, the key
    // cursor's and the preview stay where they stood.
    const std::optional<Cell> hovered = Hover;
    const std::optional<Cell> framed = CursorDie;
    RedrawAll();
    HoverCell(hovered);
    FrameCursorDie(framed);
    RefreshPreview();
}

void CBoardView::RefreshMarks() {
    std::vector<Cell> wanted;
    if (PlayerAids.ShowAcceptedCells && !Controller.Busy()) {
        AcceptedCells(State(), Settings, State().NextDie, wanted);
    }
    if (wanted == Marked) return;
    for (const Cell& cell : Marked) {
        // A die placed on a marked cell covers its mark already.
        if (!Contains(wanted, cell) && State().At(cell.X, cell.Y).Owner == NoOwner) {
            DrawMark(cell, ColourBackground);
        }
    }
    for (const Cell& cell : wanted) DrawMark(cell, ColourAcceptedMark);
    Marked = std::move(wanted);
    ShowBoard();
}

void CBoardView::DrawMark(Cell cell, Rgb colour) {
    BoardSurface.Fill(AcceptedMarkRect(CellRect[cell.X][cell.Y]), colour);
}

void CBoardView::RefreshPreview() {
    std::optional<CapturePreview> wanted;
    // The hovered cell may have taken a die since the mouse last moved.
    if (PlayerAids.ShowCapturePreview && !Controller.Busy() && Hover &&
        State().At(Hover->X, Hover->Y).Owner == NoOwner) {
        wanted = PreviewPlacement(State(), Settings, *Hover);
    }
    const std::optional<Cell> at = wanted ? Hover : std::nullopt;
    if (at == PreviewCell && wanted == Preview) return;
    if (Preview) EraseOutlines(*Preview);
    if (wanted) DrawOutlines(*wanted);
    PreviewCell = at;
    Preview = std::move(wanted);
    ShowBoard();
    if (Preview) {
        const PreviewWords words = WordsOf(*Preview);
        if (words == WordsShown) return;
        DrawPreviewText(words);
    } else {
        InfoSurface.Fill(WaitRows, ColourBackground);
        DrawWaitRows();
    }
    PresentInfoPanel();
}

void CBoardView::DrawOutlines(const CapturePreview& preview) {
    const Rgb colour = State().HumanColour == White ? ColourWhite : ColourRed;
    // The dice of the die's own lines get a solid two-pixel ring, those of its chains a
    // dotted one, both on the die's own image.
    for (const Cell& cell : preview.RunDice) {
        const Rect r = ImageRect(cell);
        BoardSurface.Frame({r.Left, r.Top, r.Right, r.Bottom}, colour);
        BoardSurface.Frame({r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1}, colour);
    }
    for (const Cell& cell : preview.ChainedDice) {
        const Rect r = ImageRect(cell);
        for (int i = 0; i < r.Width(); i += 2) {
            BoardSurface.Fill({r.Left + i, r.Top, r.Left + i + 1, r.Top + 1}, colour);
            BoardSurface.Fill({r.Left + i, r.Bottom - 1, r.Left + i + 1, r.Bottom}, colour);
            BoardSurface.Fill({r.Left, r.Top + i, r.Left + 1, r.Top + i + 1}, colour);
            BoardSurface.Fill({r.Right - 1, r.Top + i, r.Right, r.Top + i + 1}, colour);
        }
    }
}

Rect CBoardView::ImageRect(Cell cell) const {
    const Rect& r = CellRect[cell.X][cell.Y];
    return {r.Left, r.Top, r.Left + ArtSize, r.Top + ArtSize};
}

void CBoardView::EraseOutlines(const CapturePreview& preview) {
    // Each outlined die is drawn anew as it stands now, turned or not.
    for (const std::vector<Cell>* cells : {&preview.RunDice, &preview.ChainedDice}) {
        for (const Cell& cell : *cells) {
            const Die& die = State().At(cell.X, cell.Y);
            if (die.Owner != NoOwner) DrawCellImage(cell.X, cell.Y, die);
        }
    }
}

CBoardView::PreviewWords CBoardView::WordsOf(const CapturePreview& preview) const {
    if (preview.Outcome == Placement::Placed) return {{PreviewLine(preview.Turned).Text}, false};
    // The refusal box's own words, in the caption's smaller face to fit the column.
    return {WrapText(RefusalMessage(preview.Outcome).Text, CaptionFont, PreviewWidth), true};
}

void CBoardView::DrawPreviewText(const PreviewWords& words) {
    InfoSurface.Fill(WaitRows, ColourBackground);
    int top = words.Refusal ? PreviewLinesTop(words.Lines.size()) : PreviewTop;
    for (const std::string& line : words.Lines) {
        InfoSurface.DrawText(PreviewLeft, top, line, words.Refusal ? CaptionFont : InfoFont,
                             words.Refusal ? ColourYellow : ColourWhite);
        top += RefusalLinePitch;
    }
    WordsShown = words;
}

void CBoardView::PresentInfoPanel() { PresentChanges(InfoSurface, 0, NextPanelHeight); }

void CBoardView::HandleKey(BoardKey key) {
    // A key on the final board starts the next game, as a press does.
    if (Controller.ShowingFinalBoard()) {
        Controller.NewGame();
        return;
    }
    // The computer playing itself pauses on any key, and goes on at the next.
    if (Controller.PlayersNow().BothComputers) {
        Controller.TogglePause();
        return;
    }
    // The computer's turn takes no keys, as it takes no presses.
    if (Controller.Busy()) return;
    // A smaller board since the last key keeps the cursor on it.
    const int last = Settings.PanelSize - 1;
    Cursor = {std::min(Cursor.X, last), std::min(Cursor.Y, last)};
    switch (key) {
        case BoardKey::CursorLeft:
            MoveCursor(-1, 0);
            break;
        case BoardKey::CursorRight:
            MoveCursor(1, 0);
            break;
        case BoardKey::CursorUp:
            MoveCursor(0, -1);
            break;
        case BoardKey::CursorDown:
            MoveCursor(0, 1);
            break;
        case BoardKey::Place:
            // A press and release on the cell, with every rule and box of a click; a die
            // under the cursor is left alone.
            if (State().At(Cursor.X, Cursor.Y).Owner != NoOwner) break;
            Controller.PreTranslateMessage(AtCursor(MessageKind::LeftButtonDown));
            Controller.PreTranslateMessage(AtCursor(MessageKind::LeftButtonUp));
            break;
        case BoardKey::SpinLeft:
        case BoardKey::SpinRight:
            if (Settings.NextDiceTurn >= 1) PressSpinButton(key == BoardKey::SpinLeft ? 0 : 1);
            break;
        case BoardKey::TipNorth:
        case BoardKey::TipWest:
        case BoardKey::TipSouth:
        case BoardKey::TipEast:
            if (Settings.NextDiceTurn == 2) {
                ClickSideFace(static_cast<int>(key) - static_cast<int>(BoardKey::TipNorth));
            }
            break;
        case BoardKey::None:
            break;
    }
}

void CBoardView::MoveCursor(int dx, int dy) {
    const int last = Settings.PanelSize - 1;
    Cursor = {std::clamp(Cursor.X + dx, 0, last), std::clamp(Cursor.Y + dy, 0, last)};
    // The hover frame follows, as for the mouse: on an empty cell only.
    Controller.PreTranslateMessage(AtCursor(MessageKind::MouseMove));
    const bool onDie = State().At(Cursor.X, Cursor.Y).Owner != NoOwner;
    FrameCursorDie(onDie ? std::optional<Cell>(Cursor) : std::nullopt);
}

void CBoardView::FrameCursorDie(std::optional<Cell> cell) {
    if (cell == CursorDie) return;
    if (CursorDie) {
        const Die& die = State().At(CursorDie->X, CursorDie->Y);
        if (die.Owner != NoOwner) DrawCellImage(CursorDie->X, CursorDie->Y, die);
    }
    if (cell) {
        // Two rings inside the die's black outline: yellow between two black rings stands
        // out on the board, and the inner black one against a white or a red face.
        const Rect image = InnerRect(CellRect[cell->X][cell->Y]);
        BoardSurface.Frame(image, ColourYellow);
        BoardSurface.Frame({image.Left + 1, image.Top + 1, image.Right - 1, image.Bottom - 1},
                           ColourBlack);
    }
    CursorDie = cell;
    ShowBoard();
}

WindowMessage CBoardView::AtCursor(MessageKind kind) const {
    const Rect& r = CellRect[Cursor.X][Cursor.Y];
    return {kind, SideWidth + (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2, 0};
}

}  // namespace morva
