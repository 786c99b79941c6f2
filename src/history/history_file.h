// history_file.h: the history on disk — records appended by any number of running games at
// once, under one lock, each with a single write, and the file cut down to its newest
// games once it passes its limit.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "history/record_text.h"

namespace morva {

// The history never grows past HistoryLimit bytes: the append that passes it cuts the file
// to its newest games within HistoryKeptAfterPruning (some 15,000 games of 12 x 12).
inline constexpr size_t HistoryLimit = size_t{64} << 20;
inline constexpr size_t HistoryKeptAfterPruning = size_t{48} << 20;

// Under the lock beside path (NAME.lock, flock): appends the record's text with one write
// and fsync; when the file has then passed `limit`, writes its newest records within
// `keep` to a file beside it and renames that over it. Returns false with errno set when
// the record could not be kept; a failed cut leaves the file as the append left it.
bool AppendToHistory(const std::filesystem::path& path, std::string_view record,
                     size_t limit = HistoryLimit, size_t keep = HistoryKeptAfterPruning);

}  // namespace morva
