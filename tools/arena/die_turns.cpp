// die_turns.cpp: a breadth-first search over the panel's presses.
#include "arena/die_turns.h"

#include <algorithm>
#include <vector>

namespace morva {

std::optional<Die> TurnedToTop(const Die& die, int top, int turn) {
    if (die.Top() == top) return die;
    // Spins keep the top value.
    if (turn < 2) return std::nullopt;
    // With its arrows a die has far more states than orientations, but every top value is
    // at most two tips away, so the search ends within a few presses.
    std::vector<Die> seen = {die};
    for (size_t next = 0; next < seen.size(); ++next) {
        Die turned[6];
        for (int sense = 0; sense < 2; ++sense) turned[sense] = SpinDie(seen[next], sense);
        for (int kind = 0; kind < 4; ++kind) turned[2 + kind] = RollDie(seen[next], kind);
        for (const Die& candidate : turned) {
            if (candidate.Top() == top) return candidate;
            if (std::find(seen.begin(), seen.end(), candidate) == seen.end()) {
                seen.push_back(candidate);
            }
        }
    }
    return std::nullopt;
}

}  // namespace morva
