// captures.cpp: walking the four lines from a cell to count captures in advance, and
// turning the captured dice, with their rolls and chains, when a die is placed.
#include "engine/captures.h"

namespace morva {
namespace {

constexpr Line CountOrder[4] = {LineLeft, LineRight, LineUp, LineDown};
constexpr Line ExecutionOrder[4] = {LineRight, LineLeft, LineUp, LineDown};

// The value a die would show on top once captured.
int TopAfterCapture(const Die& die, const GameSettings& settings) {
    return settings.SetDiceTurn ? RollCapturedDie(die).Value[FaceTop] : die.Value[FaceTop];
}

// The run of opponent dice from (x, y) along `line` that a die of `colour` with `topValue`
// closes: its length, or 0 when an edge or an empty cell comes first, the first own die
// shows another top value, or no opponent die lies between.
int ClosedRun(const GameState& state, int side, int x, int y, Line line, int topValue, int colour) {
    const int dx = LineDx[line];
    const int dy = LineDy[line];
    int run = 0;
    for (int cx = x + dx, cy = y + dy;; cx += dx, cy += dy, ++run) {
        if (!InsideBoard(cx, cy, side)) return 0;
        const Die& die = state.At(cx, cy);
        if (die.Owner == NoOwner) return 0;
        if (die.Owner == colour) return die.Value[FaceTop] == topValue ? run : 0;
    }
}

}  // namespace

int CountLineCaptures(const GameState& state, const GameSettings& settings, int x, int y, Line line,
                      int topValue, int colour, bool withChain) {
    const int run = ClosedRun(state, settings.PanelSize, x, y, line, topValue, colour);
    if (run == 0 || !withChain || !settings.AutoTurn) return run;

    // Each captured die would capture once more across the line, with the colour it passes
    // to and the top it would show; the board is read as it stands before the placement.
    int total = run;
    for (int i = 1; i <= run; ++i) {
        const int rx = x + LineDx[line] * i;
        const int ry = y + LineDy[line] * i;
        const int chainTop = TopAfterCapture(state.At(rx, ry), settings);
        for (Line across : PerpendicularLines[line]) {
            total += CountLineCaptures(state, settings, rx, ry, across, chainTop, colour, false);
        }
    }
    return total;
}

int CountCaptures(const GameState& state, const GameSettings& settings, int x, int y,
                  const Die& die) {
    int total = 0;
    for (Line line : CountOrder) {
        total +=
            CountLineCaptures(state, settings, x, y, line, die.Value[FaceTop], die.Owner, true);
    }
    return total;
}

namespace {

// Turns the dice that the die on (x, y) closes along one line, outward from it, telling
// `turn` of each die before and after it turned; each die's chains finish before the
// next die turns, so a later chain sees what an earlier one changed. The one course of
// captures for the shown placement and the searching one.
template <class TurnVisitor>
int TurnLine(GameState& state, const GameSettings& settings, int x, int y, Line line,
             bool withChain, TurnVisitor& turn) {
    const int colour = state.At(x, y).Owner;
    const int run =
        ClosedRun(state, settings.PanelSize, x, y, line, state.At(x, y).Value[FaceTop], colour);
    int turned = run;
    for (int i = 1; i <= run; ++i) {
        const int rx = x + LineDx[line] * i;
        const int ry = y + LineDy[line] * i;
        Die& captured = state.At(rx, ry);
        const Die before = captured;
        if (settings.SetDiceTurn) captured = RollCapturedDie(captured);
        captured.Owner = colour;
        turn(rx, ry, before, captured);
        if (settings.AutoTurn && withChain) {
            for (Line across : PerpendicularLines[line]) {
                turned += TurnLine(state, settings, rx, ry, across, false, turn);
            }
        }
    }
    return turned;
}

// Writes down each turned die as it shows afterwards, for the player.
struct ShownTurn {
    PlacementSteps& Steps;
    void operator()(int x, int y, const Die&, const Die& after) {
        Steps.Changes.push_back({{x, y}, after});
    }
};

// Writes down each turned die as it was, for the undo.
struct RecordedTurn {
    PlacementUndo& Undo;
    void operator()(int x, int y, const Die& before, const Die&) { Undo.Record(x, y, before); }
};

}  // namespace

PlacementSteps PlaceDie(GameState& state, const GameSettings& settings, int x, int y,
                        const Die& die) {
    state.At(x, y) = die;
    ++state.DiceCount;
    PlacementSteps steps;
    steps.Changes.push_back({{x, y}, die});
    ShownTurn shown{steps};
    for (Line line : ExecutionOrder) TurnLine(state, settings, x, y, line, true, shown);
    return steps;
}

int PlaceQuietly(GameState& state, const GameSettings& settings, int x, int y, const Die& die,
                 PlacementUndo& undo) {
    undo.Begin(state.DiceCount);
    undo.Record(x, y, state.At(x, y));
    state.At(x, y) = die;
    ++state.DiceCount;
    RecordedTurn recorded{undo};
    int turned = 0;
    for (Line line : ExecutionOrder) {
        turned += TurnLine(state, settings, x, y, line, true, recorded);
    }
    return turned;
}

void UndoPlacement(GameState& state, const PlacementUndo& undo) {
    // Latest first, so that a die changed twice gets its first state back.
    for (int i = undo.Count() - 1; i >= 0; --i) {
        const PlacementUndo::Change& change = undo.At(i);
        state.At(change.X, change.Y) = change.Before;
    }
    state.DiceCount = undo.DiceCountBefore();
}

void CountCapturesForEveryTop(const GameState& state, const GameSettings& settings, int x, int y,
                              int colour, int counts[FaceCount]) {
    for (int top = 0; top < FaceCount; ++top) counts[top] = 0;
    const int side = settings.PanelSize;
    for (Line line : CountOrder) {
        // Only the first own die along the line can close it, so its top value alone
        // captures here; the chains do not depend on the placed die.
        const int dx = LineDx[line];
        const int dy = LineDy[line];
        int cx = x + dx;
        int cy = y + dy;
        int run = 0;
        while (InsideBoard(cx, cy, side) && state.At(cx, cy).Owner != NoOwner &&
               state.At(cx, cy).Owner != colour) {
            cx += dx;
            cy += dy;
            ++run;
        }
        if (run == 0 || !InsideBoard(cx, cy, side) || state.At(cx, cy).Owner != colour) continue;
        const int top = state.At(cx, cy).Value[FaceTop];
        counts[top] += CountLineCaptures(state, settings, x, y, line, top, colour, true);
    }
}

}  // namespace morva
