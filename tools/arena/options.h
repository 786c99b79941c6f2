// options.h: morva-arena's command line — the game's settings, who plays the human's
// side, the seats, the run — and its help text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "computer/expert_player.h"
#include "settings/game_settings.h"

namespace morva {

struct ArenaOptions {
    GameSettings Settings;  // the defaults, with the play settings the options name
    int64_t Games = 1;
    int64_t Clock = 0;   // the clock reads Clock + g - 1 while game g is set up
    bool Moves = false;  // log every placement
    // A computer level on the human's side; none for the first-accepted-cell policy.
    std::optional<int> HumanLevel;
    int Grade = HighestGrade;       // the grade of the computer's level 3
    int HumanGrade = HighestGrade;  // the grade of the hint's search on the human's side
    bool AlternateSeats = false;    // even games swap the colours and the first mover
    int Jobs = 1;                   // threads that play games at once
    bool Summary = false;           // the "match" line after the records
    bool Check = false;             // the invariants checked, and their report last
    // A file that every game's record is written to, in the game's history format.
    std::optional<std::string> Record;
    bool Help = false;  // print the help text instead of playing
};

constexpr int MaxJobs = 256;

// Reads argv[1..argc-1]. On a bad option returns false and sets `error` to one line that
// names it.
bool ParseArenaOptions(int argc, const char* const* argv, ArenaOptions& options,
                       std::string& error);

// What --help prints: every option with its values and default, and the log's lines.
std::string_view ArenaHelpText();

}  // namespace morva
