// positions.h: mid-game positions for the benchmarks, played by the arena from fixed
// seeds rather than set up by hand.
#pragma once

#include "engine/game_state.h"
#include "settings/game_settings.h"
#include "window/turn_controller.h"

namespace morva {

struct BenchPosition {
    GameSettings Settings;
    GameState State;
};

// The first position of a strong-level arena game on a side x side board, from a fixed
// clock, where `toMove` is to move and at least half the board is covered; for the human,
// one where its rules accept a few cells.
BenchPosition HalfFullPosition(int side, Side toMove = Side::Computer);

// HalfFullPosition of a board side, made once for every benchmark that asks.
const BenchPosition& HalfFullPositionOf(int side, Side toMove = Side::Computer);

}  // namespace morva
