// file_replace.h: replacing a file's whole contents atomically, so that a crash, a kill, a
// full disk or a file-size limit during the write never leaves a half-written file behind.
#pragma once

#include <filesystem>
#include <string_view>

namespace morva {

// Writes contents to a temporary file beside path and renames it over path. A symbolic
// link is followed, and its target replaced in the target's own folder, when it ends in a
// regular file or in no file. Anything else in the target's place (a folder, a FIFO, a
// device, a socket, a loop of links) is left alone, and the replace fails with errno
// EEXIST. Creates missing directories on the way; a replaced file keeps its permission bits when
// they let its owner read and write it, a new one is 0644. Temporary files that earlier saves of
// the same file left behind when they were killed are removed first. Returns false when the new
// contents could not be put in place, and the previous file is then untouched — or, rarely, when
// only the final sync of the folder failed after the rename. errno says why.
bool ReplaceFile(const std::filesystem::path& path, std::string_view contents);

// The file a save of path replaces: path itself, or the end of its chain of symbolic
// links (which need not exist yet).
std::filesystem::path ReplacedTarget(const std::filesystem::path& path);

}  // namespace morva
