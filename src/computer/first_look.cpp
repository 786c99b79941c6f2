// first_look.cpp: the human's and the computer's moves, each placed, answered and taken
// back, and the worth the first look gives it.
#include "computer/first_look.h"

#include <algorithm>

#include "computer/neighbour_dice.h"
#include "computer/open_dice.h"
#include "engine/placement_rules.h"

namespace morva {
namespace {

// A corner die can never be taken; a die beside an empty corner lets the other side in.
constexpr int CornerWorth = 6;
constexpr int OpenedCornerCost = 4;
// The other side's best answer counts in full against a move.
constexpr int AnswerWeight = 1;
// A die left open to capture is half lost: a run beside an empty cell, closed by a die of
// the other side, falls to the first die that matches the closer's top.
constexpr int OpenDiceWeight = 1;
constexpr int OpenDiceDivisor = 2;

// The empty corners that a die of either side touches, as bits.
int TouchedEmptyCorners(const GameState& state, int side) {
    const Cell corners[4] = {{0, 0}, {side - 1, 0}, {0, side - 1}, {side - 1, side - 1}};
    int bits = 0;
    for (int i = 0; i < 4; ++i) {
        const Cell& c = corners[i];
        if (state.At(c.X, c.Y).Owner == NoOwner && TouchesADie(state, c.X, c.Y, side)) {
            bits |= 1 << i;
        }
    }
    return bits;
}

int BitCount(int bits) {
    int count = 0;
    for (; bits != 0; bits &= bits - 1) ++count;
    return count;
}

}  // namespace

FirstLook::FirstLook(const GameSettings& settings) : Settings(settings), Side(settings.PanelSize) {
    Cells.reserve(MaxBoardSide * MaxBoardSide);
}

void FirstLook::ListHumanMoves(GameState& state, const Mover& human, const Mover& computer,
                               std::vector<SearchMove>& moves) {
    moves.clear();
    const int cornersBefore = TouchedEmptyCorners(state, Side);
    // Each top value he can show has its own accepted cells: the capturing ones where it
    // captures somewhere, else every cell by a die. One plain top will do, the die as it
    // lies first.
    bool plainListed = false;
    const int own = human.Plain.Top();
    for (int i = 0; i < FaceCount; ++i) {
        const int top = i == 0 ? own : (i <= own ? i - 1 : i);
        if (!(human.Tops >> top & 1)) continue;
        const Die& die = human.DieFor[top];
        AcceptedCells(state, Settings, die, Cells);
        if (Cells.empty()) continue;
        const bool captures = CountCaptures(state, Settings, Cells[0].X, Cells[0].Y, die) > 0;
        if (!captures && plainListed) continue;
        plainListed = plainListed || !captures;
        for (const Cell& cell : Cells) {
            moves.push_back(Weigh(state, cell, die, computer, cornersBefore));
        }
    }
}

void FirstLook::ListComputerMoves(GameState& state, const Mover& computer, const Mover& human,
                                  std::vector<SearchMove>& moves) {
    moves.clear();
    const int cornersBefore = TouchedEmptyCorners(state, Side);
    // The candidate lists' cells, in board order.
    Cells.clear();
    for (int y = 0; y < Side; ++y) {
        for (int x = 0; x < Side; ++x) {
            if (state.At(x, y).Owner != NoOwner) continue;
            if (ComputerReaches(state, Side, x, y, computer.Colour)) Cells.push_back({x, y});
        }
    }
    for (const Cell& cell : Cells) {
        int counts[FaceCount];
        CountCapturesForEveryTop(state, Settings, cell.X, cell.Y, computer.Colour, counts);
        int bestTop = -1;
        for (int top = 0; top < FaceCount; ++top) {
            if (!(computer.Tops >> top & 1) || counts[top] == 0) continue;
            if (bestTop < 0 || counts[top] > counts[bestTop]) bestTop = top;
        }
        const Die& die = bestTop >= 0 ? computer.DieFor[bestTop] : computer.Plain;
        moves.push_back(Weigh(state, cell, die, human, cornersBefore));
    }
}

SearchMove FirstLook::Weigh(GameState& state, const Cell& cell, const Die& die,
                            const Mover& answerer, int cornersBefore) {
    SearchMove move{cell, die, 0, 0};
    move.Gain = 1 + PlaceQuietly(state, Settings, cell.X, cell.Y, die, Undo);
    const int answer = BestCapture(state, answerer);
    const int opened = TouchedEmptyCorners(state, Side) & ~cornersBefore;
    const OpenDiceCounts open = OpenDice(state, Side);
    const int openBalance = open.Of[answerer.Colour] - open.Of[die.Owner];
    UndoPlacement(state, Undo);
    move.Score =
        move.Gain - AnswerWeight * answer + (IsCorner(cell.X, cell.Y, Side) ? CornerWorth : 0) -
        OpenedCornerCost * BitCount(opened) + OpenDiceWeight * openBalance / OpenDiceDivisor;
    return move;
}

int FirstLook::BestCapture(const GameState& state, const Mover& mover) const {
    const int opponent = mover.Colour == White ? Red : White;
    int best = 0;
    for (int y = 0; y < Side; ++y) {
        for (int x = 0; x < Side; ++x) {
            if (state.At(x, y).Owner != NoOwner ||
                !HasOrthogonalDieOf(state, Side, x, y, opponent)) {
                continue;
            }
            int counts[FaceCount];
            CountCapturesForEveryTop(state, Settings, x, y, mover.Colour, counts);
            for (int top = 0; top < FaceCount; ++top) {
                if (mover.Tops >> top & 1) best = std::max(best, counts[top]);
            }
            if (IsCorner(x, y, Side)) best = std::max(best, CornerWorth / 2);
        }
    }
    return best;
}

}  // namespace morva
