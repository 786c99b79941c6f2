// match_tally.h: the results of a run from the computer's side, and the summary line that
// morva-arena prints with --summary.
#pragma once

#include <cstdint>
#include <ostream>

#include "engine/end_game.h"

namespace morva {

struct MatchTally {
    // Games the computer's side won, lost and drew.
    int64_t Wins = 0;
    int64_t Losses = 0;
    int64_t Draws = 0;
    int64_t MarginSum = 0;  // over the games, the computer's dice minus the human's

    void Add(const Verdict& verdict);
    int64_t Games() const { return Wins + Losses + Draws; }
};

// "match <W> <L> <D> margin <M>": M the mean margin to three decimals, 0.000 without a game.
void WriteSummary(std::ostream& out, const MatchTally& tally);

}  // namespace morva
