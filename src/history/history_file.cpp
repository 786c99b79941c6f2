// history_file.cpp: the history's appends and cuts, with the platform's lock, append and
// replace.
#include "history/history_file.h"

#include "platform/file_append.h"
#include "platform/file_lock.h"
#include "platform/file_replace.h"

namespace morva {

bool AppendToHistory(const std::filesystem::path& path, std::string_view record, size_t limit,
                     size_t keep) {
    std::error_code ignored;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ignored);
    const FileLock lock(path, FileLock::Wait::Yes);
    if (!AppendWhole(path, record)) return false;
    if (FileSizeOf(path) <= limit) return true;
    const std::optional<std::string> text = ReadWholeFile(path);
    // The record is kept whether or not the cut succeeds; the next append tries again.
    if (text) ReplaceFile(path, PrunedHistory(*text, keep));
    return true;
}

}  // namespace morva
