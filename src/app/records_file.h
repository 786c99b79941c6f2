// records_file.h: MORVA.INI shared by every running window. Each save, on the file
// writer's thread, takes the file's lock (MORVA.INI.lock), reads the file as it is, adds
// what this run changed since its last save and replaces the file; so any number of runs
// keep every game.
//
// A game's end changes two files: the records, and the kept game, which still holds the
// finished game. A kill between the two must neither lose the game nor leave it kept, to
// be finished and counted again. The save at a game's end therefore first writes a note
// beside MORVA.INI (MORVA.INI.game-end): the records' new text and the kept game to
// remove. Then it replaces MORVA.INI, removes the kept game and last the note. Whoever
// takes the lock next (a save of any run, or a start before it reads) and finds a note
// does it again from the note: the same text over MORVA.INI, the kept game removed, the
// note removed. Doing it again is harmless, as nobody writes MORVA.INI while a note stands:
// everyone finishes the note first, under the lock. So the finished game is in the records
// exactly once and never kept, wherever the kill lands.
#pragma once

#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>

#include "settings/game_settings.h"
#include "settings/records_merge.h"
#include "settings/settings_file.h"

namespace morva {

class RecordsFile {
public:
    // load is read at start; save, when there is one, is where every save merges.
    RecordsFile(std::filesystem::path load, std::optional<std::filesystem::path> save);

    // At start: finishes a game's end that a killed run left half done, then reads the
    // records into settings, which are this run's from now on. Only a regular file is read:
    // anything else in its place is Unreadable, and *notRegular is set.
    SettingsRead Load(GameSettings& settings, bool* notRegular = nullptr);

    // On the window's thread: what settings changed since the last call (or Load) waits to
    // be saved.
    void Note(const GameSettings& settings);

    // On the writer's thread: merges what waits into the file and replaces it, with the
    // nine play settings of playSettings. With endedGame, the game that just ended, kept
    // in that file, goes in the same step (above). False, with errno, when nothing was
    // saved (EEXIST when the file is no regular file); what waited then waits for the next
    // save.
    bool SaveNoted(const GameSettings& playSettings,
                   const std::optional<std::filesystem::path>& endedGame);

    // The note of a game's end beside the saved file.
    std::filesystem::path GameEndNote() const;

private:
    bool FinishGameEnd();

    std::filesystem::path LoadPath;
    std::optional<std::filesystem::path> SavePath;
    GameSettings LastNoted;
    std::mutex PendingLock;
    RecordsChange Pending;
};

}  // namespace morva
