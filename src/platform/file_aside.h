// file_aside.h: reading a file only when it is a regular one, a small file whole, and
// setting aside one that could not be used so that it is neither read again nor lost.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace morva {

// What opening a file for reading came to.
enum class FileOpening { Opened, Missing, NotRegular, Unreadable };

// A file opened for reading, its descriptor owned. A FIFO, a device, a socket or a folder in
// the file's place, or at the end of its symbolic links, is never opened for reading: its type
// is checked before, so that no device is opened, and again on the open descriptor, so that
// nothing swapped in between is read, and the open never waits for a writer.
class OpenedFile {
public:
    explicit OpenedFile(const std::filesystem::path& path);
    ~OpenedFile();
    OpenedFile(const OpenedFile&) = delete;
    OpenedFile& operator=(const OpenedFile&) = delete;

    FileOpening Result() const { return Opening; }
    // The errno of an Unreadable file.
    int Error() const { return Errno; }
    // Hands the descriptor over, -1 unless Opened; the caller closes it.
    int Release();

private:
    FileOpening Opening = FileOpening::Missing;
    int Errno = 0;
    int Descriptor = -1;
};

// A small file's bytes, at most maxBytes + 1 of them, so that a caller sees that a file is too
// long; empty unless Opened.
struct SmallFile {
    FileOpening Result = FileOpening::Missing;
    std::string Text;
    int Error = 0;  // the errno of an Unreadable file
};
SmallFile ReadSmallFile(const std::filesystem::path& path, size_t maxBytes);

// Why a file that was not Opened is left alone, for a line said to the player.
std::string OpeningProblem(FileOpening result, int error);

constexpr const char* FileAsideSuffix = ".bad";

// Renames path to path + FileAsideSuffix, over an older one. Returns false when it stayed.
bool SetFileAside(const std::filesystem::path& path);

}  // namespace morva
