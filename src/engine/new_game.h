// new_game.h: setting up a game — colours, first mover, the cleared board, the start
// dice, the seeding of the generator and the human's first next die.
#pragma once

#include "engine/board_display.h"
#include "engine/game_state.h"
#include "engine/random.h"
#include "settings/game_settings.h"

namespace morva {

// Runs the nine steps of a new game in order. The generator is seeded from the clock
// right after the next-dice panel frame is drawn, so the random first mover and the
// start dice come from the sequence as the previous game left it. Returns whether the
// computer opens the game; its caller then starts the computer's turn at once.
bool NewGame(GameState& state, const GameSettings& settings, Random& random, const Clock& clock,
             BoardDisplay& display);

}  // namespace morva
