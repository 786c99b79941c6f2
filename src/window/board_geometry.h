// board_geometry.h: where the board's grid lines and cells stand on the board surface,
// for the board window and the rules' pictures alike.
#pragma once

#include "platform/surface.h"

namespace morva {

constexpr int CellPitch = 33;  // a 32-pixel image and one grid line
constexpr int GridLeft = 4;
constexpr int GridTop = 12;

// The 31 x 31 rectangle of the cell in column x and row y, whose image (32 x 32) is
// copied to its top-left corner, for a grid whose first lines stand at (left, top).
constexpr Rect CellRectAt(int left, int top, int x, int y) {
    return {left + 1 + CellPitch * x, top + 1 + CellPitch * y, left + 32 + CellPitch * x,
            top + 32 + CellPitch * y};
}

// The accepted-cell mark: a 4 x 4 dot in the middle of the cell, clear of the hover frame.
constexpr Rect AcceptedMarkRect(const Rect& cell) {
    return {cell.Left + 14, cell.Top + 14, cell.Left + 18, cell.Top + 18};
}

}  // namespace morva
