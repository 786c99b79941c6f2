// kept_game.h: the unfinished game kept between runs in its own file beside the options
// file — written after every move and at exit, resumed at the next start.
#pragma once

#include <QString>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/file_writer.h"
#include "settings/game_settings.h"
#include "window/saved_game.h"

namespace morva {

constexpr const char* KeptGameFileName = "unfinished-game.txt";

// KeptGameFileName in the folder of the options file.
std::filesystem::path KeptGameFileBeside(const QString& optionsFile);

// What the start found in the kept game's file.
struct KeptGameRead {
    // The game, when there is one that the current rules can go on with.
    std::optional<SavedGame> Game;
    // A file that is no regular file or cannot be read is left as it is, and this says
    // why, for the caller to say: this run must not replace it.
    std::string LeftAlone;
    // A file that is damaged or was played under other rules is renamed with a ".bad"
    // suffix, with one line on standard error: where it went, for the window to say.
    std::optional<std::filesystem::path> SetAside;
};

KeptGameRead LoadKeptGame(const std::filesystem::path& path, const GameSettings& rules);

// Has the writer replace the file atomically with the game's text, made on its thread;
// failed hears, on the writer's thread, why it could not be.
void KeepGame(FileWriter& writer, const std::filesystem::path& path, SavedGame game,
              FileWriter::Failure failed = {});

}  // namespace morva
