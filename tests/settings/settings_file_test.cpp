// settings_file_test.cpp: reading MORVA.INI forgivingly and the text it is written with,
// line by line, and whether the whole file could be read. Each test that reads a file
// works in its own temporary directory.
#include "settings/settings_file.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace morva {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// Empty score entries get no line, so the text ends after Even. Tests that expect scores append
// their lines to it.
const std::string DefaultText =
    "[Environ]\n"
    "PanelSize=12\n"
    "ComputerLevel=1\n"
    "AutoTurn=1\n"
    "NextDiceTurn=1\n"
    "SetDiceTurn=1\n"
    "StartType=0\n"
    "UserColor=0\n"
    "GameStart=2\n"
    "WaitTime=0\n"
    "\n"
    "[Records]\n"
    "Versus=0\n"
    "Win=0\n"
    "Lose=0\n"
    "Even=0\n";

::testing::AssertionResult WriteBytes(const fs::path& path, const std::string& bytes) {
    // Binary mode keeps CR, LF and NUL bytes as given, and trunc lets one test write the same file
    // again and again.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (out.good()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "could not write " << path;
}

// Every field holds a value the store admits, and every table is a proper table.
void ExpectAdmissible(const GameSettings& s, const std::string& context) {
    // The ranges are spelled out here and not taken from the code under test, so widening one
    // there means changing it here too.
    EXPECT_TRUE(s.PanelSize == 12 || s.PanelSize == 16 || s.PanelSize == 20) << context;
    EXPECT_TRUE(s.ComputerLevel >= 0 && s.ComputerLevel <= 3) << context;
    EXPECT_TRUE(s.AutoTurn == 0 || s.AutoTurn == 1) << context;
    EXPECT_TRUE(s.NextDiceTurn >= 0 && s.NextDiceTurn <= 2) << context;
    EXPECT_TRUE(s.SetDiceTurn == 0 || s.SetDiceTurn == 1) << context;
    EXPECT_TRUE(s.StartType == 0 || s.StartType == 1) << context;
    EXPECT_TRUE(s.UserColor == 0 || s.UserColor == 1) << context;
    EXPECT_TRUE(s.GameStart >= 0 && s.GameStart <= 2) << context;
    EXPECT_TRUE(s.WaitTime >= 0 && s.WaitTime <= 99) << context;
    EXPECT_GE(s.Versus, 0) << context;
    EXPECT_GE(s.Win, 0) << context;
    EXPECT_GE(s.Lose, 0) << context;
    EXPECT_GE(s.Even, 0) << context;
    for (int table = 0; table < ScoreTableCount; ++table) {
        const int cells = CellCountOfTable(table);
        for (int entry = 0; entry < ScoreTableSize; ++entry) {
            const HighScoreEntry& e = s.Score[table][entry];
            if (e.Human != 0) {
                // The two figures share out the whole board: on 12 x 12 a human 90 requires a
                // computer 54. A human figure equal to the cell count, with 0 for the computer, is
                // admitted.
                EXPECT_TRUE(e.Human > 0 && e.Human <= cells && e.Computer == cells - e.Human)
                    << context << " table " << table << " entry " << entry;
            } else {
                EXPECT_EQ(e.Computer, 0) << context;
            }
            if (entry > 0) {
                // Tables run from the highest down. Equal neighbours are allowed, and empty
                // entries, being 0, can stand only at the end.
                EXPECT_GE(s.Score[table][entry - 1].Human, e.Human) << context;
            }
        }
    }
}

class SettingsFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "morva-settings-XXXXXX").string();
        // mkdtemp writes the real name into pattern, so Dir is taken from it afterwards. A fatal
        // failure here keeps the test body from running.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        Dir = pattern;
        File = Dir / "MORVA.INI";
    }

    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(Dir, ignored);
    }

    // start is a copy that the load changes and hands back. Whatever the text does not validly
    // name keeps the value it had in start, which is how tests see that a line was ignored.
    GameSettings LoadText(const std::string& bytes, GameSettings start = {}) {
        EXPECT_TRUE(WriteBytes(File, bytes));
        LoadSettings(start, File);
        return start;
    }

    // Collects lines until ReadSettingsLine returns something other than 1. The fixture's file is
    // overwritten on each call.
    std::vector<std::string> ReadLines(const std::string& bytes) {
        EXPECT_TRUE(WriteBytes(File, bytes));
        std::FILE* file = std::fopen(File.c_str(), "r");
        EXPECT_NE(file, nullptr);
        std::vector<std::string> lines;
        // ASSERT cannot be used in a function that returns a value, and EXPECT goes on after a
        // failure, so a null stream has to be caught here.
        if (file == nullptr) return lines;
        char line[SettingsLineSize];
        while (ReadSettingsLine(file, line) == 1) lines.emplace_back(line);
        std::fclose(file);
        return lines;
    }

    fs::path Dir;
    fs::path File;
};

// ---- Reading lines and values ----

TEST_F(SettingsFileTest, ReadSettingsLineNormalisesEachLine) {
    struct Case {
        const char* Name;
        std::string Bytes;
        std::vector<std::string> Lines;
    };
    // A line is cut after 127 characters and the rest is read as the next line, so 300 characters
    // give 127 + 127 + 46. With exactly 127 the line feed is still unread and yields an empty
    // line. Spaces count towards the cut although they are dropped: 100 spaces and 27 letters fill
    // a piece. Texts with a NUL inside need the s suffix, because a plain literal would end at the
    // NUL.
    const Case cases[] = {
        {"empty file", "", {}},
        {"spaces dropped, capitals lowered", "Panel Size = 16\n", {"panelsize=16"}},
        {"only code 32 is dropped", "A\tB\vC\n", {"a\tb\vc"}},
        {"CR LF ends a line", "Win=3\r\nLose=4\r\n", {"win=3", "lose=4"}},
        {"a lone CR cuts the line", "Win=3\rjunk\n", {"win=3"}},
        {"empty lines are lines", "\n\r\n\n", {"", "", ""}},
        {"last line without line feed", "a\nb", {"a", "b"}},
        {"NUL cuts the line", "win=5\0lose=7\nx\n"s, {"win=5", "x"}},
        {"line starting with NUL is empty", "\0win=5\n"s, {""}},
        {"remainder after 127 characters",
         std::string(127, 'x') + "Win=5\n",
         {std::string(127, 'x'), "win=5"}},
        {"line of exactly 127 characters",
         std::string(127, 'x') + "\nw\n",
         {std::string(127, 'x'), "", "w"}},
        {"cut counts characters before spaces are dropped",
         std::string(100, ' ') + std::string(27, 'x') + "yz\n",
         {std::string(27, 'x'), "yz"}},
        {"three pieces",
         std::string(300, 'y'),
         {std::string(127, 'y'), std::string(127, 'y'), std::string(46, 'y')}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReadLines(c.Bytes), c.Lines) << c.Name;
    }
}

TEST(ParseSettingsValue, ReadsTheNumberAfterTheFirstEquals) {
    struct Case {
        const char* Line;
        int Value;
    };
    // A line without an equals sign gives -1, while one with no number after it gives 0. Digits
    // are read up to the first other character, so 12abc is 12 and 5=6 is 5. A number outside the
    // range of int gives -1, as 2147483648 does, one above INT_MAX.
    const Case cases[] = {
        {"win=5", 5},
        {"win", -1},
        {"", -1},
        {"win=", 0},
        {"win=abc", 0},
        {"win=+", 0},
        {"win=-3", -3},
        {"win=+4", 4},
        {"win=\t 7", 7},
        {"win=12abc", 12},
        {"win=5=6", 5},
        {"=9", 9},
        {"win=007", 7},
        {"win=2147483647", INT_MAX},
        {"win=-2147483648", INT_MIN},
        {"win=2147483648", -1},
        {"win=99999999999", -1},
        {"win=99999999999999999999999999", -1},
        {"win=-99999999999", -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseSettingsValue(c.Line), c.Value) << c.Line;
    }
}

// ---- Key lines ----

TEST_F(SettingsFileTest, KeyLinesStoreOnlyAdmittedValues) {
    // The pointer to member lets one loop check any field: each case names the field its line is
    // aimed at and the value that field holds afterwards.
    struct Case {
        const char* Line;
        int32_t GameSettings::*Field;
        int32_t Expected;
    };
    // The counters start at 7 because their default, 0, is also what "Versus=abc" stores. A
    // counter still at 7 shows that the line was refused.
    auto withCounters = [] {
        GameSettings s;
        s.Versus = s.Win = s.Lose = s.Even = 7;
        return s;
    };
    // A refused value leaves the field as it was and is not rounded to a near one: PanelSize=14
    // leaves 12. The key need only begin the line, so "panelsizex=16" and "Win\t=5" count, but a
    // tab inside the key, as in "Panel\tSize", spoils the match. A counter takes 0 up to INT_MAX,
    // and a key without an equals sign stores nothing.
    const Case cases[] = {
        {"PanelSize=16", &GameSettings::PanelSize, 16},
        {"Panel Size = 16", &GameSettings::PanelSize, 16},
        {"PANELSIZE=16", &GameSettings::PanelSize, 16},
        {"panelsizex=16", &GameSettings::PanelSize, 16},
        {"PanelSize=20", &GameSettings::PanelSize, 20},
        {"PanelSize=14", &GameSettings::PanelSize, 12},
        {"PanelSize", &GameSettings::PanelSize, 12},
        {"PanelSize=abc", &GameSettings::PanelSize, 12},
        {"PanelSize=-16", &GameSettings::PanelSize, 12},
        {"Panel\tSize=16", &GameSettings::PanelSize, 12},
        {"ComputerLevel=2", &GameSettings::ComputerLevel, 2},
        {"ComputerLevel=0", &GameSettings::ComputerLevel, 0},
        {"ComputerLevel=3", &GameSettings::ComputerLevel, 3},
        {"ComputerLevel=4", &GameSettings::ComputerLevel, 1},
        {"ComputerLevel=-1", &GameSettings::ComputerLevel, 1},
        {"AutoTurn=0", &GameSettings::AutoTurn, 0},
        {"AutoTurn=2", &GameSettings::AutoTurn, 1},
        {"NextDiceTurn=2", &GameSettings::NextDiceTurn, 2},
        {"NextDiceTurn=3", &GameSettings::NextDiceTurn, 1},
        {"SetDiceTurn=0", &GameSettings::SetDiceTurn, 0},
        {"SetDiceTurn=2", &GameSettings::SetDiceTurn, 1},
        {"StartType=1", &GameSettings::StartType, 1},
        {"StartType=2", &GameSettings::StartType, 0},
        {"UserColor=1", &GameSettings::UserColor, 1},
        {"UserColor=2", &GameSettings::UserColor, 0},
        {"GameStart=0", &GameSettings::GameStart, 0},
        {"GameStart=3", &GameSettings::GameStart, 2},
        {"WaitTime=99", &GameSettings::WaitTime, 99},
        {"WaitTime=100", &GameSettings::WaitTime, 0},
        {"WaitTime=-1", &GameSettings::WaitTime, 0},
        {"Versus=abc", &GameSettings::Versus, 0},
        {"Versus=", &GameSettings::Versus, 0},
        {"Versus=123456", &GameSettings::Versus, 123456},
        {"Versus=2147483647", &GameSettings::Versus, INT_MAX},
        {"Versus=2147483648", &GameSettings::Versus, 7},
        {"Versus=99999999999", &GameSettings::Versus, 7},
        {"Win=-3", &GameSettings::Win, 7},
        {"Win\t=5", &GameSettings::Win, 5},
        {"Lose=12abc", &GameSettings::Lose, 12},
        {"Even=+4", &GameSettings::Even, 4},
        {"Even", &GameSettings::Even, 7},
    };
    for (const Case& c : cases) {
        // Whole settings are compared, so a line that also changed a field other than its own
        // fails.
        GameSettings expected = withCounters();
        expected.*c.Field = c.Expected;
        EXPECT_EQ(LoadText(std::string(c.Line) + "\n", withCounters()), expected) << c.Line;
    }
}

TEST_F(SettingsFileTest, KeysCountWhereverTheyStandAndTheLastAdmissibleWins) {
    // Headings have no effect: PanelSize counts under [Records] and Win under [Environ]. The 16
    // gives way to the 20, the 14 is refused and leaves the 20, and the unknown key and the free
    // text are passed over.
    const GameSettings loaded = LoadText(
        "; free text\n"
        "[Records]\n"
        "PanelSize=16\n"
        "PanelSize=20\n"
        "PanelSize=14\n"
        "Colour=1\n"
        "[Environ]\n"
        "Win=4\n");
    GameSettings expected;
    expected.PanelSize = 20;
    expected.Win = 4;
    EXPECT_EQ(loaded, expected);
}

// ---- Score lines ----

TEST_F(SettingsFileTest, ScoreLinesAreSortedAfterReading) {
    // The entry number in the file does not fix the final place. The 75 is named first but ends
    // second, behind the 90, each with its computer figure worked out as 144 - 75 = 69 and 144 -
    // 90 = 54.
    const GameSettings loaded = LoadText("Score101=75\nScore102=90\n");
    GameSettings expected;
    expected.Score[0][0] = {90, 54};
    expected.Score[0][1] = {75, 69};
    EXPECT_EQ(loaded, expected);
}

TEST_F(SettingsFileTest, ScoreLinesFillTheNamedEntry) {
    struct Case {
        const char* Name;
        std::string Text;
        int Table;
        std::vector<HighScoreEntry> Entries;  // leading entries of that table
    };
    // Gives Score101=101 up to Score109=109, lowest first, so the expected table is the reverse of
    // the file's order. The 90 from Score110 stays last.
    std::string nineHigher;
    for (int entry = 1; entry <= 9; ++entry) {
        nineHigher += "Score10" + std::to_string(entry) + "=" + std::to_string(100 + entry) + "\n";
    }
    // After "score" come one digit for the table, two for the entry, one separator of any kind and
    // the human's figure. Score305=250 thus means table index 2, with 400 - 250 = 150 for the
    // computer. A lone score ends up in the first entry whatever entry it names, because sorting
    // moves the empty ones behind it.
    const Case cases[] = {
        {"tenth entry of 12 x 12",
         nineHigher + "Score110=90\n",
         0,
         {{109, 35},
          {108, 36},
          {107, 37},
          {106, 38},
          {105, 39},
          {104, 40},
          {103, 41},
          {102, 42},
          {101, 43},
          {90, 54}}},
        {"16 x 16", "Score201=200\n", 1, {{200, 56}}},
        {"20 x 20", "Score305=250\n", 2, {{250, 150}}},
        {"a later line for the same entry replaces it",
         "Score101=75\nScore101=90\n",
         0,
         {{90, 54}}},
        {"spaces and capitals", "SCORE 1 05 = 80\n", 0, {{80, 64}}},
        {"any one separator character", "Score105x80\n", 0, {{80, 64}}},
        {"white space before the figure", "Score105=\t80\n", 0, {{80, 64}}},
        {"smallest figure", "Score101=1\n", 0, {{1, 143}}},
        {"largest figure that leaves the computer a die", "Score101=143\n", 0, {{143, 1}}},
        {"largest figure on 20 x 20", "Score310=399\n", 2, {{399, 1}}},
    };
    for (const Case& c : cases) {
        GameSettings expected;
        for (size_t i = 0; i < c.Entries.size(); ++i) expected.Score[c.Table][i] = c.Entries[i];
        EXPECT_EQ(LoadText(c.Text), expected) << c.Name;
    }
}

TEST_F(SettingsFileTest, ScoreLinesThatNameNoEntryOrNoRealFigureChangeNothing) {
    // Each table already holds a score and Versus is not at its default, so both a wrongly stored
    // figure and a wrongly emptied table would show.
    GameSettings start;
    start.Versus = 3;
    start.Score[0][0] = {100, 44};
    start.Score[1][0] = {200, 56};
    start.Score[2][0] = {250, 150};
    // Tables run from 1 to 3 and entries from 01 to 10, which rules out 001, 401, 100, 111 and
    // 199. A figure must be at least 1 and at most the number of cells, so 145, 257 and 401 are
    // each one too many for their board.
    const char* lines[] = {
        "Score100=80",
        "Score111=80",
        "Score199=80",
        "Score001=80",
        "Score401=80",
        "Score-15=80",
        "Score=5",
        "Scorexyz",
        "Score",
        "Score105",
        "Score105=",
        "Score105=abc",
        "Score1010=80",
        "Score101=0",
        "Score101=-80",
        "Score101=145",
        "Score201=257",
        "Score301=401",
        "Score301=99999999999",
    };
    for (const char* line : lines) {
        EXPECT_EQ(LoadText(std::string(line) + "\n", start), start) << line;
    }
}

// ---- Writing ----

TEST(FormatSettings, DefaultsAreWrittenAsSixteenLines) {
    // Sixteen counts the two headings, the blank line between the parts, nine play settings and
    // four counters.
    EXPECT_EQ(FormatSettings(GameSettings{}), DefaultText);
}

// Every play setting and counter differs from its default, so one that is lost in writing or
// reading shows up. The scores obey the table rules, highest first and adding up to 144, 256 and
// 400, since otherwise loading them back would change them.
GameSettings EveryFieldChanged() {
    GameSettings s;
    s.PanelSize = 16;
    s.ComputerLevel = 2;
    s.AutoTurn = 0;
    s.NextDiceTurn = 2;
    s.SetDiceTurn = 0;
    s.StartType = 1;
    s.UserColor = 1;
    s.GameStart = 1;
    s.WaitTime = 99;
    s.Versus = 1234567;
    s.Win = 1000000;
    s.Lose = 234560;
    s.Even = 7;
    // Fills the first table from 140 down to 131, so the two-digit entry number 10 is written as
    // well.
    for (int entry = 0; entry < ScoreTableSize; ++entry) {
        s.Score[0][entry] = {140 - entry, 4 + entry};
    }
    s.Score[1][0] = {255, 1};
    s.Score[1][1] = {129, 127};
    s.Score[2][0] = {250, 150};
    return s;
}

TEST(FormatSettings, EveryFieldAndScoreLineIsWrittenInOrder) {
    // Score lines carry the table number counted from 1, the entry in two digits and the human's
    // figure. The computer's figure is not written, because it follows from the board. Tables with
    // 10, 2 and 1 scores give 13 lines, and empty entries give none.
    EXPECT_EQ(FormatSettings(EveryFieldChanged()),
              "[Environ]\n"
              "PanelSize=16\n"
              "ComputerLevel=2\n"
              "AutoTurn=0\n"
              "NextDiceTurn=2\n"
              "SetDiceTurn=0\n"
              "StartType=1\n"
              "UserColor=1\n"
              "GameStart=1\n"
              "WaitTime=99\n"
              "\n"
              "[Records]\n"
              "Versus=1234567\n"
              "Win=1000000\n"
              "Lose=234560\n"
              "Even=7\n"
              "Score101=140\n"
              "Score102=139\n"
              "Score103=138\n"
              "Score104=137\n"
              "Score105=136\n"
              "Score106=135\n"
              "Score107=134\n"
              "Score108=133\n"
              "Score109=132\n"
              "Score110=131\n"
              "Score201=255\n"
              "Score202=129\n"
              "Score301=250\n");
}

TEST_F(SettingsFileTest, SavedSettingsLoadBackUnchanged) {
    const GameSettings saved = EveryFieldChanged();
    ASSERT_TRUE(WriteBytes(File, FormatSettings(saved)));
    // Loading starts from the defaults, so each changed value can have come only from the file.
    GameSettings loaded;
    LoadSettings(loaded, File);
    EXPECT_EQ(loaded, saved);
}

TEST_F(SettingsFileTest, EveryComputerLevelIsWrittenAsItsNumberAndLoadsBack) {
    // The loop follows MaxComputerLevel, but ExpectAdmissible and the key line cases spell out 3
    // as the highest level. A new level has to be added there by hand.
    for (int level = 0; level <= MaxComputerLevel; ++level) {
        GameSettings saved = EveryFieldChanged();
        saved.ComputerLevel = level;
        const std::string text = FormatSettings(saved);
        // The line feeds on both sides make sure that the key starts its line and that the number
        // is complete.
        EXPECT_NE(text.find("\nComputerLevel=" + std::to_string(level) + "\n"), std::string::npos)
            << text;
        ASSERT_TRUE(WriteBytes(File, text));
        GameSettings loaded;
        LoadSettings(loaded, File);
        EXPECT_EQ(loaded, saved) << "level " << level;
    }
}

// A game in which the human owned every cell is the best record a board can have: it is
// written and read back like any other.
TEST_F(SettingsFileTest, APerfectGameIsKeptAcrossRuns) {
    GameSettings settings;
    // A computer figure of 0 does not make an entry empty; a human figure of 0 does. The full cell
    // count is therefore the highest figure a score line may hold: 144 here and 400 on the largest
    // board.
    settings.Score[0][0] = {144, 0};
    settings.Score[0][1] = {100, 44};
    settings.Score[2][0] = {400, 0};
    const std::string text = FormatSettings(settings);
    EXPECT_EQ(text, DefaultText + "Score101=144\nScore102=100\nScore301=400\n");

    ASSERT_TRUE(WriteBytes(File, text));
    GameSettings loaded;
    LoadSettings(loaded, File);
    EXPECT_EQ(loaded, settings);
}

// ---- Forgiving reading ----

TEST_F(SettingsFileTest, CrLfReadsTheSameAsLf) {
    const std::string lf =
        "[Environ]\nPanelSize=20\nWaitTime=5\n\n[Records]\nWin=3\nScore301=250\nScore302=300\n";
    std::string crlf;
    // The s suffix makes both branches a std::string, as the conditional operator needs one common
    // type.
    for (const char c : lf) crlf += c == '\n' ? "\r\n"s : std::string(1, c);

    const GameSettings fromLf = LoadText(lf);
    // The values are checked before the two loads are compared, since two loads that both ignored
    // their text would also be equal.
    EXPECT_EQ(fromLf.PanelSize, 20);
    EXPECT_EQ(fromLf.WaitTime, 5);
    EXPECT_EQ(fromLf.Win, 3);
    // The file names 250 first and 300 second, so this also shows the sorting: 300 leads, with 400
    // - 300 = 100 for the computer.
    EXPECT_EQ(fromLf.Score[2][0], (HighScoreEntry{300, 100}));
    EXPECT_EQ(LoadText(crlf), fromLf);
}

GameSettings DefaultsWith(int32_t GameSettings::*field, int32_t value) {
    GameSettings s;
    s.*field = value;
    return s;
}

TEST_F(SettingsFileTest, TheRemainderOfALongLineIsMatchedLikeAnyLine) {
    struct Case {
        const char* Name;
        std::string Text;
        GameSettings Expected;
    };
    GameSettings loseAndEven;
    loseAndEven.Lose = 7;
    loseAndEven.Even = 3;
    GameSettings scoreRemainder;
    scoreRemainder.Score[0][0] = {80, 64};
    // Pieces are 127 characters long. With 126 fillers the cut falls inside the key, leaving "W"
    // at the end of one piece and "in=5" as the next, and neither is a key. "Lose=7" with 121
    // fillers makes exactly 127, so "Even=3" begins a piece of its own. In the padded PanelSize
    // line the number stops at the first #, and the second piece is # signs alone.
    const Case cases[] = {
        {"key after 127 filler characters", std::string(127, 'x') + "Win=5\n",
         DefaultsWith(&GameSettings::Win, 5)},
        {"key after 254 filler characters", std::string(254, 'x') + "Even=3\n",
         DefaultsWith(&GameSettings::Even, 3)},
        {"key cut in two stays unread", std::string(126, 'x') + "Win=5\n", GameSettings{}},
        {"key line padded past the cut keeps its value",
         "PanelSize=16" + std::string(200, '#') + "\n", DefaultsWith(&GameSettings::PanelSize, 16)},
        {"both pieces are keys", "Lose=7" + std::string(121, 'x') + "Even=3\n", loseAndEven},
        {"score line as a remainder", std::string(127, 'x') + "Score101=80\n", scoreRemainder},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LoadText(c.Text), c.Expected) << c.Name;
    }
}

TEST_F(SettingsFileTest, NulBytesEndTheirLineOnly) {
    GameSettings expected;
    expected.Win = 5;
    expected.Versus = 4;
    // Lose follows a NUL in its line and Even stands in a line that begins with one, so neither is
    // read. Versus is read although no line feed ends it.
    EXPECT_EQ(LoadText("Win=5\0Lose=7\n\0Even=3\nVersus=4"s), expected);
}

// Bytes that can name no key change nothing; one valid line among them still counts.
TEST_F(SettingsFileTest, RandomBytesChangeOnlyWhatTheyValidlyName) {
    // The fixed seed repeats the same bytes on each run, so a failing round can be run again.
    std::mt19937 generator(20240611);
    std::uniform_int_distribution<int> byte(0, 255);
    // Starts with no setting at its default, so a stray reset shows as well as a stray store.
    const GameSettings start = EveryFieldChanged();
    GameSettings withWin = start;
    withWin.Win = 9;
    for (int round = 0; round < 50; ++round) {
        std::string bytes;
        while (bytes.size() < 2000) {
            const char c = static_cast<char>(byte(generator));
            // Each key begins with letters, so without letters no line can name one. Line feeds,
            // NUL bytes and bytes above 127 stay in.
            if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) continue;
            bytes += c;
        }
        EXPECT_EQ(LoadText(bytes, start), start) << "round " << round;
        std::string named = bytes;
        // The text is 2000 bytes long and the largest offset is 49 * 37 = 1813, so the place moves
        // on by 37 bytes each round. The leading line feed ends whatever line it lands in, and the
        // trailing one keeps the following bytes off the number.
        named.insert(round * 37 % bytes.size(), "\nWin=9\n");
        EXPECT_EQ(LoadText(named, start), withWin) << "round " << round;
    }
}

// No exact result is worked out for these texts. The test holds whatever was loaded to the rules
// in ExpectAdmissible, which the defaults it starts from also meet.
TEST_F(SettingsFileTest, ScrambledFilesLeaveOnlyAdmissibleValues) {
    // Fragments of real lines mixed with raw bytes, so that many lines nearly match.
    const std::vector<std::string> fragments = {"panelsize=",
                                                "computerlevel=",
                                                "autoturn=",
                                                "nextdiceturn=",
                                                "setdiceturn=",
                                                "starttype=",
                                                "usercolor=",
                                                "gamestart=",
                                                "waittime=",
                                                "versus=",
                                                "win=",
                                                "lose=",
                                                "even=",
                                                "score",
                                                "1",
                                                "2",
                                                "3",
                                                "0",
                                                "10",
                                                "99",
                                                "-",
                                                "+",
                                                "=",
                                                " ",
                                                "\t",
                                                "\n",
                                                "\r\n",
                                                "\0"s,
                                                "99999999999",
                                                "144",
                                                "256",
                                                "400",
                                                std::string(130, 'x')};
    std::mt19937 generator(7);
    // The upper bound is included, so the range has one number more than there are fragments. That
    // extra number, equal to fragments.size(), stands for a raw byte below.
    std::uniform_int_distribution<size_t> pick(0, fragments.size());
    std::uniform_int_distribution<int> byte(0, 255);
    for (int round = 0; round < 200; ++round) {
        std::string bytes;
        // 300 picks make a text of many short, broken lines. The filler of 130 characters is
        // longer than a piece, so it also moves the cut into the fragments after it.
        for (int i = 0; i < 300; ++i) {
            const size_t choice = pick(generator);
            bytes += choice < fragments.size() ? fragments[choice]
                                               : std::string(1, static_cast<char>(byte(generator)));
        }
        ExpectAdmissible(LoadText(bytes), "round " + std::to_string(round));
    }
}

// What the start makes of the file decides whether a save may replace it: only one read
// to its end, or none at all, may be.
TEST_F(SettingsFileTest, AMissingOrUnreadableFileLeavesTheValuesAndSaysWhichItWas) {
    WriteBytes(File, FormatSettings(EveryFieldChanged()));
    struct Case {
        const char* Name;
        fs::path Path;
        SettingsRead Expected;
    };
    // Missing and Unreadable have to stay apart: with no file there is nothing a save could
    // destroy, while an unreadable one may still hold records.
    const Case cases[] = {
        {"a file", File, SettingsRead::Read},
        {"no file", Dir / "absent.ini", SettingsRead::Missing},
        // A folder opens, and its first read fails.
        {"a folder", Dir, SettingsRead::Unreadable},
        // The first page of the address space is never mapped: the first read fails.
        {"a read error", "/proc/self/mem", SettingsRead::Unreadable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        GameSettings settings;
        EXPECT_EQ(ReadSettingsFile(settings, c.Path), c.Expected);
        // Only the readable file may change the values. In the other cases the settings must still
        // be the defaults they began with.
        EXPECT_EQ(settings,
                  c.Expected == SettingsRead::Read ? EveryFieldChanged() : GameSettings{});
        const GameSettings start = EveryFieldChanged();
        // LoadSettings must leave these values alone in each case: the readable file holds the
        // very same ones, and the others give nothing to store.
        settings = start;
        LoadSettings(settings, c.Path);
        EXPECT_EQ(settings, start);
    }
}

// A stream that gives the text until `FailAt` bytes have been read, then a read error, as
// a failing disk or a network share would in the middle of a file.
struct FailingText {
    std::string Text;
    // May lie beyond the end of Text, in which case the stream ends normally and never fails.
    size_t FailAt = 0;
    size_t Position = 0;

    // Keeps to the fopencookie read contract: the number of bytes given, 0 at the end of the text,
    // or -1 with errno set.
    static ssize_t Read(void* cookie, char* buffer, size_t size) {
        FailingText& source = *static_cast<FailingText*>(cookie);
        // Checked before the end of the text is, so a FailAt equal to the text's length gives the
        // whole text and then an error where the end of file would be.
        if (source.Position >= source.FailAt) {
            errno = EIO;
            return -1;
        }
        const size_t end = std::min(source.FailAt, source.Text.size());
        // Position is below FailAt here and never passes the end of Text, so the subtraction
        // cannot wrap. Once the text is used up the count is 0, which stdio takes as the end of
        // the file.
        const size_t count = std::min(size, end - source.Position);
        source.Text.copy(buffer, count, source.Position);
        source.Position += count;
        return static_cast<ssize_t>(count);
    }
};

TEST(ReadSettings, AReadErrorAnywhereInTheFileIsReported) {
    const std::string text = FormatSettings(EveryFieldChanged());
    // The failure placed here comes after a complete first part, when the lines read so far look
    // like a whole, shorter file.
    const size_t records = text.find("[Records]");
    struct Case {
        const char* Name;
        size_t FailAt;
        bool Read;
    };
    // The hardest case is an error where the file ends: each line has arrived, and just the
    // stream's error state tells it from a normal end. SIZE_MAX lies beyond any text, so that
    // stream ends without an error.
    const Case cases[] = {
        {"at the start", 0, false},
        {"in a line", 5, false},
        {"after the first part", records, false},
        {"before the last line's end", text.size() - 1, false},
        {"where the file ends", text.size(), false},
        {"none", SIZE_MAX, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        FailingText source{text, c.FailAt};
        // The stream keeps a pointer to source, which must therefore live until fclose. The null
        // entries are the write, seek and close functions, which a stream that is only read does
        // without.
        std::FILE* stream =
            fopencookie(&source, "r", {FailingText::Read, nullptr, nullptr, nullptr});
        ASSERT_NE(stream, nullptr);
        GameSettings settings;
        EXPECT_EQ(ReadSettings(settings, stream), c.Read);
        std::fclose(stream);
        // After a failed read the values are not checked: some lines may have been stored before
        // the error, and the return value is what counts.
        if (c.Read) {
            EXPECT_EQ(settings, EveryFieldChanged());
        }
    }
}

}  // namespace
}  // namespace morva
