// neighbour_dice.h: which dice lie beside a cell, orthogonally or diagonally — the checks
// the candidate lists and the expert's search both make around a cell.
#pragma once

#include "engine/game_state.h"

namespace morva {

// (dx, dy) with dy counted downward.
constexpr int OrthogonalOffsets[4][2] = {{0, -1}, {-1, 0}, {1, 0}, {0, 1}};
constexpr int DiagonalOffsets[4][2] = {{-1, -1}, {-1, 1}, {1, -1}, {1, 1}};

// Whether a cell at one of `offsets` from (x, y), inside a side x side board, holds a die
// whose owner passes `matches`.
template <class Matches>
bool HasNeighbour(const GameState& state, int side, int x, int y, const int (&offsets)[4][2],
                  Matches matches) {
    for (const auto& offset : offsets) {
        const int nx = x + offset[0];
        const int ny = y + offset[1];
        if (InsideBoard(nx, ny, side) && matches(state.At(nx, ny).Owner)) return true;
    }
    return false;
}

// A die of either colour on one of the four cells beside (x, y).
inline bool HasOrthogonalDie(const GameState& state, int side, int x, int y) {
    return HasNeighbour(state, side, x, y, OrthogonalOffsets,
                        [](int owner) { return owner != NoOwner; });
}

// A cell beside (x, y) whose owner is `colour`.
inline bool HasOrthogonalDieOf(const GameState& state, int side, int x, int y, int colour) {
    return HasNeighbour(state, side, x, y, OrthogonalOffsets,
                        [colour](int owner) { return owner == colour; });
}

// A cell diagonally next to (x, y) whose owner is `colour`.
inline bool HasDiagonalDieOf(const GameState& state, int side, int x, int y, int colour) {
    return HasNeighbour(state, side, x, y, DiagonalOffsets,
                        [colour](int owner) { return owner == colour; });
}

// Whether the computer playing `colour` may place on the empty (x, y) as the candidate
// lists allow it: beside a die orthogonally, or diagonally beside the other colour's die.
inline bool ComputerReaches(const GameState& state, int side, int x, int y, int colour) {
    const int opponent = colour == White ? Red : White;
    return HasOrthogonalDie(state, side, x, y) || HasDiagonalDieOf(state, side, x, y, opponent);
}

}  // namespace morva
