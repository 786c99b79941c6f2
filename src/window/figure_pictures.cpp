// figure_pictures.cpp: laying out and drawing the rules' pictures.
#include "window/figure_pictures.h"

#include <algorithm>
#include <string>

#include "engine/captures.h"
#include "engine/game_text.h"
#include "window/board_geometry.h"
#include "window/board_view.h"
#include "window/die_net.h"
#include "window/face_art.h"

namespace morva {
namespace {

constexpr int Margin = 8;
constexpr int Gap = 12;
constexpr int ArrowGap = 36;  // between a board before and after, with the arrow in it
constexpr int Stub = 6;       // how far the grid runs on where the board goes on
// Height kept free above a board or net for its label; a label font taller than this would run
// into the drawing below.
constexpr int LabelHeight = 14;

// The unfolded die within the panel, its frames included.
constexpr Rect NetBox{7, 20, 123, 136};

// Each face drawn once for the picture.
class FigureImages final : public FaceImageSource {
public:
    // An image of width 0 has not been drawn yet, so a face is drawn on its first request and then
    // reused; this is why the array is mutable. The index is taken apart the way FaceImageIndex
    // puts it together: 45 gives colour 1, value 21 / 4 = 5 and direction 1. The returned
    // reference lasts as long as this object.
    const Surface& FaceImage(int index) const override {
        Surface& image = Images[index];
        if (image.Width() == 0) {
            const PixelArt art = DrawFaceImage(index / 24, index % 24 / 4, index % 4);
            image = Surface::FromPixels(art.Width, art.Height, art.Pixels);
        }
        return image;
    }

private:
    mutable Surface Images[FaceImageCount];
};

struct Size2 {
    int Width = 0;
    int Height = 0;
};

// A Stub is counted on both sides even where the board's edge stops the lines short, so the size
// depends only on the number of cells. The + 1 is the grid line that closes the last cell.
Size2 BoardSize(const RuleFigure& figure) {
    return {Stub + CellPitch * FigureWidth(figure) + 1 + Stub,
            Stub + CellPitch * FigureHeight(figure) + 1 + Stub};
}

// Draws the cut-out with its grid lines' corner at (left + Stub, top + Stub); where the
// cut-out is not at the board's edge the lines run on a little, for the board goes on.
PlacedBoard DrawBoard(Surface& target, int left, int top, const RuleFigure& figure,
                      const GameState& state, const FaceImageSource& images) {
    const int width = FigureWidth(figure);
    const int height = FigureHeight(figure);
    const int gridLeft = left + Stub;
    const int gridTop = top + Stub;
    // The cut-out touches a side of the board when its first column or row is 0, or when origin
    // plus size reaches FigureBoardSide. Each side is decided by itself, so a corner cut-out has
    // two closed sides and two with stubs.
    const bool westEdge = figure.OriginX == 0;
    const bool northEdge = figure.OriginY == 0;
    const bool eastEdge = figure.OriginX + width == FigureBoardSide;
    const bool southEdge = figure.OriginY + height == FigureBoardSide;
    const int x0 = westEdge ? gridLeft : gridLeft - Stub;
    const int x1 =
        eastEdge ? gridLeft + CellPitch * width + 1 : gridLeft + CellPitch * width + Stub;
    const int y0 = northEdge ? gridTop : gridTop - Stub;
    const int y1 =
        southEdge ? gridTop + CellPitch * height + 1 : gridTop + CellPitch * height + Stub;
    // One line more than there are cells, hence <=: the last one closes the far side.
    for (int i = 0; i <= width; ++i) {
        target.Line(gridLeft + CellPitch * i, y0, gridLeft + CellPitch * i, y1, ColourGrid);
    }
    for (int j = 0; j <= height; ++j) {
        target.Line(x0, gridTop + CellPitch * j, x1, gridTop + CellPitch * j, ColourGrid);
    }
    for (int j = 0; j < height; ++j) {
        for (int i = 0; i < width; ++i) {
            const Die& die = state.At(figure.OriginX + i, figure.OriginY + j);
            // An empty cell has no colour to pick a face image by, so it must be skipped before
            // the index is worked out.
            if (die.Owner == NoOwner) continue;
            const Surface& image =
                images.FaceImage(FaceImageIndex(die.Owner, die.Top(), die.Dir[FaceTop]));
            const Rect cell = CellRectAt(gridLeft, gridTop, i, j);
            target.Copy(image, image.Bounds(), cell.Left, cell.Top);
        }
    }
    // The + 1 steps over the grid line to the first cell's image. CellOn counts whole pitches from
    // this point and would be a pixel off without it.
    return {gridLeft + 1, gridTop + 1, figure.OriginX, figure.OriginY, width, height};
}

// Turns a cell of the whole board into its image's place on the picture. Right and Bottom are the
// last pixels, 31 after the first, as in NetFaceRect. A cell outside the cut-out gives a place
// outside the drawn grid, so cells not known to lie within it go through OnBoard first.
Rect CellOn(const PlacedBoard& board, Cell cell) {
    const int left = board.Left + CellPitch * (cell.X - board.OriginX);
    const int top = board.Top + CellPitch * (cell.Y - board.OriginY);
    return {left, top, left + 31, top + 31};
}

bool OnBoard(const PlacedBoard& board, Cell cell) {
    return cell.X >= board.OriginX && cell.Y >= board.OriginY &&
           cell.X < board.OriginX + board.Width && cell.Y < board.OriginY + board.Height;
}

// The hover frame the board shows on the empty cell under the pointer.
void FrameEmptyCell(Surface& target, const PlacedBoard& board, Cell cell) {
    target.Frame(InnerRect(CellOn(board, cell)), ColourYellow);
}

// A yellow square on the grid lines around a die, which leaves its image whole.
void FrameDie(Surface& target, const PlacedBoard& board, Cell cell) {
    const Rect image = CellOn(board, cell);
    target.Frame({image.Left - 1, image.Top - 1, image.Left + 33, image.Top + 33}, ColourYellow);
}

// `left` is the right border of the drawing before the arrow. The shaft is three pixels thick and
// starts 8 pixels in; the tip stands 10 before the end of ArrowGap, so left = 100 puts it at 126.
// The head is built from the tip backwards, each of its columns reaching one pixel further up and
// down than the one before.
void DrawArrow(Surface& target, int left, int middle) {
    const int right = left + ArrowGap - 10;
    for (int d = -1; d <= 1; ++d) target.Line(left + 8, middle + d, right, middle + d, ColourWhite);
    for (int d = 0; d <= 5; ++d)
        target.Line(right - d, middle - d, right - d, middle + d + 1, ColourWhite);
}

// `source` is the untranslated text, looked up here under the same context the MORVA_TEXT marks
// carry. Passing a text already translated would look it up twice.
void DrawLabel(Surface& target, int x, int y, const char* source, const Font& font) {
    target.Fill({x, y, x + 1, y + 1}, ColourBackground);
    target.DrawText(x, y, Translated("RuleFigure", source), font, ColourWhite);
}

// (left, top) is where the corner of NetBox goes, while the faces are measured from the panel's
// origin, so the box's offset is taken off. With (8, 8) the origin is (1, -12), and the north
// frame, at 20 in the panel, lands on row 8. The origin may thus lie off the picture. It is
// returned so that a face can be found again by adding NetFaceRect.
PlacedNet DrawNet(Surface& target, int left, int top, const Die& die, int colour,
                  const FaceImageSource& images) {
    const PlacedNet net{left - NetBox.Left, top - NetBox.Top};
    DrawNetFrames(target, net.Left, net.Top, 2);
    DrawNetFaces(target, net.Left, net.Top, die, colour, images);
    return net;
}

// The six places of the net with their names where the faces stand.
void DrawNetNames(Surface& target, int left, int top, const Font& font) {
    const int dx = left - NetBox.Left;
    const int dy = top - NetBox.Top;
    DrawNetFrames(target, dx, dy, 2);
    for (int face = 0; face < FaceCount; ++face) {
        const Rect& r = NetFaceRect[face];
        // ArtSize is added to Left and Top because the face's own Right and Bottom stop one short
        // of the end that Fill needs.
        const Rect place{r.Left + dx, r.Top + dy, r.Left + dx + ArtSize, r.Top + dy + ArtSize};
        target.Fill(place, ColourNavy);
        const std::string name = NetPlaceName(face);
        // A name wider than the face makes this offset negative and sticks out on both sides.
        const int x = place.Left + (ArtSize - font.TextWidth(name)) / 2;
        target.DrawText(x, place.Top + (ArtSize - font.CellHeight()) / 2, name, font, ColourWhite);
    }
}

// The next die's top face in the panel's yellow frame, under its label.
int DrawNextDie(Surface& target, int left, int top, const Die& die, const Font& font,
                const FaceImageSource& images) {
    const char* label = MORVA_TEXT("RuleFigure", "次のサイコロ");
    // 40 is the side of the yellow frame: the 32-pixel image, a 3-pixel gap and the 1-pixel frame
    // on each side. The wider of frame and label sets the width. DrawBoardFigure works out the
    // same width to place its boards, so the two must change together.
    const int width = std::max(font.TextWidth(Translated("RuleFigure", label)), 40);
    DrawLabel(target, left, top, label, font);
    const int frameLeft = left + (width - 40) / 2;
    // A board's grid also starts LabelHeight + Stub below the margin, which puts the frame level
    // with its top line.
    const int frameTop = top + LabelHeight + Stub;
    target.Frame({frameLeft, frameTop, frameLeft + 40, frameTop + 40}, ColourYellow);
    const Surface& image = images.FaceImage(FaceImageIndex(die.Owner, die.Top(), die.Dir[FaceTop]));
    target.Copy(image, image.Bounds(), frameLeft + 4, frameTop + 4);
    return width;
}

// Measures the translated text, the one DrawLabel puts on the picture, not the source.
int LabelWidth(const Font& font, const char* source) {
    return font.TextWidth(Translated("RuleFigure", source));
}

FigurePicture DrawDieNetFigure(const Font& font, const FaceImageSource& images) {
    const Size2 box{NetBox.Width(), NetBox.Height()};
    FigurePicture figure;
    figure.Picture =
        Surface(Margin + box.Width + Gap + box.Width + Margin, Margin + box.Height + Margin);
    figure.Picture.Fill(figure.Picture.Bounds(), ColourBackground);
    figure.Nets.push_back(DrawNet(figure.Picture, Margin, Margin, FigureNetDie(), White, images));
    DrawNetNames(figure.Picture, Margin + box.Width + Gap, Margin, font);
    return figure;
}

FigurePicture DrawTurnsFigure(const Font& font, const FaceImageSource& images) {
    const Die die = FigureNetDie();
    // The code below counts on at least six entries in a fixed order: the two spins first, then
    // the four tips.
    const std::vector<FigureTurn> turns = FigureTurns(die);
    const int pitchX = NetBox.Width() + Gap;
    const int pitchY = LabelHeight + NetBox.Height() + Gap;
    FigurePicture figure;
    // Each pitch includes the gap that follows it, and the last column and row need none, so one
    // Gap is taken off again.
    figure.Picture =
        Surface(Margin + 4 * pitchX - Gap + Margin, Margin + 2 * pitchY - Gap + Margin);
    figure.Picture.Fill(figure.Picture.Bounds(), ColourBackground);
    // Nets are recorded in the order of these calls: the original die, the two spins, then the
    // four tips. The first row leaves its fourth column empty.
    auto place = [&](int column, int row, const char* label, const Die& shown) {
        const int left = Margin + column * pitchX;
        const int top = Margin + row * pitchY;
        DrawLabel(figure.Picture, left, top, label, font);
        figure.Nets.push_back(
            DrawNet(figure.Picture, left, top + LabelHeight, shown, White, images));
    };
    // The die as it was, the two spins beside it, and below them the four faces tipped.
    place(0, 0, MORVA_TEXT("RuleFigure", "元のサイコロ"), die);
    place(1, 0, turns[0].Label, turns[0].After);
    place(2, 0, turns[1].Label, turns[1].After);
    for (int k = 0; k < 4; ++k) place(k, 1, turns[2 + k].Label, turns[2 + k].After);
    return figure;
}

FigurePicture DrawBoardFigure(const RuleFigure& rule, const Font& font,
                              const FaceImageSource& images) {
    const GameSettings settings = FigureSettings(rule);
    const GameState before = FigurePosition(rule);
    const Cell move = FigureMove(rule);
    const Size2 board = BoardSize(rule);
    const bool placed = rule.Kind == FigureKind::Placement;
    // PlaceDie changes the state it is given, so it works on a copy: both the picture before the
    // move and the captured die's old faces are read from `before` later on.
    GameState after = before;
    PlacementSteps steps;
    if (placed) steps = PlaceDie(after, settings, move.X, move.Y, before.NextDie);
    // The roll's picture shows the captured die unfolded, before and after.
    const bool rolled = placed && rule.SetDiceTurn == 1 && steps.Turned() > 0;

    const char* beforeLabel = MORVA_TEXT("RuleFigure", "置く前");
    const char* afterLabel = MORVA_TEXT("RuleFigure", "置いた後");
    const int nextWidth = std::max(LabelWidth(font, MORVA_TEXT("RuleFigure", "次のサイコロ")), 40);
    const int boardLeft = Margin + nextWidth + Gap;
    const int afterLeft = boardLeft + board.Width + ArrowGap;
    int width = boardLeft + board.Width + Margin;
    if (placed) width = afterLeft + board.Width + Margin;
    int height = Margin + LabelHeight + board.Height + Margin;
    // Taken before the height grows: the row of nets starts where a picture without it would end.
    const int netsTop = height;
    if (rolled) {
        // Two nets with the arrow between them can be wider than two small boards, so the wider
        // row decides.
        width = std::max(width, boardLeft + 2 * NetBox.Width() + ArrowGap + Margin);
        height += LabelHeight + NetBox.Height() + Margin;
    }

    FigurePicture figure;
    figure.Picture = Surface(width, height);
    Surface& picture = figure.Picture;
    picture.Fill(picture.Bounds(), ColourBackground);
    DrawNextDie(picture, Margin, Margin, before.NextDie, font, images);

    const int boardTop = Margin + LabelHeight;
    if (placed) DrawLabel(picture, boardLeft, Margin, beforeLabel, font);
    figure.Boards.push_back(DrawBoard(picture, boardLeft, boardTop, rule, before, images));
    FrameEmptyCell(picture, figure.Boards[0], move);
    // For these two refusals the picture also marks where the die could have gone; a refusal for
    // another reason shows the board alone.
    if (rule.Outcome == Placement::MustCaptureRefused ||
        rule.Outcome == Placement::ContactRefused) {
        std::vector<Cell> accepted;
        AcceptedCells(before, settings, before.NextDie, accepted);
        for (const Cell& cell : accepted) {
            // AcceptedCells is asked about the whole position, so cells outside the cut-out are
            // dropped here, or their marks would land beside the grid.
            if (OnBoard(figure.Boards[0], cell)) {
                picture.Fill(AcceptedMarkRect(CellOn(figure.Boards[0], cell)), ColourAcceptedMark);
            }
        }
    }
    // A refusal ends with a single board and no nets; from here on `after` and `steps` hold a move
    // that was really played.
    if (!placed) return figure;

    DrawArrow(picture, boardLeft + board.Width, boardTop + board.Height / 2);
    DrawLabel(picture, afterLeft, Margin, afterLabel, font);
    figure.Boards.push_back(DrawBoard(picture, afterLeft, boardTop, rule, after, images));
    FrameDie(picture, figure.Boards[1], move);
    if (!rolled) return figure;

    // Entry 0 is the placed die itself, so entry 1 is the first die it turned. Only that one is
    // unfolded, however many were captured.
    const Cell captured = steps.Changes[1].At;
    // Read from `before`, since the same cell in `after` already holds the die as rolled. Each net
    // is drawn in its own owner's colour, so the capture shows as a change of colour too.
    const Die& was = before.At(captured.X, captured.Y);
    const Die& now = steps.Changes[1].After;
    DrawLabel(picture, boardLeft, netsTop, MORVA_TEXT("RuleFigure", "取られる前"), font);
    figure.Nets.push_back(
        DrawNet(picture, boardLeft, netsTop + LabelHeight, was, was.Owner, images));
    const int nowLeft = boardLeft + NetBox.Width() + ArrowGap;
    DrawArrow(picture, boardLeft + NetBox.Width(), netsTop + LabelHeight + NetBox.Height() / 2);
    DrawLabel(picture, nowLeft, netsTop, MORVA_TEXT("RuleFigure", "取られた後"), font);
    figure.Nets.push_back(DrawNet(picture, nowLeft, netsTop + LabelHeight, now, now.Owner, images));
    return figure;
}

}  // namespace

FigurePicture DrawRuleFigure(const RuleFigure& figure, const Font& labelFont) {
    // The images live for this one call, so a face that appears several times in the picture is
    // drawn once.
    const FigureImages images;
    switch (figure.Kind) {
        case FigureKind::DieNet:
            return DrawDieNetFigure(labelFont, images);
        case FigureKind::Turns:
            return DrawTurnsFigure(labelFont, images);
        case FigureKind::Placement:
        case FigureKind::Refusal:
            break;
    }
    // Placements and refusals share this path; DrawBoardFigure tells them apart by Kind.
    return DrawBoardFigure(figure, labelFont, images);
}

}  // namespace morva
