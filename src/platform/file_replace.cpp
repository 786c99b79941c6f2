// file_replace.cpp: the atomic replace on POSIX — mkstemp beside the target, write, fsync,
// rename, and an fsync of the directory.
#include "platform/file_replace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <system_error>

namespace morva {
namespace {

namespace fs = std::filesystem;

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

// The replacement keeps the permissions of the file it replaces.
mode_t ModeForReplacement(const fs::path& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode)) {
        return status.st_mode & 0777;
    }
    return 0644;
}

// Makes the rename itself survive a crash; the file's contents are already on disk.
void SyncDirectory(const fs::path& directory) {
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

fs::path DirectoryOf(const fs::path& file) {
    const fs::path directory = file.parent_path();
    return directory.empty() ? fs::path(".") : directory;
}

}  // namespace

bool ReplaceFile(const std::filesystem::path& path, std::string_view contents) {
    const fs::path directory = DirectoryOf(path);
    std::error_code ignored;
    fs::create_directories(directory, ignored);  // a failure shows in mkstemp below

    // The old file is replaced only by a complete new one.
    std::string temporary = path.native() + ".tmp-XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) return false;
    bool ok =
        ::fchmod(fd, ModeForReplacement(path)) == 0 && WriteAll(fd, contents) && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    ok = ok && std::rename(temporary.c_str(), path.c_str()) == 0;
    if (!ok) {
        ::unlink(temporary.c_str());
        return false;
    }
    SyncDirectory(directory);
    return true;
}

}  // namespace morva
