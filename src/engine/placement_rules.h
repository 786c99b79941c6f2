// placement_rules.h: the three rules a human placement obeys, in their order, and the
// messages that explain a refusal.
#pragma once

#include "engine/board_display.h"
#include "engine/game_state.h"
#include "engine/random.h"
#include "settings/game_settings.h"

namespace morva {

enum class Placement {
    Placed,
    CornerRefused,       // the first die of a game may not stand in a corner
    ContactRefused,      // a die must touch a die already on the board
    MustCaptureRefused,  // another empty cell would capture with the die as it lies
};

enum class MessageIcon { Information, Warning };

// A modal message box's caption, text and icon.
struct MessageText {
    const char* Caption;
    const char* Text;
    MessageIcon Icon;
};

// The contact rule's test: a die of either colour on one of the eight cells around (x, y).
bool TouchesADie(const GameState& state, int x, int y, int side);

// The box that explains a refusal; not for Placement::Placed.
MessageText RefusalMessage(Placement refusal);

// The rule that (x, y) breaks for NextDie as it lies, or Placement::Placed when the
// placement would be accepted. Changes nothing.
Placement CheckHumanPlacement(const GameState& state, const GameSettings& settings, int x, int y);

// Tests the rules for the empty cell (x, y); on acceptance places NextDie with its
// captures, draws a fresh NextDie, redraws the next-dice faces and requests a repaint.
// A refusal changes nothing; the caller shows RefusalMessage.
Placement TryHumanPlacement(GameState& state, const GameSettings& settings, Random& random,
                            BoardDisplay& display, int x, int y);

}  // namespace morva
