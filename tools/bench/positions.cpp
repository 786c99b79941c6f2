// positions.cpp: taking a half-full board out of an arena game.
#include "positions.h"

#include <optional>

#include "arena/arena.h"

namespace morva {
namespace {

class HalfFullCatcher final : public ArenaObserver {
public:
    void AfterPlacement(const GameState& state, const PlacementRecord& record) override {
        if (!Caught && record.Mover == Side::Human && 2 * state.DiceCount >= Side * Side &&
            !BoardIsFull(state, Side)) {
            Caught = state;
        }
    }

    int Side = 0;
    std::optional<GameState> Caught;
};

}  // namespace

BenchPosition HalfFullPosition(int side) {
    ArenaOptions options;
    options.Settings.PanelSize = side;
    options.Settings.ComputerLevel = 2;
    options.Clock = 20240601;
    HalfFullCatcher catcher;
    catcher.Side = side;
    Arena arena(options, catcher);
    // A human move fills half the board in every game, so one game is enough.
    arena.PlayGame();
    return {options.Settings, *catcher.Caught};
}

}  // namespace morva
