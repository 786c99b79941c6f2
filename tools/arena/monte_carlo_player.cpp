// monte_carlo_player.cpp: the human's accepted moves sorted by what they take at once, and
// the best of them weighed by the mean margin of many quick games.
#include "arena/monte_carlo_player.h"

#include <algorithm>

#include "computer/search_movers.h"
#include "computer/search_random.h"
#include "engine/placement_rules.h"

namespace morva {
namespace {

// Far more quick games than the expert plays, over the moves that take the most.
constexpr int Candidates = 6;
constexpr int GamesEach = 6;
// A corner die is never taken back: it counts as this many dice taken.
constexpr int CornerTaken = 4;
// Mixed into the position's seed, so that the quick games are not the expert's.
constexpr uint64_t SeedMix = 0xA24BAED4963EE407ull;

}  // namespace

MonteCarloPlayer::MonteCarloPlayer(const GameSettings& settings)
    : Settings(settings), Playouts(Settings) {}

HumanSideMove MonteCarloPlayer::Choose(const GameState& state) {
    const int side = Settings.PanelSize;
    GameState board = state;
    const Mover human = HumanMover(state, Settings);
    Trials.clear();
    for (int top = 0; top < FaceCount; ++top) {
        if (!(human.Tops >> top & 1)) continue;
        const Die& die = human.DieFor[top];
        AcceptedCells(board, Settings, die, Accepted);
        for (const Cell& cell : Accepted) {
            const int taken = 1 + PlaceQuietly(board, Settings, cell.X, cell.Y, die, Undo);
            UndoPlacement(board, Undo);
            Trials.push_back(
                {{cell, die}, taken + (IsCorner(cell.X, cell.Y, side) ? CornerTaken : 0)});
        }
    }
    std::stable_sort(Trials.begin(), Trials.end(),
                     [](const Trial& a, const Trial& b) { return a.Taken > b.Taken; });
    const int weighed = std::min<int>(Candidates, static_cast<int>(Trials.size()));
    SearchRandom random(PositionSeed(state, side, DieSeed(state.NextDie)) ^ SeedMix);
    const Trial* best = &Trials.front();
    long bestTotal = 0;
    for (int i = 0; i < weighed; ++i) {
        long total = 0;
        for (int g = 0; g < GamesEach; ++g) {
            total += Playouts.PlayOut(state, Trials[i].Move.Target, Trials[i].Move.Placed, false,
                                      state.HumanColour, random);
        }
        if (i == 0 || total > bestTotal) {
            best = &Trials[i];
            bestTotal = total;
        }
    }
    return best->Move;
}

}  // namespace morva
