// captures_test.cpp: counting the dice a placement would turn, with and without chains.
#include "engine/captures.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/board_text.h"

namespace morva {
namespace {

using testing::BoardToText;
using testing::LoadBoard;
using testing::MakeDie;

GameSettings Rules(int autoTurn, int setDiceTurn) {
    GameSettings settings;
    settings.AutoTurn = autoTurn;
    settings.SetDiceTurn = setDiceTurn;
    return settings;
}

// Red with four pips tries (5, 5): the right line captures the White three, whose chain
// upward captures the White one, closed by the Red three above it.
TEST(CountCaptures, WorkedExampleCountsTheChainOnlyWithTheChainRule) {
    GameState state;
    LoadBoard(state,
              {
                  ". R3 .",
                  ". W1 .",
                  ". W3 R4",
                  ". . .",
              },
              12, 5, 3);
    const Die red4 = MakeDie(Red, 4);
    EXPECT_EQ(CountCaptures(state, Rules(1, 0), 5, 5, red4), 2);
    EXPECT_EQ(CountCaptures(state, Rules(0, 0), 5, 5, red4), 1);
    EXPECT_EQ(CountCaptures(state, Rules(0, 1), 5, 5, red4), 1)
        << "without chains the roll of captured dice changes nothing";
}

// One line from the cell marked by the first '.' of each row: Red with three pips to the
// right of (0, 0).
TEST(CountLineCaptures, WhatClosesALine) {
    struct Case {
        const char* Name;
        const char* Row;
        int Expected;
    };
    const Case cases[] = {
        {"a run closed by an equal top", ". W1 W5 R3 .", 2},
        {"the board edge before any closer", ". W1 W5 W2 W2 W2 W2 W2 W2 W2 W2 W2", 0},
        {"an empty cell before the closer", ". W1 . R3", 0},
        {"the mover's die right next to the cell", ". R3 W1 R3", 0},
        {"a closer with another top, an equal one beyond", ". W1 R2 W1 R3", 0},
        {"no die at all", ". . .", 0},
    };
    for (const Case& c : cases) {
        GameState state;
        LoadBoard(state, {c.Row});
        EXPECT_EQ(CountLineCaptures(state, Rules(1, 1), 0, 0, LineRight, 2, Red, true), c.Expected)
            << c.Name;
    }
}

TEST(CountLineCaptures, TheBoardEdgeYieldsNothingTowardIt) {
    GameState state;
    LoadBoard(state, {". W1 R3"});
    for (Line line : {LineLeft, LineUp}) {
        EXPECT_EQ(CountLineCaptures(state, Rules(1, 1), 0, 0, line, 2, Red, true), 0);
    }
}

// The White three at (6, 5) shows three pips; rolled north (its arrows point up) it shows
// its south face, six pips, which the Red six above closes and the Red three would not.
TEST(CountCaptures, ChainsUseTheTopTheCapturedDieShowsAfterItsRoll) {
    GameState state;
    LoadBoard(state,
              {
                  ". R6 .",
                  ". W1 .",
                  ". W3 R4",
              },
              12, 5, 3);
    const Die red4 = MakeDie(Red, 4);
    EXPECT_EQ(CountCaptures(state, Rules(1, 1), 5, 5, red4), 2);
    EXPECT_EQ(CountCaptures(state, Rules(1, 0), 5, 5, red4), 1);
}

// The chain from the White three captures the White five above it; that die, once Red,
// would close the White one beside it against the Red five, but chains go one level deep.
TEST(CountCaptures, ADieTurnedByAChainDoesNotChainAgain) {
    GameState state;
    LoadBoard(state,
              {
                  ". R3 . .",
                  ". W5 W1 R5",
                  ". W3 R4 .",
              },
              12, 5, 3);
    EXPECT_EQ(CountCaptures(state, Rules(1, 0), 5, 5, MakeDie(Red, 4)), 2);
}

// Two chains of different first-level lines reach the White die at (6, 6): it counts twice.
TEST(CountCaptures, CrossingChainsCountTheirCommonDieTwice) {
    GameState state;
    LoadBoard(state,
              {
                  ". W2 R5",
                  "W3 W4 R3",
                  "R5 R2 .",
              },
              12, 5, 5);
    // Placed at (5, 5): right (6, 5) closed by R5 (7, 5), chain down (6, 6) closed by R2
    // (6, 7); down (5, 6) closed by R5 (5, 7), chain right (6, 6) closed by R3 (7, 6).
    EXPECT_EQ(CountCaptures(state, Rules(1, 0), 5, 5, MakeDie(Red, 5)), 4);
}

TEST(CountCaptures, LeavesTheBoardAndTheDieUntouched) {
    GameState state;
    LoadBoard(state,
              {
                  ". R6 .",
                  ". W1 .",
                  ". W3 R4",
              },
              12, 5, 3);
    state.NextDie = MakeDie(White, 3, DirLeft);
    state.ComputerDie = MakeDie(Red, 4, DirDown);
    const GameState before = state;
    for (const Die& die : {before.NextDie, before.ComputerDie}) {
        for (int y = 0; y < 12; ++y) {
            for (int x = 0; x < 12; ++x) {
                if (state.At(x, y).Owner == NoOwner) CountCaptures(state, Rules(1, 1), x, y, die);
            }
        }
    }
    EXPECT_EQ(BoardToText(state, 12), BoardToText(before, 12));
    EXPECT_TRUE(std::equal(&state.Board[0][0], &state.Board[0][0] + MaxBoardSide * MaxBoardSide,
                           &before.Board[0][0]))
        << "faces and directions too";
    EXPECT_EQ(state.NextDie, before.NextDie);
    EXPECT_EQ(state.ComputerDie, before.ComputerDie);
}

}  // namespace
}  // namespace morva
