// candidates_test.cpp: sorting the empty cells into the five candidate lists.
#include "computer/candidates.h"

#include <gtest/gtest.h>

#include <vector>

#include "printers.h"
#include "support/board_text.h"

namespace morva {
namespace {

using testing::LoadBoard;
using testing::MakeDie;

// Without chains, so that each board shows plain runs.
GameSettings PlainRules(int side = 12) {
    GameSettings settings;
    settings.PanelSize = side;
    settings.AutoTurn = 0;
    settings.SetDiceTurn = 0;
    return settings;
}

// The human plays White, the computer Red, as GameState starts.
GameState Board(std::initializer_list<const char*> rows, int humanPips = 2, int side = 12) {
    GameState state;
    LoadBoard(state, rows, side);
    state.NextDie = MakeDie(White, humanPips);
    return state;
}

std::vector<Cell> CellsOf(const CandidateList& list) {
    std::vector<Cell> cells;
    for (const Candidate& c : list) cells.push_back({c.X, c.Y});
    return cells;
}

TEST(OrthogonalContact, TellsWhichSidesTouchTheCell) {
    struct Case {
        const char* Name;
        std::initializer_list<const char*> Rows;
        int Expected;
    };
    // The cell looked at is (1, 1).
    const Case cases[] = {
        {"nothing around", {". . .", ". . .", ". . ."}, NoContact},
        {"diagonal dice do not count", {"W1 . R1", ". . .", "W1 . R1"}, NoContact},
        {"a computer die only", {". R1 .", ". . .", ". . ."}, ComputerContactOnly},
        {"computer dice on every side", {". R1 .", "R1 . R1", ". R1 ."}, ComputerContactOnly},
        {"a human die below", {". . .", ". . .", ". W1 ."}, HumanContact},
        {"a human die among computer dice", {". R1 .", "R1 . W1", ". R1 ."}, HumanContact},
    };
    for (const Case& c : cases) {
        const GameState state = Board(c.Rows);
        EXPECT_EQ(OrthogonalContact(state, 12, 1, 1), c.Expected) << c.Name;
    }
}

TEST(DiagonalContact, OnlyAHumanDieDiagonallyCounts) {
    EXPECT_TRUE(DiagonalContact(Board({". . .", ". . .", ". . W1"}), 12, 1, 1));
    EXPECT_FALSE(DiagonalContact(Board({"R1 . R1", ". . .", "R1 . R1"}), 12, 1, 1));
    EXPECT_FALSE(DiagonalContact(Board({". W1 .", "W1 . W1", ". W1 ."}), 12, 1, 1));
}

// The colours come from the game state, not from White and Red.
TEST(ClassifyCandidates, FollowsTheColoursOfTheGame) {
    GameState state = Board({". R1 W3", "", ". . . R2"});
    state.HumanColour = Red;
    state.ComputerColour = White;
    state.NextDie = MakeDie(Red, 2);
    EXPECT_EQ(OrthogonalContact(state, 12, 1, 1), HumanContact);
    EXPECT_EQ(OrthogonalContact(state, 12, 3, 0), ComputerContactOnly);
    EXPECT_TRUE(DiagonalContact(state, 12, 4, 1));
    EXPECT_FALSE(DiagonalContact(state, 12, 1, 1)) << "only the computer's die lies diagonally";

    CandidateLists lists;
    lists.ClassifyCandidates(state, PlainRules(), MakeDie(White, 3));
    const CandidateList captures = {{0, 0, 0, 0, 1}};
    EXPECT_EQ(lists.CaptureCandidates, captures);
}

// A die lying beyond the N x N square is not on the board.
TEST(OrthogonalContact, IgnoresCellsOutsideTheBoard) {
    GameState state;
    LoadBoard(state, {". . . . . . . . . . . . W1", ". . . . . . . . . . . . R1"}, 20);
    EXPECT_EQ(OrthogonalContact(state, 12, 11, 0), NoContact);
    EXPECT_FALSE(DiagonalContact(state, 12, 11, 1));
    EXPECT_EQ(OrthogonalContact(state, 20, 11, 0), HumanContact);
}

TEST(AddCandidate, MeasuresTheDistanceToTheNearerEdges) {
    struct Case {
        int Side, X, Y, EdgeX, EdgeY;
    };
    const Case cases[] = {
        {12, 0, 0, 0, 0},  {12, 11, 11, 0, 0}, {12, 11, 0, 0, 0},  {12, 5, 6, 5, 5},
        {12, 6, 5, 5, 5},  {12, 3, 9, 3, 2},   {16, 8, 7, 7, 7},   {16, 15, 1, 0, 1},
        {20, 10, 9, 9, 9}, {20, 19, 0, 0, 0},  {20, 12, 17, 7, 2},
    };
    for (const Case& c : cases) {
        CandidateList list;
        AddCandidate(list, c.Side, c.X, c.Y, 3);
        ASSERT_EQ(list.size(), 1u);
        EXPECT_EQ(list[0], (Candidate{c.X, c.Y, c.EdgeX, c.EdgeY, 3}))
            << c.X << "," << c.Y << " on " << c.Side;
    }
}

// Computer dice only: what touches them orthogonally is its own side, what touches them
// only diagonally is nothing, and nothing can be captured.
TEST(ClassifyCandidates, ComputerDiceAloneGiveOwnSideCellsOnly) {
    const GameState state = Board({
        "",
        "",
        ". . . . . R3 R4",
    });
    CandidateLists lists;
    lists.ClassifyCandidates(state, PlainRules(), MakeDie(Red, 3));
    EXPECT_TRUE(lists.CaptureCandidates.empty());
    EXPECT_TRUE(lists.ContactCandidates.empty());
    EXPECT_TRUE(lists.DiagonalCandidates.empty());
    EXPECT_TRUE(lists.ThreatCandidates.empty());
    EXPECT_EQ(lists.MaxCapture, 0);
    EXPECT_EQ(lists.MaxCaptureCount, 0);
    const std::vector<Cell> expected = {{5, 1}, {6, 1}, {4, 2}, {7, 2}, {5, 3}, {6, 3}};
    EXPECT_EQ(CellsOf(lists.OwnSideCandidates), expected)
        << "the diagonal cells (4, 1), (7, 1), (4, 3), (7, 3) are in no list";
}

// A lone human die: its orthogonal neighbours are contact cells and its diagonal ones
// diagonal cells, each list in row-major order; a second die interleaves its cells.
TEST(ClassifyCandidates, ListsRunRowByRowThenColumnByColumn) {
    const GameState state = Board({
        "",
        "",
        ". . . . . . . . W1",
        ". . . W1",
    });
    CandidateLists lists;
    lists.ClassifyCandidates(state, PlainRules(), MakeDie(Red, 3));
    const std::vector<Cell> contact = {{8, 1}, {3, 2}, {7, 2}, {9, 2},
                                       {2, 3}, {4, 3}, {8, 3}, {3, 4}};
    EXPECT_EQ(CellsOf(lists.ContactCandidates), contact);
    const std::vector<Cell> diagonal = {{7, 1}, {9, 1}, {2, 2}, {4, 2},
                                        {7, 3}, {9, 3}, {2, 4}, {4, 4}};
    EXPECT_EQ(CellsOf(lists.DiagonalCandidates), diagonal);
    for (const Candidate& c : lists.ContactCandidates) EXPECT_EQ(c.Count, 0);
}

TEST(ClassifyCandidates, SummarisesTheHighestCaptureAndHowOftenItOccurs) {
    struct Case {
        const char* Name;
        std::initializer_list<const char*> Rows;
        int MaxCapture;
        int MaxCaptureCount;
    };
    // Each capturing cell is the '.' at the start of its row; the computer places a three.
    const Case cases[] = {
        {"no human die", {". R3 R3"}, 0, 0},
        {"a human die that cannot be closed", {". W1 R4"}, 0, 0},
        {"two equal captures", {". W1 R3", "", ". W1 R3"}, 1, 2},
        {"a higher count resets the tally", {". W1 R3", "", ". W1 W1 R3"}, 2, 1},
        {"a lower count leaves it", {". W1 W1 R3", "", ". W1 R3", "", ". W1 W2 R3"}, 2, 2},
    };
    for (const Case& c : cases) {
        CandidateLists lists;
        lists.ClassifyCandidates(Board(c.Rows), PlainRules(), MakeDie(Red, 3));
        EXPECT_EQ(lists.MaxCapture, c.MaxCapture) << c.Name;
        EXPECT_EQ(lists.MaxCaptureCount, c.MaxCaptureCount) << c.Name;
    }
}

TEST(ClassifyCandidates, CaptureCandidatesCarryTheComputersCount) {
    const GameState state = Board({
        ". W1 W1 R3",
        "",
        "R3 W1 . W1 W2 R3",
    });
    CandidateLists lists;
    lists.ClassifyCandidates(state, PlainRules(), MakeDie(Red, 3));
    const CandidateList expected = {{0, 0, 0, 0, 2}, {2, 2, 2, 2, 3}};
    EXPECT_EQ(lists.CaptureCandidates, expected);
}

// (2, 0) sits between two computer dice; the human's two-pip die would capture both.
// A human die below it makes it a cell that touches the human, judged by the computer's
// die alone.
TEST(ClassifyCandidates, TouchingTheHumanOutranksAThreat) {
    CandidateLists lists;
    lists.ClassifyCandidates(Board({"W2 R1 . R1 W2"}), PlainRules(), MakeDie(Red, 3));
    ASSERT_EQ(lists.ThreatCandidates.size(), 1u);
    EXPECT_EQ(lists.ThreatCandidates[0], (Candidate{2, 0, 2, 0, 2}));

    lists.ClassifyCandidates(Board({"W2 R1 . R1 W2", ". . W5"}), PlainRules(), MakeDie(Red, 3));
    EXPECT_TRUE(lists.ThreatCandidates.empty());
    ASSERT_FALSE(lists.ContactCandidates.empty());
    EXPECT_EQ(lists.ContactCandidates[0], (Candidate{2, 0, 2, 0, 0}));
}

TEST(ClassifyCandidates, TheHumansNextDieDecidesBetweenThreatAndOwnSide) {
    const GameState board = Board({"W2 R1 . R1 W3"}, 2);
    CandidateLists lists;
    lists.ClassifyCandidates(board, PlainRules(), MakeDie(Red, 3));
    ASSERT_EQ(lists.ThreatCandidates.size(), 1u);
    EXPECT_EQ(lists.ThreatCandidates[0].Count, 1) << "only the left line closes on a two";

    GameState other = board;
    other.NextDie = MakeDie(White, 6);
    lists.ClassifyCandidates(other, PlainRules(), MakeDie(Red, 3));
    EXPECT_TRUE(lists.ThreatCandidates.empty());
    EXPECT_EQ(CellsOf(lists.OwnSideCandidates), (std::vector<Cell>{{2, 0}, {1, 1}, {3, 1}}));
}

// With chains on, the counts are those of CountCaptures: from (0, 1) the White three
// captured at (1, 1) chains down to the White one, closed by the Red three below it.
TEST(ClassifyCandidates, CountsIncludeChains) {
    const GameState state = Board({
        "",
        ". W3 R3",
        ". W1",
        ". R3",
    });
    GameSettings settings = PlainRules();
    CandidateLists lists;
    lists.ClassifyCandidates(state, settings, MakeDie(Red, 3));
    EXPECT_EQ(lists.CaptureCandidates, (CandidateList{{1, 0, 1, 0, 2}, {0, 1, 0, 1, 1}}));

    settings.AutoTurn = 1;
    lists.ClassifyCandidates(state, settings, MakeDie(Red, 3));
    EXPECT_EQ(lists.CaptureCandidates, (CandidateList{{1, 0, 1, 0, 2}, {0, 1, 0, 1, 2}}));
    EXPECT_EQ(lists.MaxCaptureCount, 2);
}

// Reclassifying replaces everything, and the lists keep the storage they reserved.
TEST(ClassifyCandidates, StartsAfreshEachTimeAndKeepsItsStorage) {
    CandidateLists lists;
    const std::vector<const CandidateList*> all = {
        &lists.CaptureCandidates, &lists.ContactCandidates, &lists.OwnSideCandidates,
        &lists.DiagonalCandidates, &lists.ThreatCandidates};
    std::vector<const Candidate*> storage;
    for (const CandidateList* list : all) {
        EXPECT_GE(list->capacity(), 400u);
        storage.push_back(list->data());
    }

    lists.ClassifyCandidates(Board({". W1 R3", ". R2 . R2 W1"}, 1), PlainRules(), MakeDie(Red, 3));
    EXPECT_EQ(lists.MaxCapture, 1);
    EXPECT_FALSE(lists.ThreatCandidates.empty());

    lists.ClassifyCandidates(Board({"R3"}), PlainRules(), MakeDie(Red, 3));
    EXPECT_EQ(lists.MaxCapture, 0);
    EXPECT_EQ(lists.MaxCaptureCount, 0);
    EXPECT_TRUE(lists.CaptureCandidates.empty());
    EXPECT_TRUE(lists.ContactCandidates.empty());
    EXPECT_TRUE(lists.ThreatCandidates.empty());
    EXPECT_TRUE(lists.DiagonalCandidates.empty());
    EXPECT_EQ(lists.OwnSideCandidates.size(), 2u);
    for (size_t i = 0; i < all.size(); ++i) EXPECT_EQ(all[i]->data(), storage[i]);
}

}  // namespace
}  // namespace morva
