// move_choice_test.cpp: the computer's cell and die at the weak, normal and strong levels.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "computer/computer_player.h"
#include "engine/dice.h"
#include "printers.h"
#include "support/board_text.h"

namespace morva {
namespace {

using testing::LoadBoard;
using testing::MakeDie;

// Without chains, so that each board shows plain runs.
GameSettings PlainRules(int level = 1, int side = 12) {
    GameSettings settings;
    settings.PanelSize = side;
    settings.ComputerLevel = level;
    settings.AutoTurn = 0;
    settings.SetDiceTurn = 0;
    return settings;
}

// The rules as the game starts: captured dice roll and capture once more across the line.
GameSettings DefaultRules(int level) {
    GameSettings settings;
    settings.ComputerLevel = level;
    return settings;
}

// The human plays White, the computer Red. A six-pip next die closes nothing on these
// boards, so the human bonus stays out of the way unless a board asks for it.
GameState Board(std::initializer_list<const char*> rows, int humanPips = 6) {
    GameState state;
    LoadBoard(state, rows);
    state.NextDie = MakeDie(White, humanPips);
    return state;
}

// The choice of the settings' level for the turn's die `die`; the strong level draws its
// trials and may replace the die.
Cell ChooseWith(ComputerPlayer& player, const GameSettings& settings, const GameState& state,
                Die& die) {
    Random random;
    switch (settings.ComputerLevel) {
        case 0:
            return player.ChooseWeak(state, settings, die);
        case 1:
            return player.ChooseNormal(state, settings, die);
        default:
            return player.ChooseStrong(state, settings, random, die);
    }
}

Cell ChooseAtLevel(ComputerPlayer& player, int level, const GameState& state, Die die) {
    return ChooseWith(player, PlainRules(level), state, die);
}

Random AfterDraws(Random random, int draws) {
    for (int i = 0; i < draws; ++i) random.Next();
    return random;
}

TEST(ChooseComputerMove, OpensAnEmptyBoardInTheMiddleWithTheColumnDrawnFirst) {
    for (int side : {12, 16, 20}) {
        for (int level = 0; level <= 2; ++level) {
            int lowest = side;
            int highest = -1;
            for (uint32_t seed = 0; seed < 200; ++seed) {
                GameState state;
                Random random;
                random.Seed(seed);
                Random expected = random;
                const Die die = RandomDie(expected, Red);
                const int x = expected.Next() % (side - 8) + 4;
                const int y = expected.Next() % (side - 8) + 4;

                ComputerPlayer player;
                ASSERT_TRUE(player.ChooseComputerMove(state, PlainRules(level, side), random));
                EXPECT_EQ(state.ComputerDie, die);
                EXPECT_EQ(state.TargetCell, (Cell{x, y})) << "seed " << seed;
                EXPECT_EQ(random.CurrentState(), expected.CurrentState())
                    << "no classification and no trial dice on an empty board";
                for (int coordinate : {state.TargetCell.X, state.TargetCell.Y}) {
                    lowest = std::min(lowest, coordinate);
                    highest = std::max(highest, coordinate);
                }
            }
            EXPECT_EQ(lowest, 4) << side;
            EXPECT_EQ(highest, side - 5) << side;
        }
    }
}

TEST(ChooseComputerMove, AFullBoardChangesNothing) {
    for (int extra : {0, 3}) {
        for (int level = 0; level <= 2; ++level) {
            GameState state;
            for (int y = 0; y < 12; ++y) {
                for (int x = 0; x < 12; ++x) state.At(x, y) = MakeDie((x + y) % 2, 1 + x % 6);
            }
            state.DiceCount = 144 + extra;
            state.ComputerDie = MakeDie(Red, 4, DirLeft);
            state.TargetCell = {3, 7};
            const GameState before = state;
            Random random;
            random.Seed(42);

            ComputerPlayer player;
            EXPECT_FALSE(player.ChooseComputerMove(state, PlainRules(level), random));
            EXPECT_EQ(state.ComputerDie, before.ComputerDie);
            EXPECT_EQ(state.TargetCell, before.TargetCell);
            EXPECT_EQ(random.CurrentState(), 42u) << "nothing drawn";
        }
    }
}

// The turn's die always costs seven draws; the strong level draws its six trial dice on
// every move, also when it keeps the turn's die in the end.
TEST(ChooseComputerMove, DrawsTheTurnsDieAndAtTheStrongLevelSixTrialDice) {
    struct Case {
        const char* Name;
        std::initializer_list<const char*> Rows;
    };
    const Case boards[] = {
        {"a capture for a three", {". W1 R3"}},
        {"nothing to capture", {"", "", "", "", "", ". . . . . W1"}},
    };
    for (const Case& board : boards) {
        for (int level = 0; level <= 2; ++level) {
            GameState state = Board(board.Rows);
            Random random;
            random.Seed(7);
            ComputerPlayer player;
            ASSERT_TRUE(player.ChooseComputerMove(state, PlainRules(level), random));
            Random expected;
            expected.Seed(7);
            const int draws = level == 2 ? 7 + 6 * 7 : 7;
            EXPECT_EQ(random.CurrentState(), AfterDraws(expected, draws).CurrentState())
                << board.Name << ", level " << level;
            EXPECT_EQ(state.ComputerDie.Owner, Red);
        }
    }
}

TEST(EdgeTieBreak, PrefersCornersThenBorderCellsNearACornerThenTheInterior) {
    struct Case {
        const char* Name;
        std::initializer_list<Cell> Cells;
        TieBreak Expected;
    };
    const Case cases[] = {
        {"a corner alone", {{0, 0}}, {0, 0}},
        {"a later corner beats a border cell", {{5, 0}, {11, 11}}, {0, 1}},
        {"a border cell beats a nearer interior one", {{4, 4}, {0, 5}, {1, 1}}, {5, 1}},
        {"border cells by their distance to the corner", {{0, 5}, {11, 9}, {3, 11}}, {2, 1}},
        {"equal border sums: the earliest", {{3, 0}, {0, 3}, {11, 8}}, {3, 0}},
        {"interior only: twice the smallest sum", {{1, 2}, {2, 1}, {1, 1}, {6, 6}}, {4, 2}},
        {"equal interior sums: the earliest", {{2, 3}, {3, 2}}, {10, 0}},
    };
    for (const Case& c : cases) {
        CandidateList list;
        for (const Cell& cell : c.Cells) AddCandidate(list, 12, cell.X, cell.Y, 1);
        const TieBreak result = EdgeTieBreak(list);
        EXPECT_EQ(result.Score, c.Expected.Score) << c.Name;
        EXPECT_EQ(result.Position, c.Expected.Position) << c.Name;
    }
    EXPECT_EQ(EdgeTieBreak(CandidateList{}).Position, -1);
}

// Every capturing cell below is a '.' that a Red three closes with one White die between;
// all captures are equal, and the cell's place on the board decides.
TEST(ChooseAmongMax, EqualCapturesGoToTheCellNearestACorner) {
    struct Case {
        const char* Name;
        std::initializer_list<const char*> Rows;
        Cell Expected;
    };
    const Case cases[] = {
        {"a corner beats earlier border and interior cells",
         {"", "", ". . . . . W1 R3", "", "", ". W1 R3", "", "", "", "", "", ". W1 R3"},
         {0, 11}},
        {"a border cell nearer its corner beats an earlier one",
         {"", "", ". . . . . W1 R3", "", "", ". W1 R3", "", "", "", ". . . . . . . . . R3 W1 ."},
         {11, 9}},
        {"a border cell beats a nearer interior cell",
         {"", ". . W1 R3", "", "", "", ". W1 R3"},
         {0, 5}},
        {"among interior cells the smallest EdgeX + EdgeY",
         {"", "", ". . . . . W1 R3", "", "", "", "", "", ". . . W1 R3"},
         {2, 8}},
        {"on full equality the earliest in row-major order",
         {". . . . W1 R3", "", "", ". W1 R3", "", "", "", "", ". . . . . . . . . R3 W1 ."},
         {3, 0}},
    };
    for (const Case& c : cases) {
        const GameState state = Board(c.Rows);
        for (int level = 0; level <= 2; ++level) {
            ComputerPlayer player;
            EXPECT_EQ(ChooseAtLevel(player, level, state, MakeDie(Red, 3)), c.Expected)
                << c.Name << ", level " << level;
            EXPECT_GE(player.Candidates.MaxCaptureCount, 2) << c.Name;
        }
    }
}

// The corner captures one, the interior cell two: the higher count wins at every level.
TEST(ChooseAmongMax, ASingleHighestCaptureIsTaken) {
    const GameState state = Board({". W1 R3", "", "", "", "", ". . . . W1 W1 R3"});
    for (int level = 0; level <= 2; ++level) {
        ComputerPlayer player;
        EXPECT_EQ(ChooseAtLevel(player, level, state, MakeDie(Red, 3)), (Cell{3, 5}))
            << "level " << level;
        EXPECT_EQ(player.Candidates.MaxCaptureCount, 1);
    }
}

// A at (0, 0) captures three, and the human's next die (five pips) nothing there. The
// cells at (3, 4) and (3, 7) capture two, and the human would take the Red twos beside
// them, closed by his own five: two with "W5 R2 R2", one with ". W5 R2".
TEST(ChooseWithHumanBonus, ACellWinsOnlyWithATotalAboveTheBestCapture) {
    struct Case {
        const char* Name;
        std::initializer_list<const char*> Rows;
        Cell Expected;
    };
    const Case cases[] = {
        {"fewer captures, but a total of 4 beats 3",
         {". W1 W1 W1 R3", "", "", "", "W5 R2 R2 . W1 W1 R3"},
         {3, 4}},
        {"a total equal to the best capture is not enough",
         {". W1 W1 W1 R3", "", "", "", ". W5 R2 . W1 W1 R3"},
         {0, 0}},
        {"equal totals: the earliest",
         {". W1 W1 W1 R3", "", "", "", "W5 R2 R2 . W1 W1 R3", "", "", "W5 R2 R2 . W1 W1 R3"},
         {3, 4}},
        {"the highest total",
         {". W1 W1 W1 R3", "", "", "", ". W5 R2 . W1 W1 R3", "", "", "W5 R2 R2 . W1 W1 R3"},
         {3, 7}},
    };
    for (const Case& c : cases) {
        const GameState state = Board(c.Rows, 5);
        for (int level : {1, 2}) {
            ComputerPlayer player;
            EXPECT_EQ(ChooseAtLevel(player, level, state, MakeDie(Red, 3)), c.Expected)
                << c.Name << ", level " << level;
            EXPECT_EQ(player.Candidates.MaxCapture, 3);
        }
        ComputerPlayer weak;
        EXPECT_EQ(ChooseAtLevel(weak, 0, state, MakeDie(Red, 3)), (Cell{0, 0}))
            << c.Name << ": the weak level takes the largest capture";
    }
}

TEST(ChooseFallback, TheBetterOfDiagonalAndContactUnlessTheOwnSideIsStrictlyBetter) {
    struct Case {
        const char* Name;
        std::initializer_list<Cell> Diagonal, Contact, OwnSide;
        std::optional<Cell> Expected;
    };
    const Case cases[] = {
        {"a border diagonal cell (score 5) beats an interior contact cell (score 6)",
         {{4, 4}, {0, 5}},
         {{1, 2}},
         {},
         Cell{0, 5}},
        {"equal scores go to the contact cell", {{0, 5}}, {{4, 4}, {5, 0}}, {}, Cell{5, 0}},
        {"an own-side cell as good as the best is not taken",
         {{0, 5}},
         {{1, 2}},
         {{11, 5}},
         Cell{0, 5}},
        {"an own-side cell strictly better is taken",
         {{0, 5}},
         {{1, 2}},
         {{6, 6}, {4, 0}},
         Cell{4, 0}},
        {"own side against a contact cell as good", {{3, 3}}, {{0, 2}}, {{2, 0}}, Cell{0, 2}},
        {"own side strictly better than contact", {}, {{5, 0}}, {{11, 10}}, Cell{11, 10}},
        {"only own-side cells", {}, {}, {{3, 3}, {1, 1}}, Cell{1, 1}},
        {"only diagonal cells", {{3, 3}, {0, 7}}, {}, {}, Cell{0, 7}},
        {"all three lists empty", {}, {}, {}, std::nullopt},
    };
    for (const Case& c : cases) {
        ComputerPlayer player;
        for (const Cell& cell : c.Diagonal) {
            AddCandidate(player.Candidates.DiagonalCandidates, 12, cell.X, cell.Y, 0);
        }
        for (const Cell& cell : c.Contact) {
            AddCandidate(player.Candidates.ContactCandidates, 12, cell.X, cell.Y, 0);
        }
        for (const Cell& cell : c.OwnSide) {
            AddCandidate(player.Candidates.OwnSideCandidates, 12, cell.X, cell.Y, 0);
        }
        const std::optional<Candidate> choice = player.ChooseFallback();
        ASSERT_EQ(choice.has_value(), c.Expected.has_value()) << c.Name;
        if (choice) {
            EXPECT_EQ((Cell{choice->X, choice->Y}), *c.Expected) << c.Name;
        }
    }
}

// No capture and no threat: a lone White die, no Red die to close anything. Its diagonal
// cell (4, 4) scores 16, its best contact cells 18.
TEST(ChooseFallback, IsWhereEveryLevelGoesWithoutCaptureOrThreat) {
    const GameState state = Board({"", "", "", "", "", ". . . . . W1"});
    for (int level = 0; level <= 2; ++level) {
        ComputerPlayer player;
        EXPECT_EQ(ChooseAtLevel(player, level, state, MakeDie(Red, 3)), (Cell{4, 4}))
            << "level " << level;
    }
}

// The opening takes a board without a die before any strength is asked. Asked all the
// same, where every list is empty, each strength gives the middle cell, and the strong
// level keeps the turn's die.
TEST(ChooseFallback, OnABoardWithoutADieEveryLevelGivesTheMiddleCell) {
    for (int side : {12, 16, 20}) {
        GameState state;
        state.NextDie = MakeDie(White, 2);
        const Cell middle{side / 2, side / 2};
        const Die turnDie = MakeDie(Red, 3);
        for (int level = 0; level <= 2; ++level) {
            ComputerPlayer player;
            Die die = turnDie;
            EXPECT_EQ(ChooseWith(player, PlainRules(level, side), state, die), middle)
                << side << " x " << side << ", level " << level;
            EXPECT_EQ(die, turnDie) << "level " << level;
            EXPECT_FALSE(player.ChooseFallback().has_value()) << "every list is empty";
        }
    }
}

// Threats only: cells touching Red dice alone where the human's two would capture.
TEST(ChooseNormal, AnswersTheLastThreatAlongTheLinesItWouldCapture) {
    struct Case {
        const char* Name;
        std::initializer_list<const char*> Rows;
        Cell Expected;
    };
    const Case cases[] = {
        {"a threatened corner with no empty cell beyond is taken",
         {". R1 W2 R3 R4 R5 R6 R1 R2 R3 W4 R5"},
         {0, 0}},
        {"the first empty cell beyond the dice of the threatened line",
         {". R1 W2 R3 R4 R5 R6 R1 R2 R3 W4 ."},
         {11, 0}},
        {"not a corner, nothing beyond: the fallback (own side (0, 1), score 1)",
         {"R1 . R1 W2 R3 R4 R5 R6 R1 R2 W3 R4"},
         {0, 1}},
        {"the line with the larger count", {"", "", "", "", "", ". W2 R1 . R1 R1 W2 ."}, {7, 5}},
        {"equal counts: the earlier line, left before right",
         {"", "", "", "", "", ". W2 R1 . R1 W2 ."},
         {0, 5}},
        {"only the last threat cell, (3, 5), is answered",
         {"", "", ". W2 R1 . R1 W2 .", "", "", ". W2 R1 . R1 R1 W2 ."},
         {7, 5}},
    };
    for (const Case& c : cases) {
        const GameState state = Board(c.Rows, 2);
        ComputerPlayer player;
        EXPECT_EQ(ChooseAtLevel(player, 1, state, MakeDie(Red, 4)), c.Expected) << c.Name;
        EXPECT_EQ(player.Candidates.MaxCapture, 0) << c.Name;
        EXPECT_FALSE(player.Candidates.ThreatCandidates.empty()) << c.Name;
    }
}

// The weak level, and the strong one when no top value captures, occupy the last of the
// two threat cells, (3, 5) and (9, 5).
TEST(ChooseWeak, OccupiesTheLastThreatCell) {
    const GameState state = Board({"", "", "", "", "", "R3 W2 R1 . R1 R1 W2 R5 R1 . R1 W2"}, 2);
    for (int level : {0, 2}) {
        ComputerPlayer player;
        EXPECT_EQ(ChooseAtLevel(player, level, state, MakeDie(Red, 4)), (Cell{9, 5}))
            << "level " << level;
        EXPECT_EQ(player.Candidates.ThreatCandidates.size(), 2u);
    }
}

// The last empty cell, (5, 5), is surrounded by Red dice, and the human's two would take
// the Red one to its left. It is a threat and no corner, nothing lies beyond, and every
// other list is empty: the normal level's fallback has nothing, and s itself is taken.
TEST(ChooseNormal, TakesTheThreatCellWhenTheFallbackHasNothing) {
    GameState state = Board(
        {
            "R1 R1 R1 R1 R1 R1 R1 R1 R1 R1 R1 R1",
            "R1 R1 R1 R1 R1 R1 R1 R1 R1 R1 R1 R1",
            "R1 R1 R1 R1 R1 R1 R1 R1 R1 R1 R1 R1",
            "R1 R1 R1 R1 R1 R1 R1 R1 R1 R1 R1 R1",
            "R1 R1 R1 R1 R1 R1 R1 R1 R1 R1 R1 R1",
            "R1 R1 R1 W2 R1 .  R1 R1 R1 R1 R1 R1",
            "R1 R1 R1 R1 R1 R1 R1 R1 R1 R1 R1 R1",
            "R1 R1 R1 R1 R1 R1 R1 R1 R1 R1 R1 R1",
            "R1 R1 R1 R1 R1 R1 R1 R1 R1 R1 R1 R1",
            "R1 R1 R1 R1 R1 R1 R1 R1 R1 R1 R1 R1",
            "R1 R1 R1 R1 R1 R1 R1 R1 R1 R1 R1 R1",
            "R1 R1 R1 R1 R1 R1 R1 R1 R1 R1 R1 R1",
        },
        2);
    ASSERT_EQ(state.DiceCount, 143);
    for (int level = 0; level <= 2; ++level) {
        Random random;
        ComputerPlayer player;
        ASSERT_TRUE(player.ChooseComputerMove(state, PlainRules(level), random));
        EXPECT_EQ(state.TargetCell, (Cell{5, 5})) << "level " << level;
    }
}

// The strong level tries every top value and keeps the lowest among the best.
TEST(ChooseStrong, TakesTheLowestTopValueOfTheBestCapture) {
    struct Case {
        const char* Name;
        std::initializer_list<const char*> Rows;
        int Top;
        Cell Expected;
    };
    const Case cases[] = {
        {"top values 2 and 4 capture one each", {". W1 R3", "", ". W1 R5"}, 2, {0, 0}},
        {"top value 4 captures more", {". W1 R3", "", ". W1 W1 R5"}, 4, {0, 2}},
    };
    for (const Case& c : cases) {
        GameState state = Board(c.Rows);
        Random random;
        random.Seed(1234);
        Random expected = random;
        RandomDie(expected, Red);
        Die trials[6];
        for (int top = 0; top < 6; ++top) trials[top] = RandomDieWithTop(expected, top, Red);

        ComputerPlayer player;
        ASSERT_TRUE(player.ChooseComputerMove(state, PlainRules(2), random));
        EXPECT_EQ(state.ComputerDie, trials[c.Top]) << c.Name << ": the whole trial die";
        EXPECT_EQ(state.ComputerDie.Value[FaceTop], c.Top) << c.Name;
        EXPECT_EQ(state.TargetCell, c.Expected) << c.Name;
    }
}

TEST(ChooseStrong, KeepsTheTurnsDieWhenNoTopValueCaptures) {
    GameState state = Board({"", "", "", "", "", ". . . . . W1"});
    Random random;
    random.Seed(99);
    Random expected = random;
    const Die turnDie = RandomDie(expected, Red);

    ComputerPlayer player;
    ASSERT_TRUE(player.ChooseComputerMove(state, PlainRules(2), random));
    EXPECT_EQ(state.ComputerDie, turnDie);
    EXPECT_EQ(state.TargetCell, (Cell{4, 4}));
}

// With the default rules a chain counts toward the threat along its line, and it closes on
// the top the captured die shows after its roll: the Red one at (6, 5) shows five rolled.
// The human's two at the threat cell (5, 5) would take the Red three at (4, 5) on the left;
// on the right the Red one, and through its chain up the Red three at (6, 4) when the White
// die above it shows five. The reply stands on the first empty cell beyond the dice of the
// line with the larger count, the left line on equal counts.
TEST(ChooseNormal, WeighsEachThreatenedLineWithItsChains) {
    struct Case {
        const char* Name;
        std::initializer_list<const char*> Rows;
        int ThreatCount;
        Cell Expected;
    };
    const Case cases[] = {
        {"the chain rule: the right line's chain makes 2 against 1",
         {"", "", "", ". . . . . . W5", ". . . . . . R3", ". . . W2 R3 . R1 W2"},
         3,
         {8, 5}},
        {"captured dice roll: a closer showing the unrolled top closes no chain, 1 against 1",
         {"", "", "", ". . . . . . W1", ". . . . . . R3", ". . . W2 R3 . R1 W2"},
         2,
         {2, 5}},
    };
    for (const Case& c : cases) {
        const GameState state = Board(c.Rows, 2);
        ComputerPlayer player;
        Die die = MakeDie(Red, 6);
        EXPECT_EQ(ChooseWith(player, DefaultRules(1), state, die), c.Expected) << c.Name;
        EXPECT_EQ(player.Candidates.MaxCapture, 0) << c.Name;
        ASSERT_EQ(player.Candidates.ThreatCandidates.size(), 1u) << c.Name;
        EXPECT_EQ(player.Candidates.ThreatCandidates[0], (Candidate{5, 5, 5, 5, c.ThreatCount}))
            << c.Name;
    }
}

// The Red three captures two at the corner (0, 0) and one at (5, 6). There the human's four
// would take the Red one on the left, which rolls to five, and through its chain up the Red
// two when the White die above it shows five: a total of 1 + 2 beats the best capture.
TEST(ChooseWithHumanBonus, CountsTheHumansChainsWithTheDefaultRules) {
    struct Case {
        const char* Name;
        std::initializer_list<const char*> Rows;
        Cell Expected;
    };
    const Case cases[] = {
        {"the chain rule: the human's chain lifts the total to 3, above the best capture 2",
         {". W1 W1 R3", "", "", "", ". . . . W5", ". . . . R2", ". . . W4 R1 . W2 R3"},
         {5, 6}},
        {"captured dice roll: a White die showing the unrolled top closes no chain, 2 is too few",
         {". W1 W1 R3", "", "", "", ". . . . W1", ". . . . R2", ". . . W4 R1 . W2 R3"},
         {0, 0}},
    };
    for (const Case& c : cases) {
        const GameState state = Board(c.Rows, 4);
        for (int level : {1, 2}) {
            ComputerPlayer player;
            // The strong level's best trial is a three too, the only top value taking two.
            Die die = MakeDie(Red, 3);
            EXPECT_EQ(ChooseWith(player, DefaultRules(level), state, die), c.Expected)
                << c.Name << ", level " << level;
            EXPECT_EQ(player.Candidates.MaxCapture, 2) << c.Name << ", level " << level;
        }
    }
}

// Every board holds one White die that a chain takes: it closes on the Red die beyond it
// when that shows the top of the captured die after its roll. With the rule named turned
// off, the strong level would choose another trial die or another cell.
TEST(ChooseStrong, ChainsAndRollsDecideTheTrialDieAndTheCell) {
    struct Choice {
        int Pips;  // of the winning trial die
        Cell At;
    };
    struct Case {
        const char* Name;
        std::initializer_list<const char*> Rows;
        int32_t GameSettings::*Rule;
        Choice WithRule, WithoutRule;
    };
    const Case cases[] = {
        // A one takes a die at (0, 0); a two takes one at (0, 4) and through its chain up,
        // the White two rolled to six, the White three below the Red six.
        {"the chain rule: a higher top value wins with its chain",
         {". W1 R1", "", ". R6", ". W3", ". W2 R2", ". R5"},
         &GameSettings::AutoTurn,
         {2, {0, 4}},
         {1, {0, 0}}},
        // The chain from (1, 0) reaches a Red one, the White one's top before its roll; the
        // chain from (1, 8) a Red five, its top after.
        {"captured dice roll: the trial die whose chain closes on the rolled top wins",
         {". W1 R1", ". W2", ". R1", "", "", "", ". R5", ". W3", ". W1 R2", ". R4"},
         &GameSettings::SetDiceTurn,
         {2, {0, 8}},
         {1, {0, 0}}},
        // A one takes one die at the corner and two at (2, 6), with the chain up from the
        // White two rolled to six.
        {"the chain rule: the same trial die's chain wins over a corner",
         {". W2 R1", "", "", "", ". . . R6", ". . . W4", ". . . W2 R1", ". . . R3"},
         &GameSettings::AutoTurn,
         {1, {2, 6}},
         {1, {0, 0}}},
        {"captured dice roll: the cell whose chain closes on the rolled top wins over a corner",
         {". W1 R1", ". W2", ". R1", "", ". . . R6", ". . . W4", ". . . W2 R1", ". . . R3"},
         &GameSettings::SetDiceTurn,
         {1, {2, 6}},
         {1, {0, 0}}},
    };
    for (const Case& c : cases) {
        const GameState state = Board(c.Rows);
        GameSettings settings = DefaultRules(2);
        for (const Choice& expected : {c.WithRule, c.WithoutRule}) {
            const char* const rules = settings.*c.Rule ? "with the rule" : "without the rule";
            ComputerPlayer player;
            Die die = MakeDie(Red, 3);
            EXPECT_EQ(ChooseWith(player, settings, state, die), expected.At)
                << c.Name << ", " << rules;
            EXPECT_EQ(die.Value[FaceTop] + 1, expected.Pips) << c.Name << ", " << rules;
            settings.*c.Rule = 0;
        }
    }
}

}  // namespace
}  // namespace morva
