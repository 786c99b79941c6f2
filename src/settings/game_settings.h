// game_settings.h: the whole persistent state of the game — nine play settings,
// the win/loss counters and one high-score table per board size.
#pragma once

#include <cstdint>

namespace morva {

// One won game: the dice each side owned when the board was full. Human 0 = empty entry.
struct HighScoreEntry {
    int32_t Human = 0;
    int32_t Computer = 0;

    bool operator==(const HighScoreEntry&) const = default;
};

constexpr int ScoreTableCount = 3;
// The strengths 0 weak, 1 normal and 2 strong, and 3 strongest, which searches.
constexpr int MaxComputerLevel = 3;
constexpr int ScoreTableSize = 10;

// Owned by value by the application; everything below receives it by reference and
// reads a field at the moment it needs it, so a change is seen at its next read.
struct GameSettings {
    int32_t PanelSize = 12;     // board side N: 12, 16 or 20
    int32_t ComputerLevel = 1;  // 0 weak, 1 normal, 2 strong, 3 strongest
    int32_t AutoTurn = 1;       // 1: captured dice capture again (chain rule)
    int32_t NextDiceTurn = 1;   // 0 fixed, 1 spin only, 2 spin or tip
    int32_t SetDiceTurn = 1;    // 1: captured dice roll a quarter turn
    int32_t StartType = 0;      // 0 four dice in the centre, 1 empty board
    int32_t UserColor = 0;      // 0 White, 1 Red
    int32_t GameStart = 2;      // 0 human first, 1 computer first, 2 random
    int32_t WaitTime = 0;       // seconds the computer waits, 0..99

    int32_t Versus = 0;
    int32_t Win = 0;
    int32_t Lose = 0;
    int32_t Even = 0;

    // Table 0 for 12 x 12, 1 for 16 x 16, 2 for 20 x 20; highest Human first.
    HighScoreEntry Score[ScoreTableCount][ScoreTableSize] = {};

    bool operator==(const GameSettings&) const = default;
};

// The table and the cell count that belong to a board side (anything but 12 or 16 is 20).
int ScoreTableFor(int panelSize);
int CellCountOfTable(int table);

// Files a won game with the human's final count in the table of the current PanelSize;
// a full table takes it only in place of a lower last entry.
void InsertHighScore(GameSettings& settings, int human);
// The same for a table given by its number.
void FileHighScore(GameSettings& settings, int table, int human);

// Sort order of a table: 1 when a ranks below b, -1 above, 0 equal.
int CompareHighScores(const HighScoreEntry& a, const HighScoreEntry& b);

void SortHighScoreTable(HighScoreEntry (&table)[ScoreTableSize]);

// Zeroes the four counters and every high-score entry; the play settings stay.
void ClearRecords(GameSettings& settings);

}  // namespace morva
