// match_tally.cpp: counting verdicts for the computer's side.
#include "arena/match_tally.h"

#include <cstdio>

namespace morva {

void MatchTally::Add(const Verdict& verdict) {
    // The verdict is the human's.
    switch (verdict.Result) {
        case Outcome::Lose:
            ++Wins;
            break;
        case Outcome::Win:
            ++Losses;
            break;
        case Outcome::Draw:
            ++Draws;
            break;
    }
    // The sign follows the computer's side: 80 dice against the human's 64 add 16, and 64 against
    // 80 take 16 away.
    MarginSum += verdict.Computer - verdict.Human;
}

void WriteSummary(std::ostream& out, const MatchTally& tally) {
    // The cast comes before the division, which would otherwise drop the fraction: a sum of 5 over
    // 2 games gives 2.500, not 2.
    const double mean =
        tally.Games() == 0 ? 0.0 : static_cast<double>(tally.MarginSum) / tally.Games();
    char margin[32];
    std::snprintf(margin, sizeof margin, "%.3f", mean);
    out << "match " << tally.Wins << ' ' << tally.Losses << ' ' << tally.Draws << " margin "
        << margin << '\n';
}

}  // namespace morva
