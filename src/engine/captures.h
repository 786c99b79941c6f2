// captures.h: counting in advance and carrying out the captures of a placed die.
// A run of opponent dice closed by a mover's die with the same top value changes owner.
#pragma once

#include "engine/board_display.h"
#include "engine/game_state.h"
#include "settings/game_settings.h"

namespace morva {

// The dice that a die of `colour` with `topValue` on the empty cell (x, y) would turn
// along one line, plus, with `withChain` and AutoTurn, what those dice would turn in
// their turn (one level). Board and dice are left untouched; allocates nothing.
int CountLineCaptures(const GameState& state, const GameSettings& settings, int x, int y, Line line,
                      int topValue, int colour, bool withChain);

// The sum over the four lines for `die` (with its side's Owner) on the empty cell (x, y).
int CountCaptures(const GameState& state, const GameSettings& settings, int x, int y,
                  const Die& die);

// Turns the dice that the die on (x, y) closes along one line, each drawn, shown and
// followed by a 50 ms pause, chaining from each with `withChain` and AutoTurn. Returns how
// many dice it turned, those of the chains included.
int ExecuteLineCaptures(GameState& state, const GameSettings& settings, BoardDisplay& display,
                        int x, int y, Line line, bool withChain);

// The lines right, left, up, down of the die just placed on (x, y); how many dice turned.
int ExecuteCaptures(GameState& state, const GameSettings& settings, BoardDisplay& display, int x,
                    int y);

// Puts the die on the empty cell, counts it, draws it and carries out its captures.
// Returns how many dice the captures turned.
int PlaceDie(GameState& state, const GameSettings& settings, BoardDisplay& display, int x, int y,
             const Die& die);

}  // namespace morva
