// end_game.h: counting a full board, the verdict and its message, and the records.
#pragma once

#include <string>

#include "engine/board_display.h"
#include "engine/game_state.h"
#include "engine/placement_rules.h"
#include "settings/game_settings.h"

namespace morva {

enum class Outcome { Lose, Win, Draw };

struct Verdict {
    Outcome Result = Outcome::Draw;
    int Human = 0;     // the human's dice
    int Computer = 0;  // the cells not the human's
};

// Counts the human's dice over the N x N board and compares them with half of it.
Verdict JudgeBoard(const GameState& state, const GameSettings& settings);

struct VerdictMessage {
    std::string Caption;
    std::string Text;
    MessageIcon Icon;
};

VerdictMessage VerdictMessageFor(const Verdict& verdict);

// Shows the verdict, then, once it is acknowledged, counts the game in the records
// (a win also files a high score) and redraws the info panel. Returns 1.
int EndGame(const GameState& state, GameSettings& settings, BoardDisplay& display);

}  // namespace morva
