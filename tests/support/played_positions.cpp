// played_positions.cpp: random play through the engine's own placements, drawn nowhere.
#include "support/played_positions.h"

#include <vector>

#include "engine/captures.h"
#include "engine/new_game.h"
#include "engine/placement_rules.h"

namespace morva::testing {

GameState PlayedPosition(const GameSettings& settings, uint32_t seed, int plies) {
    GameSettings rules = settings;
    rules.GameStart = 0;
    GameState state;
    Random random;
    SilentDisplay display;
    NewGame(state, rules, random, FixedClock(seed), display);
    const int side = rules.PanelSize;
    std::vector<Cell> cells;
    for (int ply = 0; ply < plies && !BoardIsFull(state, side); ++ply) {
        if (ply % 2 == 0) {
            AcceptedCells(state, rules, state.NextDie, cells);
            const Cell cell = cells[random.Next() % cells.size()];
            TryHumanPlacement(state, rules, random, cell.X, cell.Y);
            continue;
        }
        cells.clear();
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                if (state.At(x, y).Owner == NoOwner && TouchesADie(state, x, y, side)) {
                    cells.push_back({x, y});
                }
            }
        }
        const Cell cell = cells[random.Next() % cells.size()];
        PlaceDie(state, rules, cell.X, cell.Y, RandomDie(random, state.ComputerColour));
    }
    // An odd count of plies leaves the computer to move; the position is the same.
    return state;
}

}  // namespace morva::testing
