// record_text.cpp: the history's records written and read. A record is "[Key "value"]"
// headers, a line a move, and "end N", N the bytes of the record before that line; the
// reader finds records by their first line, so whatever lies between them is stepped over.
#include "history/record_text.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "engine/text_words.h"
#include "settings/settings_keys.h"

namespace morva {
namespace {

// Turns a GameRecord into text and back, and finds records within a longer text. FormatRecord
// states a record's length twice, in the Bytes header and on the end line. FindRecords steps by
// the first where it holds and otherwise searches for opening and end lines; it reads the headers
// but leaves start dice and moves alone. ParseRecord reads one record whole, headers first,
// because the dice and moves need the board side found there. The small readers fill their outputs
// as they go, so an output counts only when its reader reports success.
constexpr std::string_view FirstKey = "[Morva \"";
// The leading newline ties a match to the start of a line, so the record itself begins one byte
// after the match.
constexpr std::string_view RecordOpening = "\n[Morva \"";
constexpr std::string_view EndOpening = "\nend ";
// The second line of a record: its whole length, so that a reader steps from record to
// record without reading the moves between.
constexpr std::string_view BytesOpening = "[Bytes \"";
// A fixed width lets FormatRecord reserve the digits and overwrite them later without moving any
// text, which would change the very length being written.
constexpr size_t BytesDigits = 10;

// The whole word must be the number: "12x", an empty word, a leading space or plus sign and a
// value too large for the type all fail. Leading zeros are fine, so "0000000508" reads as 508.
template <typename Number>
bool ReadNumber(std::string_view word, Number& number) {
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    return error == std::errc() && end == word.data() + word.size() && !word.empty();
}

// The record at the start of `text` as its Bytes line gives it, when that ends in its own
// closing line; else empty.
std::string_view RecordByItsLength(std::string_view text) {
    const size_t first = text.find('\n');
    if (first == std::string_view::npos) return {};
    const std::string_view bytes = text.substr(first + 1, BytesOpening.size() + BytesDigits);
    size_t length = 0;
    // The prefix is tested first because the substr after it would throw on a shorter line. The
    // length must reach past the first line and stay inside the text, ending on a newline.
    if (!bytes.starts_with(BytesOpening) ||
        !ReadNumber(bytes.substr(BytesOpening.size()), length) || length > text.size() ||
        length < first + 1 || text[length - 1] != '\n') {
        return {};
    }
    const std::string_view record = text.substr(0, length);
    // The search runs backwards from before the closing newline, so it finds the record's last end
    // line. In a record of 508 bytes ending "end 500" and a newline, endLine is 499 and the count
    // must be 500: the newline before "end" belongs to the body.
    const size_t endLine = record.rfind(EndOpening, length - 2);
    size_t count = 0;
    if (endLine == std::string_view::npos ||
        !ReadNumber(
            record.substr(endLine + EndOpening.size(), length - 1 - endLine - EndOpening.size()),
            count) ||
        count != endLine + 1) {
        return {};
    }
    return record;
}

std::string_view ColourWord(int32_t colour) { return colour == Red ? "red" : "white"; }

bool ReadColour(std::string_view word, int32_t& colour) {
    if (word == "white")
        colour = White;
    else if (word == "red")
        colour = Red;
    else
        return false;
    return true;
}

std::string SideWord(const RecordSide& side) {
    return side.Person ? "person" : "level " + std::to_string(side.Level);
}

bool ReadSide(std::string_view word, RecordSide& side) {
    if (word == "person") {
        side = {};
        return true;
    }
    constexpr std::string_view level = "level ";
    if (!word.starts_with(level)) return false;
    side.Person = false;
    // The level must lie from 0 to MaxComputerLevel; the number is stored before that is tested.
    return ReadNumber(word.substr(level.size()), side.Level) && side.Level >= 0 &&
           side.Level <= MaxComputerLevel;
}

// FormatRecord indexes this by the enum's number and ReadOutcome casts the position back, so the
// order here and in Outcome must stay the same or stored results change meaning.
constexpr std::string_view OutcomeWords[] = {"loss", "win", "draw"};  // by Outcome

bool ReadOutcome(std::string_view word, Outcome& outcome) {
    const auto found = std::find(std::begin(OutcomeWords), std::end(OutcomeWords), word);
    if (found == std::end(OutcomeWords)) return false;
    outcome = static_cast<Outcome>(found - std::begin(OutcomeWords));
    return true;
}

// One character a number, values first and then arrows: values 0 to 5 in order with arrows 0, 1,
// 2, 3, 0, 0 give "012345012300". ReadFaces relies on that fixed width.
std::string Faces(const Die& die) {
    std::string digits;
    for (int32_t value : die.Value) digits += static_cast<char>('0' + value);
    for (int32_t dir : die.Dir) digits += static_cast<char>('0' + dir);
    return digits;
}

// Six face values, each once, then six arrows.
bool ReadFaces(std::string_view digits, int32_t owner, Die& die) {
    if (digits.size() != 2 * FaceCount) return false;
    die.Owner = owner;
    bool seen[FaceCount] = {};
    for (int i = 0; i < FaceCount; ++i) {
        const int value = digits[i] - '0';
        const int dir = digits[FaceCount + i] - '0';
        // The range test comes before seen[value], which it keeps inside the array; any character
        // that is not a digit falls out of range here too. Six values from 0 to 5 with no repeat
        // means each occurs once.
        if (value < 0 || value > 5 || seen[value] || dir < 0 || dir > 3) return false;
        seen[value] = true;
        die.Value[i] = value;
        die.Dir[i] = dir;
    }
    return true;
}

char ColourLetter(int32_t colour) { return colour == Red ? 'R' : 'W'; }

bool ReadColourLetter(std::string_view word, int32_t& colour) {
    if (word == "W")
        colour = White;
    else if (word == "R")
        colour = Red;
    else
        return false;
    return true;
}

// The value goes in unescaped, so it must hold no quote or newline: SplitHeader refuses a quote
// within a value.
void AddHeader(std::string& text, std::string_view key, std::string_view value) {
    text += '[';
    text += key;
    text += " \"";
    text += value;
    text += "\"]\n";
}

// The next line of `text` from `at`, without its newline; `at` moves past it.
std::string_view NextLine(std::string_view text, size_t& at) {
    // A last line without a newline ends at the end of the text. At the end itself the line is
    // empty and `at` stays put, so callers need their own stop.
    const size_t end = std::min(text.find('\n', at), text.size());
    const std::string_view line = text.substr(at, end - at);
    at = std::min(end + 1, text.size());
    return line;
}

// "[Key "value"]" split, or false.
bool SplitHeader(std::string_view line, std::string_view& key, std::string_view& value) {
    if (line.size() < 5 || line.front() != '[' || !line.ends_with("\"]")) return false;
    const size_t space = line.find(" \"");
    // The second test keeps the opening quote from doubling as the closing one, as in [AB "]. For
    // [Undo "no"] the space is at 5, the key is the 4 characters from 1 and the value the 2 from
    // 7.
    if (space == std::string_view::npos || space + 2 > line.size() - 2) return false;
    key = line.substr(1, space - 1);
    value = line.substr(space + 2, line.size() - 2 - (space + 2));
    return value.find('"') == std::string_view::npos;
}

bool ReadFlag(std::string_view word, bool& flag) {
    if (word != "yes" && word != "no") return false;
    flag = word == "yes";
    return true;
}

// The headers' values into `record`; `moves` hears the Moves count and `start` the Start
// header's text. What is wrong, or nothing.
std::string ReadHeaders(std::string_view text, size_t& at, GameRecord& record, int32_t& moves,
                        std::string_view& start) {
    // One bit for each header a record must have; Mode, Bytes and Grade have none and may be
    // absent. White_ and Red_ carry an underscore so as not to hide the colours White and Red used
    // below.
    enum Seen : unsigned {
        Date = 1,
        White_ = 2,
        Red_ = 4,
        Player = 8,
        Opened = 16,
        Hint = 32,
        Undo = 64,
        Result = 128,
        Dice = 256,
        Moves = 512,
        Start = 1024
    };
    constexpr unsigned all = 2047;
    unsigned seen = 0;
    // The rules have a mask of their own, a bit for each entry of RuleSettings, so a new rule
    // setting becomes a required header without a change here.
    unsigned rules = 0;
    std::string_view key;
    std::string_view value;
    if (!SplitHeader(NextLine(text, at), key, value) || key != "Morva") return "no record";
    if (value != std::to_string(HistoryVersion)) return "another version";
    // Headers may come in any order, and a repeated one overwrites the earlier value. The loop
    // leaves `at` on the first line that does not open with a bracket, where ParseRecord goes on
    // with the moves.
    while (at < text.size() && text[at] == '[') {
        if (!SplitHeader(NextLine(text, at), key, value)) return "a malformed header";
        bool good = true;
        if (key == "Date") {
            const std::optional<int64_t> seconds = ParseTimestamp(value);
            good = seconds.has_value();
            record.EndedAt = seconds.value_or(0);
            seen |= Date;
        } else if (key == "Bytes") {
            // Just the width is checked here; the number matters to RecordByItsLength alone.
            good = value.size() == BytesDigits;
        } else if (key == "Mode") {
            record.Mode = value;
            good = !value.empty();
        } else if (key == "White" || key == "Red") {
            good = ReadSide(value, record.Sides[key == "Red" ? Red : White]);
            seen |= key == "Red" ? Red_ : White_;
        } else if (key == "Player") {
            good = ReadColour(value, record.PlayerColour);
            seen |= Player;
        } else if (key == "Opened") {
            good = ReadColour(value, record.OpenedBy);
            seen |= Opened;
        } else if (key == "Hint") {
            good = ReadFlag(value, record.HintUsed);
            seen |= Hint;
        } else if (key == "Undo") {
            good = ReadFlag(value, record.UndoUsed);
            seen |= Undo;
        } else if (key == "Result") {
            good = ReadOutcome(value, record.Result.Result);
            seen |= Result;
        } else if (key == "Dice") {
            const std::vector<std::string_view> counts = Words(value);
            good = counts.size() == 2 && ReadNumber(counts[0], record.Result.Human) &&
                   ReadNumber(counts[1], record.Result.Computer);
            seen |= Dice;
        } else if (key == "Grade") {
            int32_t grade = 0;
            good = ReadNumber(value, grade);
            record.Grade = grade;
        } else if (key == "Moves") {
            // The bound is the largest board's cell count, which also limits how many lines
            // ParseRecord will try to read.
            good = ReadNumber(value, moves) && moves >= 0 && moves <= MaxBoardSide * MaxBoardSide;
            seen |= Moves;
        } else if (key == "Start") {
            // Kept as text, since the board side it must be checked against may stand in a later
            // header. The view points into the caller's text.
            start = value;
            seen |= Start;
        } else {
            for (size_t i = 0; i < RuleSettings().size(); ++i) {
                const RuleSetting& rule = RuleSettings()[i];
                if (key != rule.Written) continue;
                int32_t number = 0;
                good = ReadNumber(value, number) && rule.Admits(number);
                record.Rules.*rule.Field = number;
                rules |= 1u << i;
            }
            // Any other header is one a later version added, and is passed over.
        }
        if (!good) return "a malformed " + std::string(key);
    }
    // The right-hand mask has a bit set for every rule: three rules would give 7.
    if (seen != all || rules != (1u << RuleSettings().size()) - 1) return "a missing header";
    const int32_t cells = record.Rules.PanelSize * record.Rules.PanelSize;
    // The signs are tested as well as the sum: on a side of 12, 150 and -6 also make 144.
    if (record.Result.Human < 0 || record.Result.Computer < 0 ||
        record.Result.Human + record.Result.Computer != cells) {
        return "dice that do not fill the board";
    }
    return {};
}

bool ReadCell(std::string_view x, std::string_view y, int side, Cell& cell) {
    return ReadNumber(x, cell.X) && ReadNumber(y, cell.Y) && InsideBoard(cell.X, cell.Y, side);
}

// Needs the headers read first, for PanelSize. A die is written as "5,6,W012345012300": column,
// row, colour letter and faces. An empty text gives no start dice and no problem.
std::string ReadStart(std::string_view text, GameRecord& record) {
    const int side = record.Rules.PanelSize;
    bool taken[MaxBoardSide][MaxBoardSide] = {};
    for (std::string_view word : Words(text)) {
        const std::vector<std::string_view> parts = Words(word, ',');
        Cell cell;
        int32_t colour = White;
        Die die;
        // The empty test must precede substr(1), which throws on an empty part.
        if (parts.size() != 3 || parts[2].empty() || !ReadCell(parts[0], parts[1], side, cell) ||
            !ReadColourLetter(parts[2].substr(0, 1), colour) ||
            !ReadFaces(parts[2].substr(1), colour, die)) {
            return "a malformed Start";
        }
        // The exchange marks the cell and hands back its earlier state, so it is true from the
        // second die on the same cell.
        if (std::exchange(taken[cell.Y][cell.X], true)) return "a start cell twice";
        record.Start.push_back({cell, die});
    }
    return {};
}

}  // namespace

// Gives UTC in the Gregorian calendar. Division rounds down for times before 1970 as well: -1 is
// day -1 with 86399 seconds, hence 1969-12-31T23:59:59Z.
std::string FormatTimestamp(int64_t seconds) {
    // Days since 1970 to a civil date, after Howard Hinnant's days_from_civil, reversed.
    int64_t days = seconds >= 0 ? seconds / 86400 : (seconds - 86399) / 86400;
    const int64_t daySeconds = seconds - days * 86400;
    // Days now count from 1 March of year 0. With years that begin in March the leap day comes
    // last, so month lengths follow one formula.
    days += 719468;
    const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const int64_t dayOfEra = days - era * 146097;
    // The divisions take out the leap days before dividing by 365. For 2000-02-29, day 11016 since
    // 1970, the era is 4 and dayOfEra 146096, giving year 399 of the era, day 365 of that year,
    // month index 11 and day 29. January and February belong to the next civil year, hence 1600 +
    // 399 + 1.
    const int64_t yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int64_t monthIndex = (5 * dayOfYear + 2) / 153;
    const int64_t day = dayOfYear - (153 * monthIndex + 2) / 5 + 1;
    const int64_t month = monthIndex < 10 ? monthIndex + 3 : monthIndex - 9;
    const int64_t year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    char text[96];
    std::snprintf(text, sizeof text, "%04lld-%02lld-%02lldT%02lld:%02lld:%02lldZ",
                  static_cast<long long>(year), static_cast<long long>(month),
                  static_cast<long long>(day), static_cast<long long>(daySeconds / 3600),
                  static_cast<long long>(daySeconds / 60 % 60),
                  static_cast<long long>(daySeconds % 60));
    return text;
}

std::optional<int64_t> ParseTimestamp(std::string_view text) {
    // The length is tested first, so the fixed positions exist. A year written with more than four
    // characters is therefore refused, though FormatTimestamp can write one.
    if (text.size() != 20 || text[4] != '-' || text[7] != '-' || text[10] != 'T' ||
        text[13] != ':' || text[16] != ':' || text[19] != 'Z') {
        return std::nullopt;
    }
    int64_t year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (!ReadNumber(text.substr(0, 4), year) || !ReadNumber(text.substr(5, 2), month) ||
        !ReadNumber(text.substr(8, 2), day) || !ReadNumber(text.substr(11, 2), hour) ||
        !ReadNumber(text.substr(14, 2), minute) || !ReadNumber(text.substr(17, 2), second) ||
        month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 || second > 59) {
        return std::nullopt;
    }
    // Howard Hinnant's days_from_civil.
    const int64_t y = year - (month <= 2 ? 1 : 0);
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yearOfEra = y - era * 400;
    // The day within a year that starts in March. For 1970-01-01 the year becomes 1969, this is
    // 306, dayOfEra is 135080 and days comes to 0.
    const int64_t dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    const int64_t days = era * 146097 + dayOfEra - 719468;
    return days * 86400 + hour * 3600 + minute * 60 + second;
}

// Bytes must stay the second line, where RecordByItsLength looks for it. The other headers could
// move, but the moves must follow the last of them.
std::string FormatRecord(const GameRecord& record) {
    std::string text;
    AddHeader(text, "Morva", std::to_string(HistoryVersion));
    // Filled in below, once the length is known.
    AddHeader(text, "Bytes", std::string(BytesDigits, '0'));
    const size_t bytesAt = text.size() - 3 - BytesDigits;  // before "\"]\n"
    AddHeader(text, "Date", FormatTimestamp(record.EndedAt));
    AddHeader(text, "Mode", record.Mode);
    AddHeader(text, "White", SideWord(record.Sides[White]));
    AddHeader(text, "Red", SideWord(record.Sides[Red]));
    AddHeader(text, "Player", ColourWord(record.PlayerColour));
    for (const RuleSetting& rule : RuleSettings()) {
        AddHeader(text, rule.Written, std::to_string(record.Rules.*rule.Field));
    }
    AddHeader(text, "Opened", ColourWord(record.OpenedBy));
    AddHeader(text, "Hint", record.HintUsed ? "yes" : "no");
    AddHeader(text, "Undo", record.UndoUsed ? "yes" : "no");
    AddHeader(text, "Result", OutcomeWords[static_cast<int>(record.Result.Result)]);
    AddHeader(text, "Dice",
              std::to_string(record.Result.Human) + ' ' + std::to_string(record.Result.Computer));
    if (record.Grade) AddHeader(text, "Grade", std::to_string(*record.Grade));
    // ParseRecord reads exactly this many move lines before it expects the end line.
    AddHeader(text, "Moves", std::to_string(record.Moves.size()));
    std::string start;
    for (const StartDie& die : record.Start) {
        if (!start.empty()) start += ' ';
        start += std::to_string(die.At.X) + ',' + std::to_string(die.At.Y) + ',' +
                 ColourLetter(die.Placed.Owner) + Faces(die.Placed);
    }
    AddHeader(text, "Start", start);
    for (const RecordedMove& move : record.Moves) {
        text += ColourLetter(move.Colour);
        text += ' ' + std::to_string(move.Target.X) + ' ' + std::to_string(move.Target.Y) + ' ' +
                Faces(move.Placed) + ' ' + std::to_string(move.Turned) + '\n';
    }
    // Taken before the end line is added, so it counts the body with its last newline.
    const size_t length = text.size();
    text += "end " + std::to_string(length) + '\n';
    const std::string total = std::to_string(text.size());
    // The total is set against the right end of the zeros: 508 overwrites the last three, leaving
    // "0000000508". The text keeps its size, so the total stays true.
    text.replace(bytesAt + BytesDigits - total.size(), total.size(), total);
    // The newline in front puts the first line at the start of a line even after a torn record, so
    // RecordOpening finds it. Neither length counts it.
    return '\n' + text;
}

// Offsets are from the start of `text` and lengths leave out the newline in front. Scanned is
// where a later read should resume: the end of the text, or the start of a torn last record.
FoundRecords FindRecords(std::string_view text) {
    FoundRecords found;
    // Some 3 KiB a game of 12 x 12.
    found.Records.reserve(text.size() / 3000 + 1);
    size_t at = 0;
    while (at < text.size()) {
        if (text[at] == '\n') {
            ++at;
            continue;
        }
        if (const std::string_view whole = RecordByItsLength(text.substr(at)); !whole.empty()) {
            RecordEntry entry{{}, at, whole.size()};
            size_t headerAt = 0;
            int32_t moves = 0;
            std::string_view start;
            // A record whose headers are bad is counted as damaged, yet its length has been
            // confirmed, so the scan can still step over it whole.
            if (ReadHeaders(whole, headerAt, entry.Summary, moves, start).empty()) {
                found.Records.push_back(entry);
            } else {
                ++found.Damaged;
            }
            at += whole.size();
            continue;
        }
        // text[at] is not a newline here, so this finds a later record and not the one at `at`.
        const size_t next = text.find(RecordOpening, at);
        if (!text.substr(at).starts_with(FirstKey)) {
            // Text that is no record: skipped up to the next record's first line.
            ++found.Damaged;
            at = next == std::string_view::npos ? text.size() : next + 1;
            continue;
        }
        const size_t endLine = text.find(EndOpening, at);
        const size_t lineEnd =
            endLine == std::string_view::npos ? endLine : text.find('\n', endLine + 1);
        // An end line beyond the next opening belongs to that next record, so this one has none of
        // its own. An end line without its newline counts as cut short too.
        if (endLine == std::string_view::npos ||
            (next != std::string_view::npos && next < endLine) ||
            lineEnd == std::string_view::npos) {
            // A record cut short: by a kill during its write when nothing follows it.
            if (next == std::string_view::npos) {
                // A torn tail is flagged and not added to Damaged; Scanned stays at its first byte
                // so that it is read again with whatever follows.
                found.TornTail = true;
                found.Scanned = at;
                return found;
            }
            ++found.Damaged;
            at = next + 1;
            continue;
        }
        const std::string_view record = text.substr(at, lineEnd + 1 - at);
        size_t length = 0;
        const std::string_view count =
            text.substr(endLine + EndOpening.size(), lineEnd - endLine - EndOpening.size());
        RecordEntry entry{{}, at, record.size()};
        size_t headerAt = 0;
        int32_t moves = 0;
        std::string_view start;
        // Reached when the Bytes line is absent or does not hold, so the end line's count decides:
        // a record at 1000 whose endLine is 1499 must say 500.
        if (!ReadNumber(count, length) || length != endLine + 1 - at ||
            !ReadHeaders(record, headerAt, entry.Summary, moves, start).empty()) {
            ++found.Damaged;
        } else {
            found.Records.push_back(entry);
        }
        at = lineEnd + 1;
    }
    found.Scanned = text.size();
    return found;
}

// Says whether the text is well formed, not whether the moves could be played; ReplayRecord tests
// that.
ParsedRecord ParseRecord(std::string_view text) {
    while (text.starts_with('\n')) text.remove_prefix(1);
    GameRecord record;
    size_t at = 0;
    int32_t count = 0;
    std::string_view start;
    std::string problem = ReadHeaders(text, at, record, count, start);
    if (problem.empty()) problem = ReadStart(start, record);
    const int side = record.Rules.PanelSize;
    // The problem test in the condition skips the loop after bad headers or start dice and stops
    // it after the first bad move.
    for (int32_t i = 0; i < count && problem.empty(); ++i) {
        const std::vector<std::string_view> words = Words(NextLine(text, at));
        RecordedMove move;
        if (words.size() != 5 || !ReadColourLetter(words[0], move.Colour) ||
            !ReadCell(words[1], words[2], side, move.Target) ||
            !ReadFaces(words[3], move.Colour, move.Placed) || !ReadNumber(words[4], move.Turned) ||
            move.Turned < 0 || move.Turned > side * side) {
            problem = "a malformed move";
        }
        record.Moves.push_back(move);
    }
    if (problem.empty()) {
        const size_t endAt = at;
        const std::string_view end = NextLine(text, at);
        size_t length = 0;
        // endAt counts from the record's first byte, hence the newlines removed above. Nothing may
        // follow the end line, and its newline is asked for separately because NextLine also
        // accepts a line without one.
        if (!end.starts_with("end ") || !ReadNumber(end.substr(4), length) || length != endAt ||
            at != text.size() || !text.ends_with('\n')) {
            problem = "a record whose end does not match its length";
        }
    }
    if (!problem.empty()) return {std::nullopt, problem};
    return {std::move(record), {}};
}

// Keeps the newest records that fit in `keep` bytes; damaged stretches and a torn tail are
// dropped. Records move to new offsets, so entries found in the old text do not apply to the
// result.
std::string PrunedHistory(std::string_view text, size_t keep) {
    const FoundRecords found = FindRecords(text);
    size_t first = found.Records.size();
    size_t bytes = 0;
    // Goes back from the newest and stops at the first that does not fit, so no gap is left. With
    // lengths 3000, 2500 and 2000 and a keep of 5000, it takes 2001, then 4502, and stops before
    // 7503. The 1 is the newline put back below.
    while (first > 0 && bytes + found.Records[first - 1].Length + 1 <= keep) {
        --first;
        bytes += found.Records[first].Length + 1;
    }
    std::string pruned;
    pruned.reserve(bytes);
    for (size_t i = first; i < found.Records.size(); ++i) {
        pruned += '\n';
        pruned += found.Records[i].In(text);
    }
    return pruned;
}

}  // namespace morva
