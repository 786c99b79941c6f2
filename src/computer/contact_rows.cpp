// contact_rows.cpp: the owner masks of each row, and the neighbours of a row as shifts of
// the masks of that row and the two beside it.
#include "computer/contact_rows.h"

namespace morva {

void ContactRows::Read(const GameState& state, int side) {
    for (int i = 0; i < MaxBoardSide + 2; ++i) {
        EmptyCells[i] = 0;
        Human[i] = 0;
        Computer[i] = 0;
    }
    // The colours compared as OrthogonalContact compares them, whatever they are.
    const int humanColour = state.HumanColour;
    const int computerColour = state.ComputerColour;
    for (int y = 0; y < side; ++y) {
        uint32_t empty = 0;
        uint32_t human = 0;
        uint32_t computer = 0;
        // Without branches: the owners of a row follow no pattern a branch could learn.
        for (int x = 0; x < side; ++x) {
            const int owner = state.At(x, y).Owner;
            empty |= static_cast<uint32_t>(owner == NoOwner) << x;
            human |= static_cast<uint32_t>(owner == humanColour) << x;
            computer |= static_cast<uint32_t>(owner == computerColour) << x;
        }
        EmptyCells[y + 1] = empty;
        Human[y + 1] = human;
        Computer[y + 1] = computer;
    }
}

uint32_t ContactRows::Orthogonal(const uint32_t* rows, int y) const {
    const uint32_t row = rows[y + 1];
    return (row << 1) | (row >> 1) | rows[y] | rows[y + 2];
}

uint32_t ContactRows::HumanDiagonal(int y) const {
    const uint32_t beside = Human[y] | Human[y + 2];
    return ((beside << 1) | (beside >> 1)) & Empty(y);
}

}  // namespace morva
