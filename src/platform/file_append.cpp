// file_append.cpp: appends made whole or not at all, with open(2), write(2) and fsync(2).
#include "platform/file_append.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/regular_file.h"

namespace morva {
bool AppendWhole(const std::filesystem::path& path, std::string_view text) {
    std::error_code ignored;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ignored);
    const int descriptor = OpenRegular(path, O_WRONLY | O_APPEND | O_CREAT);
    if (descriptor < 0) return false;
    struct stat before {};
    bool written = ::fstat(descriptor, &before) == 0;
    ssize_t count = -1;
    if (written) {
        do {
            count = ::write(descriptor, text.data(), text.size());
        } while (count < 0 && errno == EINTR);
        written = count == static_cast<ssize_t>(text.size());
    }
    int error = count >= 0 ? ENOSPC : errno;
    if (!written && count > 0) {
        // A full disk took part of it: the part goes, so that no reader finds it.
        if (::ftruncate(descriptor, before.st_size) != 0) error = errno;
    }
    if (written && ::fsync(descriptor) != 0) {
        written = false;
        error = errno;
    }
    ::close(descriptor);
    errno = error;
    return written;
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
    const int descriptor = OpenRegular(path, O_RDONLY);
    if (descriptor < 0) {
        if (errno == ENOENT) return std::string();
        return std::nullopt;
    }
    struct stat status {};
    std::string text;
    // A byte beyond the size, so that the read that finds the end needs no more room.
    if (::fstat(descriptor, &status) == 0) text.resize(static_cast<size_t>(status.st_size) + 1);
    size_t filled = 0;
    while (true) {
        if (filled == text.size()) text.resize(text.size() + 65536);
        const ssize_t count = ::read(descriptor, text.data() + filled, text.size() - filled);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) {
            const int error = errno;
            ::close(descriptor);
            errno = error;
            return std::nullopt;
        }
        if (count == 0) break;
        filled += static_cast<size_t>(count);
    }
    ::close(descriptor);
    text.resize(filled);
    return text;
}

size_t FileSizeOf(const std::filesystem::path& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return 0;
    return static_cast<size_t>(status.st_size);
}

}  // namespace morva
