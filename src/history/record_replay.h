// record_replay.h: a record's moves played again through the engine, each held to what the
// record says it did, and the positions they pass through, for the replay to step through.
#pragma once

#include <string>
#include <vector>

#include "engine/end_game.h"
#include "engine/game_state.h"
#include "history/game_record.h"

namespace morva {

struct ReplayedGame {
    // The start, then the board after each move.
    std::vector<GameState> Positions;
    Verdict Result;       // the verdict of the last position
    std::string Problem;  // empty when every move and the result are as recorded
};

// Plays record.Moves from StartPosition(record). A move off the board or onto a taken cell, a die
// of the wrong colour, another count of turned dice, a board not full at the end or another verdict
// than the recorded one is a problem; the positions stop before it.
ReplayedGame ReplayRecord(const GameRecord& record);

}  // namespace morva
