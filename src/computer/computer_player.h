// computer_player.h: the computer's choice of die and cell at its three strengths.
#pragma once

#include "engine/game_state.h"
#include "engine/random.h"
#include "settings/game_settings.h"

namespace morva {

class ComputerPlayer {
public:
    // Sets state.ComputerDie and state.TargetCell and returns 1; returns 0 and changes
    // nothing when the board is full.
    int ChooseComputerMove(GameState& state, const GameSettings& settings, Random& random);
};

}  // namespace morva
