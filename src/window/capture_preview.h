// capture_preview.h: what the human's next die would do on an empty cell, worked out on a
// copy of the board — the rule it breaks, or the dice it would turn, those of its own
// lines apart from those its chains would take.
#pragma once

#include <vector>

#include "engine/game_state.h"
#include "engine/placement_rules.h"
#include "settings/game_settings.h"

namespace morva {

struct CapturePreview {
    Placement Outcome = Placement::Placed;
    int Turned = 0;                 // as the placement would report it, chains included
    std::vector<Cell> RunDice;      // turned along the placed die's own four lines
    std::vector<Cell> ChainedDice;  // turned by the chains of those

    bool operator==(const CapturePreview&) const = default;
};

// NextDie as it lies on the empty `target`; the state is not changed.
CapturePreview PreviewPlacement(const GameState& state, const GameSettings& settings, Cell target);

}  // namespace morva
