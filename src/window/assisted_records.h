// assisted_records.h: the records of a game in which the human took a hint.
#pragma once

#include "engine/end_game.h"
#include "settings/game_settings.h"

namespace morva {

// Counts the game as RecordVerdict does, Versus and one of Win, Lose and Even, but files
// no high score: a game won with the hint's help is not the human's own.
void RecordAssistedVerdict(GameSettings& settings, const Verdict& verdict);

}  // namespace morva
