// search_ops_bench.cpp: the engine's operations for searching beside what they replace,
// on the half-full boards — a quiet placement and its undo against a copy of the state and
// a shown placement, and the counts for every top value against six counts.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/captures.h"
#include "engine/dice.h"
#include "positions.h"

namespace morva {
namespace {

// The empty cells of the board that touch a die orthogonally, where searches look.
std::vector<Cell> ContactCells(const BenchPosition& position) {
    const int side = position.Settings.PanelSize;
    std::vector<Cell> cells;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            if (position.State.At(x, y).Owner != NoOwner) continue;
            for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                // The bounds test comes first so that At is not asked for a cell off the board: at
                // x = 0 the step {-1, 0} gives x = -1.
                if (InsideBoard(x + dx, y + dy, side) &&
                    position.State.At(x + dx, y + dy).Owner != NoOwner) {
                    cells.push_back({x, y});
                    // One neighbouring die is enough; without the break a cell touching two dice
                    // would be listed twice and measured twice as often.
                    break;
                }
            }
        }
    }
    return cells;
}

void PlaceAndUndo(benchmark::State& run) {
    // The first call plays the arena games for all six stored positions, so it stays ahead of the
    // timed loop.
    const BenchPosition& position = HalfFullPositionOf(static_cast<int>(run.range(0)));
    const std::vector<Cell> cells = ContactCells(position);
    Random random;
    const Die die = RandomDie(random, position.State.ComputerColour);
    // The stored position is const and shared between benchmarks, so the placements work on one
    // copy made before timing starts.
    GameState state = position.State;
    PlacementUndo undo;
    size_t i = 0;
    for (auto _ : run) {
        // Cycles through the cells, with three of them 0, 1, 2, 0 and so on. The remainder needs a
        // non-empty list, which a board with both dice and empty cells gives.
        const Cell& cell = cells[i++ % cells.size()];
        benchmark::DoNotOptimize(PlaceQuietly(state, position.Settings, cell.X, cell.Y, die, undo));
        // Each placement must be undone before the next, or later rounds would measure a changed
        // board.
        UndoPlacement(state, undo);
    }
}

void CopyAndPlace(benchmark::State& run) {
    const BenchPosition& position = HalfFullPositionOf(static_cast<int>(run.range(0)));
    const std::vector<Cell> cells = ContactCells(position);
    Random random;
    const Die die = RandomDie(random, position.State.ComputerColour);
    size_t i = 0;
    for (auto _ : run) {
        const Cell& cell = cells[i++ % cells.size()];
        // The copy belongs inside the loop: it is part of the cost compared with PlaceAndUndo, and
        // gives each placement an untouched board.
        GameState state = position.State;
        benchmark::DoNotOptimize(PlaceDie(state, position.Settings, cell.X, cell.Y, die));
    }
}

void CountsForEveryTop(benchmark::State& run) {
    const BenchPosition& position = HalfFullPositionOf(static_cast<int>(run.range(0)));
    const std::vector<Cell> cells = ContactCells(position);
    int counts[FaceCount];
    size_t i = 0;
    for (auto _ : run) {
        const Cell& cell = cells[i++ % cells.size()];
        // One call per cell covers every top value, where SixCounts makes one call per die.
        CountCapturesForEveryTop(position.State, position.Settings, cell.X, cell.Y,
                                 position.State.ComputerColour, counts);
        benchmark::DoNotOptimize(counts);
    }
}

void SixCounts(benchmark::State& run) {
    const BenchPosition& position = HalfFullPositionOf(static_cast<int>(run.range(0)));
    const std::vector<Cell> cells = ContactCells(position);
    Die dice[FaceCount];
    Random random;
    for (int top = 0; top < FaceCount; ++top) {
        // One die for each top value, made before the loop so that its random choices are not
        // timed.
        dice[top] = RandomDieWithTop(random, top, position.State.ComputerColour);
    }
    size_t i = 0;
    for (auto _ : run) {
        const Cell& cell = cells[i++ % cells.size()];
        int total = 0;
        for (const Die& die : dice) {
            // Summing keeps every count in use, so one DoNotOptimize covers them all.
            total += CountCaptures(position.State, position.Settings, cell.X, cell.Y, die);
        }
        benchmark::DoNotOptimize(total);
    }
}

// The argument reaches run.range(0) as the board side. HalfFullPositionOf returns the 20 board for
// anything but 12 and 16, so another side here would be measured on that board.
BENCHMARK(PlaceAndUndo)->ArgName("side")->Arg(12)->Arg(20);
BENCHMARK(CopyAndPlace)->ArgName("side")->Arg(12)->Arg(20);
BENCHMARK(CountsForEveryTop)->ArgName("side")->Arg(12)->Arg(20);
BENCHMARK(SixCounts)->ArgName("side")->Arg(12)->Arg(20);

}  // namespace
}  // namespace morva
