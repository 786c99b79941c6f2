// end_game_test.cpp: the verdict of a full board, its message and the records.
#include "engine/end_game.h"

#include <gtest/gtest.h>

namespace morva {
namespace {

// A full board on which the human owns the first `human` cells in row-major order.
GameState FullBoard(int side, int human, int humanColour = White) {
    // Only owners are set, the faces staying as a new state has them. `1 - humanColour` gives the
    // other side because the two colours are 0 and 1.
    GameState state;
    state.HumanColour = humanColour;
    state.ComputerColour = 1 - humanColour;
    int placed = 0;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // The count is compared before it is raised, so exactly `human` cells go to the human:
            // 71 on a side of 12 leaves 73 for the computer.
            state.At(x, y).Owner = placed++ < human ? humanColour : 1 - humanColour;
        }
    }
    // The cells are written directly, without `PlaceDie`, so the dice count has to be set by hand
    // to agree with the full board.
    state.DiceCount = side * side;
    return state;
}

// The verdict of the board, then the records it makes.
TEST(EndGame, HalfTheBoardIsADrawOneMoreAWinOneLessALoss) {
    struct Case {
        int Side;
        int Human;
        Outcome Result;
        int Win, Lose, Even;
    };
    // Each size is tried at half its cells and one die to either side: 72 of 144, 128 of 256 and
    // 200 of 400.
    const Case cases[] = {
        {12, 71, Outcome::Lose, 0, 1, 0},  {12, 72, Outcome::Draw, 0, 0, 1},
        {12, 73, Outcome::Win, 1, 0, 0},   {16, 127, Outcome::Lose, 0, 1, 0},
        {16, 128, Outcome::Draw, 0, 0, 1}, {16, 129, Outcome::Win, 1, 0, 0},
        {20, 199, Outcome::Lose, 0, 1, 0}, {20, 200, Outcome::Draw, 0, 0, 1},
        {20, 201, Outcome::Win, 1, 0, 0},
    };
    for (const Case& c : cases) {
        GameSettings settings;
        settings.PanelSize = c.Side;
        const GameSettings before = settings;
        const Verdict verdict = EndGame(FullBoard(c.Side, c.Human), settings);
        EXPECT_EQ(verdict.Result, c.Result) << c.Side << " " << c.Human;
        EXPECT_EQ(verdict.Human, c.Human);
        EXPECT_EQ(verdict.Computer, c.Side * c.Side - c.Human);
        EXPECT_EQ(settings, before) << "judging records nothing";

        RecordVerdict(settings, verdict);
        // A draw counts as a game played too, so this is 1 for every case.
        EXPECT_EQ(settings.Versus, 1);
        EXPECT_EQ(settings.Win, c.Win);
        EXPECT_EQ(settings.Lose, c.Lose);
        EXPECT_EQ(settings.Even, c.Even);
        // The settings start with no scores, so the one win recorded stands first in the table for
        // its board size. Its entry holds the human's dice, then the computer's, as in 73 and 71.
        const HighScoreEntry& best = settings.Score[ScoreTableFor(c.Side)][0];
        if (c.Result == Outcome::Win) {
            EXPECT_EQ(best, (HighScoreEntry{c.Human, c.Side * c.Side - c.Human}));
        } else {
            EXPECT_EQ(best, HighScoreEntry{});
        }
    }
}

TEST(EndGame, CountsTheHumansColourWhicheverItIs) {
    for (int humanColour : {White, Red}) {
        GameSettings settings;
        // These settings keep their default panel size, so the 12 by 12 board goes with the score
        // read from table 0 below.
        const Verdict verdict = EndGame(FullBoard(12, 80, humanColour), settings);
        EXPECT_EQ(verdict.Result, Outcome::Win) << humanColour;
        EXPECT_EQ(verdict.Human, 80) << humanColour;
        RecordVerdict(settings, verdict);
        EXPECT_EQ(settings.Score[0][0], (HighScoreEntry{80, 64})) << humanColour;
    }
}

TEST(VerdictMessageFor, TextsAndIcons) {
    struct Case {
        Verdict Given;
        const char* Text;
        MessageIcon Icon;
    };
    // A win or a loss names both counts, the human's first, while a draw gives no counts and is
    // the one outcome with the warning icon.
    const Case cases[] = {
        {{Outcome::Lose, 71, 73},
         "あなたの負けです\nあなた 71 個 / コンピューター 73 個",
         MessageIcon::Information},
        {{Outcome::Win, 73, 71},
         "あなたの勝ちです\nあなた 73 個 / コンピューター 71 個",
         MessageIcon::Information},
        {{Outcome::Draw, 72, 72}, "引き分けです", MessageIcon::Warning},
    };
    for (const Case& c : cases) {
        const MessageText message = VerdictMessageFor(c.Given);
        EXPECT_EQ(message.Caption, "勝敗判定");
        EXPECT_EQ(message.Text, c.Text);
        EXPECT_EQ(message.Icon, c.Icon);
    }
}

// A game won with help counts as any game does, with no high score for any outcome.
TEST(RecordVerdict, AnAssistedGameCountsLikeAnyButFilesNoHighScore) {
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
        // The records start from non-zero values, 4 + 3 + 2 = 9 games, so a counter that was reset
        // instead of raised would show. A score is filed beforehand as well, so the tables
        // compared are not empty ones.
        GameSettings before;
        before.PanelSize = c.PanelSize;
        before.Versus = 9;
        before.Win = 4;
        before.Lose = 3;
        before.Even = 2;
        InsertHighScore(before, 75);

        GameSettings assisted = before;
        // Both copies start from the same records and take the same verdict; only the last
        // argument differs, and leaving it out files the score as usual.
        RecordVerdict(assisted, c.Game, HighScore::Skip);
        GameSettings own = before;
        RecordVerdict(own, c.Game);

        // The absolute value, 9 + 1, is checked once, since the comparisons with `own` would also
        // hold if neither call counted the game.
        EXPECT_EQ(assisted.Versus, 10) << c.Name;
        EXPECT_EQ(assisted.Versus, own.Versus) << c.Name;
        EXPECT_EQ(assisted.Win, own.Win) << c.Name;
        EXPECT_EQ(assisted.Lose, own.Lose) << c.Name;
        EXPECT_EQ(assisted.Even, own.Even) << c.Name;
        // Only the high-score tables differ from the game's own records, and only for a win.
        GameSettings ownWithoutScore = own;
        // Putting the earlier scores back into a copy of `own` allows one comparison of the whole
        // settings, which catches a difference in any other field too.
        for (int t = 0; t < ScoreTableCount; ++t) {
            for (int e = 0; e < ScoreTableSize; ++e) {
                ownWithoutScore.Score[t][e] = before.Score[t][e];
            }
        }
        EXPECT_EQ(assisted, ownWithoutScore) << c.Name;
        // A win must make the two differ, which proves that the ordinary call did file a score;
        // after a loss or a draw they are equal.
        EXPECT_EQ(own == assisted, c.Game.Result != Outcome::Win) << c.Name;
    }
}

}  // namespace
}  // namespace morva
