// capture_boards.h: boards written as text for the showing of a placement — a capture
// long enough to watch die by die, and a board one die short of full.
#pragma once

#include "engine/game_state.h"

namespace morva::testing {

// 20 x 20: a die of `mover` showing one, put on the empty corner (0, 0), turns thirty dice
// of the other colour, the eighteen of the top row and then the twelve of the left column,
// with no chain.
constexpr int LongCaptureSide = 20;
constexpr int LongCaptureTurned = 30;
void LoadLongCapture(GameState& state, int mover);

// 12 x 12, full but for the corner (0, 0): a die of `mover` showing two put there turns
// the die right of it and fills the board.
void LoadLastCell(GameState& state, int mover);

}  // namespace morva::testing
