// settings_file.cpp: reading and writing MORVA.INI line by line, the atomic save
// and the fallback to the user's configuration directory.
#include "settings/settings_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <iterator>

namespace morva {
namespace {

namespace fs = std::filesystem;

constexpr const char* SettingsFileName = "MORVA.INI";

constexpr bool IsBoardSide(int value) { return value == 12 || value == 16 || value == 20; }
constexpr bool IsZeroOrOne(int value) { return value == 0 || value == 1; }
constexpr bool IsZeroToTwo(int value) { return value >= 0 && value <= 2; }
constexpr bool IsWaitSeconds(int value) { return value >= 0 && value <= 99; }
constexpr bool IsCount(int value) { return value >= 0; }

struct SettingsKey {
    const char* Written;  // as saved
    const char* Key;      // as matched against a lower-cased line
    int32_t GameSettings::*Field;
    bool (*Accepts)(int value);
};

// Tried in this order; no key is the beginning of another, and none begins with "score".
// The first nine are the [Environ] section, the rest [Records].
constexpr int EnvironKeyCount = 9;
constexpr SettingsKey SettingsKeys[] = {
    {"PanelSize", "panelsize", &GameSettings::PanelSize, IsBoardSide},
    {"ComputerLevel", "computerlevel", &GameSettings::ComputerLevel, IsZeroToTwo},
    {"AutoTurn", "autoturn", &GameSettings::AutoTurn, IsZeroOrOne},
    {"NextDiceTurn", "nextdiceturn", &GameSettings::NextDiceTurn, IsZeroToTwo},
    {"SetDiceTurn", "setdiceturn", &GameSettings::SetDiceTurn, IsZeroOrOne},
    {"StartType", "starttype", &GameSettings::StartType, IsZeroOrOne},
    {"UserColor", "usercolor", &GameSettings::UserColor, IsZeroOrOne},
    {"GameStart", "gamestart", &GameSettings::GameStart, IsZeroToTwo},
    {"WaitTime", "waittime", &GameSettings::WaitTime, IsWaitSeconds},
    {"Versus", "versus", &GameSettings::Versus, IsCount},
    {"Win", "win", &GameSettings::Win, IsCount},
    {"Lose", "lose", &GameSettings::Lose, IsCount},
    {"Even", "even", &GameSettings::Even, IsCount},
};

// White space as the C library's conversions skip it.
constexpr bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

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

void ApplySettingsLine(GameSettings& settings, const char* line) {
    for (const SettingsKey& key : SettingsKeys) {
        if (std::strncmp(line, key.Key, std::strlen(key.Key)) != 0) continue;
        const int value = ParseSettingsValue(line);
        if (key.Accepts(value)) settings.*key.Field = value;
        return;
    }
    if (std::strncmp(line, "score", 5) == 0) ApplyScoreLine(settings, line);
}

std::string FormatSettings(const GameSettings& settings) {
    std::string text = "[Environ]\n";
    auto appendKey = [&](const SettingsKey& key) {
        text += key.Written;
        text += '=';
        text += std::to_string(settings.*key.Field);
        text += '\n';
    };
    for (int i = 0; i < EnvironKeyCount; ++i) appendKey(SettingsKeys[i]);
    text += "\n[Records]\n";
    for (int i = EnvironKeyCount; i < static_cast<int>(std::size(SettingsKeys)); ++i) {
        appendKey(SettingsKeys[i]);
    }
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

bool WriteAll(int fd, const std::string& text) {
    const char* p = text.data();
    size_t left = text.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, p, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += written;
        left -= static_cast<size_t>(written);
    }
    return true;
}

// The replacement keeps the permissions of the file it replaces.
mode_t ModeForReplacement(const fs::path& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode)) {
        return status.st_mode & 0777;
    }
    return 0644;
}

// Makes the rename itself survive a crash; the file's contents are already on disk.
void SyncDirectory(const fs::path& directory) {
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

fs::path DirectoryOf(const fs::path& file) {
    const fs::path directory = file.parent_path();
    return directory.empty() ? fs::path(".") : directory;
}

}  // namespace

int ReadSettingsLine(std::FILE* file, char (&line)[SettingsLineSize]) {
    if (std::fgets(line, SettingsLineSize, file) == nullptr) return 0;
    int out = 0;
    for (int in = 0; line[in] != '\0' && line[in] != '\r' && line[in] != '\n'; ++in) {
        const char c = line[in];
        if (c == ' ') continue;
        line[out++] = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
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

void LoadSettings(GameSettings& settings, const std::filesystem::path& path) {
    std::FILE* file = std::fopen(path.c_str(), "r");
    if (file == nullptr) return;
    char line[SettingsLineSize];
    while (ReadSettingsLine(file, line)) ApplySettingsLine(settings, line);
    std::fclose(file);
    // The order and numbering of the score lines in the file do not matter.
    for (auto& table : settings.Score) SortHighScoreTable(table);
}

bool SaveSettings(const GameSettings& settings, const std::filesystem::path& path) {
    const std::string text = FormatSettings(settings);
    const fs::path directory = DirectoryOf(path);
    std::error_code ignored;
    fs::create_directories(directory, ignored);  // a failure shows in mkstemp below

    // The old file is replaced only by a complete new one, so a crash or a full disk
    // during the save never loses the records of the last good save.
    std::string temporary = path.native() + ".tmp-XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) return false;
    bool ok = ::fchmod(fd, ModeForReplacement(path)) == 0 && WriteAll(fd, text) && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    ok = ok && std::rename(temporary.c_str(), path.c_str()) == 0;
    if (!ok) {
        ::unlink(temporary.c_str());
        return false;
    }
    SyncDirectory(directory);
    return true;
}

std::filesystem::path SettingsFilePath(const std::filesystem::path& executablePath) {
    const std::string& full = executablePath.native();
    const size_t cut = full.rfind('/');
    if (cut == std::string::npos) return SettingsFileName;
    return full.substr(0, cut) + "/" + SettingsFileName;
}

bool IsDirectoryWritable(const std::filesystem::path& directory) {
    // Creating and renaming a file needs search permission as well as write permission.
    return ::access(directory.c_str(), W_OK | X_OK) == 0;
}

std::filesystem::path ChooseSettingsLocation(const std::filesystem::path& executablePath,
                                             const EnvironmentLookup& environment,
                                             const DirectoryCheck& isWritable) {
    const fs::path besideExecutable = SettingsFilePath(executablePath);
    if (isWritable(DirectoryOf(besideExecutable))) return besideExecutable;

    // Relative values are ignored, as the base directory specification asks.
    auto absoluteDirectory = [&](const char* name) -> std::optional<fs::path> {
        const std::optional<std::string> value = environment(name);
        if (!value || value->empty() || !fs::path(*value).is_absolute()) return std::nullopt;
        return fs::path(*value);
    };
    if (const auto config = absoluteDirectory("XDG_CONFIG_HOME")) {
        return *config / "morva" / SettingsFileName;
    }
    if (const auto home = absoluteDirectory("HOME")) {
        return *home / ".config" / "morva" / SettingsFileName;
    }
    return besideExecutable;
}

std::filesystem::path ResolveSettingsPath(const std::filesystem::path& executablePath) {
    const EnvironmentLookup processEnvironment =
        [](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        if (value == nullptr) return std::nullopt;
        return std::string(value);
    };
    return ChooseSettingsLocation(executablePath, processEnvironment, IsDirectoryWritable);
}

}  // namespace morva
