// replay_steps.cpp: the replay's steps over the positions the record's moves lead to.
#include "history/replay_steps.h"

namespace morva {

// Replays the record once, on construction, and finds a move's turned dice by comparing the
// positions on either side of it; Game must stay declared before Replayed, which is built from it.
ReplaySteps::ReplaySteps(GameRecord record)
    : Game(std::move(record)), Replayed(ReplayRecord(Game)) {}

std::vector<Cell> ReplaySteps::Turned() const {
    std::vector<Cell> cells;
    const RecordedMove* move = Move();
    if (move == nullptr) return cells;
    // Step 3 compares Positions[2] with Positions[3]; step 0 has no move and has already returned.
    const GameState& before = Replayed.Positions[static_cast<size_t>(Current) - 1];
    const GameState& after = Board();
    const int side = Game.Rules.PanelSize;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            if (Cell{x, y} == move->Target) continue;
            if (before.At(x, y).Owner != after.At(x, y).Owner) cells.push_back({x, y});
        }
    }
    return cells;
}

}  // namespace morva
