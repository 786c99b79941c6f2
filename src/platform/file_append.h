// file_append.h: a whole text added to the end of a file with one write, so that a kill
// leaves either all of it or a cut tail that a reader can tell, never text of two writers
// mixed; and a whole file read back. Plain C++ over POSIX.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace morva {

// Opens path with O_APPEND (creating it 0644, and its folders), writes text with one
// write(2) and fsyncs it. A short write is cut off again, so that no part of it stays. A
// path that is no regular file is left alone (EEXIST). Returns false with errno set when
// the text is not on the disk.
bool AppendWhole(const std::filesystem::path& path, std::string_view text);

// The whole of a regular file, or nothing (errno set); a missing file is empty.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

// The size of path in bytes, 0 when it is missing.
size_t FileSizeOf(const std::filesystem::path& path);

}  // namespace morva
