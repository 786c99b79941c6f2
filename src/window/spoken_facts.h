// spoken_facts.h: the game as words for a screen reader — each cell with what stands on
// it, the next die with the faces its turns bring up, the info panel, and the game's
// course: whose turn, the latest move and what it took, the verdict.
#pragma once

#include <string>

#include "engine/game_state.h"
#include "settings/game_settings.h"
#include "window/turn_controller.h"

namespace morva {

// "列 6 行 3: 白 5", counted from 1 at the top-left corner; an empty cell says so.
std::string SpokenCell(const GameState& state, int x, int y);
// The next die's top, and the top each spin (Q, E) or tip (W, A, S, D) would bring where
// the rules allow it.
std::string SpokenNextDie(const GameState& state, const GameSettings& settings);
// The info panel's lines, one after another, with the mark of an assisted game.
std::string SpokenInfo(const GameState& state, const GameSettings& settings,
                       const TurnController& turns);
// The latest move with the dice it turned, then whose turn it is (with the wait's seconds),
// or the verdict on a full board.
std::string SpokenCourse(const TurnController& turns, const GameSettings& settings);

}  // namespace morva
