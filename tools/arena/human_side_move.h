// human_side_move.h: what a player on the arena's human side hands the panel and the board.
#pragma once

#include "engine/dice.h"
#include "engine/game_state.h"

namespace morva {

struct HumanSideMove {
    Cell Target;
    Die Placed;  // NextDie as the panel turned it

    bool operator==(const HumanSideMove&) const = default;
};

}  // namespace morva
