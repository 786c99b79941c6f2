// placement_rules.h: the three rules a human placement obeys, in their order, and the
// messages that explain a refusal.
#pragma once

#include <optional>
#include <vector>

#include "engine/captures.h"
#include "engine/game_state.h"
#include "engine/message_text.h"
#include "engine/random.h"
#include "settings/game_settings.h"

namespace morva {

enum class Placement {
    Placed,
    CornerRefused,       // the first die of a game may not stand in a corner
    ContactRefused,      // a die must touch a die already on the board
    MustCaptureRefused,  // another empty cell would capture with the die as it lies
};

// What a human placement came to, and what it changed when it was made.
struct PlacementResult {
    Placement Outcome = Placement::Placed;
    PlacementSteps Steps;  // none for a refusal
};

// The contact rule's test: a die of either colour on one of the eight cells around (x, y).
bool TouchesADie(const GameState& state, int x, int y, int side);

// The box that explains a refusal; not for Placement::Placed.
MessageText RefusalMessage(Placement refusal);

// The rule that (x, y) breaks for NextDie as it lies, or Placement::Placed when the
// placement would be accepted. Changes nothing.
Placement CheckHumanPlacement(const GameState& state, const GameSettings& settings, int x, int y);

// The first empty cell, rows from the top and columns from the left, where NextDie as it
// lies passes the three rules; none only on a full board. Found in one pass: when any
// empty cell captures, every cell that captures nothing is refused, so it is the first
// capturing cell; otherwise the first cell that passes the corner and contact rules.
std::optional<Cell> FirstAcceptedCell(const GameState& state, const GameSettings& settings);

// Every empty cell where `die` (the human's, in place of NextDie) passes the three rules,
// in board order, found in one pass: the capturing cells when there are any, else the
// cells that pass the corner and contact rules. Replaces what `cells` held.
void AcceptedCells(const GameState& state, const GameSettings& settings, const Die& die,
                   std::vector<Cell>& cells);

// Tests the rules for the empty cell (x, y); on acceptance places NextDie with its
// captures and draws a fresh NextDie. A refusal changes nothing; the caller shows
// RefusalMessage.
PlacementResult TryHumanPlacement(GameState& state, const GameSettings& settings, Random& random,
                                  int x, int y);

}  // namespace morva
