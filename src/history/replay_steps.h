// replay_steps.h: stepping through a recorded game — the position after each move, the
// move that led to it and the dice it turned — for the replay window, without Qt.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "history/game_record.h"
#include "history/record_replay.h"

namespace morva {

class ReplaySteps {
public:
    explicit ReplaySteps(GameRecord record);

    const GameRecord& Record() const { return Game; }
    // What is wrong with the record's moves or result; the steps stop before the fault.
    const std::string& Problem() const { return Replayed.Problem; }

    // 0 the start, else the number of moves made.
    int Step() const { return Current; }
    int LastStep() const { return static_cast<int>(Replayed.Positions.size()) - 1; }
    void First() { Current = 0; }
    void Back() { Current = Current > 0 ? Current - 1 : 0; }
    void Forward() { Current = Current < LastStep() ? Current + 1 : LastStep(); }
    void Last() { Current = LastStep(); }
    void GoTo(int step) { Current = step < 0 ? 0 : step > LastStep() ? LastStep() : step; }

    const GameState& Board() const { return Replayed.Positions[Current]; }
    // The move that led to this step, none at the start.
    const RecordedMove* Move() const {
        return Current > 0 ? &Game.Moves[static_cast<size_t>(Current) - 1] : nullptr;
    }
    // The cells whose dice that move turned to its colour.
    std::vector<Cell> Turned() const;

private:
    GameRecord Game;
    ReplayedGame Replayed;
    int Current = 0;
};

}  // namespace morva
