// record_picture.cpp: the replay's board picture.
#include "window/record_picture.h"

#include "window/board_geometry.h"
#include "window/board_view.h"
#include "window/face_art.h"

namespace morva {
namespace {

// Draws a recorded position into a picture of its own, in layers: background, grid, dice, then
// frames. Later layers cover earlier ones, so the order of the steps matters. Die faces are drawn
// on first need and kept for later pictures.
constexpr int Margin = 4;

const Surface& FaceOf(const Die& die) {
    static Surface images[FaceImageCount];
    const int index = FaceImageIndex(die.Owner, die.Top(), die.Dir[FaceTop]);
    Surface& image = images[index];
    // A zero width marks a face not drawn yet. The index is taken apart again for the art: 30
    // gives 30 / 24 = 1, 30 % 24 / 4 = 1 and 30 % 4 = 2.
    if (image.Width() == 0) {
        const PixelArt art = DrawFaceImage(index / 24, index % 24 / 4, index % 4);
        image = Surface::FromPixels(art.Width, art.Height, art.Pixels);
    }
    return image;
}

// A two-pixel frame just inside the cell, over its image.
void FrameCell(Surface& picture, Cell cell, Rgb colour) {
    const Rect rect = CellRectAt(Margin, Margin, cell.X, cell.Y);
    picture.Frame(rect, colour);
    picture.Frame({rect.Left + 1, rect.Top + 1, rect.Right - 1, rect.Bottom - 1}, colour);
}

}  // namespace

// The extra pixel is the closing grid line: a side of n cells has n + 1 lines, with the margin
// beyond both outer ones.
int RecordPictureSize(int side) { return 2 * Margin + CellPitch * side + 1; }

Surface DrawRecordBoard(const GameState& board, int side, std::optional<Cell> placed,
                        const std::vector<Cell>& turned) {
    const int size = RecordPictureSize(side);
    Surface picture(size, size);
    picture.Fill({0, 0, size, size}, ColourBackground);
    const int far = CellPitch * side;
    for (int i = 0; i <= side; ++i) {
        picture.Line(Margin + CellPitch * i, Margin, Margin + CellPitch * i, Margin + far,
                     ColourGrid);
        picture.Line(Margin, Margin + CellPitch * i, Margin + far, Margin + CellPitch * i,
                     ColourGrid);
    }
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const Die& die = board.At(x, y);
            if (die.Owner == NoOwner) continue;
            const Surface& image = FaceOf(die);
            const Rect cell = CellRectAt(Margin, Margin, x, y);
            picture.Copy(image, image.Bounds(), cell.Left, cell.Top);
        }
    }
    // The placed die's frame comes last, so yellow wins where its cell is also among the turned.
    for (const Cell& cell : turned) FrameCell(picture, cell, ColourWhite);
    if (placed) FrameCell(picture, *placed, ColourYellow);
    return picture;
}

}  // namespace morva
