// history_index.h: the index kept beside the history — each record's headers and place in
// the file, as far as the file had been read — so that the list and the statistics open
// without reading every record again. Its records are packed a fixed number of bytes
// each, so that ten thousand are read, checked and held at little cost and any one is
// unpacked when it is asked for. It is a cache: anything that does not fit the history as
// it is now is thrown away and built again from the history itself.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "history/record_text.h"
#include "settings/settings_keys.h"

namespace morva {

// The bytes of the history's beginning and of the end of what it read that an index keeps:
// the first record's length and date, the last record's closing lines.
inline constexpr size_t IndexHeadBytes = 128;
inline constexpr size_t IndexTailBytes = 64;

class HistoryIndex {
public:
    // The history file it was read from, which a cut replaces by another.
    uint64_t Device = 0;
    uint64_t Inode = 0;
    // The bytes read (FoundRecords::Scanned), and the first and the last of them as they
    // were then: a cut's new file may be given the inode number of the one it replaced, and
    // its first record is then another.
    uint64_t Covered = 0;
    std::string CoveredHead;
    std::string CoveredTail;
    int32_t Damaged = 0;

    size_t Count() const { return (Packed.size() - PackedAt) / PackedBytes; }
    // A record's headers and place, unpacked; into an entry of the caller's, so that a walk
    // over them all makes no record anew at each step.
    RecordEntry At(size_t i) const {
        RecordEntry entry;
        At(i, entry);
        return entry;
    }
    void At(size_t i, RecordEntry& entry) const;
    // Adds a record, after those there are; false for one that cannot be packed (a record
    // past 4 GiB, a 256th mode, a mode's name past 255 bytes).
    bool Add(const RecordEntry& entry);

    // The index's own binary form, and back: nothing for any text that is not a whole index
    // of this version whose every record could stand, in order, in a history of Covered
    // bytes.
    std::string Format() const;
    static std::optional<HistoryIndex> Parse(std::string text);

    static constexpr size_t PackedBytes = 33 + RuleCount;

private:
    std::vector<std::string> Modes;
    // The records, packed, from PackedAt on: an index read keeps its whole text, so that
    // ten thousand records are not copied once more.
    std::string Packed;
    size_t PackedAt = 0;
};

// The index beside a history: "history.txt.index".
std::filesystem::path IndexPathOf(const std::filesystem::path& history);

}  // namespace morva
