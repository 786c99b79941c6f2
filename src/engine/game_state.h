// game_state.h: the state of the game in progress — the board with its dice, the two
// sides' colours, who opened, the human's next die and the computer's coming move.
#pragma once

#include <cstdint>

#include "engine/dice.h"

namespace morva {

constexpr int MaxBoardSide = 20;

struct Cell {
    int32_t X = 0;
    int32_t Y = 0;

    bool operator==(const Cell&) const = default;
};

struct GameState {
    // Board[y][x]: x the column from the left, y the row from the top. Only the top-left
    // N x N cells (N = PanelSize) are in play; the rest are never read or written.
    Die Board[MaxBoardSide][MaxBoardSide] = {};
    int32_t DiceCount = 0;  // placements since the board was cleared
    int32_t HumanColour = White;
    int32_t ComputerColour = Red;
    int32_t ComputerFirst = 0;
    Die NextDie;      // the human's next die, Owner = HumanColour
    Die ComputerDie;  // the computer's coming die, Owner = ComputerColour
    Cell TargetCell;  // the computer's coming cell

    Die& At(int x, int y) { return Board[y][x]; }
    const Die& At(int x, int y) const { return Board[y][x]; }
};

// The four lines of capture from a cell.
enum Line { LineLeft = 0, LineRight = 1, LineUp = 2, LineDown = 3 };

constexpr int LineDx[4] = {-1, 1, 0, 0};
constexpr int LineDy[4] = {0, 0, -1, 1};

// The two lines perpendicular to a line: up and down for left and right, and the reverse.
constexpr Line PerpendicularLines[4][2] = {
    {LineUp, LineDown}, {LineUp, LineDown}, {LineLeft, LineRight}, {LineLeft, LineRight}};

inline bool InsideBoard(int x, int y, int side) { return x >= 0 && y >= 0 && x < side && y < side; }

inline bool IsCorner(int x, int y, int side) {
    return (x == 0 || x == side - 1) && (y == 0 || y == side - 1);
}

inline bool BoardIsFull(const GameState& state, int side) { return state.DiceCount >= side * side; }

}  // namespace morva
