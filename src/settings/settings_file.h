// settings_file.h: MORVA.INI, the text file that keeps GameSettings between runs — how it
// is read and the text it holds. Where it lives and how it is replaced belong to the
// platform layer.
#pragma once

#include <cstdio>
#include <filesystem>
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

// LoadSettings on a file that is already open, read to its end and left open; the fuzz
// target hands it inputs from memory through this. False when a read error ended the
// reading, perhaps half way through the file.
bool ReadSettings(GameSettings& settings, std::FILE* file);

// What reading the file came to. A file that could not be read (no permission, a folder,
// an I/O error) must not be replaced: it may hold records this run never saw.
enum class SettingsRead { Read, Missing, Unreadable };
SettingsRead ReadSettingsFile(GameSettings& settings, const std::filesystem::path& path);

// The whole text of the file for settings: the [Environ] keys, then the [Records] counters
// and one line for each real high-score entry, every line ending in LF.
std::string FormatSettings(const GameSettings& settings);

}  // namespace morva
