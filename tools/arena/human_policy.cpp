// human_policy.cpp: finding the arena human's cell in one pass over the board.
#include "arena/human_policy.h"

#include "engine/captures.h"

namespace morva {
namespace {

bool IsCorner(int x, int y, int side) {
    return (x == 0 || x == side - 1) && (y == 0 || y == side - 1);
}

bool TouchesADie(const GameState& state, int side, int x, int y) {
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const int nx = x + dx;
            const int ny = y + dy;
            if ((dx != 0 || dy != 0) && InsideBoard(nx, ny, side) &&
                state.At(nx, ny).Owner != NoOwner) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

std::optional<Cell> FirstAcceptedCell(const GameState& state, const GameSettings& settings) {
    const int side = settings.PanelSize;
    // The first die of a game may stand anywhere but in a corner, and captures nothing.
    const bool emptyBoard = state.DiceCount == 0;
    std::optional<Cell> firstAllowed;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            if (state.At(x, y).Owner != NoOwner) continue;
            if (emptyBoard) {
                if (!IsCorner(x, y, side)) return Cell{x, y};
                continue;
            }
            // A capturing cell touches a die, so the contact rule filters nothing it needs.
            if (!TouchesADie(state, side, x, y)) continue;
            if (CountCaptures(state, settings, x, y, state.NextDie) > 0) return Cell{x, y};
            if (!firstAllowed) firstAllowed = Cell{x, y};
        }
    }
    return firstAllowed;
}

}  // namespace morva
