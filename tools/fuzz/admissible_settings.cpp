// admissible_settings.cpp: the admissible values come from the key tables and the cell
// counts that the reader itself uses, so these checks follow any change to either.
#include "admissible_settings.h"

#include "settings/settings_keys.h"

namespace morva {
namespace {

std::string Entry(int table, int entry, const HighScoreEntry& score) {
    return "Score" + std::to_string(table + 1) + (entry < 9 ? "0" : "") +
           std::to_string(entry + 1) + " = {" + std::to_string(score.Human) + ", " +
           std::to_string(score.Computer) + "}";
}

// A real entry is a won game: the human owned between one die and every cell, the computer
// the rest. An empty entry is all zero.
bool IsProperEntry(const HighScoreEntry& score, int cells) {
    if (score.Human == 0) return score.Computer == 0;
    return score.Human > 0 && score.Human <= cells && score.Computer == cells - score.Human;
}

// Empty when the key admits its field's value.
std::string InadmissibleValue(const GameSettings& settings, const SettingsKey& key) {
    const int value = settings.*key.Field;
    return key.Admits(value) ? std::string()
                             : std::string(key.Written) + " = " + std::to_string(value);
}

}  // namespace

std::string FindInadmissible(const GameSettings& settings) {
    for (const SettingsKey& key : RuleSettings()) {
        if (std::string found = InadmissibleValue(settings, key); !found.empty()) return found;
    }
    for (const SettingsKey& key : RecordKeys()) {
        if (std::string found = InadmissibleValue(settings, key); !found.empty()) return found;
    }
    for (int table = 0; table < ScoreTableCount; ++table) {
        const int cells = CellCountOfTable(table);
        const auto& entries = settings.Score[table];
        for (int entry = 0; entry < ScoreTableSize; ++entry) {
            if (!IsProperEntry(entries[entry], cells)) {
                return Entry(table, entry, entries[entry]) + " is no game on that board";
            }
            // Sorted highest first, so the empty entries, which rank below every game, last.
            if (entry > 0 && CompareHighScores(entries[entry - 1], entries[entry]) > 0) {
                return Entry(table, entry, entries[entry]) + " ranks above the entry before it";
            }
        }
    }
    return {};
}

}  // namespace morva
