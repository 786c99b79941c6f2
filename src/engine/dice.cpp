// dice.cpp: making random dice and turning them by the roll and spin tables.
#include "engine/dice.h"

#include <algorithm>
#include <iterator>

namespace morva {
namespace {

// Values come from the row, arrows from six draws, top to bottom. The caller's row draw comes
// first, so changing either order changes the die a given random sequence yields.
Die DieFromRow(Random& random, int row, int32_t owner) {
    Die die;
    for (int face = FaceTop; face <= FaceBottom; ++face) {
        die.Value[face] = OrientationTable[row][face];
        die.Dir[face] = random.Next() % 4;
    }
    die.Owner = owner;
    return die;
}

}  // namespace

Die RandomDie(Random& random, int32_t owner) {
    const int row = random.Next() % 24;
    return DieFromRow(random, row, owner);
}

Die RandomDieWithTop(Random& random, int32_t topValue, int32_t owner) {
    // Rows come in fours by top value, so top value 2 picks from rows 8..11. `topValue` must be
    // 0..5, as nothing here checks it.
    const int row = 4 * topValue + random.Next() % 4;
    return DieFromRow(random, row, owner);
}

Die RollDie(const Die& die, int kind) {
    Die rolled = die;
    for (int source = FaceTop; source <= FaceBottom; ++source) {
        // Reads from `die` and writes to `rolled`, since a face's destination is itself a source
        // still to be read. The six destinations differ, so no old face survives; only the owner
        // is carried over.
        const FaceMove& move = RollTable[kind][source];
        rolled.Value[move.To] = die.Value[source];
        rolled.Dir[move.To] = move.NewDir[die.Dir[source]];
    }
    return rolled;
}

Die SpinDie(const Die& die, int sense) {
    const SpinRow& spin = SpinTable[sense];
    // Seen from below, the bottom face turns the other way.
    const SpinRow& other = SpinTable[1 - sense];
    Die spun = die;
    spun.Dir[FaceTop] = spin.NewDir[die.Dir[FaceTop]];
    // Only the side values move; top and bottom keep theirs from the copy. Counter-clockwise, a
    // north face with its arrow up (0) lands west with its arrow left (1).
    for (int side = FaceNorth; side <= FaceEast; ++side) {
        spun.Value[spin.SideTo[side]] = die.Value[side];
        spun.Dir[spin.SideTo[side]] = spin.NewDir[die.Dir[side]];
    }
    spun.Dir[FaceBottom] = other.NewDir[die.Dir[FaceBottom]];
    return spun;
}

Die RollCapturedDie(const Die& die) {
    // Up rolls north, left west, down south, right east.
    constexpr int kindForTopDir[4] = {RollNorth, RollWest, RollSouth, RollEast};
    // With the top arrow up, the die rolls north and its old south face comes up.
    return RollDie(die, kindForTopDir[die.Dir[FaceTop]]);
}

bool IsDrawnOrientation(const Die& die) {
    // Compares the values alone; arrows and owner play no part.
    return std::any_of(std::begin(OrientationTable), std::end(OrientationTable),
                       [&](const int32_t(&row)[FaceCount]) {
                           return std::equal(std::begin(row), std::end(row), die.Value);
                       });
}

bool IsRolledOrientation(const Die& die) {
    int seen = 0;
    for (int32_t value : die.Value) {
        // The range check must come before the shift, which is undefined for a negative count.
        if (value < 0 || value >= FaceCount) return false;
        seen |= 1 << value;
    }
    const int32_t* v = die.Value;
    // Six values that set all six bits hold no duplicate. Values start at 0, so opposite faces add
    // up to 5 here, as 0+5, 1+4 and 2+3.
    return seen == (1 << FaceCount) - 1 && v[FaceTop] + v[FaceBottom] == 5 &&
           v[FaceNorth] + v[FaceSouth] == 5 && v[FaceWest] + v[FaceEast] == 5;
}

}  // namespace morva
