// file_lock.cpp: FileLock on POSIX flock.
#include "platform/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace morva {

std::filesystem::path LockFileOf(const std::filesystem::path& file) {
    std::filesystem::path lock = file;
    lock += ".lock";
    return lock;
}

FileLock::FileLock(const std::filesystem::path& file, Wait wait) {
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    // O_NONBLOCK: a FIFO put in the lock file's place must not hold the start.
    const int fd = ::open(LockFileOf(file).c_str(),
                          O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
    if (fd < 0) return;
    const int how = wait == Wait::Yes ? LOCK_EX : LOCK_EX | LOCK_NB;
    int locked = 0;
    do {
        locked = ::flock(fd, how);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        ::close(fd);
        return;
    }
    Descriptor = fd;
}

FileLock::~FileLock() {
    if (Descriptor >= 0) ::close(Descriptor);
}

}  // namespace morva
