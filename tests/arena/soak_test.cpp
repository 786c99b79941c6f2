// soak_test.cpp: whole arena games over every board size, level and capture option, with
// the board's invariants checked before and after every placement.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "arena/arena.h"
#include "engine/dice.h"

namespace morva {
namespace {

bool IsOrientationRow(const Die& die) {
    return std::any_of(std::begin(OrientationTable), std::end(OrientationTable),
                       [&](const int32_t(&row)[FaceCount]) {
                           return std::equal(std::begin(row), std::end(row), die.Value);
                       });
}

// A die of either colour: its values a permutation of one to six pips with opposite
// faces adding up to seven pips (a row of OrientationTable or a roll of one), and every
// direction one of the four.
::testing::AssertionResult IsValidDie(const Die& die) {
    if (die.Owner != White && die.Owner != Red) {
        return ::testing::AssertionFailure() << "owner " << die.Owner;
    }
    int seen = 0;
    for (int face = 0; face < FaceCount; ++face) {
        if (die.Value[face] < 0 || die.Value[face] > 5 || die.Dir[face] < 0 || die.Dir[face] > 3) {
            return ::testing::AssertionFailure() << "face " << face << " out of range";
        }
        seen |= 1 << die.Value[face];
    }
    if (seen != 0x3F) return ::testing::AssertionFailure() << "values repeat";
    if (die.Value[FaceTop] + die.Value[FaceBottom] != 5 ||
        die.Value[FaceNorth] + die.Value[FaceSouth] != 5 ||
        die.Value[FaceWest] + die.Value[FaceEast] != 5) {
        return ::testing::AssertionFailure() << "opposite faces do not add up";
    }
    return ::testing::AssertionSuccess();
}

class InvariantChecker final : public ArenaObserver {
public:
    explicit InvariantChecker(const GameSettings& settings) : Side(settings.PanelSize) {}

    void BeforePlacement(const GameState& state, Side side, Cell target) override {
        CheckBoard(state);
        ASSERT_TRUE(InsideBoard(target.X, target.Y, Side)) << Where();
        EXPECT_EQ(state.At(target.X, target.Y).Owner, NoOwner)
            << Where() << ": a die placed on an occupied cell";
        Before = state;
        Mover = side == Side::Human ? state.HumanColour : state.ComputerColour;
    }

    void AfterPlacement(const GameState& state, const PlacementRecord& record) override {
        ++Placements;
        EXPECT_EQ(record.Ply, ++Ply) << Where();
        CheckBoard(state);
        EXPECT_EQ(state.DiceCount, Before.DiceCount + 1) << Where();
        const Die& placed = state.At(record.Target.X, record.Target.Y);
        EXPECT_EQ(placed, record.Placed) << Where() << ": the placed die never changes";
        EXPECT_EQ(placed.Owner, Mover) << Where();
        EXPECT_TRUE(IsOrientationRow(placed)) << Where() << ": a fresh die is a table row";

        // Every turned die was the opponent's and is now the mover's; the mover's own
        // dice keep every face; the pauses counted each turned die once.
        int turned = 0;
        for (int y = 0; y < Side; ++y) {
            for (int x = 0; x < Side; ++x) {
                if (x == record.Target.X && y == record.Target.Y) continue;
                const Die& was = Before.At(x, y);
                const Die& now = state.At(x, y);
                if (was.Owner == Mover) {
                    EXPECT_EQ(now, was) << Where();
                }
                if (was.Owner != now.Owner) {
                    ++turned;
                    EXPECT_EQ(now.Owner, Mover) << Where();
                    EXPECT_NE(was.Owner, NoOwner) << Where() << ": a die appeared";
                }
            }
        }
        EXPECT_EQ(record.Turned, turned) << Where();
    }

    void GameEnded(int64_t game, const Verdict& verdict, const GameSettings& settings) override {
        ++Games;
        EXPECT_EQ(game, Games);
        Ply = 0;
        EXPECT_EQ(verdict.Human + verdict.Computer, Side * Side);
        EXPECT_EQ(settings.Versus, Games);
        EXPECT_EQ(settings.Versus, settings.Win + settings.Lose + settings.Even);
        const auto& table = settings.Score[ScoreTableFor(Side)];
        for (int entry = 0; entry < ScoreTableSize; ++entry) {
            if (table[entry].Human == 0) continue;
            EXPECT_EQ(table[entry].Human + table[entry].Computer, Side * Side);
            if (entry > 0) {
                EXPECT_LE(table[entry].Human, table[entry - 1].Human);
            }
        }
    }

    int Games = 0;
    int Placements = 0;

private:
    std::string Where() const {
        return "game " + std::to_string(Games + 1) + " ply " + std::to_string(Ply + 1);
    }

    void CheckBoard(const GameState& state) const {
        int dice = 0;
        for (int y = 0; y < MaxBoardSide; ++y) {
            for (int x = 0; x < MaxBoardSide; ++x) {
                const Die& die = state.At(x, y);
                if (!InsideBoard(x, y, Side)) {
                    ASSERT_EQ(die, Die{})
                        << Where() << ": written outside the board at " << x << ", " << y;
                } else if (die.Owner != NoOwner) {
                    ++dice;
                    ASSERT_TRUE(IsValidDie(die)) << Where() << " at " << x << ", " << y;
                }
            }
        }
        ASSERT_EQ(state.DiceCount, dice) << Where();
    }

    const int Side;
    int Ply = 0;
    int32_t Mover = White;
    GameState Before;
};

struct SoakCase {
    int Size;
    int Level;
};

void PrintTo(const SoakCase& soak, std::ostream* out) {
    *out << soak.Size << " x " << soak.Size << ", level " << soak.Level;
}

class Soak : public ::testing::TestWithParam<SoakCase> {};

// Twelve games for each setting of AutoTurn and SetDiceTurn; the start type and the human's
// colour change with them, and the first mover is drawn at random for each game.
TEST_P(Soak, WholeGamesKeepTheBoardSound) {
    const SoakCase soak = GetParam();
    for (int options = 0; options < 4; ++options) {
        ArenaOptions run;
        run.Settings.PanelSize = soak.Size;
        run.Settings.ComputerLevel = soak.Level;
        run.Settings.AutoTurn = options & 1;
        run.Settings.SetDiceTurn = (options >> 1) & 1;
        run.Settings.StartType = options % 2;
        run.Settings.UserColor = options / 2;
        run.Settings.GameStart = 2;
        run.Clock = 1000 * soak.Size + 100 * soak.Level + 10 * options;
        InvariantChecker checker(run.Settings);
        Arena arena(run, checker);
        for (int game = 0; game < 12; ++game) {
            ASSERT_TRUE(arena.PlayGame()) << arena.Error();
            if (HasFatalFailure()) return;
        }
        EXPECT_EQ(checker.Games, 12);
        const int startDice = run.Settings.StartType == 0 ? 4 : 0;
        EXPECT_EQ(checker.Placements, 12 * (soak.Size * soak.Size - startDice));
    }
}

// The searching level on the smallest board alone, for the time its games take.
INSTANTIATE_TEST_SUITE_P(AllSizesAndLevels, Soak,
                         ::testing::Values(SoakCase{12, 0}, SoakCase{12, 1}, SoakCase{12, 2},
                                           SoakCase{16, 0}, SoakCase{16, 1}, SoakCase{16, 2},
                                           SoakCase{20, 0}, SoakCase{20, 1}, SoakCase{20, 2},
                                           SoakCase{12, 3}),
                         [](const ::testing::TestParamInfo<SoakCase>& info) {
                             return "Size" + std::to_string(info.param.Size) + "Level" +
                                    std::to_string(info.param.Level);
                         });

}  // namespace
}  // namespace morva
