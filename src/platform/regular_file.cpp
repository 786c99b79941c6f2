// regular_file.cpp: opening regular files only, and reads at an offset with pread(2).
#include "platform/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace morva {

// Opens regular files by descriptor and reads ranges of them. ReadOnlyFile::Open goes through
// OpenRegular, then records device, inode and size from the descriptor, which the object owns from
// then on. A move hands the descriptor over and leaves -1 behind, which the destructor skips.
// ReadAt uses pread, which does not move the file position, so reads do not depend on their order.
int OpenRegular(const std::filesystem::path& path, int flags) {
    const int descriptor = ::open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0644);
    if (descriptor < 0) return -1;
    struct stat status {};
    // Asked of the descriptor, not the path, so the file checked is the one opened even if the
    // name changes meanwhile.
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor);
        errno = EEXIST;
        return -1;
    }
    return descriptor;
}

std::optional<ReadOnlyFile> ReadOnlyFile::Open(const std::filesystem::path& path) {
    const int descriptor = OpenRegular(path, O_RDONLY);
    if (descriptor < 0) return std::nullopt;
    struct stat status {};
    if (::fstat(descriptor, &status) != 0) {
        // Kept across close, which may set errno itself.
        const int error = errno;
        ::close(descriptor);
        errno = error;
        return std::nullopt;
    }
    return ReadOnlyFile(descriptor, status.st_dev, status.st_ino,
                        static_cast<uint64_t>(status.st_size));
}

ReadOnlyFile::ReadOnlyFile(ReadOnlyFile&& other) noexcept
    : Descriptor(std::exchange(other.Descriptor, -1)),
      DeviceId(other.DeviceId),
      InodeId(other.InodeId),
      Bytes(other.Bytes) {}

ReadOnlyFile& ReadOnlyFile::operator=(ReadOnlyFile&& other) noexcept {
    if (this != &other) {
        if (Descriptor >= 0) ::close(Descriptor);
        Descriptor = std::exchange(other.Descriptor, -1);
        DeviceId = other.DeviceId;
        InodeId = other.InodeId;
        Bytes = other.Bytes;
    }
    return *this;
}

ReadOnlyFile::~ReadOnlyFile() {
    if (Descriptor >= 0) ::close(Descriptor);
}

std::optional<std::string> ReadOnlyFile::ReadAt(uint64_t offset, size_t length) const {
    std::string text(length, '\0');
    size_t filled = 0;
    while (filled < length) {
        // A read may return fewer bytes than asked: if 60 of 100 bytes at offset 50 arrive, the
        // next round asks for 40 at 110.
        const ssize_t count = ::pread(Descriptor, text.data() + filled, length - filled,
                                      static_cast<off_t>(offset + filled));
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return std::nullopt;
        // The file ended before `length` bytes came; pread reports no error for that, so errno is
        // set here.
        if (count == 0) {
            errno = EIO;
            return std::nullopt;
        }
        filled += static_cast<size_t>(count);
    }
    return text;
}

}  // namespace morva
