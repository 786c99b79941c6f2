// arena_options_test.cpp: morva-arena's command line, in-process and as a program.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arena_test_support.h"

namespace morva {
namespace {

using testing::LinesOf;
using testing::ProgramResult;
using testing::RunProgram;

// The game's settings are checked against a default-built GameSettings, so changing a game default
// needs no edit here. The run's own defaults are written out as literals and have to be edited
// along with the code that sets them.
TEST(ParseArenaOptions, DefaultsAreThoseOfTheGame) {
    const ArenaOptions options = testing::OptionsOf({});
    EXPECT_EQ(options.Settings, GameSettings{});
    EXPECT_EQ(options.Games, 1);
    EXPECT_EQ(options.Clock, 0);
    EXPECT_FALSE(options.Moves);
    EXPECT_EQ(options.HumanLevel, std::nullopt) << "the first-accepted-cell policy";
    EXPECT_FALSE(options.AlternateSeats);
    EXPECT_EQ(options.Jobs, 1);
    EXPECT_FALSE(options.Summary);
    EXPECT_FALSE(options.Check);
    EXPECT_FALSE(options.Help);
}

TEST(ParseArenaOptions, EveryOptionSetsItsField) {
    // The game's settings, then the run's options.
    std::vector<std::string> words = {
        "--size",           "20", "--level",      "0", "--auto-turn",  "0", "--set-dice-turn", "0",
        "--next-dice-turn", "2",  "--start-type", "1", "--user-color", "1", "--game-start",    "1"};
    // None of these values is the run option's default, so a field the parser left alone would
    // fail its check below. The clock and the job count are the largest values taken: 4294967296
    // and 257 are among the refused command lines further down.
    words.insert(words.end(),
                 {"--games", "7", "--clock", "4294967295", "--moves", "--human-level", "3",
                  "--seats", "alternate", "--jobs", "256", "--summary", "--check", "--help"});
    const ArenaOptions options = testing::OptionsOf(words);
    GameSettings expected;
    expected.PanelSize = 20;
    expected.ComputerLevel = 0;
    expected.AutoTurn = 0;
    expected.SetDiceTurn = 0;
    expected.NextDiceTurn = 2;
    expected.StartType = 1;
    expected.UserColor = 1;
    expected.GameStart = 1;
    EXPECT_EQ(options.Settings, expected);
    EXPECT_EQ(options.Games, 7);
    // The value is 2^32 - 1, which a signed 32-bit field would hold as -1, so Clock needs a wider
    // or unsigned type.
    EXPECT_EQ(options.Clock, 4294967295);
    EXPECT_TRUE(options.Moves);
    EXPECT_EQ(options.HumanLevel, 3);
    EXPECT_TRUE(options.AlternateSeats);
    EXPECT_EQ(options.Jobs, 256);
    EXPECT_TRUE(options.Summary);
    EXPECT_TRUE(options.Check);
    EXPECT_TRUE(options.Help);
}

// Each level and each setting of the seats, at both ends of its range where it has one.
TEST(ParseArenaOptions, TakesEveryValueOfTheNewOptions) {
    for (int level = 0; level <= 3; ++level) {
        const std::string text = std::to_string(level);
        EXPECT_EQ(testing::OptionsOf({"--level", text}).Settings.ComputerLevel, level);
    }
    // The loop follows HighestHumanLevel, but the refusal tables below write the first bad level
    // as the literal 6 and the range as "0 to 5". Raising the constant means editing those rows as
    // well.
    for (int level = 0; level <= HighestHumanLevel; ++level) {
        EXPECT_EQ(testing::OptionsOf({"--human-level", std::to_string(level)}).HumanLevel, level);
    }
    // Without an option both sides play at the highest grade, so leaving --grade out is the same
    // as giving the top of the range.
    EXPECT_EQ(testing::OptionsOf({}).Grade, HighestGrade);
    EXPECT_EQ(testing::OptionsOf({}).HumanGrade, HighestGrade);
    // The two grade options share one range but set separate fields, hence a parse for either one
    // at every grade.
    for (int grade = LowestGrade; grade <= HighestGrade; ++grade) {
        const std::string text = std::to_string(grade);
        EXPECT_EQ(testing::OptionsOf({"--grade", text}).Grade, grade);
        EXPECT_EQ(testing::OptionsOf({"--human-grade", text}).HumanGrade, grade);
    }
    for (int turn = 0; turn <= 2; ++turn) {
        EXPECT_EQ(
            testing::OptionsOf({"--next-dice-turn", std::to_string(turn)}).Settings.NextDiceTurn,
            turn);
    }
    // "fixed" is also the default, so giving it alone would prove little. After "alternate" has
    // set the field to true, "fixed" has to set it back to false.
    EXPECT_FALSE(testing::OptionsOf({"--seats", "alternate", "--seats", "fixed"}).AlternateSeats)
        << "the last one given counts";
    EXPECT_EQ(testing::OptionsOf({"--jobs", "1"}).Jobs, 1);
}

// Each bad command line is refused with one line that names the option at fault.
TEST(ParseArenaOptions, RefusesABadOptionNamingIt) {
    // Words is the command line after the program name. Named is the text the error has to
    // contain: the option when its value is bad or left out, or the stray word itself. In
    // "--summary 1" the flag takes no value, so "1" is read as the next option and is the word
    // named.
    struct Case {
        std::vector<std::string> Words;
        std::string Named;
    };
    // Several rows sit just outside a range: 0 and 257 jobs, 2147483648 games (one past the
    // largest 32-bit int), -1 and 4294967296 for the clock. Words such as "12x" and "2.5" begin
    // with a good number, so a parser that stops at the first odd character would wrongly take
    // them. In "--moves --clock" the flag is fine and the fault lies with --clock, which has no
    // value after it.
    const Case cases[] = {
        {{"--size", "13"}, "--size"},
        {{"--size", "12x"}, "--size"},
        {{"--level", "4"}, "--level"},
        {{"--level", "-1"}, "--level"},
        {{"--human-level", "6"}, "--human-level"},
        {{"--human-level", "-1"}, "--human-level"},
        {{"--grade", "0"}, "--grade"},
        {{"--grade", "6"}, "--grade"},
        {{"--grade"}, "--grade"},
        {{"--human-grade", "0"}, "--human-grade"},
        {{"--human-grade", "five"}, "--human-grade"},
        {{"--human-level", "weak"}, "--human-level"},
        {{"--human-level"}, "--human-level"},
        {{"--next-dice-turn", "3"}, "--next-dice-turn"},
        {{"--seats", "random"}, "--seats"},
        {{"--seats", "Alternate"}, "--seats"},
        {{"--seats"}, "--seats"},
        {{"--jobs", "0"}, "--jobs"},
        {{"--jobs", "257"}, "--jobs"},
        {{"--jobs", "2.5"}, "--jobs"},
        {{"--summary", "1"}, "1"},
        {{"--check", "0"}, "0"},
        {{"-h"}, "-h"},
        {{"--auto-turn", "2"}, "--auto-turn"},
        {{"--set-dice-turn", "yes"}, "--set-dice-turn"},
        {{"--start-type", ""}, "--start-type"},
        {{"--user-color", "01x"}, "--user-color"},
        {{"--game-start", "3"}, "--game-start"},
        {{"--games", "0"}, "--games"},
        {{"--games", "2147483648"}, "--games"},
        {{"--clock", "-1"}, "--clock"},
        {{"--clock", "4294967296"}, "--clock"},
        {{"--moves", "--clock"}, "--clock"},
        {{"--size", "16", "--frobnicate"}, "--frobnicate"},
        {{"--size=16"}, "--size=16"},
        {{"12"}, "12"},
    };
    for (const Case& c : cases) {
        // The program name takes slot 0 and is counted in argc, as in a real main. No null pointer
        // closes the array, so the parser has to stay within argc. The pointers reach into the
        // strings of c.Words, which outlive the call.
        std::vector<const char*> argv = {"morva-arena"};
        for (const std::string& word : c.Words) argv.push_back(word.c_str());
        ArenaOptions options;
        std::string error;
        EXPECT_FALSE(ParseArenaOptions(static_cast<int>(argv.size()), argv.data(), options, error))
            << c.Named;
        EXPECT_NE(error.find(c.Named), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }
}

// A refused setting's line lists every value the option takes.
TEST(ParseArenaOptions, ARefusedSettingNamesTheValuesItTakes) {
    struct Case {
        std::vector<std::string> Words;
        std::string Error;
    };
    // The size 4294967308 is 2^32 + 12: cut down to 32 bits it would become 12, a size that is
    // taken. The row demands that the range is checked on the full number and that the message
    // repeats the word as typed. Settings with a few values list them, while the human level and
    // the grade give a range.
    const Case cases[] = {
        {{"--size", "13"}, "--size must be 12, 16 or 20, not '13'"},
        {{"--size", "4294967308"}, "--size must be 12, 16 or 20, not '4294967308'"},
        {{"--level", "4"}, "--level must be 0, 1, 2 or 3, not '4'"},
        {{"--next-dice-turn", "x"}, "--next-dice-turn must be 0, 1 or 2, not 'x'"},
        {{"--auto-turn", "2"}, "--auto-turn must be 0 or 1, not '2'"},
        {{"--human-level", "6"}, "--human-level must be a whole number from 0 to 5, not '6'"},
        {{"--grade", "6"}, "--grade must be a whole number from 1 to 5, not '6'"},
    };
    for (const Case& c : cases) {
        std::vector<const char*> argv = {"morva-arena"};
        for (const std::string& word : c.Words) argv.push_back(word.c_str());
        ArenaOptions options;
        std::string error;
        EXPECT_FALSE(ParseArenaOptions(static_cast<int>(argv.size()), argv.data(), options, error));
        // The whole text is compared, so a change of wording in the parser has to be made in the
        // table too.
        EXPECT_EQ(error, c.Error);
    }
}

TEST(MorvaArena, ExitsWithTwoAndOneLineOnStandardErrorForABadOption) {
    for (const std::string arguments : {"--size 14", "--wait-time 3", "--games"}) {
        // The order of the redirections matters: standard error first goes to where standard
        // output is captured, and only then is standard output thrown away. The other way round,
        // both would be lost and the result would be empty.
        const ProgramResult result = RunProgram(arguments, "2>&1 >/dev/null");
        EXPECT_EQ(result.Status, 2) << arguments;
        const std::vector<std::string> lines = LinesOf(result.Output);
        ASSERT_EQ(lines.size(), 1u) << result.Output;
        EXPECT_EQ(lines[0].rfind("morva-arena: ", 0), 0u) << lines[0];
        // The first word of the arguments is the option at fault, for example "--size" from
        // "--size 14".
        EXPECT_NE(lines[0].find(testing::WordsOf(arguments)[0]), std::string::npos) << lines[0];
    }
    EXPECT_EQ(RunProgram("--size 14", "2>/dev/null").Output, "") << "nothing on standard output";
}

TEST(MorvaArena, PrintsWhatTheLibraryRunPrints) {
    const std::vector<std::string> words = {"--games", "2", "--clock", "77", "--moves"};
    // These arguments spell out the same options as the words above and have to change with them.
    // Standard error is merged in, so a stray message there would break the comparison too.
    const ProgramResult result = RunProgram("--games 2 --clock 77 --moves", "2>&1");
    EXPECT_EQ(result.Status, 0);
    EXPECT_EQ(result.Output, testing::RunLog(words));
}

}  // namespace
}  // namespace morva
