// records_merge_test.cpp: two runs sharing one records file — what each changed found
// from its own records, and added to the file's as it stands, so that neither run's games
// undo the other's.
#include "settings/records_merge.h"

#include <gtest/gtest.h>

#include <vector>

namespace morva {
namespace {

// The tables stay empty and the play settings at their defaults, so that two results differ in
// their counters alone.
GameSettings WithCounters(int versus, int win, int lose, int even) {
    GameSettings settings;
    settings.Versus = versus;
    settings.Win = win;
    settings.Lose = lose;
    settings.Even = even;
    return settings;
}

std::vector<int> HumansOf(const GameSettings& settings, int table) {
    std::vector<int> humans;
    for (const HighScoreEntry& entry : settings.Score[table]) {
        // A human figure of 0 marks an empty entry.
        if (entry.Human != 0) humans.push_back(entry.Human);
    }
    return humans;
}

GameSettings WithScores(int table, const std::vector<int>& humans) {
    GameSettings settings;
    // InsertHighScore picks the table by board size, so the size is set to suit the table and put
    // back to 12, the default, afterwards. Otherwise whole-settings comparisons would see a
    // changed play setting.
    settings.PanelSize = table == 0 ? 12 : table == 1 ? 16 : 20;
    for (int human : humans) InsertHighScore(settings, human);
    settings.PanelSize = 12;
    return settings;
}

TEST(RecordsChangeBetween, CountsTheGamesAndScoresSinceTheLastSave) {
    struct Case {
        const char* What;
        GameSettings Saved;
        GameSettings Now;
        RecordsChange Expected;
    };
    // A new GameSettings has board size 12, so this 90 goes into table 0.
    GameSettings wonOnce = WithCounters(3, 2, 1, 0);
    InsertHighScore(wonOnce, 90);
    // The table goes from one 90 to two. A search for figures absent from the saved table would
    // miss the second win, so equal figures have to be counted.
    GameSettings wonTwiceSame = wonOnce;
    wonTwiceSame.Versus = 4;
    wonTwiceSame.Win = 3;
    InsertHighScore(wonTwiceSame, 90);
    // The table is full from 100 down to 91. Another 95 pushes out the 91, and the change names
    // just the 95 that came in, not the 91 that went.
    const GameSettings fullTable = WithScores(0, {100, 99, 98, 97, 96, 95, 94, 93, 92, 91});
    GameSettings pushedOut = fullTable;
    InsertHighScore(pushedOut, 95);
    // A change lists the clear flag, then games, wins, losses and draws, then the scores as table
    // and figure. Going from (2, 1, 1, 0) to (3, 1, 2, 0) gives {false, 1, 0, 1, 0, {}}. Counters
    // that fall back to zero are reported as a clear and not as negative numbers.
    const std::vector<Case> cases = {
        {"nothing played", wonOnce, wonOnce, {}},
        {"a loss", WithCounters(2, 1, 1, 0), WithCounters(3, 1, 2, 0), {false, 1, 0, 1, 0, {}}},
        {"a draw", WithCounters(2, 1, 1, 0), WithCounters(3, 1, 1, 1), {false, 1, 0, 0, 1, {}}},
        {"a win filed", WithCounters(2, 1, 1, 0), wonOnce, {false, 1, 1, 0, 0, {{0, 90}}}},
        {"the same figure again", wonOnce, wonTwiceSame, {false, 1, 1, 0, 0, {{0, 90}}}},
        {"a win pushing the last out", fullTable, pushedOut, {false, 0, 0, 0, 0, {{0, 95}}}},
        {"a clear", wonOnce, GameSettings{}, {true, 0, 0, 0, 0, {}}},
        {"a clear of nothing", GameSettings{}, GameSettings{}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RecordsChangeBetween(c.Saved, c.Now), c.Expected) << c.What;
    }
}

TEST(RecordsChangeBetween, FindsAScoreInTheTableOfItsBoard) {
    // The 300 stands in both tables and is no news, so the 250 alone is reported, under table 2.
    const GameSettings saved = WithScores(2, {300});
    const GameSettings now = WithScores(2, {300, 250});
    EXPECT_EQ(RecordsChangeBetween(saved, now).Filed, (std::vector<FiledScore>{{2, 250}}));
}

TEST(AddRecordsChange, AddsUpAndAClearDropsWhatCameBefore) {
    RecordsChange waiting{false, 1, 1, 0, 0, {{0, 80}}};
    AddRecordsChange(waiting, {false, 1, 0, 1, 0, {}});
    EXPECT_EQ(waiting, (RecordsChange{false, 2, 1, 1, 0, {{0, 80}}}));
    // A clear wipes the waiting counts and scores and sets the flag. The flag must outlast the
    // later win, since the file still has to be emptied before that win is added.
    AddRecordsChange(waiting, {true, 0, 0, 0, 0, {}});
    EXPECT_EQ(waiting, (RecordsChange{true, 0, 0, 0, 0, {}}));
    AddRecordsChange(waiting, {false, 1, 1, 0, 0, {{1, 200}}});
    EXPECT_EQ(waiting, (RecordsChange{true, 1, 1, 0, 0, {{1, 200}}}));
}

TEST(MergedSettings, TwoRunsFromOneFileKeepBothGames) {
    GameSettings start = WithCounters(5, 3, 2, 0);
    InsertHighScore(start, 70);
    // Both runs read the same file; each wins a game, on different figures.
    GameSettings first = start;
    first.Versus += 1;
    first.Win += 1;
    InsertHighScore(first, 100);
    // Starts from the same file as the first run and knows nothing of its 100.
    GameSettings second = start;
    second.Versus += 1;
    second.Win += 1;
    InsertHighScore(second, 80);
    second.WaitTime = 7;

    const GameSettings afterFirst =
        MergedSettings(start, RecordsChangeBetween(start, first), first);
    // The second run's change is measured from start, which is what it read. Measured from
    // afterFirst, its 6 games against 6 would look like none played. Added to the file it gives 6
    // + 1 = 7.
    const GameSettings afterBoth =
        MergedSettings(afterFirst, RecordsChangeBetween(start, second), second);
    EXPECT_EQ(afterBoth.Versus, 7);
    EXPECT_EQ(afterBoth.Win, 5);
    EXPECT_EQ(afterBoth.Lose, 2);
    EXPECT_EQ(HumansOf(afterBoth, 0), (std::vector<int>{100, 80, 70}));
    // The play settings are the last writer's.
    EXPECT_EQ(afterBoth.WaitTime, 7);
}

TEST(MergedSettings, ARunThatPlayedNothingLeavesTheOthersGames) {
    GameSettings played;
    played.Versus = 1;
    played.Lose = 1;
    const GameSettings idle;
    // The play settings come from the third argument. Here idle and played both have the defaults,
    // so the whole of played must come back.
    EXPECT_EQ(MergedSettings(played, RecordsChangeBetween(idle, idle), idle), played);
}

TEST(MergedSettings, FiledScoresFollowTheTableRulesOfTheFile) {
    // The file filled its table meanwhile: a lower figure of this run stays out of it, a
    // higher one pushes out the last.
    const GameSettings file = WithScores(1, {250, 240, 230, 220, 210, 200, 190, 180, 170, 160});
    // The table number travels with each score, so both go to table 1 although the settings passed
    // below have board size 12. The 150 is under the last entry, 160, and stays out, while 205
    // goes in sixth and drops the 160.
    const RecordsChange change{false, 2, 2, 0, 0, {{1, 150}, {1, 205}}};
    const GameSettings merged = MergedSettings(file, change, GameSettings{});
    EXPECT_EQ(HumansOf(merged, 1),
              (std::vector<int>{250, 240, 230, 220, 210, 205, 200, 190, 180, 170}));
    EXPECT_EQ(merged.Score[1][5].Computer, 256 - 205);
    // Both wins count, also the one whose score found no place.
    EXPECT_EQ(merged.Versus, 2);
}

TEST(MergedSettings, AClearEmptiesTheFilesRecordsButNotItsLaterGames) {
    GameSettings file = WithCounters(9, 5, 4, 0);
    InsertHighScore(file, 120);
    // A clear followed by one draw. The file's 9 games go first and the draw is added to zero,
    // which leaves Versus and Even at 1.
    const RecordsChange change{true, 1, 0, 0, 1, {}};
    const GameSettings merged = MergedSettings(file, change, GameSettings{});
    EXPECT_EQ(merged.Versus, 1);
    EXPECT_EQ(merged.Even, 1);
    EXPECT_EQ(merged.Win, 0);
    EXPECT_TRUE(HumansOf(merged, 0).empty());
}

}  // namespace
}  // namespace morva
