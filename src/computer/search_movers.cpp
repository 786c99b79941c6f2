// search_movers.cpp: what each side may show in the expert's search, and the orientations
// the human's panel reaches.
#include "computer/search_movers.h"

#include <vector>

namespace morva {
namespace {

// For each top value the panel can bring up on the human's next die, the orientation
// found with the fewest turns: the die as it lies unless tips are allowed, for a spin
// keeps the top and the captures depend on the top alone.
std::vector<Die> ReachableTops(const Die& die, int nextDiceTurn) {
    std::vector<Die> reached{die};
    if (nextDiceTurn != 2) return reached;
    int tops = 1 << die.Top();
    std::vector<Die> frontier{die};
    while (tops != AllTops && !frontier.empty()) {
        std::vector<Die> next;
        for (const Die& from : frontier) {
            const Die turns[6] = {SpinDie(from, SpinCounterClockwise),
                                  SpinDie(from, SpinClockwise),
                                  RollDie(from, 0),
                                  RollDie(from, 1),
                                  RollDie(from, 2),
                                  RollDie(from, 3)};
            for (const Die& turned : turns) {
                if (tops >> turned.Top() & 1) continue;
                tops |= 1 << turned.Top();
                reached.push_back(turned);
                next.push_back(turned);
            }
        }
        frontier.swap(next);
    }
    return reached;
}

}  // namespace

int HumanTops(const GameSettings& settings, const Die& die) {
    return settings.NextDiceTurn == 2 ? AllTops : 1 << die.Top();
}

Mover ComputerMover(const GameState& state, const StrongDraws& draws) {
    Mover mover{state.ComputerColour, AllTops, {}, draws.Turn};
    for (int top = 0; top < FaceCount; ++top) mover.DieFor[top] = draws.Trials[top];
    return mover;
}

Mover UnknownComputer(const GameState& state) {
    Mover mover{state.ComputerColour, AllTops, {}, {}};
    for (int top = 0; top < FaceCount; ++top) {
        mover.DieFor[top].Owner = state.ComputerColour;
        for (int face = 0; face < FaceCount; ++face) {
            mover.DieFor[top].Value[face] = OrientationTable[top * 4][face];
        }
    }
    mover.Plain = mover.DieFor[0];
    return mover;
}

Mover HumanMover(const GameState& state, const GameSettings& settings) {
    Mover mover{state.HumanColour, 0, {}, state.NextDie};
    for (const Die& die : ReachableTops(state.NextDie, settings.NextDiceTurn)) {
        if (mover.Tops >> die.Top() & 1) continue;
        mover.Tops |= 1 << die.Top();
        mover.DieFor[die.Top()] = die;
    }
    return mover;
}

Mover KnownHuman(const GameState& state, const GameSettings& settings) {
    Mover mover{state.HumanColour, HumanTops(settings, state.NextDie), {}, state.NextDie};
    for (int top = 0; top < FaceCount; ++top) mover.DieFor[top] = state.NextDie;
    return mover;
}

}  // namespace morva
