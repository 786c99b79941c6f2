// history_index.cpp: the index's binary form — a versioned header, the modes its records
// name, then a fixed run of little-endian fields a record — checked field by field as it
// is read, so that a damaged index is refused rather than shown.
#include "history/history_index.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <type_traits>

namespace morva {
namespace {

// Packs history entries into fixed-size byte runs and turns them back into entries on demand. Add
// appends a run to Packed through PutRecord, and Format writes a fresh header followed by those
// runs. Parse reads the header, checks every run and keeps the text it was given as Packed, with
// PackedAt marking where the runs begin. At then unpacks one run through Unpack and Fill without
// checking it again. PutRecord, Unpack and PackedBytes must agree on the order and width of the
// fields.
constexpr std::string_view Magic = "MORVA-HISTORY-INDEX\n";
// Parse refuses any other number, so a change of layout needs a new one; otherwise old bytes would
// be read as the wrong fields.
constexpr uint32_t IndexVersion = 1;
// Text lengths, the count of modes and a record's mode number are each written as one byte.
constexpr size_t Most = UINT8_MAX;

// These bits are stored in the file, so their values must stay as they are under one IndexVersion.
// A person as White against a computer that opened as Red gives 1 + 8 = 9.
enum Flag : uint8_t {
    WhitePerson = 1,
    RedPerson = 2,
    PlayerRed = 4,
    OpenedRed = 8,
    HintUsed = 16,
    UndoUsed = 32,
    HasGrade = 64,
};

// A little-endian number at `at`.
template <typename Number>
Number NumberAt(const char* at) {
    // The bits are gathered unsigned and turned into the signed type only at the end, so a
    // negative number comes back as Put wrote it.
    std::make_unsigned_t<Number> bits = 0;
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(&bits, at, sizeof(Number));
    } else {
        for (size_t i = 0; i < sizeof(Number); ++i)
            bits |= static_cast<decltype(bits)>(static_cast<unsigned char>(at[i])) << (8 * i);
    }
    return static_cast<Number>(bits);
}

class Writer {
public:
    explicit Writer(std::string& text) : Text(text) {}

    template <typename Number>
    void Put(Number number) {
        // Widening keeps the low bytes of a negative number: an int32_t of -2 is written as FE FF
        // FF FF.
        auto bits = static_cast<uint64_t>(number);
        for (size_t i = 0; i < sizeof(Number); ++i, bits >>= 8)
            Text += static_cast<char>(bits & 0xFF);
    }
    void PutText(std::string_view text) {
        // The caller keeps the text within Most bytes; at 256 the length byte would wrap to 0 and
        // the reader would take the text for the next fields.
        Put(static_cast<uint8_t>(text.size()));
        Text += text;
    }

private:
    std::string& Text;
};

class Reader {
public:
    explicit Reader(std::string_view text) : Text(text) {}

    // The next number; once the text has run out every read fails, and Good() says so.
    template <typename Number>
    Number Get() {
        // At never passes the end of Text, so the subtraction cannot wrap. Comparing At +
        // sizeof(Number) with the size would be the same test.
        if (Text.size() - At < sizeof(Number)) {
            At = Text.size();
            Failed = true;
            return 0;
        }
        const Number number = NumberAt<Number>(Text.data() + At);
        At += sizeof(Number);
        return number;
    }
    std::string_view GetText() {
        const size_t length = Get<uint8_t>();
        if (Text.size() - At < length) {
            Failed = true;
            return {};
        }
        const std::string_view text = Text.substr(At, length);
        At += length;
        return text;
    }
    std::string_view Rest() const { return Text.substr(At); }
    bool Good() const { return !Failed; }

private:
    std::string_view Text;
    size_t At = 0;
    bool Failed = false;
};

// The fields before the rules take 8 + 4 + 8 + 1 + 1 + 2 + 1 + 2 + 2 + 4 = 33 bytes, and each rule
// adds one, which is PackedBytes.
void PutRecord(Writer& out, const RecordEntry& entry, uint8_t mode) {
    const GameRecord& game = entry.Summary;
    out.Put(static_cast<uint64_t>(entry.Offset));
    out.Put(static_cast<uint32_t>(entry.Length));
    out.Put(game.EndedAt);
    out.Put(mode);
    uint8_t flags = 0;
    if (game.Sides[White].Person) flags |= WhitePerson;
    if (game.Sides[Red].Person) flags |= RedPerson;
    if (game.PlayerColour == Red) flags |= PlayerRed;
    if (game.OpenedBy == Red) flags |= OpenedRed;
    if (game.HintUsed) flags |= HintUsed;
    if (game.UndoUsed) flags |= UndoUsed;
    if (game.Grade) flags |= HasGrade;
    out.Put(flags);
    out.Put(static_cast<uint8_t>(game.Sides[White].Level));
    out.Put(static_cast<uint8_t>(game.Sides[Red].Level));
    out.Put(static_cast<uint8_t>(game.Result.Result));
    out.Put(static_cast<uint16_t>(game.Result.Human));
    out.Put(static_cast<uint16_t>(game.Result.Computer));
    // Written even without a grade, to keep the record's size fixed; the HasGrade flag tells a
    // grade of 0 from none.
    out.Put(game.Grade.value_or(0));
    // Every rule's values fit a byte.
    for (const RuleSetting& rule : RuleSettings())
        out.Put(static_cast<uint8_t>(game.Rules.*rule.Field));
}

// A packed record's fields as numbers.
struct Unpacked {
    uint64_t Offset;
    uint32_t Length;
    int64_t EndedAt;
    uint8_t Mode;
    uint8_t Flags;
    uint8_t Levels[2];
    uint8_t Result;
    uint16_t Human;
    uint16_t Computer;
    int32_t Grade;
    uint8_t Rules[RuleCount];
};

// The fields of the HistoryIndex::PackedBytes at `at`, in the order PutRecord wrote them.
Unpacked Unpack(const char* at) {
    // The caller guarantees a whole record at this address, so the reads cannot run out.
    Reader in(std::string_view(at, HistoryIndex::PackedBytes));
    Unpacked record;
    record.Offset = in.Get<uint64_t>();
    record.Length = in.Get<uint32_t>();
    record.EndedAt = in.Get<int64_t>();
    record.Mode = in.Get<uint8_t>();
    record.Flags = in.Get<uint8_t>();
    record.Levels[White] = in.Get<uint8_t>();
    record.Levels[Red] = in.Get<uint8_t>();
    record.Result = in.Get<uint8_t>();
    record.Human = in.Get<uint16_t>();
    record.Computer = in.Get<uint16_t>();
    record.Grade = in.Get<int32_t>();
    for (uint8_t& rule : record.Rules) rule = in.Get<uint8_t>();
    return record;
}

// For each rule, whether it admits each value a byte holds: ten thousand records are
// checked against it at each opening.
struct AdmittedBytes {
    bool Admitted[RuleCount][256] = {};

    AdmittedBytes() {
        for (int i = 0; i < RuleCount; ++i) {
            for (int value = 0; value < 256; ++value)
                Admitted[i][value] = RuleSettings()[i].Admits(value);
        }
    }
};

// Whether a history record could hold these fields.
bool Admissible(const Unpacked& record, size_t modes) {
    // Built once, at the first call, and shared by all later ones.
    static const AdmittedBytes rules;
    for (int i = 0; i < RuleCount; ++i) {
        if (!rules.Admitted[i][record.Rules[i]]) return false;
    }
    const int side = record.Rules[0];
    static_assert(RuleTable[0].Field == &GameSettings::PanelSize);
    // The mode test is what lets Fill index the list of names. The two counts must fill the board:
    // with a side of 12, 80 and 64 pass, 80 and 63 do not.
    return record.Mode < modes && record.Result <= static_cast<uint8_t>(Outcome::Draw) &&
           record.Levels[White] <= MaxComputerLevel && record.Levels[Red] <= MaxComputerLevel &&
           record.Human + record.Computer == side * side;
}

// The entry may still hold another record, so every packed field is overwritten. Start and Moves
// are not packed and stay as the entry had them.
void Fill(const Unpacked& record, const std::vector<std::string>& modes, RecordEntry& entry) {
    GameRecord& game = entry.Summary;
    entry.Offset = record.Offset;
    entry.Length = record.Length;
    game.EndedAt = record.EndedAt;
    // Most records share a mode: the name is copied only when it changes.
    if (game.Mode != modes[record.Mode]) game.Mode = modes[record.Mode];
    for (int colour : {White, Red}) {
        const bool person = (record.Flags & (colour == White ? WhitePerson : RedPerson)) != 0;
        game.Sides[colour] = {person, person ? 0 : record.Levels[colour]};
    }
    game.PlayerColour = (record.Flags & PlayerRed) != 0 ? Red : White;
    game.OpenedBy = (record.Flags & OpenedRed) != 0 ? Red : White;
    game.HintUsed = (record.Flags & HintUsed) != 0;
    game.UndoUsed = (record.Flags & UndoUsed) != 0;
    game.Result = {static_cast<Outcome>(record.Result), record.Human, record.Computer};
    // Without the reset, a record without a grade would show the one unpacked before it.
    game.Grade.reset();
    if ((record.Flags & HasGrade) != 0) game.Grade = record.Grade;
    for (int i = 0; i < RuleCount; ++i) game.Rules.*RuleSettings()[i].Field = record.Rules[i];
}

}  // namespace

// The caller keeps i below Count().
void HistoryIndex::At(size_t i, RecordEntry& entry) const {
    Fill(Unpack(Packed.data() + PackedAt + i * PackedBytes), Modes, entry);
}

// Records must be added in file order, without overlap and within Covered, or Parse will refuse
// the formatted index. Modes are numbered by first appearance.
bool HistoryIndex::Add(const RecordEntry& entry) {
    const std::string& mode = entry.Summary.Mode;
    auto found = std::find(Modes.begin(), Modes.end(), mode);
    if (found == Modes.end()) {
        // A full list refuses only new names; records of a known mode can still be added.
        if (Modes.size() == Most || mode.size() > Most) return false;
        found = Modes.insert(Modes.end(), mode);
    }
    if (entry.Length > UINT32_MAX) return false;
    Writer out(Packed);
    PutRecord(out, entry, static_cast<uint8_t>(found - Modes.begin()));
    return true;
}

std::string HistoryIndex::Format() const {
    std::string text(Magic);
    text.reserve(512 + Packed.size() - PackedAt);
    Writer out(text);
    out.Put(IndexVersion);
    out.Put(Device);
    out.Put(Inode);
    out.Put(Covered);
    out.PutText(std::string_view(CoveredHead).substr(0, std::min(CoveredHead.size(), Most)));
    out.PutText(std::string_view(CoveredTail).substr(0, std::min(CoveredTail.size(), Most)));
    out.Put(Damaged);
    out.Put(static_cast<uint8_t>(Modes.size()));
    for (const std::string& mode : Modes) out.PutText(mode);
    out.Put(static_cast<uint32_t>(Count()));
    // Starting at PackedAt leaves out the old header that the text of a parsed index still
    // carries.
    text.append(Packed, PackedAt);
    return text;
}

std::optional<HistoryIndex> HistoryIndex::Parse(std::string text) {
    if (!text.starts_with(Magic)) return std::nullopt;
    Reader in(std::string_view(text).substr(Magic.size()));
    HistoryIndex index;
    if (in.Get<uint32_t>() != IndexVersion) return std::nullopt;
    index.Device = in.Get<uint64_t>();
    index.Inode = in.Get<uint64_t>();
    index.Covered = in.Get<uint64_t>();
    index.CoveredHead = in.GetText();
    index.CoveredTail = in.GetText();
    index.Damaged = in.Get<int32_t>();
    index.Modes.resize(in.Get<uint8_t>());
    for (std::string& mode : index.Modes) mode = in.GetText();
    const uint32_t count = in.Get<uint32_t>();
    const std::string_view packed = in.Rest();
    // One test of Good() covers all the reads above, since failed ones give zeros or empty text.
    // The size must match exactly, so both a cut-off record and trailing bytes are refused.
    if (!in.Good() || index.Damaged < 0 || index.CoveredHead.size() > index.Covered ||
        index.CoveredTail.size() > index.Covered || packed.size() != size_t{count} * PackedBytes) {
        return std::nullopt;
    }
    // Each record one that a history could hold, in the file's order, apart, each within
    // what was read.
    uint64_t end = 0;
    for (size_t at = 0; at < packed.size(); at += PackedBytes) {
        const Unpacked record = Unpack(packed.data() + at);
        // After a record at 0 of length 100, the next may start at 100 but not at 99. Offset is
        // compared with Covered first, so that the subtraction cannot wrap.
        if (!Admissible(record, index.Modes.size()) || record.Offset < end || record.Length == 0 ||
            record.Offset > index.Covered || record.Length > index.Covered - record.Offset) {
            return std::nullopt;
        }
        end = record.Offset + record.Length;
    }
    // The records stay where they were read, after the header.
    index.PackedAt = text.size() - packed.size();
    // The packed view points into text, so its size had to be used before this move.
    index.Packed = std::move(text);
    return index;
}

std::filesystem::path IndexPathOf(const std::filesystem::path& history) {
    std::filesystem::path index = history;
    // This extends the file name itself, keeping its extension; /= would make the index a child of
    // the history's path.
    index += ".index";
    return index;
}

}  // namespace morva
