// soak_test.cpp: whole arena games over every board size, level and capture option, with
// the invariants of morva-arena's checker held at every placement.
#include <gtest/gtest.h>

#include <string>

#include "arena/invariants.h"
#include "arena_test_support.h"

namespace morva {
namespace {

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
        InvariantChecker checker(run);
        Arena arena(run, checker);
        for (int game = 0; game < 12; ++game) ASSERT_TRUE(arena.PlayGame()) << arena.Error();
        const CheckTally& tally = checker.Tally();
        EXPECT_EQ(tally.Violations, 0) << testing::CheckReportOf(tally);
        EXPECT_EQ(tally.Games, 12);
        const int startDice = run.Settings.StartType == 0 ? 4 : 0;
        EXPECT_EQ(tally.Placements, 12 * (soak.Size * soak.Size - startDice));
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
