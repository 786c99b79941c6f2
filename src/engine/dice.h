// dice.h: the die record, its orientation, roll and spin tables, and the pure
// operations that make random dice and turn them.
#pragma once

#include <cstdint>

#include "engine/random.h"

namespace morva {

enum Face { FaceTop = 0, FaceNorth = 1, FaceWest = 2, FaceSouth = 3, FaceEast = 4, FaceBottom = 5 };
// Counter-clockwise order: a quarter turn counter-clockwise adds 1 modulo 4.
enum Direction { DirUp = 0, DirLeft = 1, DirDown = 2, DirRight = 3 };
enum RollKind { RollSouth = 0, RollEast = 1, RollNorth = 2, RollWest = 3 };
enum SpinSense { SpinCounterClockwise = 0, SpinClockwise = 1 };

constexpr int32_t NoOwner = -1;
constexpr int32_t White = 0;
constexpr int32_t Red = 1;

constexpr int FaceCount = 6;

// Thirteen ints: who owns it (-1 on an empty cell) and each face's value (0..5 for
// one to six pips) and arrow direction (0..3).
struct Die {
    int32_t Owner = NoOwner;
    int32_t Value[FaceCount] = {};
    int32_t Dir[FaceCount] = {};

    bool operator==(const Die&) const = default;
    int32_t Top() const { return Value[FaceTop]; }
};

// Face values top, north, west, south, east, bottom. Rows 4k..4k+3 have top value k,
// each a counter-clockwise quarter turn of the row before. Used as listed: the odd top
// values show the mirror image of the die that the even ones show.
constexpr int32_t OrientationTable[24][FaceCount] = {
    {0, 1, 2, 4, 3, 5}, {0, 3, 1, 2, 4, 5}, {0, 4, 3, 1, 2, 5}, {0, 2, 4, 3, 1, 5},
    {1, 0, 2, 5, 3, 4}, {1, 3, 0, 2, 5, 4}, {1, 5, 3, 0, 2, 4}, {1, 2, 5, 3, 0, 4},
    {2, 0, 1, 5, 4, 3}, {2, 4, 0, 1, 5, 3}, {2, 5, 4, 0, 1, 3}, {2, 1, 5, 4, 0, 3},
    {3, 0, 1, 5, 4, 2}, {3, 4, 0, 1, 5, 2}, {3, 5, 4, 0, 1, 2}, {3, 1, 5, 4, 0, 2},
    {4, 0, 2, 5, 3, 1}, {4, 3, 0, 2, 5, 1}, {4, 5, 3, 0, 2, 1}, {4, 2, 5, 3, 0, 1},
    {5, 1, 2, 4, 3, 0}, {5, 3, 1, 2, 4, 0}, {5, 4, 3, 1, 2, 0}, {5, 2, 4, 3, 1, 0},
};

struct FaceMove {
    int32_t To;         // the face this source face moves to
    int32_t NewDir[4];  // new direction for old direction 0..3
};

// For each roll kind and source face (top..bottom). The west and bottom rows of a west
// roll mirror left and right instead of turning the face.
// One row a roll kind, as the table is read.
// clang-format off
constexpr FaceMove RollTable[4][FaceCount] = {
    {{FaceSouth, {0, 1, 2, 3}}, {FaceTop, {0, 1, 2, 3}}, {FaceWest, {3, 0, 1, 2}},
     {FaceBottom, {2, 3, 0, 1}}, {FaceEast, {1, 2, 3, 0}}, {FaceNorth, {2, 3, 0, 1}}},
    {{FaceEast, {0, 1, 2, 3}}, {FaceNorth, {1, 2, 3, 0}}, {FaceTop, {0, 1, 2, 3}},
     {FaceSouth, {3, 0, 1, 2}}, {FaceBottom, {0, 1, 2, 3}}, {FaceWest, {0, 1, 2, 3}}},
    {{FaceNorth, {0, 1, 2, 3}}, {FaceBottom, {2, 3, 0, 1}}, {FaceWest, {1, 2, 3, 0}},
     {FaceTop, {0, 1, 2, 3}}, {FaceEast, {3, 0, 1, 2}}, {FaceSouth, {2, 3, 0, 1}}},
    {{FaceWest, {0, 1, 2, 3}}, {FaceNorth, {3, 0, 1, 2}}, {FaceBottom, {0, 3, 2, 1}},
     {FaceSouth, {1, 2, 3, 0}}, {FaceTop, {0, 1, 2, 3}}, {FaceEast, {0, 3, 2, 1}}},
};
// clang-format on

struct SpinRow {
    int32_t SideTo[FaceCount];  // destination of each side face; top and bottom stay
    int32_t NewDir[4];
};

constexpr SpinRow SpinTable[2] = {
    // counter-clockwise: north to west, west to south, south to east, east to north
    {{FaceTop, FaceWest, FaceSouth, FaceEast, FaceNorth, FaceBottom}, {1, 2, 3, 0}},
    // clockwise: north to east, east to south, south to west, west to north
    {{FaceTop, FaceEast, FaceNorth, FaceWest, FaceSouth, FaceBottom}, {3, 0, 1, 2}},
};

// Seven draws: the orientation row, then one direction per face from top to bottom.
Die RandomDie(Random& random, int32_t owner);
// Seven draws: one of the four rows with that top value, then the six directions.
Die RandomDieWithTop(Random& random, int32_t topValue, int32_t owner);
Die RollDie(const Die& die, int kind);
Die SpinDie(const Die& die, int sense);
// Rolls the die one quarter turn toward its top arrows.
Die RollCapturedDie(const Die& die);

// Whether the die's faces lie as RandomDie draws them: one row of the orientation table.
// Spins keep a die so.
bool IsDrawnOrientation(const Die& die);
// Whether its faces lie as on a die of either hand, opposite faces adding up to seven pips:
// what rolls make of the drawn orientations, every one of the 48.
bool IsRolledOrientation(const Die& die);

}  // namespace morva
