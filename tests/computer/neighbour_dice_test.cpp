// neighbour_dice_test.cpp: the checks around a cell that the candidate lists and the
// expert share — which colours lie beside it and diagonally, and that the cells the expert
// lets the computer reach are the cells the candidate lists hold.
#include "computer/neighbour_dice.h"

#include <gtest/gtest.h>

#include <string>

#include "computer/candidates.h"
#include "support/board_text.h"
#include "support/played_positions.h"

namespace morva {
namespace {

using testing::LoadBoard;
using testing::MakeDie;
using testing::PlayedPosition;

TEST(NeighbourDice, TellWhichColoursLieBesideAndDiagonally) {
    struct Case {
        const char* Name;
        std::initializer_list<const char*> Rows;
        bool Any, WhiteBeside, RedBeside, WhiteDiagonal, RedDiagonal;
    };
    // The cell looked at is (1, 1).
    const Case cases[] = {
        {"nothing around", {". . .", ". . .", ". . ."}, false, false, false, false, false},
        {"a white die above", {". W1 .", ". . .", ". . ."}, true, true, false, false, false},
        {"a red die to the left", {". . .", "R1 . .", ". . ."}, true, false, true, false, false},
        {"a red die to the right", {". . .", ". . R4", ". . ."}, true, false, true, false, false},
        {"a white die below", {". . .", ". . .", ". W6 ."}, true, true, false, false, false},
        {"both colours beside", {". R1 .", ". . .", ". W1 ."}, true, true, true, false, false},
        {"a white die top left", {"W1 . .", ". . .", ". . ."}, false, false, false, true, false},
        {"a red die bottom left", {". . .", ". . .", "R1 . ."}, false, false, false, false, true},
        {"a white die top right", {". . W1", ". . .", ". . ."}, false, false, false, true, false},
        {"a red die bottom right", {". . .", ". . .", ". . R2"}, false, false, false, false, true},
        {"every cell around", {"W1 R1 R1", "W1 . R1", "R1 W1 W1"}, true, true, true, true, true},
    };
    for (const Case& c : cases) {
        GameState state;
        LoadBoard(state, c.Rows);
        EXPECT_EQ(HasOrthogonalDie(state, 12, 1, 1), c.Any) << c.Name;
        EXPECT_EQ(HasOrthogonalDieOf(state, 12, 1, 1, White), c.WhiteBeside) << c.Name;
        EXPECT_EQ(HasOrthogonalDieOf(state, 12, 1, 1, Red), c.RedBeside) << c.Name;
        EXPECT_EQ(HasDiagonalDieOf(state, 12, 1, 1, White), c.WhiteDiagonal) << c.Name;
        EXPECT_EQ(HasDiagonalDieOf(state, 12, 1, 1, Red), c.RedDiagonal) << c.Name;
    }
}

// A die lying beyond the side x side square, to the right or below, is not on the board.
TEST(NeighbourDice, LookOnlyInsideTheBoard) {
    GameState right;
    LoadBoard(right, {". . . . . . . . . . . . W1", ". . . . . . . . . . . . R1"}, 20);
    EXPECT_FALSE(HasOrthogonalDie(right, 12, 11, 0));
    EXPECT_FALSE(HasDiagonalDieOf(right, 12, 11, 1, White));
    EXPECT_TRUE(HasOrthogonalDieOf(right, 20, 11, 0, White));
    EXPECT_TRUE(HasDiagonalDieOf(right, 20, 11, 1, White));

    GameState below;
    LoadBoard(below, {"R1 W1"}, 20, 0, 12);
    EXPECT_FALSE(HasOrthogonalDie(below, 12, 0, 11));
    EXPECT_FALSE(HasDiagonalDieOf(below, 12, 0, 11, White));
    EXPECT_TRUE(HasOrthogonalDieOf(below, 20, 0, 11, Red));
    EXPECT_TRUE(HasDiagonalDieOf(below, 20, 0, 11, White));
}

// Where the computer may place in the search, on played boards of every size and with
// either seat, is where the candidate lists hold a cell.
TEST(ComputerReaches, TheCellsTheCandidateListsHold) {
    for (int side : {12, 16, 20}) {
        for (int humanColour : {White, Red}) {
            for (int plies : {1, 7, 30, 90}) {
                GameSettings settings;
                settings.PanelSize = side;
                GameState state = PlayedPosition(settings, 11 * plies + side, plies);
                state.HumanColour = humanColour;
                state.ComputerColour = humanColour == White ? Red : White;
                state.NextDie.Owner = humanColour;
                CandidateLists lists;
                lists.ClassifyCandidates(state, settings, MakeDie(state.ComputerColour, 3));
                bool listed[MaxBoardSide][MaxBoardSide] = {};
                for (const CandidateList* list :
                     {&lists.CaptureCandidates, &lists.ContactCandidates, &lists.OwnSideCandidates,
                      &lists.DiagonalCandidates, &lists.ThreatCandidates}) {
                    for (const Candidate& record : *list) listed[record.Y][record.X] = true;
                }
                for (int y = 0; y < side; ++y) {
                    for (int x = 0; x < side; ++x) {
                        if (state.At(x, y).Owner != NoOwner) continue;
                        EXPECT_EQ(ComputerReaches(state, side, x, y, state.ComputerColour),
                                  listed[y][x])
                            << "side " << side << ", " << plies << " plies, human " << humanColour
                            << ", at " << x << "," << y;
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace morva
