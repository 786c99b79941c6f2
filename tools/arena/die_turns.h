// die_turns.h: what the next-dice panel lets the human do to its die — spin it with the
// two buttons, and with tips allowed roll a side face to the top.
#pragma once

#include <optional>

#include "engine/dice.h"

namespace morva {

// The die showing `top` that the panel reaches from `die` under NextDiceTurn `turn` (0 no
// turn, 1 spins, 2 spins and tips) by the fewest presses, the spins tried before the tips
// and each in its own order; `die` itself when it shows `top`. None when `turn` does not
// allow that top value.
std::optional<Die> TurnedToTop(const Die& die, int top, int turn);

}  // namespace morva
