// arena_bench.cpp: whole arena games, NewGame to EndGame, at each level.
#include <benchmark/benchmark.h>

#include "arena/arena.h"

namespace morva {
namespace {

// Consecutive games of one run, as morva-arena plays them; items are games.
void ArenaGame(benchmark::State& bench) {
    ArenaOptions options;
    options.Settings.PanelSize = static_cast<int>(bench.range(0));
    options.Settings.ComputerLevel = static_cast<int>(bench.range(1));
    options.Clock = 1000;
    ArenaObserver silent;
    Arena arena(options, silent);
    for (auto _ : bench) {
        if (!arena.PlayGame()) {
            bench.SkipWithError(arena.Error().c_str());
            break;
        }
    }
    bench.SetItemsProcessed(bench.iterations());
}
BENCHMARK(ArenaGame)
    ->ArgsProduct({{12, 20}, {0, 1, 2}})
    ->ArgNames({"side", "level"})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace morva
