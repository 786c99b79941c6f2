// record_text.h: the history's text — a record a game, headers then a line a move, closed
// by a line that counts the record's bytes — written whole, and read back tolerantly: a
// damaged or torn record is skipped and counted, never the rest of the file lost. The
// format is described in doc/history-format.md.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "history/game_record.h"

namespace morva {

constexpr int HistoryVersion = 1;

// The record's whole text, starting with an empty line, so that a record appended after a
// torn one still begins a line of its own.
std::string FormatRecord(const GameRecord& record);

// One record as FindRecords found it, with its headers read; its moves are read by
// ParseRecord when the game is opened.
struct RecordEntry {
    GameRecord Summary;  // without Start and Moves
    size_t Offset = 0;   // where its text begins in the text searched
    size_t Length = 0;

    std::string_view In(std::string_view text) const { return text.substr(Offset, Length); }
};

struct FoundRecords {
    std::vector<RecordEntry> Records;  // in the file's order, the oldest first
    int Damaged = 0;                   // records, or stretches of text, that could not be read
    bool TornTail = false;             // the last record ends before its end line
    // The text read to its end, or up to the torn last record: a search of what follows
    // this point, once more is appended, finds what a search of the whole would.
    size_t Scanned = 0;
};

// Every readable record of a history's text. Cheap: the headers of each record are read
// and its closing line checked against its length, the moves are not.
FoundRecords FindRecords(std::string_view text);

// A record read whole, its moves too, or what is wrong with it.
struct ParsedRecord {
    std::optional<GameRecord> Record;
    std::string Problem;
};
ParsedRecord ParseRecord(std::string_view text);

// The newest whole records of `text` that fit in `keep` bytes, oldest first: the history cut
// down once it passes its limit. Damaged text is left out.
std::string PrunedHistory(std::string_view text, size_t keep);

// "2026-12-21T06:40:12Z" for seconds since 1970, and back.
std::string FormatTimestamp(int64_t seconds);
std::optional<int64_t> ParseTimestamp(std::string_view text);

}  // namespace morva
