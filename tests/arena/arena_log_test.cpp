// arena_log_test.cpp: the move log's lines, its determinism, the clock seeding of each
// game, and the golden logs that fingerprint the game's behaviour.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "arena_test_support.h"
#include "engine/dice.h"

namespace morva {
namespace {

using testing::LinesOf;
using testing::RunLog;
using testing::WordsOf;

bool StartsWith(const std::string& text, const std::string& prefix) {
    return text.rfind(prefix, 0) == 0;
}

// The placement lines of one game, without the game number, and its end line likewise.
std::vector<std::string> GameLines(const std::string& log, int game) {
    std::vector<std::string> lines;
    const std::string prefix = std::to_string(game) + " ";
    for (const std::string& line : LinesOf(log)) {
        if (StartsWith(line, prefix)) lines.push_back(line.substr(prefix.size()));
    }
    return lines;
}

// The die of a placement line, faces top to bottom.
Die DieOfLine(const std::string& line, int owner) {
    const std::vector<std::string> words = WordsOf(line);
    Die die;
    if (words.size() != 8 || words[5].size() != FaceCount || words[6].size() != FaceCount) {
        ADD_FAILURE() << "not a placement line: '" << line << "'";
        return die;
    }
    die.Owner = owner;
    for (int face = 0; face < FaceCount; ++face) {
        die.Value[face] = words[5][face] - '0';
        die.Dir[face] = words[6][face] - '0';
    }
    return die;
}

std::string FirstHumanLine(const std::string& log, int game) {
    for (const std::string& line : LinesOf(log)) {
        const std::vector<std::string> words = WordsOf(line);
        if (words[0] == std::to_string(game) && words[2] == "H") return line;
    }
    return "";
}

// Digits only, each at most `highest`, `length` of them when given.
bool IsDigits(const std::string& word, char highest = '9', size_t length = 0) {
    if (word.empty() || (length != 0 && word.size() != length)) return false;
    return std::all_of(word.begin(), word.end(), [&](char c) { return c >= '0' && c <= highest; });
}

// The words joined by single spaces make the whole line.
bool IsSpacedAsWords(const std::string& line, const std::vector<std::string>& words) {
    std::string joined;
    for (const std::string& word : words) joined += (joined.empty() ? "" : " ") + word;
    return joined == line;
}

bool IsPlacementLine(const std::vector<std::string>& w) {
    return w.size() == 8 && IsDigits(w[0]) && IsDigits(w[1]) && (w[2] == "H" || w[2] == "C") &&
           IsDigits(w[3]) && IsDigits(w[4]) && IsDigits(w[5], '5', 6) && IsDigits(w[6], '3', 6) &&
           IsDigits(w[7]);
}

bool IsEndLine(const std::vector<std::string>& w) {
    return w.size() == 5 && IsDigits(w[0]) && w[1] == "end" && IsDigits(w[2]) && IsDigits(w[3]) &&
           (w[4] == "win" || w[4] == "lose" || w[4] == "draw");
}

TEST(MoveLog, EveryLineHasItsShapeAndTheGamesAddUp) {
    for (const std::string size : {"12", "16"}) {
        const int side = std::stoi(size);
        const std::vector<std::string> lines =
            LinesOf(RunLog({"--size", size, "--games", "4", "--clock", "31", "--moves"}));
        int game = 1;
        int ply = 0;
        int wins = 0;
        size_t i = 0;
        for (; i < lines.size(); ++i) {
            const std::vector<std::string> w = WordsOf(lines[i]);
            ASSERT_TRUE(IsSpacedAsWords(lines[i], w)) << "'" << lines[i] << "'";
            if (IsPlacementLine(w)) {
                EXPECT_EQ(std::stoi(w[0]), game) << lines[i];
                EXPECT_EQ(std::stoi(w[1]), ++ply) << lines[i];
                EXPECT_LT(std::stoi(w[3]), side) << lines[i];
                EXPECT_LT(std::stoi(w[4]), side) << lines[i];
                const std::string& values = w[5];
                EXPECT_TRUE(std::is_permutation(values.begin(), values.end(), "012345"))
                    << lines[i];
                // Opposite faces: top and bottom, north and south, west and east.
                EXPECT_EQ(values[0] + values[5] - 2 * '0', 5) << lines[i];
                EXPECT_EQ(values[1] + values[3] - 2 * '0', 5) << lines[i];
                EXPECT_EQ(values[2] + values[4] - 2 * '0', 5) << lines[i];
            } else if (IsEndLine(w)) {
                EXPECT_EQ(std::stoi(w[0]), game);
                const int human = std::stoi(w[2]);
                EXPECT_EQ(human + std::stoi(w[3]), side * side);
                const std::string verdict = human > side * side / 2   ? "win"
                                            : human < side * side / 2 ? "lose"
                                                                      : "draw";
                EXPECT_EQ(w[4], verdict) << lines[i];
                // Default start: four dice were there before the first placement.
                EXPECT_EQ(ply + 4, side * side) << "game " << game;
                wins += verdict == "win";
                ++game;
                ply = 0;
            } else {
                break;
            }
        }
        EXPECT_EQ(game, 5) << "four games, each closed by its end line";
        ASSERT_LT(i, lines.size());
        const std::vector<std::string> records = WordsOf(lines[i]);
        ASSERT_EQ(records.size(), 5u) << lines[i];
        EXPECT_EQ(records[0], "records");
        EXPECT_EQ(records[1], "4");
        EXPECT_EQ(std::stoi(records[2]), wins);
        EXPECT_EQ(std::stoi(records[2]) + std::stoi(records[3]) + std::stoi(records[4]), 4);
        int scores = 0;
        int previous = side * side;
        for (++i; i < lines.size(); ++i, ++scores) {
            const std::vector<std::string> w = WordsOf(lines[i]);
            ASSERT_TRUE(w.size() == 5 && w[0] == "score" && IsDigits(w[3]) && IsDigits(w[4]))
                << lines[i];
            EXPECT_EQ(w[1], side == 12 ? "1" : "2");
            EXPECT_EQ(w[2], std::to_string(scores + 1));
            EXPECT_EQ(std::stoi(w[3]) + std::stoi(w[4]), side * side);
            EXPECT_LE(std::stoi(w[3]), previous) << "highest first";
            previous = std::stoi(w[3]);
        }
        EXPECT_EQ(scores, wins) << "one high score per won game";
    }
}

TEST(MoveLog, WithoutMovesOnlyTheEndsAndTheRecordsArePrinted) {
    const std::string full = RunLog({"--games", "3", "--clock", "8", "--moves"});
    std::string expected;
    for (const std::string& line : LinesOf(full)) {
        const std::vector<std::string> words = WordsOf(line);
        if (words[0] == "records" || words[0] == "score" || words[1] == "end") {
            expected += line + "\n";
        }
    }
    EXPECT_EQ(RunLog({"--games", "3", "--clock", "8"}), expected);
}

TEST(MoveLog, TheSameOptionsGiveTheSameLog) {
    for (const std::vector<std::string>& words : std::vector<std::vector<std::string>>{
             {"--games", "3", "--moves"},
             {"--size", "16", "--level", "2", "--games", "2", "--clock", "12345", "--moves"},
             {"--size", "20", "--level", "0", "--start-type", "1", "--user-color", "1",
              "--moves"}}) {
        EXPECT_EQ(RunLog(words), RunLog(words));
    }
}

// Game g is seeded with T + g - 1 right after its next-dice panel is drawn, and its first
// NextDie is the next draw, so the human's first die is known from the clock alone.
TEST(ArenaClock, GameGIsSeededWithTheClockPlusGMinusOne) {
    for (const std::string userColour : {"0", "1"}) {
        const std::string log =
            RunLog({"--games", "3", "--clock", "500", "--user-color", userColour, "--moves"});
        const int human = std::stoi(userColour);
        for (int game = 1; game <= 3; ++game) {
            Random random;
            random.Seed(500 + game - 1);
            const std::string line = FirstHumanLine(log, game);
            ASSERT_FALSE(line.empty());
            EXPECT_EQ(DieOfLine(line, human), RandomDie(random, human)) << line;
        }
    }
}

// The clock fixes only what is drawn after the seeding. Game 2 of a run from clock 5 and
// game 1 of a run from clock 6 are seeded alike, but the first mover (when random) and the
// four start dice come from the generator as the previous game left it. With neither
// drawn, the games are the same placement for placement; otherwise only the human's first
// die is sure to be the same.
TEST(ArenaClock, TwoGamesSeededAlikeAgreeInWhatIsDrawnAfterTheSeed) {
    for (const std::string gameStart : {"0", "1"}) {
        const std::vector<std::string> free = {"--start-type", "1", "--game-start", gameStart,
                                               "--moves"};
        std::vector<std::string> first = free;
        first.insert(first.end(), {"--clock", "5", "--games", "2"});
        std::vector<std::string> second = free;
        second.insert(second.end(), {"--clock", "6", "--games", "1"});
        const std::vector<std::string> game2 = GameLines(RunLog(first), 2);
        EXPECT_EQ(game2.size(), 145u) << "144 placements and the end line";
        EXPECT_EQ(game2, GameLines(RunLog(second), 1)) << "--game-start " << gameStart;
    }

    const std::string fromFive = RunLog({"--clock", "5", "--games", "2", "--moves"});
    const std::string fromSix = RunLog({"--clock", "6", "--games", "1", "--moves"});
    EXPECT_EQ(DieOfLine(FirstHumanLine(fromFive, 2), White),
              DieOfLine(FirstHumanLine(fromSix, 1), White));
}

// The golden logs fingerprint the games: any change in the engine, the computer player or
// the arena that changes a placement shows here. Each file's first line holds the
// arguments it was made with. When a change of behaviour is meant, rewrite them with
//     tests/arena/golden/regenerate.sh [build directory]
// and say in the commit what changed and why.
// A move-log line in words: which game and ply, whose die on which cell, what it turned.
std::string DescribeLogLine(const std::string& line) {
    const std::vector<std::string> w = WordsOf(line);
    if (w.size() == 8) {
        const std::string side = w[2] == "H"   ? "the human"
                                 : w[2] == "C" ? "the computer"
                                               : "side " + w[2];
        return "game " + w[0] + ", ply " + w[1] + ": " + side + " on cell (" + w[3] + ", " + w[4] +
               ") with faces " + w[5] + " / " + w[6] + ", turning " + w[7];
    }
    if (w.size() == 5 && w[1] == "end") {
        return "game " + w[0] + " ends " + w[2] + " to " + w[3] + ", a " + w[4];
    }
    return "'" + line + "'";
}

TEST(GoldenLog, TheFixedRunsPlayAsRecorded) {
    for (const std::string name :
         {"size12_level2.log", "size16_level2.log", "size20_level2.log", "size12_level1_free.log",
          "size12_level0_plain.log", "size16_level2_human2_alternate.log", "size12_level3.log",
          "size16_level2_human3_tips.log"}) {
        std::ifstream file(std::string(MORVA_ARENA_GOLDEN_DIR) + "/" + name);
        ASSERT_TRUE(file) << name;
        std::string header;
        std::getline(file, header);
        const std::string prefix = "# morva-arena ";
        ASSERT_TRUE(StartsWith(header, prefix)) << name;
        std::ostringstream recorded;
        recorded << file.rdbuf();

        const std::vector<std::string> expected = LinesOf(recorded.str());
        const std::vector<std::string> actual =
            LinesOf(RunLog(WordsOf(header.substr(prefix.size()))));
        size_t line = 0;
        while (line < expected.size() && line < actual.size() && expected[line] == actual[line]) {
            ++line;
        }
        EXPECT_TRUE(line == expected.size() && line == actual.size())
            << name << " differs first at line " << line + 2 << "\n  recorded "
            << (line < expected.size() ? DescribeLogLine(expected[line]) : "the end")
            << "\n  played   "
            << (line < actual.size() ? DescribeLogLine(actual[line]) : "the end");
    }
}

}  // namespace
}  // namespace morva
