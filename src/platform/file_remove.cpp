// file_remove.cpp: unlink, then fsync of the folder, as a rename's replace does.
#include "platform/file_remove.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace morva {

bool RemoveFileDurably(const std::filesystem::path& path) {
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) return false;
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    // A file system that cannot sync a folder says EINVAL; that is no failure.
    const bool synced = ::fsync(fd) == 0 || errno == EINVAL;
    ::close(fd);
    return synced;
}

}  // namespace morva
