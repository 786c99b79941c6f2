// regular_file.h: a regular file opened without blocking on, or following into, anything
// else, and a read-only file kept open to read parts of it at their offsets: an opened
// file stays the one that was read, whatever is renamed over its name meanwhile. Plain C++
// over POSIX.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace morva {

// open(2) with O_CLOEXEC and O_NONBLOCK (new files 0644), refused with EEXIST when what it
// opened is no regular file, so that a FIFO or a device in its place can neither block nor
// feed a reader. Returns the descriptor, or -1 with errno set.
int OpenRegular(const std::filesystem::path& path, int flags);

class ReadOnlyFile {
public:
    // The file at path, or nothing with errno set (ENOENT for a missing one).
    static std::optional<ReadOnlyFile> Open(const std::filesystem::path& path);

    ReadOnlyFile(ReadOnlyFile&& other) noexcept;
    ReadOnlyFile& operator=(ReadOnlyFile&& other) noexcept;
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;
    ~ReadOnlyFile();

    // Which file this is, and its size, as it was opened.
    dev_t Device() const { return DeviceId; }
    ino_t Inode() const { return InodeId; }
    uint64_t Size() const { return Bytes; }

    // `length` bytes from `offset`, or nothing with errno set; a file cut shorter since
    // it was opened gives nothing (EIO), never part.
    std::optional<std::string> ReadAt(uint64_t offset, size_t length) const;

private:
    ReadOnlyFile(int descriptor, dev_t device, ino_t inode, uint64_t bytes)
        : Descriptor(descriptor), DeviceId(device), InodeId(inode), Bytes(bytes) {}

    int Descriptor = -1;
    dev_t DeviceId = 0;
    ino_t InodeId = 0;
    uint64_t Bytes = 0;
};

}  // namespace morva
