// positions.h: mid-game positions for the benchmarks, played by the arena from fixed
// seeds rather than set up by hand.
#pragma once

#include "engine/game_state.h"
#include "settings/game_settings.h"

namespace morva {

struct BenchPosition {
    GameSettings Settings;
    GameState State;
};

// The first position of a strong-level arena game on a side x side board, from a fixed
// clock, where the computer is to move and at least half the board is covered.
BenchPosition HalfFullPosition(int side);

}  // namespace morva
