// grades_test.cpp: every grade of 最強 plays whole games that hold to the invariants, on the
// computer's side and as the hint on the human's, and the highest grade, the default, is
// the search the golden logs recorded.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "arena_test_support.h"

namespace morva {
namespace {

using testing::LinesOf;
using testing::RunLog;

std::string GoldenLog(const std::string& name) {
    std::ifstream file(std::string(MORVA_ARENA_GOLDEN_DIR) + "/" + name);
    std::string header;
    std::getline(file, header);
    std::ostringstream log;
    log << file.rdbuf();
    return log.str();
}

// Both sides' grades, each on a side where the grade plays.
struct GradeRun {
    const char* Option;
    std::vector<std::string> Words;
};

const GradeRun GradeRuns[] = {
    {"--grade", {"--size", "12", "--level", "3", "--games", "2", "--seats", "alternate"}},
    {"--grade", {"--size", "16", "--level", "3", "--games", "1", "--next-dice-turn", "2"}},
    {"--human-grade",
     {"--size", "12", "--level", "2", "--human-level", "3", "--games", "2", "--next-dice-turn",
      "2"}},
};

TEST(Grades, EveryGradePlaysCheckedGamesAndTheLowerOnesPlayOtherwise) {
    for (const GradeRun& run : GradeRuns) {
        std::vector<std::string> highest = run.Words;
        highest.insert(highest.end(), {"--moves", "--check"});
        const std::string highestLog = RunLog(highest);
        for (int grade = LowestGrade; grade <= HighestGrade; ++grade) {
            std::vector<std::string> words = highest;
            words.insert(words.end(), {run.Option, std::to_string(grade)});
            const std::string label = testing::JoinedWords(words);
            const std::vector<std::string> lines = LinesOf(RunLog(words));
            ASSERT_FALSE(lines.empty()) << label;
            const std::vector<std::string> report = testing::WordsOf(lines.back());
            ASSERT_EQ(report.size(), 4u) << label;
            EXPECT_EQ(report[0], "check") << label;
            EXPECT_EQ(report[3], "0") << label << ": no violation";
            if (grade < HighestGrade) {
                EXPECT_NE(RunLog(words), highestLog) << label << " plays as the highest grade";
            }
        }
    }
}

// Without a grade the search is the highest grade's, and the golden logs are its games.
TEST(Grades, TheHighestIsTheDefaultAndPlaysTheGoldenGames) {
    EXPECT_EQ(RunLog({"--size", "12", "--level", "3", "--games", "3", "--clock", "1000", "--moves",
                      "--grade", "5"}),
              GoldenLog("size12_level3.log"));
    EXPECT_EQ(RunLog({"--size", "16", "--level", "2", "--human-level", "3", "--next-dice-turn", "2",
                      "--seats", "alternate", "--games", "2", "--clock", "7000", "--moves",
                      "--summary", "--human-grade", "5"}),
              GoldenLog("size16_level2_human3_tips.log"));
}

}  // namespace
}  // namespace morva
