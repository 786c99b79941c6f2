// human_policy.cpp: finding the arena human's cell in one pass over the board.
#include "arena/human_policy.h"

#include "engine/captures.h"
#include "engine/placement_rules.h"

namespace morva {

std::optional<Cell> FirstAcceptedCell(const GameState& state, const GameSettings& settings) {
    const int side = settings.PanelSize;
    // The first die of a game may stand anywhere but in a corner, and captures nothing.
    const bool emptyBoard = state.DiceCount == 0;
    std::optional<Cell> firstAllowed;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            if (state.At(x, y).Owner != NoOwner) continue;
            if (emptyBoard) {
                if (!IsCorner(x, y, side)) return Cell{x, y};
                continue;
            }
            // A capturing cell touches a die, so the contact rule filters nothing it needs.
            if (!TouchesADie(state, x, y, side)) continue;
            if (CountCaptures(state, settings, x, y, state.NextDie) > 0) return Cell{x, y};
            if (!firstAllowed) firstAllowed = Cell{x, y};
        }
    }
    return firstAllowed;
}

}  // namespace morva
