// settings_location.h: where the game reads and keeps MORVA.INI — beside the executable, or
// in the user's configuration directory when that cannot be written.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace morva {

constexpr const char* SettingsFileName = "MORVA.INI";

// SettingsFileName in the directory of the executable at executablePath.
std::filesystem::path SettingsFilePath(const std::filesystem::path& executablePath);

// Gives an environment variable's value, or nothing when it is unset.
using EnvironmentLookup = std::function<std::optional<std::string>(const char* name)>;
using PathCheck = std::function<bool(const std::filesystem::path& path)>;

// Whether this process may create and replace files in directory.
bool IsDirectoryWritable(const std::filesystem::path& directory);
// Whether directory is writable, or could be made: its nearest existing ancestor is.
bool CanBeMadeWritable(const std::filesystem::path& directory);

// Where a run reads MORVA.INI and where it keeps it.
struct SettingsPlaces {
    std::filesystem::path Load;                 // may not exist: the defaults
    std::optional<std::filesystem::path> Save;  // none when no folder can be written
    std::string Problem;                        // why there is none, for the player
};

// Beside the executable when its folder can be written, for both. Otherwise the records
// are kept in the user's folder, $XDG_CONFIG_HOME/morva (when set and absolute), else
// $HOME/.config/morva, when that can be made; they are read from the file there when it
// exists, else from the file beside the executable (an earlier run's records, or a copy
// an administrator put there), else nothing.
SettingsPlaces ChooseSettingsPlaces(const std::filesystem::path& executablePath,
                                    const EnvironmentLookup& environment,
                                    const PathCheck& canBeWritten, const PathCheck& exists);

// ChooseSettingsPlaces with the process environment and the real file system; creates
// nothing.
SettingsPlaces ResolveSettingsPlaces(const std::filesystem::path& executablePath);

}  // namespace morva
