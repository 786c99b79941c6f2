// game_pool.cpp: one game in an arena of its own, and the threads that play them.
#include "arena/game_pool.h"

#include <sstream>

#include "arena/invariants.h"

namespace morva {
namespace {

// Far beyond the draws of any game: a 20 x 20 game at the strong level draws some 11 000.
constexpr int64_t DrawLimit = int64_t{1} << 22;

}  // namespace

GameOutcome PlayOneGame(const ArenaOptions& options, int64_t game, const GameStart& start) {
    std::ostringstream log;
    MoveLog moves(log, options.Moves);
    InvariantChecker checker(options);
    ObserverPair checked(moves, checker);
    // The cast gives both branches the type ArenaObserver; the pair and the log alone share no
    // type the conditional could pick.
    Arena arena(options, options.Check ? static_cast<ArenaObserver&>(checked) : moves);
    arena.StartFrom(game, start.Generator, start.TheSeat);
    GameOutcome outcome;
    outcome.Played = arena.PlayGame();
    // Taken before the test of Played, so a game that broke off still hands back the lines logged
    // up to then.
    outcome.Log = std::move(log).str();
    outcome.Check = checker.Tally();
    if (!outcome.Played) {
        outcome.Error = arena.Error();
        return outcome;
    }
    outcome.End = arena.LastGame();
    // Game 1 is seeded with Clock itself, game 2 with Clock + 1; the checker's Report derives the
    // seed the same way.
    const uint32_t seed = static_cast<uint32_t>(options.Clock + game - 1);
    outcome.Draws = DrawsBetween(seed, outcome.End.Generator, DrawLimit);
    return outcome;
}

// Compares before each draw, so equal states give 0, and `limit` itself still counts: a limit of 3
// looks at the states after 0, 1, 2 and 3 draws.
std::optional<int64_t> DrawsBetween(uint32_t seed, uint32_t state, int64_t limit) {
    Random random;
    random.Seed(seed);
    for (int64_t draws = 0; draws <= limit; ++draws) {
        if (random.CurrentState() == state) return draws;
        random.Next();
    }
    return std::nullopt;
}

GamePool::GamePool(const ArenaOptions& options, int threads) : Options(options) {
    for (int i = 0; i < threads; ++i) Threads.emplace_back([this] { Work(); });
}

GamePool::~GamePool() {
    {
        const std::lock_guard<std::mutex> hold(Lock);
        // Set under Lock, or a worker that has just found nothing to do could miss the
        // notification and sleep on, and the join below would never return.
        Stopping = true;
        Queue.clear();
    }
    JobReady.notify_all();
    for (std::thread& thread : Threads) thread.join();
}

void GamePool::Submit(const Job& job) {
    {
        const std::lock_guard<std::mutex> hold(Lock);
        Queue.push_back(job);
    }
    JobReady.notify_one();
}

// Games already being played are not stopped; their outcomes still come out of Wait, where
// Job::Era tells them apart.
void GamePool::DropQueued() {
    const std::lock_guard<std::mutex> hold(Lock);
    Queue.clear();
}

GamePool::Done GamePool::Wait() {
    std::unique_lock<std::mutex> hold(Lock);
    // With no game queued, in play or finished this never wakes, so a caller must know that an
    // outcome is still due.
    DoneReady.wait(hold, [this] { return !Finished.empty(); });
    Done done = std::move(Finished.front());
    Finished.pop_front();
    return done;
}

void GamePool::Work() {
    for (;;) {
        Job job;
        {
            std::unique_lock<std::mutex> hold(Lock);
            JobReady.wait(hold, [this] { return Stopping || !Queue.empty(); });
            if (Stopping) return;
            job = Queue.front();
            Queue.pop_front();
        }
        // Played without holding Lock, so that the workers run side by side and Submit and Wait
        // are not held up by a game.
        GameOutcome outcome = PlayOneGame(Options, job.Game, job.Start);
        {
            const std::lock_guard<std::mutex> hold(Lock);
            // Outcomes line up as games finish, which need not be the order submitted, so the job
            // goes along to say which game this was.
            Finished.push_back({job, std::move(outcome)});
        }
        DoneReady.notify_one();
    }
}

}  // namespace morva
