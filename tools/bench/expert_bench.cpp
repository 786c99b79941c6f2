// expert_bench.cpp: the expert's move and the hint on half-full boards of each size, each
// with its ratio to the strong level's choice on the same board, timed in the same run.
#include <benchmark/benchmark.h>

#include <chrono>

#include "arena/human_side.h"
#include "computer/computer_player.h"
#include "computer/expert_player.h"
#include "positions.h"

namespace morva {
namespace {

using Clock = std::chrono::steady_clock;

// The generator's state the turn's dice are drawn from.
constexpr uint32_t DrawSeed = 20240601;
// Enough calls of the strong level to time it well beside the search.
constexpr double StrongSeconds = 0.05;

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Seconds a call of `choose` takes, over calls that add up to at least `least` seconds.
template <class Choose>
double SecondsPerCall(Choose&& choose, double least) {
    const Clock::time_point start = Clock::now();
    long calls = 0;
    double elapsed = 0;
    do {
        choose();
        ++calls;
        elapsed = SecondsSince(start);
    } while (elapsed < least);
    return elapsed / calls;
}

// Runs the benchmark's loop over `search`, then reports the strong level's time per call
// and how many times it the search takes.
template <class Search, class Strong>
void TimeBesideStrong(benchmark::State& bench, Search&& search, Strong&& strong) {
    const Clock::time_point start = Clock::now();
    for (auto _ : bench) search();
    const double searchSeconds = SecondsSince(start) / static_cast<double>(bench.iterations());
    const double strongSeconds = SecondsPerCall(strong, StrongSeconds);
    bench.counters["strong_us"] = strongSeconds * 1e6;
    bench.counters["x_strong"] = searchSeconds / strongSeconds;
}

// SearchComputerMove from the dice a fixed generator draws, beside ChooseComputerMove at
// the strong level from the same generator.
void ExpertMove(benchmark::State& bench) {
    BenchPosition position = HalfFullPositionOf(static_cast<int>(bench.range(0)));
    Random random;
    random.Seed(DrawSeed);
    const StrongDraws draws = DrawStrongDice(random, position.State.ComputerColour);
    position.Settings.ComputerLevel = 2;
    ComputerPlayer player;
    TimeBesideStrong(
        bench,
        [&] {
            benchmark::DoNotOptimize(SearchComputerMove(position.State, position.Settings, draws));
        },
        [&] {
            Random strongRandom;
            strongRandom.Seed(DrawSeed);
            benchmark::DoNotOptimize(
                player.ChooseComputerMove(position.State, position.Settings, strongRandom));
        });
}
BENCHMARK(ExpertMove)->Arg(12)->Arg(16)->Arg(20)->ArgName("side")->Unit(benchmark::kMillisecond);

// SuggestHumanMove on a board with the human to move, beside the strong level playing the
// human's side there; with spins only, as the game starts, and with tips.
void HumanHint(benchmark::State& bench) {
    BenchPosition position = HalfFullPositionOf(static_cast<int>(bench.range(0)), Side::Human);
    position.Settings.NextDiceTurn = static_cast<int>(bench.range(1));
    HumanSidePlayer strong(2);
    strong.StartGame(DrawSeed);
    TimeBesideStrong(
        bench,
        [&] { benchmark::DoNotOptimize(SuggestHumanMove(position.State, position.Settings)); },
        [&] { benchmark::DoNotOptimize(strong.Choose(position.State, position.Settings)); });
}
BENCHMARK(HumanHint)
    ->ArgsProduct({{12, 16, 20}, {1, 2}})
    ->ArgNames({"side", "turn"})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace morva
