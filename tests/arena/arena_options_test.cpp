// arena_options_test.cpp: morva-arena's command line, in-process and as a program.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>
#include <vector>

#include "arena_test_support.h"

namespace morva {
namespace {

using testing::LinesOf;

struct ProgramResult {
    int Status = -1;
    std::string Output;
};

// Runs the built morva-arena; `streams` picks what Output captures, e.g. "2>&1 >/dev/null"
// for standard error alone.
ProgramResult RunProgram(const std::string& arguments, const std::string& streams) {
    const std::string command = std::string(MORVA_ARENA_PROGRAM) + " " + arguments + " " + streams;
    ProgramResult result;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    char buffer[4096];
    for (size_t read; (read = fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
        result.Output.append(buffer, read);
    }
    const int status = pclose(pipe);
    result.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

TEST(ParseArenaOptions, DefaultsAreThoseOfTheGame) {
    const ArenaOptions options = testing::OptionsOf({});
    EXPECT_EQ(options.Settings, GameSettings{});
    EXPECT_EQ(options.Games, 1);
    EXPECT_EQ(options.Clock, 0);
    EXPECT_FALSE(options.Moves);
}

TEST(ParseArenaOptions, EveryOptionSetsItsField) {
    const ArenaOptions options =
        testing::OptionsOf({"--size", "20", "--level", "0", "--auto-turn", "0", "--set-dice-turn",
                            "0", "--start-type", "1", "--user-color", "1", "--game-start", "1",
                            "--games", "7", "--clock", "4294967295", "--moves"});
    GameSettings expected;
    expected.PanelSize = 20;
    expected.ComputerLevel = 0;
    expected.AutoTurn = 0;
    expected.SetDiceTurn = 0;
    expected.StartType = 1;
    expected.UserColor = 1;
    expected.GameStart = 1;
    EXPECT_EQ(options.Settings, expected);
    EXPECT_EQ(options.Games, 7);
    EXPECT_EQ(options.Clock, 4294967295);
    EXPECT_TRUE(options.Moves);
}

// Each bad command line is refused with one line that names the option at fault.
TEST(ParseArenaOptions, RefusesABadOptionNamingIt) {
    struct Case {
        std::vector<std::string> Words;
        std::string Named;
    };
    const Case cases[] = {
        {{"--size", "13"}, "--size"},
        {{"--size", "12x"}, "--size"},
        {{"--level", "3"}, "--level"},
        {{"--level", "-1"}, "--level"},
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

TEST(MorvaArena, ExitsWithTwoAndOneLineOnStandardErrorForABadOption) {
    for (const std::string arguments : {"--size 14", "--wait-time 3", "--games"}) {
        const ProgramResult result = RunProgram(arguments, "2>&1 >/dev/null");
        EXPECT_EQ(result.Status, 2) << arguments;
        const std::vector<std::string> lines = LinesOf(result.Output);
        ASSERT_EQ(lines.size(), 1u) << result.Output;
        EXPECT_EQ(lines[0].rfind("morva-arena: ", 0), 0u) << lines[0];
        EXPECT_NE(lines[0].find(testing::WordsOf(arguments)[0]), std::string::npos) << lines[0];
    }
    EXPECT_EQ(RunProgram("--size 14", "2>/dev/null").Output, "") << "nothing on standard output";
}

TEST(MorvaArena, PrintsWhatTheLibraryRunPrints) {
    const std::vector<std::string> words = {"--games", "2", "--clock", "77", "--moves"};
    const ProgramResult result = RunProgram("--games 2 --clock 77 --moves", "2>&1");
    EXPECT_EQ(result.Status, 0);
    EXPECT_EQ(result.Output, testing::RunLog(words));
}

}  // namespace
}  // namespace morva
