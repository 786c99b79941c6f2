// computer_bench.cpp: capture counting, candidate classification and the computer's move
// at each level, on half-full boards of each size; the strong level beside its reference.
#include <benchmark/benchmark.h>

#include <chrono>

#include "computer/candidates.h"
#include "computer/computer_player.h"
#include "engine/captures.h"
#include "engine/dice.h"
#include "positions.h"

namespace morva {
namespace {

const BenchPosition& PositionOf(int side) { return HalfFullPositionOf(side); }

Die ComputerDieOf(const GameState& state) {
    Random random;
    return RandomDie(random, state.ComputerColour);
}

void CountCapturesOnEveryEmptyCell(benchmark::State& bench) {
    const BenchPosition& position = PositionOf(static_cast<int>(bench.range(0)));
    const int side = position.Settings.PanelSize;
    const Die die = ComputerDieOf(position.State);
    int cells = 0;
    for (auto _ : bench) {
        int total = 0;
        cells = 0;
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                if (position.State.At(x, y).Owner != NoOwner) continue;
                total += CountCaptures(position.State, position.Settings, x, y, die);
                ++cells;
            }
        }
        benchmark::DoNotOptimize(total);
    }
    bench.counters["cells"] = cells;
}
BENCHMARK(CountCapturesOnEveryEmptyCell)->Arg(12)->Arg(16)->Arg(20);

void ClassifyCandidates(benchmark::State& bench) {
    const BenchPosition& position = PositionOf(static_cast<int>(bench.range(0)));
    const Die die = ComputerDieOf(position.State);
    CandidateLists lists;
    for (auto _ : bench) {
        lists.ClassifyCandidates(position.State, position.Settings, die);
        benchmark::DoNotOptimize(lists.MaxCapture);
    }
}
BENCHMARK(ClassifyCandidates)->Arg(12)->Arg(16)->Arg(20);

// Only ComputerDie and TargetCell change, so the same board serves every iteration.
void ChooseComputerMove(benchmark::State& bench) {
    BenchPosition position = PositionOf(static_cast<int>(bench.range(0)));
    position.Settings.ComputerLevel = static_cast<int>(bench.range(1));
    ComputerPlayer player;
    Random random;
    for (auto _ : bench) {
        benchmark::DoNotOptimize(
            player.ChooseComputerMove(position.State, position.Settings, random));
    }
}
BENCHMARK(ChooseComputerMove)->ArgsProduct({{12, 16, 20}, {0, 1, 2}})->ArgNames({"side", "level"});

double SecondsBetween(std::chrono::steady_clock::time_point from,
                      std::chrono::steady_clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

// The strong level beside its plain reference in the same run, one move of each per
// iteration so that both meet the same load: the time is the strong level's, the counters
// give the reference's time and how many times faster the strong level is. Both draw from
// generators of their own seeded alike, so they must choose alike at every move.
void StrongMoveBesideReference(benchmark::State& bench) {
    const BenchPosition& position = PositionOf(static_cast<int>(bench.range(0)));
    const GameState& state = position.State;
    ComputerPlayer strong;
    ComputerPlayer reference;
    Random strongRandom;
    Random referenceRandom;
    double strongSeconds = 0;
    double referenceSeconds = 0;
    for (auto _ : bench) {
        Die strongDie = RandomDie(strongRandom, state.ComputerColour);
        Die referenceDie = RandomDie(referenceRandom, state.ComputerColour);
        const auto start = std::chrono::steady_clock::now();
        const Cell strongCell =
            strong.ChooseStrong(state, position.Settings, strongRandom, strongDie);
        const auto middle = std::chrono::steady_clock::now();
        const Cell referenceCell = reference.ChooseStrongByClassifying(
            state, position.Settings, referenceRandom, referenceDie);
        const auto end = std::chrono::steady_clock::now();
        if (strongCell != referenceCell || strongDie != referenceDie) {
            bench.SkipWithError("the strong level chose otherwise than its reference");
            break;
        }
        bench.SetIterationTime(SecondsBetween(start, middle));
        strongSeconds += SecondsBetween(start, middle);
        referenceSeconds += SecondsBetween(middle, end);
    }
    const double moves = static_cast<double>(bench.iterations());
    bench.counters["reference_us"] = moves > 0 ? referenceSeconds / moves * 1e6 : 0;
    bench.counters["x_faster"] = strongSeconds > 0 ? referenceSeconds / strongSeconds : 0;
}
BENCHMARK(StrongMoveBesideReference)
    ->Arg(12)
    ->Arg(16)
    ->Arg(20)
    ->ArgName("side")
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace morva
