// arena_run_test.cpp: a whole run of morva-arena — the same log on any number of threads,
// the seats swapped in alternate games, and the summary line against the log's verdicts.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "arena/parallel_run.h"
#include "arena_test_support.h"

namespace morva {
namespace {

using testing::LinesOf;
using testing::OptionsOf;
using testing::RunLog;
using testing::WordsOf;

// The words come in by value, so the shared rows of Runs stay as they are. The additions go behind
// them, which keeps a row's game count at index 1, where the tests below read it.
std::vector<std::string> With(std::vector<std::string> words,
                              const std::vector<std::string>& more) {
    words.insert(words.end(), more.begin(), more.end());
    return words;
}

// Runs that set up their games from what the game before left: the start dice, a random
// opener, alternating seats, and the levels on either side.
const std::vector<std::vector<std::string>> Runs = {
    {"--games", "7", "--clock", "1000"},
    {"--games", "6", "--size", "16", "--level", "2", "--clock", "77", "--start-type", "1"},
    {"--games", "5", "--size", "20", "--level", "0", "--game-start", "1", "--human-level", "1"},
    {"--games", "6", "--level", "3", "--human-level", "2", "--next-dice-turn", "2", "--seats",
     "alternate", "--clock", "9"},
    {"--games", "6", "--size", "16", "--game-start", "0", "--seats", "alternate", "--auto-turn",
     "0"},
    {"--games", "4", "--human-level", "3", "--set-dice-turn", "0", "--user-color", "1"},
};

TEST(ParallelRun, PrintsTheLogOfOneThreadAndForeseesTheStarts) {
    for (const std::vector<std::string>& run : Runs) {
        const std::vector<std::string> words = With(run, {"--moves", "--summary"});
        // No row of Runs sets --jobs, so this log comes from the default single thread and is what
        // the parallel logs are measured against.
        const std::string single = RunLog(words);
        // Two threads have to take several games in turn, while five are more than the last row's
        // four games, so a thread without a game is covered too.
        for (const std::string jobs : {"2", "5"}) {
            const ArenaOptions options = OptionsOf(With(words, {"--jobs", jobs}));
            std::ostringstream out;
            std::ostringstream err;
            ParallelRunStats stats;
            ASSERT_EQ(RunArenaInParallel(options, out, err, &stats), 0) << err.str();
            const std::string label = testing::JoinedWords(words) + " --jobs " + jobs;
            EXPECT_EQ(out.str(), single) << label;
            // Equal logs alone would not show that games ran ahead of their turn. The counters do:
            // no game was played over, and at least one was begun ahead.
            EXPECT_EQ(stats.Replayed, 0) << label << ": every game draws as its like";
            EXPECT_GT(stats.Foreseen, 0) << label << ": games begun ahead";
        }
    }
}

// --check adds its report after the very log of the run without it, on any number of
// threads: the checks draw nothing from the games' generator.
TEST(ArenaCheck, LeavesTheLogAsItIsAndReportsLast) {
    for (const std::vector<std::string>& run : Runs) {
        const std::vector<std::string> words = With(run, {"--moves", "--summary"});
        const std::string plain = RunLog(words);
        const std::vector<std::string> lines = LinesOf(plain);
        int64_t placements = 0;
        // Only placement lines have eight words: end, records and score lines have five and the
        // summary line six. Each comparison adds 0 or 1 to the count.
        for (const std::string& line : lines) placements += WordsOf(line).size() == 8;
        // run[1] is the number of games, so a new row in Runs has to begin with "--games" and its
        // count. The last row plays 4 games on 144 cells with 4 start dice each, 4 * 140 = 560
        // placements, and its report reads "check 4 560 0".
        const std::string report = "check " + run[1] + " " + std::to_string(placements) + " 0\n";
        for (const std::string jobs : {"1", "3"}) {
            EXPECT_EQ(RunLog(With(words, {"--check", "--jobs", jobs})), plain + report)
                << testing::JoinedWords(words) << " --check --jobs " << jobs;
        }
    }
}

// The exit status and standard error of a run's checks, whatever found the violations.
TEST(ArenaCheck, FailsTheRunOnAViolationWithOneLine) {
    CheckTally clean;
    clean.Games = 4;
    clean.Placements = 560;
    // The copy is taken after the totals are set and before the violation is added, so both
    // tallies report 4 games and 560 placements and differ only in the violation.
    CheckTally broken = clean;
    broken.Add(Violation{2, 8, "end", "the verdict 70 to 74 does not count the board's 71 dice"});
    struct Case {
        bool Check;
        // Points at one of the two local tallies above and does not own it.
        const CheckTally* Tally;
        int Status;
        std::string Out;
        size_t ErrLines;
    };
    // Without --check even the broken tally prints nothing and exits with 0. With it, a clean
    // tally prints its totals, and a broken one lists the violation after the totals, adds one
    // line on standard error and exits with 1.
    const Case cases[] = {
        {false, &broken, 0, "", 0},
        {true, &clean, 0, "check 4 560 0\n", 0},
        {true, &broken, 1,
         "check 4 560 1\nviolation 2 8 end the verdict 70 to 74 does not count the board's 71 "
         "dice\n",
         1},
    };
    for (const Case& c : cases) {
        ArenaOptions options;
        options.Check = c.Check;
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(FinishCheck(options, *c.Tally, out, err), c.Status) << c.Out;
        EXPECT_EQ(out.str(), c.Out);
        EXPECT_EQ(LinesOf(err.str()).size(), c.ErrLines) << err.str();
    }
}

TEST(MorvaArena, PrintsTheSameLogWithJobs) {
    const std::vector<std::string> words = {
        "--games", "5", "--clock", "31", "--game-start", "2", "--seats", "alternate", "--moves"};
    // The program runs with four threads while RunLog below gets the same words without --jobs, so
    // this also covers the way from the command line to the parallel run.
    const testing::ProgramResult result =
        testing::RunProgram(testing::JoinedWords(words) + " --jobs 4", "2>&1");
    EXPECT_EQ(result.Status, 0);
    EXPECT_EQ(result.Output, RunLog(words));
}

// Who sits where in each game: the human's colour and whether the computer opened.
struct SeatRecorder final : ArenaObserver {
    void GameStarted(const GameState& state, int64_t) override {
        Colours.push_back(state.HumanColour);
        Openers.push_back(state.ComputerFirst);
    }
    void AfterPlacement(const GameState&, const PlacementRecord& record) override {
        // Taking only ply 1 gives one entry per game. The computer is written as 1 so that the
        // list can be compared directly with Openers, which holds ComputerFirst.
        if (record.Ply == 1) FirstMovers.push_back(record.Mover == Side::Computer ? 1 : 0);
    }

    std::vector<int32_t> Colours;
    std::vector<int32_t> Openers;
    std::vector<int32_t> FirstMovers;
};

TEST(ArenaSeats, AlternateSeatsSwapTheColoursAndTheOpenerInEveryEvenGame) {
    // The number has to be even: the games are judged in pairs, and the count of openings at the
    // end expects exactly half of them for the computer.
    constexpr int Games = 6;
    for (const std::string userColour : {"0", "1"}) {
        for (const std::string gameStart : {"0", "1", "2"}) {
            for (const std::string seats : {"fixed", "alternate"}) {
                const std::string label = "--user-color " + userColour + " --game-start " +
                                          gameStart + " --seats " + seats;
                const ArenaOptions options =
                    OptionsOf({"--user-color", userColour, "--game-start", gameStart, "--seats",
                               seats, "--start-type", "1", "--clock", "52"});
                SeatRecorder seen;
                Arena arena(options, seen);
                // One arena plays all the games in a row, because an even game takes its opener
                // from the game before it.
                for (int game = 0; game < Games; ++game) ASSERT_TRUE(arena.PlayGame()) << label;
                ASSERT_EQ(seen.Colours.size(), size_t{Games}) << label;
                EXPECT_EQ(seen.FirstMovers, seen.Openers) << label << ": the opener moved first";
                const bool alternate = seats == "alternate";
                int computerOpened = 0;
                for (int game = 1; game <= Games; ++game) {
                    // Games count from 1 while the recorded lists count from 0, so the swapped
                    // games 2, 4 and 6 are at indexes 1, 3 and 5.
                    const bool swapped = alternate && game % 2 == 0;
                    const int32_t colour = seen.Colours[game - 1];
                    const int32_t opener = seen.Openers[game - 1];
                    computerOpened += opener;
                    EXPECT_EQ(colour, swapped ? 1 - std::stoi(userColour) : std::stoi(userColour))
                        << label << ", game " << game;
                    if (swapped) {
                        // The opener is held against the previous game's and not against
                        // --game-start, since with "2" it is drawn at random and not known here.
                        // If the computer opened game 1, the human has to open game 2.
                        EXPECT_EQ(opener, 1 - seen.Openers[game - 2]) << label << ", game " << game;
                    } else if (gameStart != "2") {
                        // Reached by games that are not swapped, where the setting itself says who
                        // opens: 0 for the human, 1 for the computer.
                        EXPECT_EQ(opener, std::stoi(gameStart)) << label << ", game " << game;
                    }
                }
                if (alternate) {
                    // Each pair holds one opening by the computer, whichever way the draw went, so
                    // six games give three.
                    EXPECT_EQ(computerOpened, Games / 2) << label << ": each side opens as often";
                }
            }
        }
    }
}

// The numbers of a log's end lines, from the computer's side: wins, losses, draws and the
// sum of its margins.
struct EndCount {
    int64_t Wins = 0, Losses = 0, Draws = 0, Margin = 0, Games = 0;
};

EndCount CountEnds(const std::vector<std::string>& lines) {
    EndCount count;
    for (const std::string& line : lines) {
        const std::vector<std::string> w = WordsOf(line);
        // The word count alone is not enough, as the records and score lines also have five words.
        if (w.size() != 5 || w[1] != "end") continue;
        ++count.Games;
        // An end line gives the human's dice before the computer's, so "70 74" adds 4 to the
        // computer's margin.
        count.Margin += std::stoi(w[3]) - std::stoi(w[2]);
        // The verdict is the human's.
        count.Wins += w[4] == "lose";
        count.Losses += w[4] == "win";
        count.Draws += w[4] == "draw";
    }
    return count;
}

TEST(ArenaSummary, AgreesWithTheVerdictsOfTheLog) {
    for (const std::vector<std::string>& run : Runs) {
        for (const std::vector<std::string>& more :
             std::vector<std::vector<std::string>>{{}, {"--jobs", "3"}}) {
            const std::vector<std::string> words = With(With(run, more), {"--summary"});
            const std::string label = testing::JoinedWords(words);
            std::vector<std::string> lines = LinesOf(RunLog(words));
            ASSERT_FALSE(lines.empty());
            // The summary line is the last one because these runs do not ask for --check, whose
            // report would follow it. Its wins and losses are the computer's, which is why
            // CountEnds turns the verdicts round.
            const std::vector<std::string> summary = WordsOf(lines.back());
            ASSERT_EQ(summary.size(), 6u) << lines.back();
            EXPECT_EQ(summary[0], "match");
            EXPECT_EQ(summary[4], "margin");
            const EndCount count = CountEnds(lines);
            EXPECT_EQ(count.Games, std::stoi(run[1])) << label;
            EXPECT_EQ(std::stoll(summary[1]), count.Wins) << label;
            EXPECT_EQ(std::stoll(summary[2]), count.Losses) << label;
            EXPECT_EQ(std::stoll(summary[3]), count.Draws) << label;
            const std::string& margin = summary[5];
            // The length from the point to the end is the point and three digits: "-1.250" has 6
            // characters with the point at index 2, and 6 - 2 = 4.
            ASSERT_EQ(margin.size() - margin.find('.'), 4u) << margin << ": three decimals";
            // Half a unit of the third decimal is the most that rounding can shift the mean. A
            // margin of 7 over 6 games is 1.16667, printed as 1.167, which is off by about 0.0003.
            EXPECT_NEAR(std::stod(margin), static_cast<double>(count.Margin) / count.Games, 0.0005)
                << label;
            // Without --summary the same log, the line left out.
            lines.pop_back();
            // LinesOf has taken the line ends off, so they are put back before the text is
            // compared with the whole log.
            std::string rest;
            for (const std::string& line : lines) rest += line + "\n";
            EXPECT_EQ(RunLog(With(run, more)), rest) << label;
        }
    }
}

}  // namespace
}  // namespace morva
