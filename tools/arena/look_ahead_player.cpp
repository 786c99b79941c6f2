// look_ahead_player.cpp: the human's moves, each met by the computer's replies that would
// take the most, and a worth of the board after each.
#include "arena/look_ahead_player.h"

#include <algorithm>
#include <array>
#include <climits>

#include "computer/neighbour_dice.h"
#include "computer/open_dice.h"
#include "computer/search_movers.h"
#include "engine/placement_rules.h"

namespace morva {
namespace {

// The replies weighed for each move: the ones that would take the most dice.
constexpr int RepliesWeighed = 3;

// Weights in quarter dice.
constexpr int DieWorth = 4;
constexpr int CornerWorth = 16;  // a corner die is never taken back
constexpr int OpenDieCost = 2;   // half a die: the first die that matches takes it
constexpr int ReachWorth = 1;    // an empty cell beside one's dice is room to move

struct Reply {
    int Count = 0;
    Cell Target{-1, -1};
    int Top = 0;
};

}  // namespace

HumanSideMove LookAheadPlayer::Choose(const GameState& state, const GameSettings& settings) {
    GameState board = state;
    const Mover human = HumanMover(state, settings);
    HumanSideMove best{{-1, -1}, state.NextDie};
    int bestWorth = INT_MIN;
    for (int top = 0; top < FaceCount; ++top) {
        if (!(human.Tops >> top & 1)) continue;
        const Die& die = human.DieFor[top];
        AcceptedCells(board, settings, die, Accepted);
        for (const Cell& cell : Accepted) {
            PlaceQuietly(board, settings, cell.X, cell.Y, die, MoveUndo);
            const int worth = WorstReply(board, settings);
            UndoPlacement(board, MoveUndo);
            if (worth > bestWorth) {
                bestWorth = worth;
                best = {cell, die};
            }
        }
    }
    return best;
}

int LookAheadPlayer::WorstReply(GameState& state, const GameSettings& settings) {
    const int side = settings.PanelSize;
    if (BoardIsFull(state, side)) return Worth(state, side);
    // The computer may show any top value: the three cells where it would take the most.
    std::array<Reply, RepliesWeighed> replies{};
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            if (state.At(x, y).Owner != NoOwner ||
                !HasOrthogonalDieOf(state, side, x, y, state.HumanColour)) {
                continue;
            }
            int counts[FaceCount];
            CountCapturesForEveryTop(state, settings, x, y, state.ComputerColour, counts);
            const int top = static_cast<int>(std::max_element(counts, counts + FaceCount) - counts);
            if (counts[top] <= replies.back().Count) continue;
            replies.back() = {counts[top], {x, y}, top};
            std::sort(replies.begin(), replies.end(),
                      [](const Reply& a, const Reply& b) { return a.Count > b.Count; });
        }
    }
    if (replies.front().Count == 0) return Worth(state, side);
    const Mover computer = UnknownComputer(state);
    int worst = INT_MAX;
    for (const Reply& reply : replies) {
        if (reply.Count == 0) break;
        PlaceQuietly(state, settings, reply.Target.X, reply.Target.Y, computer.DieFor[reply.Top],
                     ReplyUndo);
        worst = std::min(worst, Worth(state, side));
        UndoPlacement(state, ReplyUndo);
    }
    return worst;
}

int LookAheadPlayer::Worth(const GameState& state, int side) {
    int worth = 0;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const int owner = state.At(x, y).Owner;
            const int sign = owner == state.HumanColour ? 1 : -1;
            if (owner != NoOwner) {
                worth += sign * (DieWorth + (IsCorner(x, y, side) ? CornerWorth : 0));
                continue;
            }
            worth += ReachWorth * (HasOrthogonalDieOf(state, side, x, y, state.HumanColour) -
                                   HasOrthogonalDieOf(state, side, x, y, state.ComputerColour));
        }
    }
    const OpenDiceCounts open = OpenDice(state, side);
    return worth - OpenDieCost * (open.Of[state.HumanColour] - open.Of[state.ComputerColour]);
}

}  // namespace morva
