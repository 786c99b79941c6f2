// positions.cpp: taking a half-full board out of an arena game.
#include "positions.h"

#include <optional>
#include <vector>

#include "arena/arena.h"
#include "engine/placement_rules.h"

namespace morva {
namespace {

class HalfFullCatcher final : public ArenaObserver {
public:
    void AfterPlacement(const GameState& state, const PlacementRecord& record) override {
        if (Caught || record.Mover == ToMove || 2 * state.DiceCount < BoardSide * BoardSide ||
            BoardIsFull(state, BoardSide)) {
            return;
        }
        // The human's must-capture rule may leave a single cell, and nothing to search.
        if (ToMove == Side::Human) {
            AcceptedCells(state, Settings, state.NextDie, Accepted);
            if (Accepted.size() < MinimumChoice) return;
        }
        Caught = state;
    }

    GameSettings Settings;
    int BoardSide = 0;
    Side ToMove = Side::Computer;
    std::optional<GameState> Caught;

private:
    static constexpr size_t MinimumChoice = 4;
    std::vector<Cell> Accepted;
};

}  // namespace

BenchPosition HalfFullPosition(int side, Side toMove) {
    ArenaOptions options;
    options.Settings.PanelSize = side;
    options.Settings.ComputerLevel = 2;
    options.Clock = 20240601;
    HalfFullCatcher catcher;
    catcher.Settings = options.Settings;
    catcher.BoardSide = side;
    catcher.ToMove = toMove;
    Arena arena(options, catcher);
    // Each side moves many times once the board is half full, so one game is enough.
    arena.PlayGame();
    return {options.Settings, *catcher.Caught};
}

const BenchPosition& HalfFullPositionOf(int side, Side toMove) {
    static const BenchPosition positions[2][3] = {
        {HalfFullPosition(12, Side::Human), HalfFullPosition(16, Side::Human),
         HalfFullPosition(20, Side::Human)},
        {HalfFullPosition(12), HalfFullPosition(16), HalfFullPosition(20)}};
    return positions[toMove == Side::Computer][side == 12 ? 0 : side == 16 ? 1 : 2];
}

}  // namespace morva
