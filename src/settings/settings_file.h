// settings_file.h: MORVA.INI, the text file that keeps GameSettings between runs,
// and the choice of where it lives.
#pragma once

#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "settings/game_settings.h"

namespace morva {

// A line buffer: a line longer than SettingsLineSize - 1 characters is read in pieces.
constexpr int SettingsLineSize = 128;

// Reads the next line into line, cut at CR, LF or NUL, without spaces (code 32) and in
// lower case. Returns 1 when a line was read, 0 at the end of the file.
int ReadSettingsLine(std::FILE* file, char (&line)[SettingsLineSize]);

// The decimal number after the first "=" (no digits read as 0). -1 when there is no "="
// or the number does not fit an int; every key refuses both.
int ParseSettingsValue(const char* line);

// Applies the file's admissible keys and score lines to settings, then sorts the tables.
// A missing or unreadable file changes nothing.
void LoadSettings(GameSettings& settings, const std::filesystem::path& path);

// Replaces the file atomically: on any failure the previous file stays as it was.
// Creates missing directories on the way. Returns false when nothing was replaced.
bool SaveSettings(const GameSettings& settings, const std::filesystem::path& path);

// "MORVA.INI" in the directory of the executable at executablePath.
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
