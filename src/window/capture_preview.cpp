// capture_preview.cpp: a quiet placement on a copy, whose record of changed cells names
// the dice to outline.
#include "window/capture_preview.h"

#include <memory>

#include "engine/captures.h"

namespace morva {

CapturePreview PreviewPlacement(const GameState& state, const GameSettings& settings, Cell target) {
    CapturePreview preview;
    preview.Outcome = CheckHumanPlacement(state, settings, target.X, target.Y);
    if (preview.Outcome != Placement::Placed) return preview;
    // The record holds a die for every cell of the largest board: kept off the stack.
    auto copy = std::make_unique<GameState>(state);
    auto undo = std::make_unique<PlacementUndo>();
    preview.Turned = PlaceQuietly(*copy, settings, target.X, target.Y, state.NextDie, *undo);
    // The first change is the placed cell itself. A chain runs across the line of the die
    // it starts from, so it never reaches the placed die's own row or column.
    for (int i = 1; i < undo->Count(); ++i) {
        const Cell cell{undo->At(i).X, undo->At(i).Y};
        const bool ownLine = cell.X == target.X || cell.Y == target.Y;
        (ownLine ? preview.RunDice : preview.ChainedDice).push_back(cell);
    }
    return preview;
}

}  // namespace morva
