// records_file.cpp: the records merged into MORVA.INI under its lock, and a game's end
// done in steps that a later run can finish.
#include "app/records_file.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <utility>

#include "platform/file_aside.h"
#include "platform/file_lock.h"
#include "platform/file_remove.h"
#include "platform/file_replace.h"

namespace morva {
namespace {

constexpr const char* NoteHeading = "MORVA game end\n";
constexpr const char* RemoveKey = "Remove=";
constexpr size_t MaxNoteBytes = 64 * 1024;

struct GameEnd {
    std::filesystem::path KeptGame;
    std::string Records;
};

std::string NoteText(const GameEnd& end) {
    return std::string(NoteHeading) + RemoveKey + end.KeptGame.native() + '\n' + end.Records;
}

// Nothing for a note that is not one of ours; a replace leaves it whole or not at all.
std::optional<GameEnd> ParseNote(const std::string& text) {
    const std::string heading = NoteHeading;
    if (text.compare(0, heading.size(), heading) != 0) return std::nullopt;
    const size_t keyAt = heading.size();
    const std::string key = RemoveKey;
    if (text.compare(keyAt, key.size(), key) != 0) return std::nullopt;
    const size_t lineEnd = text.find('\n', keyAt);
    if (lineEnd == std::string::npos) return std::nullopt;
    return GameEnd{text.substr(keyAt + key.size(), lineEnd - keyAt - key.size()),
                   text.substr(lineEnd + 1)};
}

// Reads the records only from a regular file: a FIFO would hold the run for ever.
// notRegular is set for anything else in its place.
SettingsRead ReadRecords(GameSettings& settings, const std::filesystem::path& path,
                         bool& notRegular) {
    OpenedFile opened(path);
    notRegular = opened.Result() == FileOpening::NotRegular;
    if (opened.Result() == FileOpening::Missing) return SettingsRead::Missing;
    if (opened.Result() != FileOpening::Opened) return SettingsRead::Unreadable;
    const int descriptor = opened.Release();
    std::FILE* file = ::fdopen(descriptor, "r");
    if (file == nullptr) {
        ::close(descriptor);
        return SettingsRead::Unreadable;
    }
    const bool read = ReadSettings(settings, file);
    std::fclose(file);
    return read ? SettingsRead::Read : SettingsRead::Unreadable;
}

// Replaces the records, removes the kept game, then the note: each step may be done again.
bool CarryOut(const std::filesystem::path& records, const std::filesystem::path& note,
              const GameEnd& end) {
    if (!ReplaceFile(records, end.Records)) return false;
    if (!end.KeptGame.empty() && !RemoveFileDurably(end.KeptGame)) return false;
    return RemoveFileDurably(note);
}

}  // namespace

RecordsFile::RecordsFile(std::filesystem::path load, std::optional<std::filesystem::path> save)
    : LoadPath(std::move(load)), SavePath(std::move(save)) {}

std::filesystem::path RecordsFile::GameEndNote() const {
    std::filesystem::path note = ReplacedTarget(*SavePath);
    note += ".game-end";
    return note;
}

bool RecordsFile::FinishGameEnd() {
    const std::filesystem::path note = GameEndNote();
    const SmallFile read = ReadSmallFile(note, MaxNoteBytes);
    if (read.Result != FileOpening::Opened) return true;
    const std::optional<GameEnd> end = ParseNote(read.Text);
    if (!end) return RemoveFileDurably(note);
    return CarryOut(ReplacedTarget(*SavePath), note, *end);
}

SettingsRead RecordsFile::Load(GameSettings& settings, bool* notRegular) {
    if (SavePath) {
        const FileLock lock(ReplacedTarget(*SavePath), FileLock::Wait::Yes);
        if (lock.Held()) FinishGameEnd();
    }
    bool other = false;
    const SettingsRead read = ReadRecords(settings, LoadPath, other);
    if (notRegular) *notRegular = other;
    LastNoted = settings;
    return read;
}

void RecordsFile::Note(const GameSettings& settings) {
    const RecordsChange change = RecordsChangeBetween(LastNoted, settings);
    LastNoted = settings;
    const std::lock_guard<std::mutex> hold(PendingLock);
    AddRecordsChange(Pending, change);
}

bool RecordsFile::SaveNoted(const GameSettings& playSettings,
                            const std::optional<std::filesystem::path>& endedGame) {
    if (!SavePath) {
        errno = EROFS;
        return false;
    }
    const std::filesystem::path target = ReplacedTarget(*SavePath);
    const FileLock lock(target, FileLock::Wait::Yes);
    if (!lock.Held() || !FinishGameEnd()) return false;

    RecordsChange change;
    {
        const std::lock_guard<std::mutex> hold(PendingLock);
        change = std::exchange(Pending, {});
    }
    // What waited waits again, ahead of anything noted since.
    auto keepWaiting = [&] {
        const int error = errno;
        const std::lock_guard<std::mutex> hold(PendingLock);
        AddRecordsChange(change, Pending);
        Pending = std::move(change);
        errno = error;
        return false;
    };

    // Until this run's first save in its own folder, the records it began from are the
    // file it read them from.
    GameSettings file;
    std::error_code error;
    const bool saveExists = std::filesystem::exists(target, error);
    bool notRegular = false;
    if (ReadRecords(file, saveExists ? target : LoadPath, notRegular) == SettingsRead::Unreadable &&
        // A run that found no regular file where it read began from no records.
        (saveExists || !notRegular)) {
        errno = notRegular ? EEXIST : EIO;
        return keepWaiting();
    }
    const GameEnd end{endedGame.value_or(std::filesystem::path()),
                      FormatSettings(MergedSettings(file, change, playSettings))};
    if (!endedGame) return ReplaceFile(target, end.Records) || keepWaiting();

    const std::filesystem::path note = GameEndNote();
    if (!ReplaceFile(note, NoteText(end))) return keepWaiting();
    if (CarryOut(target, note, end)) return true;
    // Once the note stands, the next to take the lock files the game from it.
    if (std::filesystem::exists(note, error)) return false;
    return keepWaiting();
}

}  // namespace morva
