// arena_test_support.h: running arena games in-process and the morva-arena program
// itself, for the arena's tests.
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "arena/arena.h"

namespace morva::testing {

// Parses the words as morva-arena's command line; fails the test on a bad option.
inline ArenaOptions OptionsOf(const std::vector<std::string>& words) {
    std::vector<const char*> argv = {"morva-arena"};
    for (const std::string& word : words) argv.push_back(word.c_str());
    ArenaOptions options;
    std::string error;
    if (!ParseArenaOptions(static_cast<int>(argv.size()), argv.data(), options, error)) {
        ADD_FAILURE() << error;
    }
    return options;
}

// The whole log of a run, as morva-arena prints it.
inline std::string RunLog(const std::vector<std::string>& words) {
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(RunArena(OptionsOf(words), out, err), 0) << err.str();
    return out.str();
}

// A check report as morva-arena prints it, for a failure's message.
inline std::string CheckReportOf(const CheckTally& tally) {
    std::ostringstream text;
    WriteCheckReport(text, tally);
    return text.str();
}

// Whether a kept violation of `moment` says `phrase`.
inline bool Says(const CheckTally& tally, const std::string& moment, const std::string& phrase) {
    for (const Violation& violation : tally.First) {
        if (violation.Moment == moment && violation.What.find(phrase) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// The words as a command line's arguments.
inline std::string JoinedWords(const std::vector<std::string>& words) {
    std::string joined;
    for (const std::string& word : words) {
        if (!joined.empty()) joined += ' ';
        joined += word;
    }
    return joined;
}

inline std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

inline std::vector<std::string> WordsOf(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

struct ProgramResult {
    int Status = -1;
    std::string Output;
};

// Runs the built morva-arena; `streams` picks what Output captures, e.g. "2>&1 >/dev/null"
// for standard error alone.
inline ProgramResult RunProgram(const std::string& arguments, const std::string& streams) {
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

}  // namespace morva::testing
