// placement_rules.cpp: the corner, contact and must-capture rules of a human placement.
#include "engine/placement_rules.h"

#include <utility>

#include "engine/captures.h"
#include "engine/game_text.h"

namespace morva {
namespace {

// The eight cells around a cell, the row above first.
constexpr int NeighbourDx[8] = {-1, 0, 1, -1, 1, -1, 0, 1};
constexpr int NeighbourDy[8] = {-1, -1, -1, 0, 0, 1, 1, 1};

// Whether some empty cell other than (x, y) captures with the next die as it lies.
bool CaptureElsewhere(const GameState& state, const GameSettings& settings, int x, int y) {
    const int side = settings.PanelSize;
    for (int cy = 0; cy < side; ++cy) {
        for (int cx = 0; cx < side; ++cx) {
            if ((cx == x && cy == y) || state.At(cx, cy).Owner != NoOwner) continue;
            if (CountCaptures(state, settings, cx, cy, state.NextDie) > 0) return true;
        }
    }
    return false;
}

}  // namespace

bool TouchesADie(const GameState& state, int x, int y, int side) {
    for (int i = 0; i < 8; ++i) {
        const int nx = x + NeighbourDx[i];
        const int ny = y + NeighbourDy[i];
        if (InsideBoard(nx, ny, side) && state.At(nx, ny).Owner != NoOwner) return true;
    }
    return false;
}

MessageText RefusalMessage(Placement refusal) {
    switch (refusal) {
        case Placement::CornerRefused:
            return {Translated("Refusal", "エラー"), Translated("Refusal", "最初は角に置けません"),
                    MessageIcon::Information};
        case Placement::ContactRefused:
            return {Translated("Refusal", "エラー"),
                    Translated("Refusal", "他のサイコロから離れた位置に置くことは出来ません"),
                    MessageIcon::Information};
        case Placement::MustCaptureRefused:
        case Placement::Placed:
            break;
    }
    return {Translated("Refusal", "エラー"),
            Translated("Refusal", "相手のサイコロを返せる場所があります"), MessageIcon::Warning};
}

Placement CheckHumanPlacement(const GameState& state, const GameSettings& settings, int x, int y) {
    const int side = settings.PanelSize;
    if (state.DiceCount == 0 && IsCorner(x, y, side)) return Placement::CornerRefused;
    // The first die of a game on an empty board stands alone.
    if (!TouchesADie(state, x, y, side) && state.DiceCount != 0) return Placement::ContactRefused;
    if (CountCaptures(state, settings, x, y, state.NextDie) == 0 &&
        CaptureElsewhere(state, settings, x, y)) {
        return Placement::MustCaptureRefused;
    }
    return Placement::Placed;
}

std::optional<Cell> FirstAcceptedCell(const GameState& state, const GameSettings& settings) {
    const int side = settings.PanelSize;
    // The first die of a game may stand anywhere but in a corner, and captures nothing.
    const bool emptyBoard = state.DiceCount == 0;
    std::optional<Cell> firstAllowed;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            if (state.At(x, y).Owner != NoOwner) continue;
            if (emptyBoard) {
                if (!IsCorner(x, y, side)) return Cell{x, y};
                continue;
            }
            // A capturing cell touches a die, so the contact rule filters nothing it needs.
            if (!TouchesADie(state, x, y, side)) continue;
            if (CountCaptures(state, settings, x, y, state.NextDie) > 0) return Cell{x, y};
            if (!firstAllowed) firstAllowed = Cell{x, y};
        }
    }
    return firstAllowed;
}

void AcceptedCells(const GameState& state, const GameSettings& settings, const Die& die,
                   std::vector<Cell>& cells) {
    const int side = settings.PanelSize;
    cells.clear();
    bool capturing = false;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            if (state.At(x, y).Owner != NoOwner) continue;
            if (state.DiceCount == 0) {
                if (!IsCorner(x, y, side)) cells.push_back({x, y});
                continue;
            }
            if (!TouchesADie(state, x, y, side)) continue;
            const bool captures = CountCaptures(state, settings, x, y, die) > 0;
            if (captures && !capturing) {
                // The first capturing cell refuses every plain one found so far.
                capturing = true;
                cells.clear();
            }
            if (captures == capturing) cells.push_back({x, y});
        }
    }
}

PlacementResult TryHumanPlacement(GameState& state, const GameSettings& settings, Random& random,
                                  int x, int y) {
    const Placement verdict = CheckHumanPlacement(state, settings, x, y);
    if (verdict != Placement::Placed) return {verdict, {}};

    PlacementSteps steps = PlaceDie(state, settings, x, y, state.NextDie);
    state.NextDie = RandomDie(random, state.HumanColour);
    return {Placement::Placed, std::move(steps)};
}

}  // namespace morva
