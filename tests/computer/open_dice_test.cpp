// open_dice_test.cpp: the dice a colour leaves open are the runs of it from an empty cell
// that a die of the other colour closes, each die counted once.
#include "computer/open_dice.h"

#include <gtest/gtest.h>

#include <initializer_list>

#include "support/board_text.h"

namespace morva {
namespace {

using testing::LoadBoard;

struct OpenCase {
    const char* What;
    std::initializer_list<const char*> Rows;
    int White;  // the white dice left open
    int Red;
};

// Below the rows written every cell is empty.
const OpenCase OpenCases[] = {
    {"a run of two closed by the other colour, and that closer from its far side",
     {". W1 W2 R3 ."},
     2,
     1},
    {"a run closed by a die of its own colour is safe", {". W1 W2 W3 ."}, 0, 0},
    {"a run that reaches the edge is safe", {"W1 W2 R3 ."}, 0, 1},
    {"a run with no empty cell at either end is safe", {"R1 W1 W2 R3 ."}, 0, 1},
    {"a die open along its row and its column counts once", {". .  .", ". W1 R2", ". R3 ."}, 1, 2},
};

TEST(OpenDice, CountsTheRunsThatTheOtherColourCloses) {
    for (const OpenCase& c : OpenCases) {
        GameState state;
        LoadBoard(state, c.Rows, 12);
        const OpenDiceCounts open = OpenDice(state, 12);
        EXPECT_EQ(open.Of[White], c.White) << c.What;
        EXPECT_EQ(open.Of[Red], c.Red) << c.What;
    }
}

}  // namespace
}  // namespace morva
