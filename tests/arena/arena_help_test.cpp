// arena_help_test.cpp: morva-arena --help names every option with the default the parser
// really takes, and describes each kind of line a real log holds.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "arena_test_support.h"

namespace morva {
namespace {

using testing::LinesOf;
using testing::WordsOf;

bool StartsWith(const std::string& text, const std::string& prefix) {
    return text.rfind(prefix, 0) == 0;
}

const std::vector<std::string> HelpLines = LinesOf(std::string(ArenaHelpText()));

// The option's own line and the indented lines that carry on its description.
std::string DescriptionOf(const std::string& option) {
    const std::string head = std::string(2, ' ').append(option);
    std::string description;
    for (size_t i = 0; i < HelpLines.size(); ++i) {
        if (HelpLines[i] != head && !StartsWith(HelpLines[i], head + ' ')) continue;
        description = HelpLines[i];
        for (++i; i < HelpLines.size() && StartsWith(HelpLines[i], "                   "); ++i) {
            description += ' ';
            description += HelpLines[i].substr(HelpLines[i].find_first_not_of(' '));
        }
        break;
    }
    return description;
}

// What follows "(default " up to a closing bracket or colon, none without a default.
std::optional<std::string> DefaultIn(const std::string& description) {
    const size_t start = description.find("(default ");
    if (start == std::string::npos) return std::nullopt;
    const size_t from = start + 9;
    return description.substr(from, description.find_first_of("):", from) - from);
}

TEST(ArenaHelp, NamesEveryOptionWithTheDefaultItTakes) {
    const ArenaOptions defaults;
    const GameSettings& game = defaults.Settings;
    struct Case {
        std::string Option;
        std::optional<std::string> Default;  // none for an option without a value
    };
    const Case cases[] = {
        {"--size", std::to_string(game.PanelSize)},
        {"--level", std::to_string(game.ComputerLevel)},
        {"--auto-turn", std::to_string(game.AutoTurn)},
        {"--set-dice-turn", std::to_string(game.SetDiceTurn)},
        {"--next-dice-turn", std::to_string(game.NextDiceTurn)},
        {"--start-type", std::to_string(game.StartType)},
        {"--user-color", std::to_string(game.UserColor)},
        {"--game-start", std::to_string(game.GameStart)},
        {"--human-level",
         defaults.HumanLevel ? std::to_string(*defaults.HumanLevel) : std::string("none")},
        {"--seats", defaults.AlternateSeats ? "alternate" : "fixed"},
        {"--games", std::to_string(defaults.Games)},
        {"--clock", std::to_string(defaults.Clock)},
        {"--jobs", std::to_string(defaults.Jobs)},
        {"--moves", std::nullopt},
        {"--summary", std::nullopt},
        {"--check", std::nullopt},
        {"--help", std::nullopt},
    };
    for (const Case& c : cases) {
        const std::string description = DescriptionOf(c.Option);
        ASSERT_FALSE(description.empty()) << c.Option << " is not in the help";
        EXPECT_EQ(DefaultIn(description), c.Default) << description;
        // The parser takes the option: a value from its own line where it has one.
        std::vector<std::string> words = {c.Option};
        if (c.Default) words.push_back(*c.Default == "none" ? "0" : *c.Default);
        testing::OptionsOf(words);
    }
}

// The values a help line gives, written "12|16|20" or "0..3".
std::vector<int> ValuesIn(const std::string& word) {
    std::vector<int> values;
    if (const size_t dots = word.find(".."); dots != std::string::npos) {
        for (int value = std::stoi(word.substr(0, dots)); value <= std::stoi(word.substr(dots + 2));
             ++value) {
            values.push_back(value);
        }
        return values;
    }
    std::istringstream choices(word);
    for (std::string choice; std::getline(choices, choice, '|');)
        values.push_back(std::stoi(choice));
    return values;
}

// What the help gives as an option's values is what the option takes, and the numbers
// around them it refuses.
TEST(ArenaHelp, GivesEachNumberedOptionTheValuesItTakes) {
    for (const std::string option :
         {"--size", "--level", "--auto-turn", "--set-dice-turn", "--next-dice-turn", "--start-type",
          "--user-color", "--game-start", "--human-level"}) {
        const std::vector<std::string> words = WordsOf(DescriptionOf(option));
        ASSERT_GE(words.size(), 2u) << option;
        const std::vector<int> listed = ValuesIn(words[1]);
        ASSERT_FALSE(listed.empty()) << words[1];
        for (int value = listed.front() - 1; value <= listed.back() + 1; ++value) {
            const std::string text = std::to_string(value);
            const std::vector<const char*> argv = {"morva-arena", option.c_str(), text.c_str()};
            ArenaOptions options;
            std::string error;
            const bool listedHere = std::find(listed.begin(), listed.end(), value) != listed.end();
            EXPECT_EQ(ParseArenaOptions(3, argv.data(), options, error), listedHere)
                << option << " " << value;
        }
    }
}

// The line patterns under "The log", such as "<game> end <human> <computer> <win|lose|draw>".
std::vector<std::vector<std::string>> LogPatterns() {
    std::vector<std::vector<std::string>> patterns;
    bool inLog = false;
    for (const std::string& line : HelpLines) {
        if (StartsWith(line, "The log")) inLog = true;
        if (StartsWith(line, "Exit status")) break;
        if (inLog && StartsWith(line, "  ") && line[2] != ' ') patterns.push_back(WordsOf(line));
    }
    return patterns;
}

// Same number of words, and every word that is no <placeholder> the same.
bool Matches(const std::vector<std::string>& pattern, const std::vector<std::string>& words) {
    if (pattern.size() != words.size()) return false;
    for (size_t i = 0; i < words.size(); ++i) {
        if (pattern[i].front() != '<' && pattern[i] != words[i]) return false;
    }
    return true;
}

TEST(ArenaHelp, DescribesEveryKindOfLineOfARealLog) {
    const std::vector<std::vector<std::string>> patterns = LogPatterns();
    ASSERT_FALSE(patterns.empty());
    std::vector<bool> used(patterns.size(), false);
    // The weak computer loses a game to the strong level on the human's side, so that a
    // high score is filed.
    const std::string log = testing::RunLog({"--games", "3", "--clock", "4", "--level", "0",
                                             "--human-level", "2", "--moves", "--summary"});
    for (const std::string& line : LinesOf(log)) {
        const std::vector<std::string> words = WordsOf(line);
        bool described = false;
        for (size_t p = 0; p < patterns.size(); ++p) {
            if (Matches(patterns[p], words)) used[p] = described = true;
        }
        EXPECT_TRUE(described) << "no pattern in the help for '" << line << "'";
    }
    for (size_t p = 0; p < patterns.size(); ++p) {
        EXPECT_TRUE(used[p]) << "a pattern no line of the log has: " << patterns[p][0] << " "
                             << patterns[p][1];
    }
}

// The patterns of the check report, such as "check <games> <placements> <violations>": the
// lines under "The report" up to the log's description.
std::vector<std::vector<std::string>> ReportPatterns() {
    std::vector<std::vector<std::string>> patterns;
    bool inReport = false;
    for (const std::string& line : HelpLines) {
        if (StartsWith(line, "The report")) inReport = true;
        if (StartsWith(line, "The log")) break;
        if (inReport && StartsWith(line, "  ") && line[2] != ' ') patterns.push_back(WordsOf(line));
    }
    return patterns;
}

// A pattern's last word "<what>..." stands for one word or more.
bool MatchesReport(const std::vector<std::string>& pattern, std::vector<std::string> words) {
    if (!pattern.empty() && pattern.back().size() > 3 &&
        pattern.back().compare(pattern.back().size() - 3, 3, "...") == 0 &&
        words.size() >= pattern.size()) {
        words.resize(pattern.size());
    }
    return Matches(pattern, words);
}

TEST(ArenaHelp, DescribesTheLinesOfTheCheckReport) {
    const std::vector<std::vector<std::string>> patterns = ReportPatterns();
    ASSERT_EQ(patterns.size(), 2u);
    const std::string log = testing::RunLog({"--games", "2", "--check"});
    EXPECT_TRUE(MatchesReport(patterns[0], WordsOf(LinesOf(log).back()))) << log;
    // No real run breaks an invariant: a report with one violation, as it is written.
    CheckTally tally;
    tally.Add(Violation{3, 77, "12", "the die at (4, 5) repeats a face value"});
    std::ostringstream report;
    WriteCheckReport(report, tally);
    const std::vector<std::string> lines = LinesOf(report.str());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(MatchesReport(patterns[0], WordsOf(lines[0]))) << lines[0];
    EXPECT_TRUE(MatchesReport(patterns[1], WordsOf(lines[1]))) << lines[1];
    EXPECT_FALSE(MatchesReport(patterns[1], WordsOf(lines[0])))
        << "the patterns tell the lines apart";
}

TEST(MorvaArena, PrintsTheHelpAndPlaysNothing) {
    const testing::ProgramResult result = testing::RunProgram("--games 5 --help", "2>&1");
    EXPECT_EQ(result.Status, 0);
    EXPECT_EQ(result.Output, std::string(ArenaHelpText()));
}

}  // namespace
}  // namespace morva
