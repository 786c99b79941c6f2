// game_settings_test.cpp: the defaults of a fresh start, filing won games in the
// high-score tables and clearing the records.
#include "settings/game_settings.h"

#include <gtest/gtest.h>

#include <iterator>
#include <vector>

namespace morva {
namespace {

using Table = std::vector<HighScoreEntry>;

// A table of ten from its leading entries; the rest are empty.
Table Padded(Table entries) {
    // A list longer than ScoreTableSize would be cut without notice, so expected tables must not
    // exceed it.
    entries.resize(ScoreTableSize);
    return entries;
}

// Copies the array into a vector, which gtest can compare as a whole.
Table TableOf(const GameSettings& settings, int table) {
    return Table(std::begin(settings.Score[table]), std::end(settings.Score[table]));
}

// Writes the entries as they come, with no sorting and no bounds check: callers give them highest
// first and at most ScoreTableSize of them. Entries after the last one given keep their value.
void Fill(GameSettings& settings, int table, const Table& entries) {
    for (size_t i = 0; i < entries.size(); ++i) settings.Score[table][i] = entries[i];
}

TEST(GameSettings, FreshStartHoldsTheDefaults) {
    const GameSettings settings;
    EXPECT_EQ(settings.PanelSize, 12);
    EXPECT_EQ(settings.ComputerLevel, 1);
    EXPECT_EQ(settings.AutoTurn, 1);
    EXPECT_EQ(settings.NextDiceTurn, 1);
    EXPECT_EQ(settings.SetDiceTurn, 1);
    EXPECT_EQ(settings.StartType, 0);
    EXPECT_EQ(settings.UserColor, 0);
    EXPECT_EQ(settings.GameStart, 2);
    EXPECT_EQ(settings.WaitTime, 0);
    EXPECT_EQ(settings.Versus, 0);
    EXPECT_EQ(settings.Win, 0);
    EXPECT_EQ(settings.Lose, 0);
    EXPECT_EQ(settings.Even, 0);
    // Empty tables are part of a fresh start, and the table number is printed because the three
    // comparisons look alike.
    for (int table = 0; table < ScoreTableCount; ++table) {
        EXPECT_EQ(TableOf(settings, table), Padded({})) << "table " << table;
    }
}

TEST(GameSettings, BoardSideSelectsTableAndCellCount) {
    struct Case {
        int PanelSize;
        int Table;
        int Cells;
    };
    // Anything but 12 or 16 files into the 20 x 20 table.
    for (const Case c : {Case{12, 0, 144}, Case{16, 1, 256}, Case{20, 2, 400}, Case{14, 2, 400}}) {
        EXPECT_EQ(ScoreTableFor(c.PanelSize), c.Table) << c.PanelSize;
        EXPECT_EQ(CellCountOfTable(c.Table), c.Cells) << c.PanelSize;
    }
}

// The sign is that of a sort comparison: 1 when the second entry belongs first, as with 90 against
// 100, and -1 the other way round.
TEST(GameSettings, CompareHighScoresPutsTheHighestHumanFirst) {
    EXPECT_EQ(CompareHighScores({90, 54}, {100, 44}), 1);
    EXPECT_EQ(CompareHighScores({100, 44}, {90, 54}), -1);
    EXPECT_EQ(CompareHighScores({90, 54}, {90, 54}), 0);
    // An empty entry sorts behind any real score, which gathers the unused entries at the end of a
    // table.
    EXPECT_EQ(CompareHighScores({0, 0}, {73, 71}), 1);
}

TEST(GameSettings, InsertHighScoreFilesAWonGame) {
    struct Case {
        const char* Name;
        int PanelSize;
        Table Before;  // table of that board side, leading entries
        int Human;
        Table After;
    };
    // Each pair adds up to the 144 cells of the 12 x 12 board, and ten pairs leave no empty entry.
    const Table full = {{140, 4},  {130, 14}, {120, 24}, {110, 34}, {105, 39},
                        {100, 44}, {95, 49},  {90, 54},  {85, 59},  {80, 64}};
    // Only the human's figure is passed in, and the computer's is the rest of the board: 144 - 95
    // = 49, 256 - 210 = 46, 400 - 250 = 150. On a full table a figure of 73 falls below the last,
    // 80, and is dropped, while 82 takes that place.
    const Case cases[] = {
        {"empty table", 12, {}, 80, {{80, 64}}},
        {"between entries",
         12,
         {{100, 44}, {90, 54}, {75, 69}},
         95,
         {{100, 44}, {95, 49}, {90, 54}, {75, 69}}},
        {"above every entry", 12, {{100, 44}, {90, 54}}, 120, {{120, 24}, {100, 44}, {90, 54}}},
        {"full table, lower than all, keeps the ten best", 12, full, 73, full},
        {"full table, equal to the last, keeps the table", 12, full, 80, full},
        {"full table, above the last, takes its place",
         12,
         full,
         82,
         {{140, 4},
          {130, 14},
          {120, 24},
          {110, 34},
          {105, 39},
          {100, 44},
          {95, 49},
          {90, 54},
          {85, 59},
          {82, 62}}},
        {"full table, new top score drops the last",
         12,
         full,
         142,
         {{142, 2},
          {140, 4},
          {130, 14},
          {120, 24},
          {110, 34},
          {105, 39},
          {100, 44},
          {95, 49},
          {90, 54},
          {85, 59}}},
        {"16 x 16", 16, {{200, 56}}, 210, {{210, 46}, {200, 56}}},
        {"20 x 20", 20, {}, 250, {{250, 150}}},
    };
    for (const Case& c : cases) {
        GameSettings settings;
        // InsertHighScore is given no table, so the board size set here is what decides where the
        // score goes.
        settings.PanelSize = c.PanelSize;
        const int table = ScoreTableFor(c.PanelSize);
        Fill(settings, table, c.Before);
        // Copied before the insertion and changed in the one table, so that comparing whole
        // settings also catches a stray write to another table or a counter.
        GameSettings expected = settings;
        Fill(expected, table, Padded(c.After));

        InsertHighScore(settings, c.Human);

        EXPECT_EQ(TableOf(settings, table), Padded(c.After)) << c.Name;
        // Nothing outside that one table moves.
        EXPECT_EQ(settings, expected) << c.Name;
    }
}

TEST(GameSettings, ClearRecordsZeroesCountersAndTablesOnly) {
    // Each play setting gets a value other than its default, or a clear that wrongly reset it
    // would go unseen. The counters and one or two scores in each table are what must go.
    GameSettings settings;
    settings.PanelSize = 20;
    settings.ComputerLevel = 2;
    settings.AutoTurn = 0;
    settings.NextDiceTurn = 2;
    settings.SetDiceTurn = 0;
    settings.StartType = 1;
    settings.UserColor = 1;
    settings.GameStart = 0;
    settings.WaitTime = 42;
    settings.Versus = 9;
    settings.Win = 5;
    settings.Lose = 3;
    settings.Even = 1;
    Fill(settings, 0, {{100, 44}, {90, 54}});
    Fill(settings, 1, {{200, 56}});
    Fill(settings, 2, {{250, 150}});

    // Starts from the defaults and takes over the play settings only, so the counters stay at zero
    // and the tables empty.
    GameSettings expected;
    expected.PanelSize = 20;
    expected.ComputerLevel = 2;
    expected.AutoTurn = 0;
    expected.NextDiceTurn = 2;
    expected.SetDiceTurn = 0;
    expected.StartType = 1;
    expected.UserColor = 1;
    expected.GameStart = 0;
    expected.WaitTime = 42;

    ClearRecords(settings);

    EXPECT_EQ(settings, expected);
}

}  // namespace
}  // namespace morva
