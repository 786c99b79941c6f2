// open_dice.cpp: the runs from every empty cell walked once along each line, their dice
// marked in a mask a row and colour so that a die open on two lines counts once.
#include "computer/open_dice.h"

#include <bit>
#include <cstdint>
#include <initializer_list>

namespace morva {

OpenDiceCounts OpenDice(const GameState& state, int side) {
    uint32_t open[2][MaxBoardSide] = {};
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            if (state.At(x, y).Owner != NoOwner) continue;
            for (int line = 0; line < 4; ++line) {
                const int dx = LineDx[line];
                const int dy = LineDy[line];
                // The run is of whichever colour lies next to the empty cell.
                int cx = x + dx;
                int cy = y + dy;
                if (!InsideBoard(cx, cy, side)) continue;
                const int colour = state.At(cx, cy).Owner;
                if (colour != White && colour != Red) continue;
                while (InsideBoard(cx, cy, side) && state.At(cx, cy).Owner == colour) {
                    cx += dx;
                    cy += dy;
                }
                if (!InsideBoard(cx, cy, side) || state.At(cx, cy).Owner == NoOwner) continue;
                for (int rx = x + dx, ry = y + dy; rx != cx || ry != cy; rx += dx, ry += dy) {
                    open[colour][ry] |= 1u << rx;
                }
            }
        }
    }
    OpenDiceCounts counts;
    for (int colour : {White, Red}) {
        for (int y = 0; y < side; ++y) counts.Of[colour] += std::popcount(open[colour][y]);
    }
    return counts;
}

}  // namespace morva
