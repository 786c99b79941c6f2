// file_remove.h: removing a file so that the removal survives a crash.
#pragma once

#include <filesystem>

namespace morva {

// Unlinks path and syncs its folder. True when the file is gone, also when it never was.
bool RemoveFileDurably(const std::filesystem::path& path);

}  // namespace morva
