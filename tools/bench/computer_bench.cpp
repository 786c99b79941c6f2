// computer_bench.cpp: capture counting, candidate classification and the computer's move
// at each level, on half-full boards of each size.
#include <benchmark/benchmark.h>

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

}  // namespace
}  // namespace morva
