// contact_rows.h: what touches the empty cells of a row, for the whole row at once, from
// the board's dice kept as one bit mask a row and side.
#pragma once

#include <cstdint>

#include "engine/game_state.h"

namespace morva {

// Bit x of a row mask stands for the cell (x, y). Each mask gives, for all the empty cells
// of a row together, what OrthogonalContact and DiagonalContact find around each of them:
// a cell is HumanContact where HumanOrthogonal holds it, else ComputerContactOnly where
// ComputerOrthogonal does, else NoContact; DiagonalContact where HumanDiagonal holds it.
class ContactRows {
public:
    // Reads the owners of the top-left side x side cells.
    void Read(const GameState& state, int side);

    uint32_t Empty(int y) const { return EmptyCells[y + 1]; }
    uint32_t HumanOrthogonal(int y) const { return Orthogonal(Human, y) & Empty(y); }
    uint32_t ComputerOrthogonal(int y) const { return Orthogonal(Computer, y) & Empty(y); }
    uint32_t HumanDiagonal(int y) const;

private:
    static_assert(MaxBoardSide < 32, "a row must fit a mask with a bit to spare");

    // The cells of row y beside a cell of `rows`: left, right, above and below; a shift
    // may reach past the side, where no cell is empty.
    uint32_t Orthogonal(const uint32_t* rows, int y) const;

    // One row of padding above and below, so that the rows beside the edges read as empty.
    uint32_t EmptyCells[MaxBoardSide + 2] = {};
    uint32_t Human[MaxBoardSide + 2] = {};
    uint32_t Computer[MaxBoardSide + 2] = {};
};

}  // namespace morva
