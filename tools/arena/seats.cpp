// seats.cpp: the seats of alternating games.
#include "arena/seats.h"

#include "engine/dice.h"

namespace morva {

Seat SeatOfGame(const ArenaOptions& options, int64_t game, int32_t previousComputerFirst) {
    const Seat own{options.Settings.UserColor, options.Settings.GameStart};
    if (!options.AlternateSeats || game % 2 == 1) return own;
    const int32_t colour = own.UserColor == White ? Red : White;
    // GameStart 0 is the human opening, 1 the computer.
    if (own.GameStart == 2) return {colour, previousComputerFirst == 1 ? 0 : 1};
    return {colour, 1 - own.GameStart};
}

}  // namespace morva
