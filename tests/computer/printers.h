// printers.h: readable GoogleTest output for cells and candidates.
#pragma once

#include <ostream>

#include "computer/candidates.h"
#include "engine/game_state.h"

namespace morva {

inline void PrintTo(const Cell& cell, std::ostream* out) {
    *out << "(" << cell.X << ", " << cell.Y << ")";
}

inline void PrintTo(const Candidate& c, std::ostream* out) {
    *out << "{(" << c.X << ", " << c.Y << ") edge " << c.EdgeX << "/" << c.EdgeY << " count "
         << c.Count << "}";
}

}  // namespace morva
