// parallel_run.cpp: foreseeing where each game starts, playing ahead on the pool, and
// printing the games in order once confirmed.
#include "arena/parallel_run.h"

#include <map>

#include "arena/game_pool.h"
#include "arena/match_tally.h"

namespace morva {
namespace {

// Games of the same pattern draw equally often from their seeding to their end.
int PatternOf(const ArenaOptions& options, int64_t game, int32_t computerFirst) {
    const int seatParity = options.AlternateSeats ? static_cast<int>(game % 2) : 0;
    return 2 * seatParity + computerFirst;
}

// The opener that NewGame chooses from the generator the game starts from.
int32_t ComputerFirstOf(const GameStart& start) {
    if (start.TheSeat.GameStart != 2) return start.TheSeat.GameStart;
    Random random;
    random.Seed(start.Generator);
    return random.Next() % 2;
}

uint32_t Advanced(uint32_t seed, int64_t draws) {
    Random random;
    random.Seed(seed);
    for (int64_t i = 0; i < draws; ++i) random.Next();
    return random.CurrentState();
}

class ParallelRun {
public:
    ParallelRun(const ArenaOptions& options, std::ostream& out, std::ostream& err)
        : Options(options),
          Out(out),
          Err(err),
          Pool(options, options.Jobs),
          Exact{Random{}.CurrentState(), SeatOfGame(options, 1, 0)},
          Records(options.Settings) {}

    int Run(ParallelRunStats& stats);

private:
    struct Slot {
        GameStart Start;
        bool Foreseen = false;  // begun before the game before it had ended
        std::optional<GameOutcome> Outcome;
    };

    void LaunchAhead();
    // Where the game after `game` starts, foreseen from where `game` starts.
    std::optional<GameStart> ForeseenStart(int64_t game, const GameStart& start) const;
    void Learn(int64_t game, const GameOutcome& outcome);
    // Prints the confirmed games in order; false when one of them could not be played.
    bool ConfirmInOrder(ParallelRunStats& stats);

    const ArenaOptions& Options;
    std::ostream& Out;
    std::ostream& Err;
    GamePool Pool;
    std::map<int64_t, Slot> Slots;     // the games launched and not yet printed
    std::map<int, int64_t> DrawsSeen;  // by pattern
    bool Foreseeing = true;
    uint64_t Era = 0;      // grows when the games launched ahead are given up
    int64_t Next = 1;      // the first game not yet printed
    int64_t Launched = 0;  // the last game launched in this era
    GameStart Exact;       // where game Next starts, as the game before it ended
    GameSettings Records;
    MatchTally Tally;
    CheckTally Checked;  // of the games printed
};

int ParallelRun::Run(ParallelRunStats& stats) {
    while (Next <= Options.Games) {
        LaunchAhead();
        // Game Next is always in play here, so something comes back.
        GamePool::Done done = Pool.Wait();
        if (done.Of.Era != Era) continue;
        Learn(done.Of.Game, done.Outcome);
        Slots.at(done.Of.Game).Outcome = std::move(done.Outcome);
        if (!ConfirmInOrder(stats)) return 1;
    }
    WriteRecords(Out, Records);
    if (Options.Summary) WriteSummary(Out, Tally);
    Out.flush();
    if (FinishCheck(Options, Checked, Out, Err) != 0) return 1;
    return Out ? 0 : 1;
}

void ParallelRun::LaunchAhead() {
    // Enough games ahead to keep every thread busy while the earliest is still played.
    const int64_t ahead = 4 * static_cast<int64_t>(Options.Jobs);
    while (Launched < Options.Games && Launched - Next + 1 < ahead) {
        const int64_t game = Launched + 1;
        std::optional<GameStart> start;
        if (game == Next) {
            start = Exact;
        } else if (Foreseeing) {
            start = ForeseenStart(game - 1, Slots.at(game - 1).Start);
        }
        if (!start) return;
        Slots[game] = {*start, game != Next, std::nullopt};
        Pool.Submit({Era, game, *start});
        Launched = game;
    }
}

std::optional<GameStart> ParallelRun::ForeseenStart(int64_t game, const GameStart& start) const {
    const int32_t computerFirst = ComputerFirstOf(start);
    const auto seen = DrawsSeen.find(PatternOf(Options, game, computerFirst));
    if (seen == DrawsSeen.end()) return std::nullopt;
    const uint32_t seed = static_cast<uint32_t>(Options.Clock + game - 1);
    return GameStart{Advanced(seed, seen->second), SeatOfGame(Options, game + 1, computerFirst)};
}

void ParallelRun::Learn(int64_t game, const GameOutcome& outcome) {
    if (!outcome.Played || !outcome.Draws) return;
    const int pattern = PatternOf(Options, game, outcome.End.ComputerFirst);
    const auto [seen, added] = DrawsSeen.emplace(pattern, *outcome.Draws);
    // Games of one pattern that draw differently cannot be foreseen.
    if (!added && seen->second != *outcome.Draws) Foreseeing = false;
}

bool ParallelRun::ConfirmInOrder(ParallelRunStats& stats) {
    for (auto slot = Slots.find(Next); slot != Slots.end() && slot->second.Outcome;
         slot = Slots.find(Next)) {
        if (slot->second.Start != Exact) {
            // Foreseen wrongly: every game launched from here on is played again.
            ++stats.Replayed;
            Foreseeing = false;
            ++Era;
            Pool.DropQueued();
            Slots.clear();
            Launched = Next - 1;
            return true;
        }
        const GameOutcome& outcome = *slot->second.Outcome;
        Out << outcome.Log;
        if (!outcome.Played) {
            Out.flush();
            Err << "morva-arena: " << outcome.Error << '\n';
            return false;
        }
        if (!RecordGame(Options, outcome.End.Record, Err)) return false;
        stats.Foreseen += slot->second.Foreseen;
        Tally.Add(outcome.End.Result);
        Checked.Add(outcome.Check);
        RecordVerdict(Records, outcome.End.Result);
        Exact = {outcome.End.Generator, SeatOfGame(Options, Next + 1, outcome.End.ComputerFirst)};
        Slots.erase(slot);
        ++Next;
    }
    return true;
}

}  // namespace

int RunArenaInParallel(const ArenaOptions& options, std::ostream& out, std::ostream& err,
                       ParallelRunStats* stats) {
    ParallelRunStats local;
    ParallelRun run(options, out, err);
    return run.Run(stats ? *stats : local);
}

}  // namespace morva
