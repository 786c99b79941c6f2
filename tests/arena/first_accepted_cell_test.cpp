// first_accepted_cell_test.cpp: the one-pass first accepted cell, which the arena's human
// plays and tests place on, against the literal search through the placement rules.
#include <gtest/gtest.h>

#include <optional>

#include "arena/arena.h"
#include "engine/placement_rules.h"
#include "support/board_text.h"

namespace morva {

// GoogleTest finds PrintTo through the argument's own namespace, so this must stay in morva and
// outside the unnamed namespace; otherwise failures would not show the coordinates.
inline void PrintTo(const Cell& cell, std::ostream* out) {
    *out << "(" << cell.X << ", " << cell.Y << ")";
}

namespace {

using testing::LoadBoard;
using testing::MakeDie;

// Every empty cell in row-major order, asking the rules about each.
std::optional<Cell> LiteralFirstAcceptedCell(const GameState& state, const GameSettings& settings) {
    const int side = settings.PanelSize;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // Any answer other than Placed counts as a refusal, and the search goes on to the next
            // cell.
            if (state.At(x, y).Owner == NoOwner &&
                CheckHumanPlacement(state, settings, x, y) == Placement::Placed) {
                return Cell{x, y};
            }
        }
    }
    return std::nullopt;
}

TEST(FirstAcceptedCell, FollowsThePlacementRules) {
    struct Case {
        const char* Name;
        std::initializer_list<const char*> Rows;
        int HumanPips;
        std::optional<Cell> Expected;
    };
    // Rows left out are empty. In the second case the human's white 3 at (3, 3) and W3 at (5, 3)
    // enclose R2 at (4, 3), so that cell wins over (0, 0), which merely touches R1.
    const Case cases[] = {
        {"an empty board: the first cell that is no corner", {}, 2, Cell{1, 0}},
        {"a capture anywhere beats every earlier touching cell",
         {". R1", "", "", ". . . . R2 W3"},
         3,
         Cell{3, 3}},
        {"without a capture, the first touching cell, diagonally too",
         {"", ". . R1"},
         3,
         Cell{1, 0}},
        {"a corner is allowed once a die is on the board", {". R1"}, 3, Cell{0, 0}},
        {"a full row: the first cell of the next row that touches",
         {"R1 W2 R3 W4 R5 W6 R1 W2 R3 W4 R5 W6"},
         1,
         Cell{0, 1}},
    };
    for (const Case& c : cases) {
        GameState state;
        LoadBoard(state, c.Rows);
        state.NextDie = MakeDie(White, c.HumanPips);
        const GameSettings settings;
        EXPECT_EQ(FirstAcceptedCell(state, settings), c.Expected) << c.Name;
        // The literal search is held to the same hand-worked answers, which earns it its place as
        // the reference for whole games below.
        EXPECT_EQ(LiteralFirstAcceptedCell(state, settings), c.Expected) << c.Name;
    }
}

TEST(FirstAcceptedCell, NoneOnAFullBoard) {
    GameState state;
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 12; ++x) state.At(x, y) = MakeDie((x + y) % 2, 1 + (x * y) % 6);
    }
    // Writing cells through At does not update the count, so it is set by hand to 12 * 12.
    state.DiceCount = 144;
    EXPECT_EQ(FirstAcceptedCell(state, GameSettings{}), std::nullopt);
}

// Before every placement of whole games, the policy's cell for the human's next die and
// for a die of each top value is the one the literal search finds.
class PolicyChecker final : public ArenaObserver {
public:
    // The settings are held by reference, so the options they belong to must outlive the checker.
    explicit PolicyChecker(const GameSettings& settings) : Settings(settings) {}

    void BeforePlacement(const GameState& state, Side, Cell) override {
        GameState probe = state;
        // The checker draws from its own generator, so the probing dice do not disturb the arena's
        // game.
        Random random(Draws);
        // The pass at -1 keeps the human's real next die; 0 to 5 replace it in the copy with a die
        // of each top value. Each placement therefore adds seven to Positions.
        for (int top = -1; top < 6; ++top) {
            if (top >= 0) probe.NextDie = RandomDieWithTop(random, top, state.HumanColour);
            const std::optional<Cell> fast = FirstAcceptedCell(probe, Settings);
            const std::optional<Cell> literal = LiteralFirstAcceptedCell(probe, Settings);
            // A fatal failure leaves only this method, so the test must look for it after the
            // game.
            ASSERT_TRUE(literal.has_value());
            EXPECT_EQ(fast, literal) << "after " << Positions << " positions, top " << top;
            ++Positions;
        }
        // Storing the generator back makes the next position continue the draws instead of
        // repeating the same dice.
        Draws = random;
    }

    int Positions = 0;

private:
    const GameSettings& Settings;
    Random Draws;
};

TEST(FirstAcceptedCell, AgreesWithTheLiteralSearchThroughWholeGames) {
    struct Run {
        int Size, Level, AutoTurn, SetDiceTurn, StartType, GameStart;
    };
    const Run runs[] = {
        {12, 0, 1, 1, 0, 2}, {12, 2, 0, 0, 1, 0}, {12, 1, 1, 0, 1, 1},
        {16, 1, 0, 1, 0, 2}, {16, 2, 1, 1, 1, 2}, {20, 1, 1, 1, 0, 2},
    };
    int positions = 0;
    for (const Run& run : runs) {
        ArenaOptions options;
        options.Settings.PanelSize = run.Size;
        options.Settings.ComputerLevel = run.Level;
        options.Settings.AutoTurn = run.AutoTurn;
        options.Settings.SetDiceTurn = run.SetDiceTurn;
        options.Settings.StartType = run.StartType;
        options.Settings.GameStart = run.GameStart;
        // Gives each run its own clock, such as 1202 for size 12 at level 2 and 1601 for size 16
        // at level 1.
        options.Clock = 100 * run.Size + run.Level;
        PolicyChecker checker(options.Settings);
        Arena arena(options, checker);
        // A failed check in the checker ends the test once its game is over.
        for (int game = 0; game < 2; ++game) {
            bool played = false;
            ASSERT_NO_FATAL_FAILURE(played = arena.PlayGame());
            ASSERT_TRUE(played) << arena.Error();
        }
        positions += checker.Positions;
    }
    // Guards against games that end early and check little: at seven per placement this needs at
    // least 1429 placements over the twelve games.
    EXPECT_GT(positions, 10000);
}

}  // namespace
}  // namespace morva
