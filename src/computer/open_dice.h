// open_dice.h: the dice of each colour that an empty cell leaves open to capture — a run
// of them from the empty cell along a line, closed by a die of the other colour.
#pragma once

#include "engine/game_state.h"

namespace morva {

// How many dice of each colour, indexed by White and Red, on the side x side board lie in
// such a run, each counted once, whatever top value the closing die shows: a later die of
// the other side may match it.
struct OpenDiceCounts {
    int Of[2] = {};
};
OpenDiceCounts OpenDice(const GameState& state, int side);

}  // namespace morva
