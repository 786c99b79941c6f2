// kept_game.h: the unfinished game kept between runs in its own file beside the options
// file — written after every move and at exit, resumed at the next start.
#pragma once

#include <QString>
#include <filesystem>
#include <optional>

#include "platform/file_writer.h"
#include "settings/game_settings.h"
#include "window/saved_game.h"

namespace morva {

constexpr const char* KeptGameFileName = "unfinished-game.txt";

// KeptGameFileName in the folder of the options file.
std::filesystem::path KeptGameFileBeside(const QString& optionsFile);

// The kept game, when there is one that the current rules can go on with. A file that is
// damaged or was played under other rules is renamed with a ".bad" suffix, with one line on
// standard error, and nothing comes back.
std::optional<SavedGame> LoadKeptGame(const std::filesystem::path& path, const GameSettings& rules);

// Has the writer replace the file atomically with the game's text, made on its thread.
void KeepGame(FileWriter& writer, const std::filesystem::path& path, SavedGame game);

}  // namespace morva
