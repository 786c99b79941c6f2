// legal_kept_game.h: whether a kept game that the reader accepted is one that play leads
// to, checked afresh and apart from the reader: the rules and colours, every die, the
// start, each move played again by the engine's own placement and held to its side's
// rules, the position the moves reach, and the positions that undo goes back to.
#pragma once

#include <string>

#include "window/saved_game.h"

namespace morva {

// Empty when the game is legal; otherwise the first thing wrong with it.
std::string FindIllegal(const SavedGame& game);

}  // namespace morva
