// monte_carlo_player.h: a human-side player of a design apart from the expert's: the moves
// that take the most at once, each played on to the end many times, the best mean margin
// played.
#pragma once

#include <vector>

#include "arena/human_side_move.h"
#include "computer/playout.h"
#include "engine/game_state.h"
#include "settings/game_settings.h"

namespace morva {

class MonteCarloPlayer {
public:
    explicit MonteCarloPlayer(const GameSettings& settings);

    // The human's move for NextDie, turned only as NextDiceTurn allows; the board must
    // have an empty cell. The quick games draw from a generator seeded by the position.
    HumanSideMove Choose(const GameState& state);

private:
    struct Trial {
        HumanSideMove Move;
        int Taken = 0;  // the dice it wins at once, more for a corner
    };

    const GameSettings Settings;
    Playout Playouts;
    std::vector<Cell> Accepted;
    std::vector<Trial> Trials;
    PlacementUndo Undo;
};

}  // namespace morva
