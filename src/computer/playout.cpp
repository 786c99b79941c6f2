// playout.cpp: the greedy placement both sides make in a quick game — the largest capture
// their dice allow, else a corner within reach, else a cell of their own at random.
#include "computer/playout.h"

#include "computer/neighbour_dice.h"
#include "computer/search_movers.h"
#include "engine/dice.h"
#include "engine/placement_rules.h"

namespace morva {
namespace {

Die RandomPlayoutDie(SearchRandom& random, int colour) {
    Die die;
    die.Owner = colour;
    const int row = random.Below(24);
    for (int face = 0; face < FaceCount; ++face) {
        die.Value[face] = OrientationTable[row][face];
        die.Dir[face] = random.Below(4);
    }
    return die;
}

// The same die turned so that `top` shows: a row of the orientation table with it.
Die WithTop(const Die& die, int top) {
    Die turned = die;
    for (int face = 0; face < FaceCount; ++face) {
        turned.Value[face] = OrientationTable[top * 4][face];
    }
    return turned;
}

// Places `die`, turned to any of `tops`, on the empty cell that `reaches` allows where it
// captures most; else on a corner it reaches, else on a cell it reaches chosen at random,
// else on the first empty cell.
template <class Reaches>
void PlaceGreedily(GameState& game, const GameSettings& settings, Die die, int tops,
                   Reaches reaches, SearchRandom& random, PlacementUndo& undo) {
    const int side = settings.PanelSize;
    const int opponent = die.Owner == White ? Red : White;
    int bestCount = 0;
    int bestTop = -1;
    Cell bestCell{-1, -1};
    Cell corner{-1, -1};
    int plainCells = 0;
    Cell plain{-1, -1};
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            if (game.At(x, y).Owner != NoOwner || !reaches(x, y)) continue;
            if (HasOrthogonalDieOf(game, side, x, y, opponent)) {
                int counts[FaceCount];
                CountCapturesForEveryTop(game, settings, x, y, die.Owner, counts);
                for (int top = 0; top < FaceCount; ++top) {
                    if ((tops >> top & 1) && counts[top] > bestCount) {
                        bestCount = counts[top];
                        bestTop = top;
                        bestCell = {x, y};
                    }
                }
            }
            if (IsCorner(x, y, side)) corner = {x, y};
            // Reservoir choice of a plain cell, uniform over those seen.
            if (random.Below(++plainCells) == 0) plain = {x, y};
        }
    }
    Cell target = bestCount > 0 ? bestCell : corner.X >= 0 ? corner : plain;
    if (target.X < 0) {
        // Nothing is within reach: the first empty cell.
        for (int i = 0; i < side * side && target.X < 0; ++i) {
            if (game.At(i % side, i / side).Owner == NoOwner) target = {i % side, i / side};
        }
    }
    if (bestCount > 0 && bestTop != die.Top()) die = WithTop(die, bestTop);
    PlaceQuietly(game, settings, target.X, target.Y, die, undo);
}

}  // namespace

Playout::Playout(const GameSettings& settings) : Settings(settings), Side(settings.PanelSize) {}

int Playout::PlayOut(const GameState& state, const Cell& target, const Die& die, bool humanNext,
                     int forColour, SearchRandom& random) {
    GameState game = state;
    PlaceQuietly(game, Settings, target.X, target.Y, die, Undo);
    for (int turn = 0; !BoardIsFull(game, Side); ++turn) {
        if ((turn % 2 == 0) == humanNext) {
            PlayHuman(game, random);
        } else {
            PlayComputer(game, random);
        }
    }
    int mine = 0;
    int theirs = 0;
    for (int y = 0; y < Side; ++y) {
        for (int x = 0; x < Side; ++x) {
            const int owner = game.At(x, y).Owner;
            if (owner == forColour)
                ++mine;
            else if (owner != NoOwner)
                ++theirs;
        }
    }
    return mine - theirs;
}

void Playout::PlayHuman(GameState& game, SearchRandom& random) {
    const Die die = RandomPlayoutDie(random, game.HumanColour);
    const auto reaches = [&](int x, int y) { return TouchesADie(game, x, y, Side); };
    PlaceGreedily(game, Settings, die, HumanTops(Settings, die), reaches, random, Undo);
}

void Playout::PlayComputer(GameState& game, SearchRandom& random) {
    const Die die = RandomPlayoutDie(random, game.ComputerColour);
    const auto reaches = [&](int x, int y) { return ComputerReaches(game, Side, x, y, die.Owner); };
    PlaceGreedily(game, Settings, die, AllTops, reaches, random, Undo);
}

}  // namespace morva
