// settings_file.cpp: MORVA.INI's text — its lines read forgivingly into GameSettings,
// and the text that a save writes.
#include "settings/settings_file.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>

#include "settings/settings_keys.h"

namespace morva {
namespace {

// White space as the C library's conversions skip it.
constexpr bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }
constexpr char Lowered(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Long digit runs saturate here, far outside an int and far from overflowing a long long.
constexpr long long SaturatedMagnitude = 1LL << 40;

// Optional white space, an optional sign and digits, at most maxWidth characters after the
// white space (as scanf's "%Nd"). Without a digit nothing is read and the result is false.
bool ScanDecimal(const char*& text, int maxWidth, long long& result) {
    const char* p = text;
    while (IsSpace(*p)) ++p;
    const char* const limit = maxWidth > 0 ? p + maxWidth : nullptr;
    auto room = [&] { return limit == nullptr || p < limit; };
    bool negative = false;
    if (room() && (*p == '+' || *p == '-')) {
        negative = *p == '-';
        ++p;
    }
    long long magnitude = 0;
    bool anyDigit = false;
    while (room() && IsDigit(*p)) {
        magnitude = std::min(magnitude * 10 + (*p - '0'), SaturatedMagnitude);
        anyDigit = true;
        ++p;
    }
    if (!anyDigit) return false;
    result = negative ? -magnitude : magnitude;
    text = p;
    return true;
}

// A score line scanned as "%*5c%3d%*c%d": the word "score", a position code of at most
// three characters, one separator, the figure. Only a code that names an entry and a figure
// that makes a real entry (both sides own dice) change the tables.
void ApplyScoreLine(GameSettings& settings, const char* line) {
    const char* p = line + 5;
    long long code = 0;
    if (!ScanDecimal(p, 3, code)) return;
    if (*p == '\0') return;
    ++p;
    long long figure = 0;
    if (!ScanDecimal(p, 0, figure)) return;

    const long long board = code / 100;
    const long long entry = code % 100;
    if (board < 1 || board > ScoreTableCount || entry < 1 || entry > ScoreTableSize) return;
    const int table = static_cast<int>(board) - 1;
    const int cells = CellCountOfTable(table);
    // A won game leaves the human between one die and the whole board.
    if (figure <= 0 || figure > cells) return;
    const int human = static_cast<int>(figure);
    settings.Score[table][entry - 1] = {human, cells - human};
}

// Whether a lower-cased line begins with the key.
bool BeginsWithKey(const char* line, const SettingsKey& key) {
    for (const char* written = key.Written; *written != '\0'; ++written, ++line) {
        if (*line != Lowered(*written)) return false;
    }
    return true;
}

// A line of that key sets its field when the key admits the value; true for such a line.
bool ApplyKeyLine(GameSettings& settings, const char* line, const SettingsKey& key) {
    if (!BeginsWithKey(line, key)) return false;
    const int value = ParseSettingsValue(line);
    if (key.Admits(value)) settings.*key.Field = value;
    return true;
}

void ApplySettingsLine(GameSettings& settings, const char* line) {
    for (const SettingsKey& key : RuleSettings()) {
        if (ApplyKeyLine(settings, line, key)) return;
    }
    for (const SettingsKey& key : RecordKeys()) {
        if (ApplyKeyLine(settings, line, key)) return;
    }
    if (std::strncmp(line, "score", 5) == 0) ApplyScoreLine(settings, line);
}

}  // namespace

int ReadSettingsLine(std::FILE* file, char (&line)[SettingsLineSize]) {
    if (std::fgets(line, SettingsLineSize, file) == nullptr) return 0;
    int out = 0;
    for (int in = 0; line[in] != '\0' && line[in] != '\r' && line[in] != '\n'; ++in) {
        const char c = line[in];
        if (c == ' ') continue;
        line[out++] = Lowered(c);
    }
    line[out] = '\0';
    return 1;
}

int ParseSettingsValue(const char* line) {
    const char* p = std::strchr(line, '=');
    if (p == nullptr) return -1;
    ++p;
    long long value = 0;
    if (!ScanDecimal(p, 0, value)) return 0;
    if (value < INT_MIN || value > INT_MAX) return -1;
    return static_cast<int>(value);
}

bool ReadSettings(GameSettings& settings, std::FILE* file) {
    char line[SettingsLineSize];
    while (ReadSettingsLine(file, line)) ApplySettingsLine(settings, line);
    // The order and numbering of the score lines in the file do not matter.
    for (auto& table : settings.Score) SortHighScoreTable(table);
    // A folder opens but cannot be read; an I/O error may stop the reading half way.
    return std::ferror(file) == 0;
}

SettingsRead ReadSettingsFile(GameSettings& settings, const std::filesystem::path& path) {
    std::FILE* file = std::fopen(path.c_str(), "r");
    if (file == nullptr) return errno == ENOENT ? SettingsRead::Missing : SettingsRead::Unreadable;
    const bool read = ReadSettings(settings, file);
    std::fclose(file);
    return read ? SettingsRead::Read : SettingsRead::Unreadable;
}

void LoadSettings(GameSettings& settings, const std::filesystem::path& path) {
    ReadSettingsFile(settings, path);
}

std::string FormatSettings(const GameSettings& settings) {
    std::string text = "[Environ]\n";
    auto appendKey = [&](const SettingsKey& key) {
        text += key.Written;
        text += '=';
        text += std::to_string(settings.*key.Field);
        text += '\n';
    };
    for (const SettingsKey& key : RuleSettings()) appendKey(key);
    text += "\n[Records]\n";
    for (const SettingsKey& key : RecordKeys()) appendKey(key);
    // Every real entry is kept, also a game in which the human owned every cell.
    for (int table = 0; table < ScoreTableCount; ++table) {
        for (int entry = 0; entry < ScoreTableSize; ++entry) {
            const HighScoreEntry& score = settings.Score[table][entry];
            if (score.Human == 0) continue;
            char line[48];
            std::snprintf(line, sizeof line, "Score%d%02d=%d\n", table + 1, entry + 1, score.Human);
            text += line;
        }
    }
    return text;
}

}  // namespace morva
