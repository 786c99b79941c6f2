// human_policy.h: the fixed policy that plays the human's side in the arena — NextDie
// as it lies, on the first cell in row-major order that the placement rules accept.
#pragma once

#include <optional>

#include "engine/game_state.h"
#include "settings/game_settings.h"

namespace morva {

// The first empty cell, rows from the top and columns from the left, where placing
// NextDie as it lies passes the corner, contact and must-capture rules. Found in one
// pass: when any empty cell captures, every cell that captures nothing is refused, so it
// is the first capturing cell; otherwise the first cell that passes the corner and
// contact rules. None only on a full board.
std::optional<Cell> FirstAcceptedCell(const GameState& state, const GameSettings& settings);

}  // namespace morva
