// board_text.h: boards written as text for tests, one row a string.
//   '.'  an empty cell
//   W3   a White die showing three pips on top (R for Red); an arrow may follow to give
//        the top face's direction: ^ up (the default), < left, v down, > right.
// The other faces of such a die come from the first orientation row with that top value.
#pragma once

#include <initializer_list>
#include <string>

#include "engine/game_state.h"

namespace morva::testing {

// A die of `owner` showing `pips` (1..6) on top, its top arrows pointing `dir`.
Die MakeDie(int owner, int pips, int dir = DirUp);

// Writes the rows into the board with their first cell at (originX, originY), leaving
// every other cell of a `side` x `side` board empty; DiceCount becomes the dice written.
void LoadBoard(GameState& state, std::initializer_list<const char*> rows, int side = 12,
               int originX = 0, int originY = 0);

// The board's top-left side x side cells in the same notation, rows joined by '\n'.
std::string BoardToText(const GameState& state, int side);

// The same cells as text, but only the width x height block at (originX, originY).
std::string BoardBlockToText(const GameState& state, int originX, int originY, int width,
                             int height);

}  // namespace morva::testing
