// chain_execution_test.cpp: what a placement leaves on the board under the default rules,
// where captured dice roll toward their top arrows and capture once more across the line.
#include <gtest/gtest.h>

#include <initializer_list>

#include "engine/captures.h"
#include "engine/dice.h"
#include "support/board_text.h"

namespace morva {
namespace {

using testing::BoardBlockToText;
using testing::LoadBoard;
using testing::MakeDie;

// A die of the text boards written "W1" shows its south face on top once rolled toward its
// up arrow, "W1>" its west face, "W1v" its north face and "W1<" its east face, each with
// its arrow up again:
//   pips       1  2  3  4  5  6
//   up    ^    5  6  6  6  6  5
//   right >    3  3  2  2  3  3
//   down  v    2  1  1  1  1  2
//   left  <    4  4  5  5  4  4
struct Case {
    const char* Rule;
    std::initializer_list<const char*> Before;
    Cell At;
    int Pips;  // of the Red die placed there, arrow up
    std::initializer_list<const char*> After;
};

// Places the Red die on the board `Before` with the default rules and expects the rows it
// leaves to read as `After`.
void ExpectPlacement(const Case& c) {
    GameState state;
    LoadBoard(state, c.Before);
    PlaceDie(state, GameSettings{}, c.At.X, c.At.Y, MakeDie(Red, c.Pips));
    GameState expected;
    LoadBoard(expected, c.After);
    const int rows = static_cast<int>(c.After.size());
    EXPECT_EQ(BoardBlockToText(state, 0, 0, 12, rows), BoardBlockToText(expected, 0, 0, 12, rows))
        << c.Rule;
}

// Every die of a run rolls by its own arrow.
TEST(ChainExecution, CapturedDiceRoll) {
    const Case cases[] = {
        {"a captured die rolls toward its top arrows, whichever way they point",
         {". W1 W1> W1v W1< R4"},
         {0, 0},
         4,
         {"R4 R5 R3 R2 R4 R4"}},
        // The White one at (2, 2) shows five once rolled: the Red five below closes a chain
        // on it, the Red one above, its top before the roll, closes none.
        {"a chain closes on the top the captured die shows after its roll",
         {
             ". . R1 .",
             ". . W2 .",
             ". . W1 R4",
             ". . W2 .",
             ". . R5 .",
         },
         {1, 2},
         4,
         {
             ". . R1 .",
             ". . W2 .",
             ". R4 R5 R4",
             ". . R6 .",
             ". . R5 .",
         }},
        // The chain from the White one at (2, 2) turns the White three above it, whose
        // arrow points right: it rolls west face up, two pips.
        {"a die turned by a chain rolls too",
         {
             ". . R5 .",
             ". . W3> .",
             ". . W1 R4",
         },
         {1, 2},
         4,
         {
             ". . R5 .",
             ". . R2 .",
             ". R4 R5 R4",
         }},
    };
    for (const Case& c : cases) ExpectPlacement(c);
}

TEST(ChainExecution, ChainsGoOneLevelAndSeeEarlierTurns) {
    const Case cases[] = {
        // The right line turns the White one at (2, 2), which rolls to five; its chain up
        // turns the White two at (2, 1), which rolls to six. That die, now Red, would close
        // the White three at (3, 1) against the Red six, but it does not chain again.
        {"a die turned by a chain does not chain again",
         {
             ". . R5 . .",
             ". . W2 W3 R6",
             ". . W1 R4 .",
         },
         {1, 2},
         4,
         {
             ". . R5 . .",
             ". . R6 W3 R6",
             ". R4 R5 R4 .",
         }},
        // The right line's chain turns the White two at (4, 1) into a Red six. The up line
        // then turns the White two at (1, 1), also to a six, whose chain to the right closes
        // the White fives between on that die: the second chain sees what the first did.
        {"a die turned by an earlier chain closes a later one, with the top it rolled to",
         {
             ". R4 . . R5 .",
             ". W2 W5 W5> W2 .",
             ". . W3 W3 W1 R4",
         },
         {1, 2},
         4,
         {
             ". R4 . . R5 .",
             ". R6 R6 R3 R6 .",
             ". R4 R6 R6 R5 R4",
         }},
    };
    for (const Case& c : cases) ExpectPlacement(c);
}

// On random boards with the default rules, every die that changed owner is the die it was,
// rolled once toward its top arrows, chain or no chain, and every other die is as it was.
// Crowded boards of two top values only, so that runs close often and chains with them.
TEST(ChainExecution, EveryTurnedDieRollsOnceAndNoOtherDieChanges) {
    Random random;
    random.Seed(2024);
    int chainTurned = 0;
    for (int round = 0; round < 1000; ++round) {
        GameState state;
        for (int y = 0; y < 12; ++y) {
            for (int x = 0; x < 12; ++x) {
                if (random.Next() % 8 == 0) continue;
                const int owner = random.Next() % 2;
                state.At(x, y) = RandomDieWithTop(random, random.Next() % 2, owner);
                ++state.DiceCount;
            }
        }
        if (BoardIsFull(state, 12)) continue;
        int x, y;
        do {
            x = random.Next() % 12;
            y = random.Next() % 12;
        } while (state.At(x, y).Owner != NoOwner);
        const int owner = random.Next() % 2;
        const Die placed = RandomDieWithTop(random, random.Next() % 2, owner);
        const GameState before = state;

        PlaceDie(state, GameSettings{}, x, y, placed);

        for (int cy = 0; cy < 12; ++cy) {
            for (int cx = 0; cx < 12; ++cx) {
                if (cx == x && cy == y) continue;
                const Die& was = before.At(cx, cy);
                Die expected = was;
                if (state.At(cx, cy).Owner != was.Owner) {
                    // Off the placed die's row and column only a chain turns a die.
                    chainTurned += cx != x && cy != y;
                    expected = RollCapturedDie(was);
                    expected.Owner = placed.Owner;
                }
                EXPECT_EQ(state.At(cx, cy), expected)
                    << "a captured die rolls once, also when a chain turns it: (" << cx << ", "
                    << cy << ") in round " << round;
            }
        }
    }
    EXPECT_GT(chainTurned, 50) << "the boards give the chains something to turn";
}

}  // namespace
}  // namespace morva
