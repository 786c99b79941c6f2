// history_listing.cpp: the history listed from its index and the records past it, with the
// platform's lock, reads at an offset and atomic replace.
#include "history/history_listing.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/file_append.h"
#include "platform/file_lock.h"
#include "platform/file_replace.h"

namespace morva {
namespace {

// Whether an index was read from this very file as it is now: the same file (a cut makes
// another), no shorter than what it read, and the first and last bytes it read still the
// same.
bool IndexFits(const HistoryIndex& index, const ReadOnlyFile& file) {
    if (index.Device != file.Device() || index.Inode != file.Inode() ||
        index.Covered > file.Size()) {
        return false;
    }
    const std::optional<std::string> head = file.ReadAt(0, index.CoveredHead.size());
    const std::optional<std::string> tail =
        file.ReadAt(index.Covered - index.CoveredTail.size(), index.CoveredTail.size());
    return head && *head == index.CoveredHead && tail && *tail == index.CoveredTail;
}

}  // namespace

FoundRecords HistoryListing::Add(std::string_view text, uint64_t from) {
    FoundRecords found = FindRecords(text);
    for (RecordEntry& entry : found.Records) {
        entry.Offset += from;
        // A record the index cannot hold is one the list cannot show.
        if (!Games.Add(entry)) ++Games.Damaged;
    }
    Games.Damaged += found.Damaged;
    TornTail = found.TornTail;
    // The tail of what is now covered: the last bytes read, after the tail already kept.
    const std::string_view read = text.substr(0, found.Scanned);
    std::string tail = read.size() >= IndexTailBytes
                           ? std::string(read.substr(read.size() - IndexTailBytes))
                           : Games.CoveredTail + std::string(read);
    Games.CoveredTail = tail.substr(tail.size() - std::min(tail.size(), IndexTailBytes));
    if (Games.CoveredHead.size() < IndexHeadBytes && from == Games.CoveredHead.size()) {
        Games.CoveredHead += read.substr(0, IndexHeadBytes - Games.CoveredHead.size());
    }
    Games.Covered = from + found.Scanned;
    return found;
}

HistoryListing HistoryListing::OfHistory(const std::filesystem::path& path) {
    HistoryListing listing;
    const std::filesystem::path indexPath = IndexPathOf(path);
    std::optional<HistoryIndex> index;
    std::optional<std::string> added;
    {
        const FileLock lock(path, FileLock::Wait::Yes);
        std::optional<ReadOnlyFile> file = ReadOnlyFile::Open(path);
        if (!file) {
            listing.Readable = errno == ENOENT;
            listing.ReadError = listing.Readable ? 0 : errno;
            return listing;
        }
        if (std::optional<std::string> text = ReadWholeFile(indexPath)) {
            index = HistoryIndex::Parse(std::move(*text));
        }
        if (index && !IndexFits(*index, *file)) index.reset();
        const uint64_t from = index ? index->Covered : 0;
        added = file->ReadAt(from, file->Size() - from);
        if (!added) {
            listing.Readable = false;
            listing.ReadError = errno;
            return listing;
        }
        listing.File = std::move(file);
    }
    const bool fitted = index.has_value();
    if (fitted) {
        listing.Games = std::move(*index);
    } else {
        listing.Games.Device = listing.File->Device();
        listing.Games.Inode = listing.File->Inode();
    }
    const FoundRecords found = listing.Add(*added, listing.Games.Covered);
    if (!fitted || found.Scanned >= IndexRewriteBytes) {
        // Only a cache: when it cannot be written, the next opening reads the history again.
        ReplaceFile(indexPath, listing.Games.Format());
    }
    return listing;
}

HistoryListing HistoryListing::OfFile(const std::filesystem::path& path) {
    std::optional<std::string> text = ReadWholeFile(path);
    if (text) return OfText(std::move(*text));
    HistoryListing listing;
    listing.Readable = false;
    listing.ReadError = errno;
    return listing;
}

HistoryListing HistoryListing::OfText(std::string text) {
    HistoryListing listing;
    listing.Text = std::move(text);
    listing.Add(listing.Text, 0);
    return listing;
}

ParsedRecord HistoryListing::Parse(size_t i) const {
    if (i >= Count()) return {std::nullopt, "no game"};
    const RecordEntry entry = At(i);
    if (!File) return ParseRecord(entry.In(Text));
    const std::optional<std::string> text = File->ReadAt(entry.Offset, entry.Length);
    if (!text) {
        return {std::nullopt,
                std::string("a record that could not be read again: ") + std::strerror(errno)};
    }
    return ParseRecord(*text);
}

}  // namespace morva
