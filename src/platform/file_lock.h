// file_lock.h: a lock between processes over one file, taken with flock on a lock file
// beside it ("NAME.lock"), so that the file itself can still be replaced by a rename.
// The kernel drops the lock with its holder, also a killed one.
#pragma once

#include <filesystem>

namespace morva {

class FileLock {
public:
    enum class Wait { Yes, No };

    // Locks the file beside `file`, creating it; with Wait::No only when nobody holds it.
    FileLock(const std::filesystem::path& file, Wait wait);
    // Unlocks.
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // Whether this process holds the lock; false when another holds it (Wait::No) or the
    // lock file cannot be made.
    bool Held() const { return Descriptor >= 0; }

private:
    int Descriptor = -1;
};

// The lock file of file: its name with ".lock" after it.
std::filesystem::path LockFileOf(const std::filesystem::path& file);

}  // namespace morva
