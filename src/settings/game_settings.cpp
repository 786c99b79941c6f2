// game_settings.cpp: high-score insertion and the clearing of records.
#include "settings/game_settings.h"

#include <algorithm>
#include <iterator>

namespace morva {

int ScoreTableFor(int panelSize) {
    if (panelSize == 12) return 0;
    if (panelSize == 16) return 1;
    return 2;
}

int CellCountOfTable(int table) {
    constexpr int cellCounts[ScoreTableCount] = {144, 256, 400};
    return cellCounts[table];
}

int CompareHighScores(const HighScoreEntry& a, const HighScoreEntry& b) {
    if (a.Human < b.Human) return 1;
    if (a.Human > b.Human) return -1;
    return 0;
}

void SortHighScoreTable(HighScoreEntry (&table)[ScoreTableSize]) {
    std::sort(std::begin(table), std::end(table),
              [](const HighScoreEntry& a, const HighScoreEntry& b) {
                  return CompareHighScores(a, b) < 0;
              });
}

void InsertHighScore(GameSettings& settings, int human) {
    FileHighScore(settings, ScoreTableFor(settings.PanelSize), human);
}

void FileHighScore(GameSettings& settings, int tableIndex, int human) {
    const int cells = CellCountOfTable(tableIndex);
    HighScoreEntry(&table)[ScoreTableSize] = settings.Score[tableIndex];

    // The first empty entry takes the game. A full table gives up its last entry only to
    // a better game, so a lower count never pushes out one of the ten best.
    HighScoreEntry* slot = &table[ScoreTableSize - 1];
    for (HighScoreEntry& entry : table) {
        if (entry.Human == 0) {
            slot = &entry;
            break;
        }
    }
    if (slot->Human != 0 && human <= slot->Human) return;
    *slot = {human, cells - human};
    SortHighScoreTable(table);
}

void ClearRecords(GameSettings& settings) {
    settings.Versus = 0;
    settings.Win = 0;
    settings.Lose = 0;
    settings.Even = 0;
    for (auto& table : settings.Score) {
        for (HighScoreEntry& entry : table) entry = {};
    }
}

}  // namespace morva
