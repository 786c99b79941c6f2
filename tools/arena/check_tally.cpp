// check_tally.cpp: adding up the checks of a run's games, and their report.
#include "arena/check_tally.h"

namespace morva {

void CheckTally::Add(const Violation& violation) {
    ++Violations;
    // A run that breaks the same rule thousands of times still counts each one above; only the
    // text of those after the tenth is dropped.
    if (First.size() < KeptViolations) First.push_back(violation);
}

void CheckTally::Add(const CheckTally& later) {
    Games += later.Games;
    Placements += later.Placements;
    Violations += later.Violations;
    for (const Violation& violation : later.First) {
        // Only the texts stop here, as the counts were already added whole: 8 kept here and 5
        // later give these 8 and the first 2 of the later.
        if (First.size() == KeptViolations) break;
        First.push_back(violation);
    }
}

void WriteCheckReport(std::ostream& out, const CheckTally& tally) {
    out << "check " << tally.Games << ' ' << tally.Placements << ' ' << tally.Violations << '\n';
    for (const Violation& violation : tally.First) {
        out << "violation " << violation.Game << ' ' << violation.Seed << ' ' << violation.Moment
            << ' ' << violation.What << '\n';
    }
}

}  // namespace morva
