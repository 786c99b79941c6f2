// file_aside.cpp: the small file read and the rename beside it.
#include "platform/file_aside.h"

#include <fstream>
#include <system_error>

namespace morva {

std::optional<std::string> ReadSmallFile(const std::filesystem::path& path, size_t maxBytes) {
    // A pipe in its place would hold the start for ever, a folder reads as nothing.
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::string text(maxBytes + 1, '\0');
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    if (file.bad()) return std::nullopt;
    text.resize(static_cast<size_t>(file.gcount()));
    return text;
}

bool SetFileAside(const std::filesystem::path& path) {
    std::filesystem::path aside = path;
    aside += ".bad";
    std::error_code error;
    std::filesystem::rename(path, aside, error);
    return !error;
}

}  // namespace morva
