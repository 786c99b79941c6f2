// admissible_settings.h: whether GameSettings holds only what the settings store admits —
// each key's field a value its own key accepts, each high-score table a proper table.
#pragma once

#include <string>

#include "settings/game_settings.h"

namespace morva {

// Empty when every field is admissible; otherwise the first field that is not, with its value.
std::string FindInadmissible(const GameSettings& settings);

}  // namespace morva
