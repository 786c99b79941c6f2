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

}  // namespace

int CountLineCaptures(const GameState& state, const GameSettings& settings, int x, int y,
                      Line line, int topValue, int colour, bool withChain) {
    const int side = settings.PanelSize;
    const int dx = LineDx[line];
    const int dy = LineDy[line];

    // Walk to the first die of the mover's colour; an edge or an empty cell closes nothing.
    int run = 0;
    int cx = x + dx;
    int cy = y + dy;
    for (;; cx += dx, cy += dy) {
        if (!InsideBoard(cx, cy, side)) return 0;
        const Die& die = state.At(cx, cy);
        if (die.Owner == NoOwner) return 0;
        if (die.Owner == colour) break;
        ++run;
    }
    if (state.At(cx, cy).Value[FaceTop] != topValue || run == 0) return 0;
    if (!withChain || !settings.AutoTurn) return run;

    // Each captured die would capture once more across the line, with the colour it passes
    // to and the top it would show; the board is read as it stands before the placement.
    int total = run;
    for (int i = 1; i <= run; ++i) {
        const int rx = x + dx * i;
        const int ry = y + dy * i;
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
        total += CountLineCaptures(state, settings, x, y, line, die.Value[FaceTop], die.Owner,
                                   true);
    }
    return total;
}

int ExecuteLineCaptures(GameState& state, const GameSettings& settings, BoardDisplay& display,
                        int x, int y, Line line, bool withChain) {
    const int side = settings.PanelSize;
    const int dx = LineDx[line];
    const int dy = LineDy[line];
    const int colour = state.At(x, y).Owner;
    const int topValue = state.At(x, y).Value[FaceTop];

    int run = 0;
    int cx = x + dx;
    int cy = y + dy;
    for (;; cx += dx, cy += dy) {
        if (!InsideBoard(cx, cy, side)) return 0;
        const Die& die = state.At(cx, cy);
        if (die.Owner == NoOwner) return 0;
        if (die.Owner == colour) break;
        ++run;
    }
    if (state.At(cx, cy).Value[FaceTop] != topValue || run == 0) return 0;

    // Turn the run outward from the placed die; each die's chains finish before the next
    // die turns, so a later chain sees what an earlier one changed.
    for (int i = 1; i <= run; ++i) {
        const int rx = x + dx * i;
        const int ry = y + dy * i;
        Die& captured = state.At(rx, ry);
        if (settings.SetDiceTurn) captured = RollCapturedDie(captured);
        captured.Owner = colour;
        display.DrawCellImage(rx, ry);
        display.ShowBoard();
        display.Pause(CaptureMilliseconds);
        if (settings.AutoTurn && withChain) {
            for (Line across : PerpendicularLines[line]) {
                ExecuteLineCaptures(state, settings, display, rx, ry, across, false);
            }
        }
    }
    return 1;
}

void ExecuteCaptures(GameState& state, const GameSettings& settings, BoardDisplay& display,
                     int x, int y) {
    for (Line line : ExecutionOrder) {
        ExecuteLineCaptures(state, settings, display, x, y, line, true);
    }
}

void PlaceDie(GameState& state, const GameSettings& settings, BoardDisplay& display, int x,
              int y, const Die& die) {
    state.At(x, y) = die;
    ++state.DiceCount;
    display.DrawCellImage(x, y);
    ExecuteCaptures(state, settings, display, x, y);
}

}  // namespace morva
