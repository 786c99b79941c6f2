// captures.h: counting in advance and carrying out the captures of a placed die.
// A run of opponent dice closed by a mover's die with the same top value changes owner.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/game_state.h"
#include "settings/game_settings.h"

namespace morva {

// The dice that a die of `colour` with `topValue` on the empty cell (x, y) would turn
// along one line, plus, with `withChain` and AutoTurn, what those dice would turn in
// their turn (one level). Board and dice are left untouched; allocates nothing.
int CountLineCaptures(const GameState& state, const GameSettings& settings, int x, int y, Line line,
                      int topValue, int colour, bool withChain);

// The sum over the four lines for `die` (with its side's Owner) on the empty cell (x, y).
int CountCaptures(const GameState& state, const GameSettings& settings, int x, int y,
                  const Die& die);

// One cell that a placement changed, and the die that stands there afterwards.
struct CellChange {
    Cell At;
    Die After;
};

// What a placement changed, in the order the player is shown it: the placed die first,
// then each turned die with its face after turning — the lines right, left, up, down,
// each outward from the placed die, and each die's chains right after it.
struct PlacementSteps {
    std::vector<CellChange> Changes;

    // How many dice the captures turned, those of the chains included.
    int Turned() const { return static_cast<int>(Changes.size()) - 1; }
};

// Puts the die on the empty cell, counts it and carries out its captures, all at once;
// returns the changes, for the window to show one by one.
PlacementSteps PlaceDie(GameState& state, const GameSettings& settings, int x, int y,
                        const Die& die);

// What a searching placement changed: each cell as it was before, in the order changed.
class PlacementUndo {
public:
    struct Change {
        int16_t X;
        int16_t Y;
        Die Before;
    };

    void Begin(int diceCount) {
        Changes = 0;
        DiceBefore = diceCount;
    }
    void Record(int x, int y, const Die& before) {
        Log[Changes++] = {static_cast<int16_t>(x), static_cast<int16_t>(y), before};
    }
    int Count() const { return Changes; }
    const Change& At(int i) const { return Log[i]; }
    int DiceCountBefore() const { return DiceBefore; }

private:
    // Every cell at most once: the placed one was empty, and a turned die is the mover's
    // and cannot turn again in the same placement.
    Change Log[MaxBoardSide * MaxBoardSide];
    int Changes = 0;
    int DiceBefore = 0;
};

// PlaceDie for a search: the same placement and captures, allocating nothing, with every
// changed cell written to `undo`. Returns how many dice the captures turned.
int PlaceQuietly(GameState& state, const GameSettings& settings, int x, int y, const Die& die,
                 PlacementUndo& undo);
// Puts back the board and the dice count as they were before the placement of `undo`.
void UndoPlacement(GameState& state, const PlacementUndo& undo);

// CountCaptures for a die of `colour` on the empty (x, y) for each of the six top values
// at once, counts[top]: one walk of each line.
void CountCapturesForEveryTop(const GameState& state, const GameSettings& settings, int x, int y,
                              int colour, int counts[FaceCount]);

}  // namespace morva
