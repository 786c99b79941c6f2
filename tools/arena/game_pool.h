// game_pool.h: single games of a run played on worker threads, each from where the game
// before it would have left the generator.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "arena/arena.h"

namespace morva {

// What a game is set up from, besides its number: the generator as the game before left
// it, and the seat.
struct GameStart {
    uint32_t Generator = 0;
    Seat TheSeat;

    bool operator==(const GameStart&) const = default;
};

struct GameOutcome {
    bool Played = false;
    std::string Log;    // the game's lines of the move log
    std::string Error;  // why it could not be played to its end
    CheckTally Check;   // with options.Check, what the checks of the game found
    GameEnd End;
    // The generator's draws from the game's seeding to its end, when within reach.
    std::optional<int64_t> Draws;
};

// Plays game `game` of the run alone, in an arena of its own.
GameOutcome PlayOneGame(const ArenaOptions& options, int64_t game, const GameStart& start);

// Draws that take a generator seeded with `seed` to `state`; none beyond `limit`.
std::optional<int64_t> DrawsBetween(uint32_t seed, uint32_t state, int64_t limit);

// Threads that play submitted games in the order submitted and hand back each outcome
// as it is done.
class GamePool {
public:
    struct Job {
        uint64_t Era = 0;  // the submitter's, to tell outcomes it no longer wants
        int64_t Game = 0;
        GameStart Start;
    };
    struct Done {
        Job Of;
        GameOutcome Outcome;
    };

    // `options` must outlive the pool.
    GamePool(const ArenaOptions& options, int threads);
    // Drops the games not yet begun and waits for those being played.
    ~GamePool();

    void Submit(const Job& job);
    // Removes the games not yet begun.
    void DropQueued();
    // The next game done; blocks until there is one.
    Done Wait();

private:
    void Work();

    const ArenaOptions& Options;
    std::mutex Lock;
    std::condition_variable JobReady;
    std::condition_variable DoneReady;
    std::deque<Job> Queue;
    std::deque<Done> Finished;
    bool Stopping = false;
    std::vector<std::thread> Threads;  // last, so that they start with the rest in place
};

}  // namespace morva
