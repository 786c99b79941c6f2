// check_tally.h: what the checks of a run found — the games, placements and violations —
// and the report lines that morva-arena prints with --check.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace morva {

struct Violation {
    int64_t Game = 0;
    uint32_t Seed = 0;   // the clock reading the game was seeded with
    std::string Moment;  // "start", the ply's number or "end"
    std::string What;    // one line
};

// The violations kept word for word; the others are only counted.
constexpr size_t KeptViolations = 10;

struct CheckTally {
    int64_t Games = 0;
    int64_t Placements = 0;
    int64_t Violations = 0;
    std::vector<Violation> First;  // the first KeptViolations, in the order found

    void Add(const Violation& violation);
    // Adds the counts of a later part of the run, and its violations after these.
    void Add(const CheckTally& later);
};

// "check <games> <placements> <violations>", then a line
// "violation <game> <seed> <moment> <what>" for each violation kept.
void WriteCheckReport(std::ostream& out, const CheckTally& tally);

}  // namespace morva
