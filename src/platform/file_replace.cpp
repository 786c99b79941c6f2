// file_replace.cpp: the atomic replace on POSIX — mkstemp beside the target, write, fsync,
// rename, and an fsync of the directory. The temporary file is locked while it is ours, so
// that a later save can tell the leftovers of a killed one from a save under way.
#include "platform/file_replace.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

namespace morva {
namespace {

namespace fs = std::filesystem;

constexpr const char* TemporarySuffix = ".tmp-";
constexpr std::size_t TemporaryRandomLength = 6;  // mkstemp's XXXXXX

// Under a file-size limit the kernel kills a process whose write goes beyond it; ignored,
// the write fails with EFBIG and the save fails cleanly instead.
void IgnoreFileSizeSignal() {
    struct sigaction current {};
    if (::sigaction(SIGXFSZ, nullptr, &current) == 0 && current.sa_handler == SIG_DFL) {
        std::signal(SIGXFSZ, SIG_IGN);
    }
}

bool WriteAll(int fd, std::string_view text) {
    const char* p = text.data();
    size_t left = text.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, p, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += written;
        left -= static_cast<size_t>(written);
    }
    return true;
}

// The replacement keeps the permissions of the file it replaces, unless they would keep
// its owner from reading or writing it: such a file would be lost to every later start.
mode_t ModeForReplacement(const fs::path& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
        (status.st_mode & (S_IRUSR | S_IWUSR)) == (S_IRUSR | S_IWUSR)) {
        return status.st_mode & 0777;
    }
    return 0644;
}

// Makes the rename itself survive a crash. A file system that cannot sync a folder says
// EINVAL; that is no failure of the save.
bool SyncDirectory(const fs::path& directory) {
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0 || errno == EINVAL;
    return ::close(fd) == 0 && synced;
}

fs::path DirectoryOf(const fs::path& file) {
    const fs::path directory = file.parent_path();
    return directory.empty() ? fs::path(".") : directory;
}

bool IsOurTemporaryName(const std::string& name, const std::string& prefix) {
    if (name.size() != prefix.size() + TemporaryRandomLength) return false;
    if (name.compare(0, prefix.size(), prefix) != 0) return false;
    for (std::size_t i = prefix.size(); i < name.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(name[i]);
        if (!std::isalnum(c)) return false;
    }
    return true;
}

// Removes the temporary files of earlier saves of target that nobody holds any more: a
// save under way keeps its file locked, and a killed one's lock went with it.
void RemoveLeftovers(const fs::path& target) {
    const fs::path directory = DirectoryOf(target);
    const std::string prefix = target.filename().native() + TemporarySuffix;
    DIR* folder = ::opendir(directory.c_str());
    if (folder == nullptr) return;
    while (const dirent* entry = ::readdir(folder)) {
        const std::string name = entry->d_name;
        if (!IsOurTemporaryName(name, prefix)) continue;
        const fs::path leftover = directory / name;
        const int fd = ::open(leftover.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
        if (fd < 0) continue;
        struct stat status {};
        if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            ::unlink(leftover.c_str());
        }
        ::close(fd);
    }
    ::closedir(folder);
}

// A fresh temporary file beside target, locked; -1 when none can be made.
int CreateTemporary(const fs::path& target, std::string& name) {
    for (int attempt = 0; attempt < 3; ++attempt) {
        name = target.native() + TemporarySuffix + std::string(TemporaryRandomLength, 'X');
        const int fd = ::mkostemp(name.data(), O_CLOEXEC);
        if (fd < 0) return -1;
        // Between the creation and the lock another save may have taken the file for a
        // leftover and removed it; then the name is no longer this file's.
        struct stat opened {};
        struct stat named {};
        if (::flock(fd, LOCK_EX) == 0 && ::fstat(fd, &opened) == 0 &&
            ::lstat(name.c_str(), &named) == 0 && opened.st_ino == named.st_ino &&
            opened.st_dev == named.st_dev) {
            return fd;
        }
        ::close(fd);
    }
    return -1;
}

}  // namespace

std::filesystem::path ReplacedTarget(const std::filesystem::path& path) {
    fs::path target = path;
    // As the kernel does, a chain longer than 40 links is a loop.
    for (int hop = 0; hop < 40; ++hop) {
        std::error_code error;
        if (!fs::is_symlink(fs::symlink_status(target, error))) return target;
        const fs::path next = fs::read_symlink(target, error);
        if (error) return target;
        target = next.is_absolute() ? next : DirectoryOf(target) / next;
    }
    return target;
}

bool ReplaceFile(const std::filesystem::path& path, std::string_view contents) {
    IgnoreFileSizeSignal();
    const fs::path target = ReplacedTarget(path);
    // A folder, a FIFO, a device or a socket is no file of ours to replace, nor is a link
    // that ends in one or never ends.
    struct stat status {};
    if (::lstat(target.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) {
        errno = EEXIST;
        return false;
    }
    const fs::path directory = DirectoryOf(target);
    std::error_code ignored;
    fs::create_directories(directory, ignored);  // a failure shows in mkstemp below
    RemoveLeftovers(target);

    // The old file is replaced only by a complete new one.
    std::string temporary;
    const int fd = CreateTemporary(target, temporary);
    if (fd < 0) return false;
    bool ok =
        ::fchmod(fd, ModeForReplacement(target)) == 0 && WriteAll(fd, contents) && ::fsync(fd) == 0;
    ok = ok && std::rename(temporary.c_str(), target.c_str()) == 0;
    if (!ok) {
        const int error = errno;
        ::unlink(temporary.c_str());
        ::close(fd);
        errno = error;
        return false;
    }
    // Closing drops the lock, after the rename: the file is never a leftover while ours.
    // Its contents are synced already, so a failing close loses nothing.
    ::close(fd);
    return SyncDirectory(directory);
}

}  // namespace morva
