// captures.cpp: walking the four lines from a cell to count captures in advance, and
// turning the captured dice one by one, with their rolls and chains, when a die is placed.
#include "engine/captures.h"

namespace morva {
namespace {

constexpr int CaptureMilliseconds = 50;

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

int ExecuteLineCaptures(GameState& state, const GameSettings& settings, BoardDisplay& display,
                        int x, int y, Line line, bool withChain) {
    const int colour = state.At(x, y).Owner;
    const int run =
        ClosedRun(state, settings.PanelSize, x, y, line, state.At(x, y).Value[FaceTop], colour);

    // Turn the run outward from the placed die; each die's chains finish before the next
    // die turns, so a later chain sees what an earlier one changed.
    int turned = run;
    for (int i = 1; i <= run; ++i) {
        const int rx = x + LineDx[line] * i;
        const int ry = y + LineDy[line] * i;
        Die& captured = state.At(rx, ry);
        if (settings.SetDiceTurn) captured = RollCapturedDie(captured);
        captured.Owner = colour;
        display.DrawCellImage(rx, ry, captured);
        display.ShowBoard();
        display.Pause(CaptureMilliseconds);
        if (settings.AutoTurn && withChain) {
            for (Line across : PerpendicularLines[line]) {
                turned += ExecuteLineCaptures(state, settings, display, rx, ry, across, false);
            }
        }
    }
    return turned;
}

int ExecuteCaptures(GameState& state, const GameSettings& settings, BoardDisplay& display, int x,
                    int y) {
    int turned = 0;
    for (Line line : ExecutionOrder) {
        turned += ExecuteLineCaptures(state, settings, display, x, y, line, true);
    }
    return turned;
}

int PlaceDie(GameState& state, const GameSettings& settings, BoardDisplay& display, int x, int y,
             const Die& die) {
    state.At(x, y) = die;
    ++state.DiceCount;
    display.DrawCellImage(x, y, die);
    return ExecuteCaptures(state, settings, display, x, y);
}

}  // namespace morva
