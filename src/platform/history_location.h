// history_location.h: where the history of finished games lives — the user's data folder,
// $XDG_DATA_HOME/morva (when set and absolute), else ~/.local/share/morva.
#pragma once

#include <filesystem>
#include <optional>

#include "platform/settings_location.h"

namespace morva {

inline constexpr const char* HistoryFileName = "history.txt";

// The history's path under the environment given, none without a HOME.
std::optional<std::filesystem::path> ChooseHistoryPath(const EnvironmentLookup& environment);
// The same under this process's environment.
std::optional<std::filesystem::path> ResolveHistoryPath();

}  // namespace morva
