// file_replace.h: replacing a file's whole contents atomically, so that a crash or a full
// disk during the write never leaves a half-written file behind.
#pragma once

#include <filesystem>
#include <string_view>

namespace morva {

// Writes contents to a temporary file beside path and renames it over path. Creates
// missing directories on the way; a replaced file keeps its permission bits, a new one is
// 0644. Returns false when nothing was replaced, and the previous file is then untouched.
bool ReplaceFile(const std::filesystem::path& path, std::string_view contents);

}  // namespace morva
