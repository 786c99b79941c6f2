// check_tally_test.cpp: the checks of a run's parts added up, and the report's lines.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "arena_test_support.h"

namespace morva {
namespace {

using testing::CheckReportOf;

Violation Numbered(int n) { return {n, static_cast<uint32_t>(100 + n), std::to_string(n), "x"}; }

// A run's parts add up in order, and only the first violations are kept word for word.
TEST(CheckTally, KeepsTheFirstViolationsOfTheWholeRun) {
    CheckTally first;
    first.Games = 2;
    first.Placements = 280;
    for (int n = 1; n <= 4; ++n) first.Add(Numbered(n));
    CheckTally later;
    later.Games = 3;
    later.Placements = 420;
    for (int n = 5; n <= 13; ++n) later.Add(Numbered(n));
    first.Add(later);
    EXPECT_EQ(first.Games, 5);
    EXPECT_EQ(first.Placements, 700);
    EXPECT_EQ(first.Violations, 13);
    ASSERT_EQ(first.First.size(), KeptViolations);
    for (size_t i = 0; i < KeptViolations; ++i) EXPECT_EQ(first.First[i].Game, int64_t(i) + 1);

    std::istringstream report(CheckReportOf(first));
    std::string line;
    std::getline(report, line);
    EXPECT_EQ(line, "check 5 700 13");
    std::getline(report, line);
    EXPECT_EQ(line, "violation 1 101 1 x");
}

}  // namespace
}  // namespace morva
