// capture_execution_test.cpp: placing a die and turning what it captures, all at once, and
// the changes it gives back in the order the player is shown them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/captures.h"
#include "support/board_text.h"

namespace morva {
namespace {

using testing::BoardBlockToText;
using testing::LoadBoard;
using testing::MakeDie;

GameSettings Rules(int autoTurn, int setDiceTurn) {
    GameSettings settings;
    settings.AutoTurn = autoTurn;
    settings.SetDiceTurn = setDiceTurn;
    return settings;
}

// The cells of a placement's changes, in order, as "x y".
std::vector<std::string> ChangedCells(const PlacementSteps& steps) {
    std::vector<std::string> cells;
    for (const CellChange& change : steps.Changes) {
        cells.push_back(std::to_string(change.At.X) + " " + std::to_string(change.At.Y));
    }
    return cells;
}

TEST(PlaceDie, ADieThatClosesNothingIsItsOnlyChange) {
    GameState state;
    LoadBoard(state, {". R3 W1 R3", "W2 . . ."}, 12, 4, 4);
    const Die placed = MakeDie(Red, 5, DirLeft);
    const PlacementSteps steps = PlaceDie(state, Rules(1, 1), 4, 4, placed);
    ASSERT_EQ(steps.Changes.size(), 1u);
    EXPECT_EQ(steps.Changes[0].At, (Cell{4, 4}));
    EXPECT_EQ(steps.Changes[0].After, placed);
    EXPECT_EQ(steps.Turned(), 0);
    EXPECT_EQ(state.At(4, 4), placed);
    EXPECT_EQ(state.DiceCount, 5);
}

// Right line first, each die followed by its chains up then down, then left, then up.
TEST(PlaceDie, TurnsTheLinesRightLeftUpDownEachDieWithItsChains) {
    GameState state;
    LoadBoard(state,
              {
                  ". . R4 R2 . .",
                  ". . W1 W1 . .",
                  "R4 W6 . W2 W5 R4",
                  ". . . W1 . .",
                  ". . . R2 . .",
              },
              12, 3, 3);
    const PlacementSteps steps = PlaceDie(state, Rules(1, 0), 5, 5, MakeDie(Red, 4));

    EXPECT_EQ(ChangedCells(steps),
              (std::vector<std::string>{"5 5", "6 5", "6 4", "6 6", "7 5", "4 5", "5 4"}));
    EXPECT_EQ(steps.Turned(), 6);
    EXPECT_EQ(BoardBlockToText(state, 3, 3, 6, 5),
              ". . R4 R2 . .\n"
              ". . R1 R1 . .\n"
              "R4 R6 R4 R2 R5 R4\n"
              ". . . R1 . .\n"
              ". . . R2 . .");
}

TEST(PlaceDie, WithoutTheChainRuleOnlyTheLinesTurn) {
    GameState state;
    LoadBoard(state,
              {
                  ". . R4 R2 . .",
                  ". . W1 W1 . .",
                  "R4 W6 . W2 W5 R4",
              },
              12, 3, 3);
    const PlacementSteps steps = PlaceDie(state, Rules(0, 0), 5, 5, MakeDie(Red, 4));
    EXPECT_EQ(ChangedCells(steps), (std::vector<std::string>{"5 5", "6 5", "7 5", "4 5", "5 4"}));
}

// The chain of the right line turns the White three at (7, 4) Red; the up line's chain
// then closes on it and turns the White one between.
TEST(PlaceDie, ADieTurnedByAnEarlierChainClosesALaterOne) {
    GameState state;
    LoadBoard(state,
              {
                  ". . R4 . R2",
                  ". . W3 W1 W3",
                  ". . . W6 W2 R4",
              },
              12, 3, 3);
    const PlacementSteps steps = PlaceDie(state, Rules(1, 0), 5, 5, MakeDie(Red, 4));
    EXPECT_EQ(ChangedCells(steps),
              (std::vector<std::string>{"5 5", "6 5", "7 5", "7 4", "5 4", "6 4"}));
    EXPECT_EQ(state.At(6, 4).Owner, Red);
}

// Rolled toward its top arrows, a captured die shows new faces, and its chain closes on
// the top it shows after the roll.
TEST(PlaceDie, CapturedDiceRollAndChainWithTheirNewTop) {
    GameState state;
    LoadBoard(state,
              {
                  ". R6 .",
                  ". W1 .",
                  ". W3 R4",
              },
              12, 5, 3);
    const Die before = state.At(6, 5);
    const PlacementSteps steps = PlaceDie(state, Rules(1, 1), 5, 5, MakeDie(Red, 4));

    Die expected = RollCapturedDie(before);
    expected.Owner = Red;
    EXPECT_EQ(state.At(6, 5), expected);
    EXPECT_EQ(state.At(6, 5).Value[FaceTop], 5);
    EXPECT_EQ(state.At(6, 4).Owner, Red);
    EXPECT_EQ(steps.Turned(), 2);
    ASSERT_EQ(steps.Changes.size(), 3u);
    EXPECT_EQ(steps.Changes[1].After, expected) << "each change shows the die after its roll";
}

TEST(PlaceDie, WithoutRollsATurnedDieKeepsEveryFace) {
    GameState state;
    LoadBoard(state, {". W3> R4"}, 12, 5, 5);
    Die expected = state.At(6, 5);
    expected.Owner = Red;
    PlaceDie(state, Rules(1, 0), 5, 5, MakeDie(Red, 4));
    EXPECT_EQ(state.At(6, 5), expected);
}

// On many random boards: one change per turned die, every turned die ends with the mover,
// no die of the mover changes, the placed die stays as it was put and comes first, and
// each change shows the die as it now stands.
TEST(PlaceDie, OnRandomBoardsEveryTurnedDieIsOneChange) {
    Random random;
    for (int round = 0; round < 300; ++round) {
        const GameSettings settings = Rules(round % 2, round / 2 % 2);
        GameState state;
        int empties = 0;
        for (int y = 0; y < 12; ++y) {
            for (int x = 0; x < 12; ++x) {
                state.At(x, y) =
                    random.Next() % 4 == 0 ? Die{} : RandomDie(random, random.Next() % 2);
                if (state.At(x, y).Owner == NoOwner) {
                    ++empties;
                } else {
                    ++state.DiceCount;
                }
            }
        }
        if (empties == 0) continue;
        int x, y;
        do {
            x = random.Next() % 12;
            y = random.Next() % 12;
        } while (state.At(x, y).Owner != NoOwner);
        const Die placed = RandomDie(random, random.Next() % 2);
        const GameState before = state;

        const PlacementSteps steps = PlaceDie(state, settings, x, y, placed);

        int turned = 0;
        for (int cy = 0; cy < 12; ++cy) {
            for (int cx = 0; cx < 12; ++cx) {
                const Die& was = before.At(cx, cy);
                const Die& now = state.At(cx, cy);
                if (cx == x && cy == y) continue;
                if (was.Owner == placed.Owner) {
                    EXPECT_EQ(now, was);
                }
                if (was.Owner != now.Owner) {
                    ++turned;
                    EXPECT_EQ(now.Owner, placed.Owner);
                }
            }
        }
        EXPECT_EQ(steps.Turned(), turned);
        ASSERT_FALSE(steps.Changes.empty());
        EXPECT_EQ(steps.Changes[0].At, (Cell{x, y}));
        for (const CellChange& change : steps.Changes) {
            EXPECT_EQ(change.After, state.At(change.At.X, change.At.Y))
                << "changed at " << change.At.X << " " << change.At.Y;
        }
        EXPECT_EQ(state.At(x, y), placed);
        EXPECT_EQ(state.DiceCount, before.DiceCount + 1);
    }
}

}  // namespace
}  // namespace morva
