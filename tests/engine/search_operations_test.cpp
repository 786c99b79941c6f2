// search_operations_test.cpp: the engine's operations for searching, checked against the
// shown placement and the counting and rule code they stand in for, over many boards
// reached by play, with chains and rolls on and off.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/captures.h"
#include "engine/placement_rules.h"
#include "support/board_text.h"
#include "support/played_positions.h"

namespace morva {
namespace {

using testing::BoardToText;
using testing::PlayedPosition;

// One rule set. Name goes only into the failure trace; SettingsOf copies the other four fields
// into GameSettings.
struct Rules {
    const char* Name;
    int Side;
    int Chains;
    int Rolls;
    int StartType;
};

// Chains and rolls appear in all four combinations: both, neither, and each alone. A rule that
// goes wrong only without the other therefore still shows up.
constexpr Rules RuleSets[] = {
    {"12, chains and rolls", 12, 1, 1, 0}, {"12, plain", 12, 0, 0, 0},
    {"16, chains only", 16, 1, 0, 1},      {"20, rolls only", 20, 0, 1, 0},
    {"20, chains and rolls", 20, 1, 1, 1},
};
// With five rule sets and four seeds these lengths give 5 * 5 * 4 = 100 boards to a test, from
// nearly empty to crowded. 150 is past the 144 cells of a 12 board, and 260 past the 256 of a 16
// one.
constexpr int PlyCounts[] = {3, 20, 60, 150, 260};

// Fields not set here keep the defaults of GameSettings.
GameSettings SettingsOf(const Rules& rules) {
    GameSettings settings;
    settings.PanelSize = rules.Side;
    settings.AutoTurn = rules.Chains;
    settings.SetDiceTurn = rules.Rolls;
    settings.StartType = rules.StartType;
    return settings;
}

// Calls `check` for boards by play of every rule set and length, a few seeds each.
template <class Check>
void ForPlayedBoards(Check check) {
    for (const Rules& rules : RuleSets) {
        const GameSettings settings = SettingsOf(rules);
        for (int plies : PlyCounts) {
            for (uint32_t seed = 1; seed <= 4; ++seed) {
                // The trace lasts until this seed's pass ends, so a failure inside `check` is
                // reported with the board it happened on.
                SCOPED_TRACE(std::string(rules.Name) + ", " + std::to_string(plies) +
                             " plies, seed " + std::to_string(seed));
                // A failed check ends the walk: the boards after it would only repeat it.
                ASSERT_NO_FATAL_FAILURE(check(settings, PlayedPosition(settings, seed, plies)));
            }
        }
    }
}

// Compares the whole Board array whatever the side in play, and all the bytes of its dice, so a
// die with the right owner but another orientation counts as a difference. The other fields of
// GameState are not compared.
bool SameBoard(const GameState& a, const GameState& b) {
    return a.DiceCount == b.DiceCount && std::memcmp(a.Board, b.Board, sizeof a.Board) == 0;
}

TEST(SearchOperations, AQuietPlacementIsTheShownOneAndItsUndoRestoresTheBoard) {
    ForPlayedBoards([](const GameSettings& settings, const GameState& position) {
        const int side = settings.PanelSize;
        // Left unseeded, so the same draws start again on each board and a failure can be
        // repeated.
        Random random;
        // One undo serves all the cells in turn, so PlaceQuietly must leave nothing in it from the
        // placement before.
        PlacementUndo undo;
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                if (position.At(x, y).Owner != NoOwner) continue;
                // Colours alternate like a chequerboard, (0,0) human and (1,0) computer, so both
                // are tried across the board whoever is to move.
                const int colour =
                    (x + y) % 2 == 0 ? position.HumanColour : position.ComputerColour;
                const Die die = RandomDie(random, colour);
                // Both placements start from their own copy, which leaves `position` untouched as
                // the board the undo must bring back.
                GameState shown = position;
                const int shownTurned = PlaceDie(shown, settings, x, y, die).Turned();
                GameState searched = position;
                const int turned = PlaceQuietly(searched, settings, x, y, die, undo);
                ASSERT_EQ(turned, shownTurned) << x << "," << y;
                ASSERT_TRUE(SameBoard(searched, shown)) << x << "," << y;
                UndoPlacement(searched, undo);
                ASSERT_TRUE(SameBoard(searched, position))
                    << x << "," << y << "\n"
                    << BoardToText(searched, side) << "\nwas\n"
                    << BoardToText(position, side);
            }
        }
    });
}

TEST(SearchOperations, CountsForEveryTopAreTheCountsOfEachTopValue) {
    ForPlayedBoards([](const GameSettings& settings, const GameState& position) {
        const int side = settings.PanelSize;
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                if (position.At(x, y).Owner != NoOwner) continue;
                // Both colours are counted on the same cell, whichever side would move next.
                for (int colour : {White, Red}) {
                    int counts[FaceCount];
                    CountCapturesForEveryTop(position, settings, x, y, colour, counts);
                    for (int top = 0; top < FaceCount; ++top) {
                        // Index and value differ by one: counts[0] is the count for top value 1.
                        const Die die = testing::MakeDie(colour, top + 1);
                        ASSERT_EQ(counts[top], CountCaptures(position, settings, x, y, die))
                            << x << "," << y << " colour " << colour << " top " << top + 1;
                    }
                }
            }
        }
    });
}

TEST(SearchOperations, AcceptedCellsAreExactlyTheCellsTheRulesAccept) {
    ForPlayedBoards([](const GameSettings& settings, const GameState& position) {
        const int side = settings.PanelSize;
        // Reused for all tops, so AcceptedCells has to replace the old contents; cells left from
        // the previous top would break the comparison.
        std::vector<Cell> accepted;
        for (int top = 0; top < FaceCount; ++top) {
            GameState state = position;
            // CheckHumanPlacement takes no die, so the die under test goes into NextDie, in the
            // human's colour.
            state.NextDie = testing::MakeDie(state.HumanColour, top + 1);
            AcceptedCells(state, settings, state.NextDie, accepted);
            std::vector<Cell> expected;
            for (int y = 0; y < side; ++y) {
                for (int x = 0; x < side; ++x) {
                    if (state.At(x, y).Owner == NoOwner &&
                        CheckHumanPlacement(state, settings, x, y) == Placement::Placed) {
                        expected.push_back({x, y});
                    }
                }
            }
            // Comparing vectors checks order too: cells must come row by row, x rising within a
            // row.
            ASSERT_EQ(accepted, expected) << "top " << top + 1;
        }
    });
}

TEST(SearchOperations, AcceptedCellsOnAnEmptyBoardAreAllButTheCorners) {
    GameSettings settings;
    settings.PanelSize = 12;
    GameState state;
    state.NextDie = testing::MakeDie(White, 3);
    std::vector<Cell> cells;
    AcceptedCells(state, settings, state.NextDie, cells);
    // 12 * 12 = 144 cells less 4 corners. The count alone would not tell which four are missing,
    // hence the loop after it.
    EXPECT_EQ(cells.size(), 140u);
    for (const Cell& cell : cells) EXPECT_FALSE(IsCorner(cell.X, cell.Y, 12));
}

}  // namespace
}  // namespace morva
