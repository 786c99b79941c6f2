// figure_pictures.h: the rules' pictures drawn with the game's own art — the board's grid,
// dice and marks, the next-dice panel's unfolded die — at one pixel a picture pixel, with
// where each board and net stands in it, so that a test can read them back.
#pragma once

#include <vector>

#include "platform/surface.h"
#include "window/rule_figures.h"

namespace morva {

// A cut-out of the figure's board: the cell (OriginX, OriginY) has its image at (Left, Top).
struct PlacedBoard {
    int Left = 0;
    int Top = 0;
    int OriginX = 0;
    int OriginY = 0;
    int Width = 0;
    int Height = 0;
};

// An unfolded die whose panel origin (as NetFaceRect counts) stands at (Left, Top).
struct PlacedNet {
    int Left = 0;
    int Top = 0;
};

struct FigurePicture {
    Surface Picture;
    std::vector<PlacedBoard> Boards;  // before, then after the move
    std::vector<PlacedNet> Nets;      // in the order the figure shows them
};

// The picture of a figure; its labels in the player's language, in `labelFont`.
FigurePicture DrawRuleFigure(const RuleFigure& figure, const Font& labelFont);

}  // namespace morva
