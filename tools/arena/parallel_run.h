// parallel_run.h: a run's games played on several threads, with the very log that one
// thread prints.
#pragma once

#include <cstdint>
#include <ostream>

#include "arena/options.h"

namespace morva {

struct ParallelRunStats {
    int64_t Foreseen = 0;  // games printed that were begun from a foreseen start
    int64_t Replayed = 0;  // games played again because their start was foreseen wrongly
};

// RunArena on options.Jobs threads. A game is set up from the generator as the game
// before it left it, and that is known only once that game has ended; but from its
// seeding every game of the same seat and opener draws equally often, so the end of a
// game in play is foreseen from the draws of one that ended. Each game's log is printed
// once the game before it has confirmed where it began; a game begun from a wrong start
// is played again, and the run goes on one game at a time.
int RunArenaInParallel(const ArenaOptions& options, std::ostream& out, std::ostream& err,
                       ParallelRunStats* stats = nullptr);

}  // namespace morva
