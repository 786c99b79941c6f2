// played_positions.h: positions reached by play, for tests that need many ordinary boards
// rather than a few drawn by hand.
#pragma once

#include <cstdint>

#include "engine/game_state.h"
#include "settings/game_settings.h"

namespace morva::testing {

// From a new game seeded by `seed`, `plies` placements (fewer if the board fills): the
// human on a random cell his rules accept with his die as drawn, the computer on a random
// empty cell that touches a die with a random die. The human is to move next.
GameState PlayedPosition(const GameSettings& settings, uint32_t seed, int plies);

}  // namespace morva::testing
