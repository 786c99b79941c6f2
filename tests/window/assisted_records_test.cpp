// assisted_records_test.cpp: an assisted game counts as RecordVerdict counts it, with no
// high score for any outcome.
#include "window/assisted_records.h"

#include <gtest/gtest.h>

namespace morva {
namespace {

TEST(AssistedRecords, CountLikeTheVerdictsRecordsAndFileNoHighScore) {
    struct Case {
        const char* Name;
        Verdict Game;
        int PanelSize;
    };
    const Case cases[] = {
        {"win", {Outcome::Win, 80, 64}, 12},
        {"win on 20 x 20", {Outcome::Win, 390, 10}, 20},
        {"loss", {Outcome::Lose, 60, 84}, 12},
        {"draw", {Outcome::Draw, 128, 128}, 16},
    };
    for (const Case& c : cases) {
        GameSettings before;
        before.PanelSize = c.PanelSize;
        before.Versus = 9;
        before.Win = 4;
        before.Lose = 3;
        before.Even = 2;
        InsertHighScore(before, 75);

        GameSettings assisted = before;
        RecordAssistedVerdict(assisted, c.Game);
        GameSettings own = before;
        RecordVerdict(own, c.Game);

        EXPECT_EQ(assisted.Versus, 10) << c.Name;
        EXPECT_EQ(assisted.Versus, own.Versus) << c.Name;
        EXPECT_EQ(assisted.Win, own.Win) << c.Name;
        EXPECT_EQ(assisted.Lose, own.Lose) << c.Name;
        EXPECT_EQ(assisted.Even, own.Even) << c.Name;
        // Only the high-score tables differ from the game's own records, and only for a win.
        GameSettings ownWithoutScore = own;
        for (int t = 0; t < ScoreTableCount; ++t) {
            for (int e = 0; e < ScoreTableSize; ++e) {
                ownWithoutScore.Score[t][e] = before.Score[t][e];
            }
        }
        EXPECT_EQ(assisted, ownWithoutScore) << c.Name;
        EXPECT_EQ(own == assisted, c.Game.Result != Outcome::Win) << c.Name;
    }
}

}  // namespace
}  // namespace morva
