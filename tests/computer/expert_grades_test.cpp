// expert_grades_test.cpp: the gentler grades of 最強 play by the same rules as the full
// search — one of the strong level's dice on a cell the candidate lists hold — see only the
// turn's own die, and repeat their move on the same position; the highest grade is the
// search as it always was.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "computer/candidates.h"
#include "computer/expert_player.h"
#include "printers.h"
#include "support/played_positions.h"

namespace morva {
namespace {

using testing::PlayedPosition;

constexpr int Sides[] = {12, 16, 20};
constexpr int PlyCounts[] = {9, 40, 101};

bool ListsHold(const CandidateLists& lists, Cell cell) {
    for (const CandidateList* list :
         {&lists.CaptureCandidates, &lists.ContactCandidates, &lists.OwnSideCandidates,
          &lists.DiagonalCandidates, &lists.ThreatCandidates}) {
        if (std::any_of(list->begin(), list->end(), [&](const Candidate& record) {
                return record.X == cell.X && record.Y == cell.Y;
            })) {
            return true;
        }
    }
    return false;
}

TEST(ExpertGrades, GentlerGradesPlaceTheTurnsOwnDieOnACandidateCell) {
    for (int side : Sides) {
        GameSettings settings;
        settings.PanelSize = side;
        settings.ComputerLevel = ExpertLevel;
        for (int plies : PlyCounts) {
            for (uint32_t seed = 1; seed <= 3; ++seed) {
                const GameState position = PlayedPosition(settings, seed, plies);
                Random random;
                random.Seed(seed * 104729);
                const StrongDraws draws = DrawStrongDice(random, position.ComputerColour);
                for (int grade = LowestGrade; grade < HighestGrade; ++grade) {
                    SCOPED_TRACE("side " + std::to_string(side) + ", " + std::to_string(plies) +
                                 " plies, seed " + std::to_string(seed) + ", grade " +
                                 std::to_string(grade));
                    const ExpertBudget budget = GradeBudget(grade, side);
                    const ExpertMove move = SearchComputerMove(position, settings, draws, budget);
                    EXPECT_EQ(move.Placed.Top(), draws.Turn.Top());
                    const Die* const end = draws.Trials + FaceCount;
                    EXPECT_TRUE(move.Placed == draws.Turn ||
                                std::find(draws.Trials, end, move.Placed) != end);
                    CandidateLists lists;
                    lists.ClassifyCandidates(position, settings, move.Placed);
                    EXPECT_TRUE(ListsHold(lists, move.Target));
                    EXPECT_EQ(SearchComputerMove(position, settings, draws, budget), move)
                        << "the blur is drawn from the position, so the move repeats";
                }
            }
        }
    }
}

TEST(ExpertGrades, TheHighestGradeAndAnyOtherNumberAreTheFullSearch) {
    const ExpertBudget full;
    for (int side : Sides) {
        for (int grade : {HighestGrade, 0, HighestGrade + 1, -3}) {
            const ExpertBudget budget = GradeBudget(grade, side);
            EXPECT_EQ(budget.Finalists, full.Finalists) << "grade " << grade;
            EXPECT_EQ(budget.Playouts, full.Playouts) << "grade " << grade;
            EXPECT_EQ(budget.Tops, FaceCount) << "grade " << grade;
            EXPECT_EQ(budget.Noise, 0) << "grade " << grade;
        }
    }
}

// A lower grade blurs at least as much as the one above it, on every board, so that the
// ladder climbs.
TEST(ExpertGrades, BlurNeverGrowsWithTheGrade) {
    for (int side : Sides) {
        for (int grade = LowestGrade; grade < HighestGrade; ++grade) {
            EXPECT_GE(GradeBudget(grade, side).Noise, GradeBudget(grade + 1, side).Noise)
                << "side " << side << ", grade " << grade;
        }
    }
}

}  // namespace
}  // namespace morva
