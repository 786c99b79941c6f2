// look_ahead_player.h: a human-side player of a design apart from the expert's: each move
// the human's rules accept is answered by the computer's three most dangerous replies, and
// the move whose worst outcome weighs best is played.
#pragma once

#include <vector>

#include "arena/human_side_move.h"
#include "engine/captures.h"
#include "engine/game_state.h"
#include "settings/game_settings.h"

namespace morva {

class LookAheadPlayer {
public:
    // The human's move for NextDie, turned only as NextDiceTurn allows; the board must
    // have an empty cell.
    HumanSideMove Choose(const GameState& state, const GameSettings& settings);

private:
    // The position after the human's move, as the worst of the computer's three most
    // dangerous replies leaves it, in quarter dice for the human.
    int WorstReply(GameState& state, const GameSettings& settings);
    // A position's worth for the human, in quarter dice: the dice owned, the corners held,
    // the dice left open to capture and the empty cells beside each side's dice.
    static int Worth(const GameState& state, int side);

    std::vector<Cell> Accepted;
    PlacementUndo MoveUndo;
    PlacementUndo ReplyUndo;
};

}  // namespace morva
