// capture_execution_test.cpp: placing a die and turning what it captures, in order, with a
// drawing and a pause for every turned die.
#include <gtest/gtest.h>

#include "engine/captures.h"
#include "recording_display.h"
#include "support/board_text.h"

namespace morva {
namespace {

using testing::BoardBlockToText;
using testing::LoadBoard;
using testing::MakeDie;
using testing::RecordingDisplay;

GameSettings Rules(int autoTurn, int setDiceTurn) {
    GameSettings settings;
    settings.AutoTurn = autoTurn;
    settings.SetDiceTurn = setDiceTurn;
    return settings;
}

TEST(PlaceDie, ADieThatClosesNothingIsOnlyDrawn) {
    GameState state;
    LoadBoard(state, {". R3 W1 R3", "W2 . . ."}, 12, 4, 4);
    RecordingDisplay display;
    const Die placed = MakeDie(Red, 5, DirLeft);
    PlaceDie(state, Rules(1, 1), display, 4, 4, placed);
    EXPECT_EQ(display.Steps, std::vector<std::string>{"DrawCellImage 4 4"});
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
    RecordingDisplay display;
    PlaceDie(state, Rules(1, 0), display, 5, 5, MakeDie(Red, 4));

    EXPECT_EQ(display.DrawnCells(),
              (std::vector<std::string>{"5 5", "6 5", "6 4", "6 6", "7 5", "4 5", "5 4"}));
    std::vector<std::string> expected{"DrawCellImage 5 5"};
    for (const char* cell : {"6 5", "6 4", "6 6", "7 5", "4 5", "5 4"}) {
        expected.push_back(std::string("DrawCellImage ") + cell);
        expected.push_back("ShowBoard");
        expected.push_back("Pause 50");
    }
    EXPECT_EQ(display.Steps, expected);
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
    RecordingDisplay display;
    PlaceDie(state, Rules(0, 0), display, 5, 5, MakeDie(Red, 4));
    EXPECT_EQ(display.DrawnCells(), (std::vector<std::string>{"5 5", "6 5", "7 5", "4 5", "5 4"}));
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
    RecordingDisplay display;
    PlaceDie(state, Rules(1, 0), display, 5, 5, MakeDie(Red, 4));
    EXPECT_EQ(display.DrawnCells(),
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
    RecordingDisplay display;
    PlaceDie(state, Rules(1, 1), display, 5, 5, MakeDie(Red, 4));

    Die expected = RollCapturedDie(before);
    expected.Owner = Red;
    EXPECT_EQ(state.At(6, 5), expected);
    EXPECT_EQ(state.At(6, 5).Value[FaceTop], 5);
    EXPECT_EQ(state.At(6, 4).Owner, Red);
    EXPECT_EQ(display.CountOf("Pause 50"), 2);
}

TEST(PlaceDie, WithoutRollsATurnedDieKeepsEveryFace) {
    GameState state;
    LoadBoard(state, {". W3> R4"}, 12, 5, 5);
    Die expected = state.At(6, 5);
    expected.Owner = Red;
    RecordingDisplay display;
    PlaceDie(state, Rules(1, 0), display, 5, 5, MakeDie(Red, 4));
    EXPECT_EQ(state.At(6, 5), expected);
}

// On many random boards: one pause per turned die, every turned die ends with the mover,
// no die of the mover changes, the placed die stays as it was put, PlaceDie counts what
// turned, and each die is drawn as it now stands.
TEST(PlaceDie, OnRandomBoardsEveryTurnedDieCostsOnePause) {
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

        RecordingDisplay display;
        const int reported = PlaceDie(state, settings, display, x, y, placed);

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
        EXPECT_EQ(reported, turned);
        EXPECT_EQ(display.CountOf("Pause 50"), turned);
        EXPECT_EQ(display.CountOf("ShowBoard"), turned);
        const std::vector<std::string> cells = display.DrawnCells();
        ASSERT_EQ(cells.size(), display.DrawnDice.size());
        for (size_t i = 0; i < cells.size(); ++i) {
            const int cx = std::stoi(cells[i]);
            const int cy = std::stoi(cells[i].substr(cells[i].find(' ') + 1));
            EXPECT_EQ(display.DrawnDice[i], state.At(cx, cy)) << "drawn at " << cells[i];
        }
        EXPECT_EQ(state.At(x, y), placed);
        EXPECT_EQ(state.DiceCount, before.DiceCount + 1);
    }
}

}  // namespace
}  // namespace morva
