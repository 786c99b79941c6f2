// file_aside.h: reading a small file whole, and setting aside one that could not be used
// so that it is neither read again nor lost.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace morva {

// The file's bytes, at most maxBytes + 1 of them, so that a caller sees that a file is too
// long; nothing when it does not exist, is no regular file or cannot be read.
std::optional<std::string> ReadSmallFile(const std::filesystem::path& path, size_t maxBytes);

// Renames path to path + ".bad", over an older one. Returns false when it stayed.
bool SetFileAside(const std::filesystem::path& path);

}  // namespace morva
