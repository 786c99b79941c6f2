// file_aside.cpp: the careful open, the small file read and the rename beside it.
#include "platform/file_aside.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace morva {

// Opens and reads files that may be absent or of the wrong kind, and reports the outcome as a
// FileOpening instead of throwing. The constructor checks the type, opens, and checks again on the
// descriptor. ReadSmallFile takes that descriptor over with Release and reads through it;
// OpeningProblem words a failure, and SetFileAside renames a file its caller could not use.
OpenedFile::OpenedFile(const std::filesystem::path& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        Errno = errno;
        Opening = Errno == ENOENT ? FileOpening::Missing : FileOpening::Unreadable;
        return;
    }
    // Opening a device may do something (a tape rewinds, a watchdog starts): none is opened.
    if (!S_ISREG(status.st_mode)) {
        Opening = FileOpening::NotRegular;
        return;
    }
    // Without O_NONBLOCK a FIFO swapped in after the check would hold the open for ever.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        Errno = errno;
        // The file can vanish between the stat and the open, so ENOENT counts as missing here too.
        Opening = Errno == ENOENT ? FileOpening::Missing : FileOpening::Unreadable;
        return;
    }
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        Opening = FileOpening::NotRegular;
        return;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    Descriptor = fd;
    Opening = FileOpening::Opened;
}

OpenedFile::~OpenedFile() {
    if (Descriptor >= 0) ::close(Descriptor);
}

int OpenedFile::Release() {
    const int fd = Descriptor;
    // Forgotten here, so that the destructor does not close what the caller now owns.
    Descriptor = -1;
    return fd;
}

SmallFile ReadSmallFile(const std::filesystem::path& path, size_t maxBytes) {
    OpenedFile file(path);
    SmallFile read{file.Result(), {}, file.Error()};
    if (read.Result != FileOpening::Opened) return read;
    const int fd = file.Release();
    // One byte over the limit shows an overlong file: with maxBytes 100, a file of 5000 bytes
    // gives a text of 101.
    std::string text(maxBytes + 1, '\0');
    size_t filled = 0;
    while (filled < text.size()) {
        const ssize_t got = ::read(fd, text.data() + filled, text.size() - filled);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            // errno is stored before the close, which could change it.
            read = {FileOpening::Unreadable, {}, errno};
            ::close(fd);
            return read;
        }
        if (got == 0) break;
        filled += static_cast<size_t>(got);
    }
    ::close(fd);
    text.resize(filled);
    read.Text = std::move(text);
    return read;
}

std::string OpeningProblem(FileOpening result, int error) {
    switch (result) {
        case FileOpening::Opened:
        case FileOpening::Missing:
            return {};
        case FileOpening::NotRegular:
            return "it is not a regular file";
        case FileOpening::Unreadable:
            return std::string("it cannot be read: ") + std::strerror(error);
    }
    return {};
}

bool SetFileAside(const std::filesystem::path& path) {
    std::filesystem::path aside = path;
    // Appends to the name itself, so "a.txt" becomes "a.txt.bad" in the same folder; /= would name
    // a file inside it.
    aside += FileAsideSuffix;
    std::error_code error;
    std::filesystem::rename(path, aside, error);
    return !error;
}

}  // namespace morva
