// history_listing.h: the games a list shows — those of the kept history, through the index
// beside it and whatever was appended since, or those of a file's text read whole — and
// each game's record read whole when it is opened, from the file as it was when listed.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "history/history_index.h"
#include "platform/regular_file.h"

namespace morva {

// Once this much has been appended past what the index covers, an opening writes the index
// again; less is read from the history at each opening, quicker than a write.
inline constexpr size_t IndexRewriteBytes = size_t{256} << 10;

class HistoryListing {
public:
    // No games.
    HistoryListing() = default;
    // The history at path, under its lock: its index where it still fits the file, and
    // the records after it; the index is written again when it did not fit or lags.
    static HistoryListing OfHistory(const std::filesystem::path& path);
    // The records of any file in the history's text, read whole and without its lock: a
    // game exported, or a match that morva-arena recorded.
    static HistoryListing OfFile(const std::filesystem::path& path);
    // The records of a text.
    static HistoryListing OfText(std::string text);

    // In the file's order, the oldest first: a game's headers and place in the file.
    size_t Count() const { return Games.Count(); }
    RecordEntry At(size_t i) const { return Games.At(i); }
    void At(size_t i, RecordEntry& entry) const { Games.At(i, entry); }
    // Records, or stretches of text, that could not be read, a torn last record among them.
    int Unreadable() const { return Games.Damaged + (TornTail ? 1 : 0); }
    // Whether the file could be read at all, and if not why (errno).
    bool Read() const { return Readable; }
    int Error() const { return ReadError; }

    // A game read whole, or what is wrong with it.
    ParsedRecord Parse(size_t i) const;

private:
    // The records found in `text`, whose offsets start at `from`, added to Games.
    FoundRecords Add(std::string_view text, uint64_t from);

    HistoryIndex Games;
    bool TornTail = false;
    std::string Text;                  // a file's text, read whole
    std::optional<ReadOnlyFile> File;  // the history, as it was when listed
    bool Readable = true;
    int ReadError = 0;
};

}  // namespace morva
