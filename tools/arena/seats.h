// seats.h: which colour the human's side plays and who opens, game by game, when the
// sides alternate their seats.
#pragma once

#include <cstdint>

#include "arena/options.h"

namespace morva {

struct Seat {
    int32_t UserColor = 0;  // as GameSettings::UserColor
    int32_t GameStart = 0;  // as GameSettings::GameStart

    bool operator==(const Seat&) const = default;
};

// The seat of game `game` (from 1): the options' own, or with alternating seats in every
// even game the other colour and the other opener. An opener drawn at random is swapped
// by opening the even game with the side that did not open the game before it, whose
// ComputerFirst is `previousComputerFirst`.
Seat SeatOfGame(const ArenaOptions& options, int64_t game, int32_t previousComputerFirst);

}  // namespace morva
