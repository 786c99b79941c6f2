// settings_location.h: where the game keeps MORVA.INI — beside the executable, or in the
// user's configuration directory when that cannot be written.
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
using DirectoryCheck = std::function<bool(const std::filesystem::path& directory)>;

// Whether this process may create and replace files in directory.
bool IsDirectoryWritable(const std::filesystem::path& directory);

// The file beside the executable when its directory is writable; otherwise
// $XDG_CONFIG_HOME/morva/MORVA.INI (when set and absolute), else
// $HOME/.config/morva/MORVA.INI. Without a usable HOME it stays beside the executable.
std::filesystem::path ChooseSettingsLocation(const std::filesystem::path& executablePath,
                                             const EnvironmentLookup& environment,
                                             const DirectoryCheck& isWritable);

// ChooseSettingsLocation with the process environment and the real permission check;
// loading and saving both use this path.
std::filesystem::path ResolveSettingsPath(const std::filesystem::path& executablePath);

}  // namespace morva
