// playout.h: the quick games the expert plays on from a move to the end — each side greedy
// with fresh dice from the search's own generator, the human within his rules.
#pragma once

#include "computer/search_random.h"
#include "engine/captures.h"
#include "engine/game_state.h"
#include "settings/game_settings.h"

namespace morva {

class Playout {
public:
    explicit Playout(const GameSettings& settings);

    // Places `die` on `target` of a copy of `state`, plays the game on to a full board, the
    // human next when `humanNext`, and returns the final margin of `forColour`.
    int PlayOut(const GameState& state, const Cell& target, const Die& die, bool humanNext,
                int forColour, SearchRandom& random);

private:
    // One greedy placement of the human: a fresh die, turned only as his rules allow, on a
    // cell by a die.
    void PlayHuman(GameState& game, SearchRandom& random);
    // One greedy placement of the computer: a fresh die of whatever top its trials would
    // bring, on one of the candidate lists' cells.
    void PlayComputer(GameState& game, SearchRandom& random);

    const GameSettings& Settings;
    const int Side;
    PlacementUndo Undo;
};

}  // namespace morva
