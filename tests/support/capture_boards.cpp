// capture_boards.cpp: the capture boards, written for White to move and turned about for
// Red.
#include "support/capture_boards.h"

#include "support/board_text.h"

namespace morva::testing {
namespace {

// Swaps owners in place, leaving values, directions and DiceCount as loaded. Empty cells must be
// skipped, or the swap would turn them White.
void GiveToMover(GameState& state, int side, int mover) {
    if (mover == White) return;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            Die& die = state.At(x, y);
            if (die.Owner != NoOwner) die.Owner = die.Owner == White ? Red : White;
        }
    }
}

}  // namespace

// For White, the closing W1 dice stand at (19, 0) and (0, 13), beyond the eighteen and twelve R1
// dice. Rows after the fourteenth stay empty.
void LoadLongCapture(GameState& state, int mover) {
    LoadBoard(state,
              {". R1 R1 R1 R1 R1 R1 R1 R1 R1 R1 R1 R1 R1 R1 R1 R1 R1 R1 W1", "R1", "R1", "R1", "R1",
               "R1", "R1", "R1", "R1", "R1", "R1", "R1", "R1", "W1"},
              LongCaptureSide);
    GiveToMover(state, LongCaptureSide, mover);
}

// DiceCount ends at 143 of 144 cells. The only twos are at (1, 0) and (2, 0), the second in the
// mover's colour; the other dice show one.
void LoadLastCell(GameState& state, int mover) {
    LoadBoard(state,
              {".  R2 W2 R1 W1 R1 W1 R1 W1 R1 W1 R1", "R1 W1 R1 W1 R1 W1 R1 W1 R1 W1 R1 W1",
               "W1 R1 W1 R1 W1 R1 W1 R1 W1 R1 W1 R1", "R1 W1 R1 W1 R1 W1 R1 W1 R1 W1 R1 W1",
               "W1 R1 W1 R1 W1 R1 W1 R1 W1 R1 W1 R1", "R1 W1 R1 W1 R1 W1 R1 W1 R1 W1 R1 W1",
               "W1 R1 W1 R1 W1 R1 W1 R1 W1 R1 W1 R1", "R1 W1 R1 W1 R1 W1 R1 W1 R1 W1 R1 W1",
               "W1 R1 W1 R1 W1 R1 W1 R1 W1 R1 W1 R1", "R1 W1 R1 W1 R1 W1 R1 W1 R1 W1 R1 W1",
               "W1 R1 W1 R1 W1 R1 W1 R1 W1 R1 W1 R1", "R1 W1 R1 W1 R1 W1 R1 W1 R1 W1 R1 W1"},
              12);
    GiveToMover(state, 12, mover);
}

}  // namespace morva::testing
