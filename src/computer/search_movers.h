// search_movers.h: the two sides as the expert's search sees them — the top values each may
// show, the die for each, and the die it places when nothing captures — for the computer
// and for the human, each as known to itself and as its opponent sees it.
#pragma once

#include "computer/expert_player.h"
#include "engine/dice.h"
#include "engine/game_state.h"
#include "settings/game_settings.h"

namespace morva {

// Every top value, as bits.
constexpr int AllTops = 0x3F;

struct Mover {
    int Colour;
    // The top values the mover may show, as bits; with the die for each.
    int Tops;
    Die DieFor[FaceCount];
    // The die it places when its top is free and nothing captures.
    Die Plain;
};

// The top values a human die may show: its own unless tips are allowed.
int HumanTops(const GameSettings& settings, const Die& die);

// The computer with the strong level's draws: the trial die of each top, the turn's die.
Mover ComputerMover(const GameState& state, const StrongDraws& draws);

// The computer as the human sees it before its turn: any top value, dice unknown.
Mover UnknownComputer(const GameState& state);

// The human with his next die: for each top value he can reach, the first orientation
// with it; his opponent's dice are unknown to him.
Mover HumanMover(const GameState& state, const GameSettings& settings);

// The human as the computer sees him: his next die as it lies, tipped only if allowed.
Mover KnownHuman(const GameState& state, const GameSettings& settings);

}  // namespace morva
