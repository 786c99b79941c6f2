// progress_texts.h: the words of the line above the board that follows the game — each
// side's dice and whose turn it is — in the player's language.
#pragma once

#include <string>

#include "window/turn_controller.h"

namespace morva {

// Where the line stands: in the board's margin above the grid, in the captions' face.
constexpr int ProgressLineTop = 1;
constexpr int ProgressLineHeight = 10;

// The dice of each side as the board shows them, the human's colour named.
std::string ProgressCounts(int humanColour, int human, int computer);
// The dice of each colour, for a game between two people or of the computer against itself.
std::string ColourCounts(int humanColour, int human, int computer);
// Whose turn it is, or that the game is over.
const char* TurnStatusText(TurnStatus status);

}  // namespace morva
