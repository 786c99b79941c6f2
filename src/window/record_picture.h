// record_picture.h: a recorded game's board drawn with the game's own art — the grid and
// the dice as the board window draws them — with the die just placed framed in yellow and
// the dice it turned in white.
#pragma once

#include <optional>
#include <vector>

#include "engine/game_state.h"
#include "platform/surface.h"

namespace morva {

// The picture's size for a board of `side` cells a side.
int RecordPictureSize(int side);

// The board of `side` cells a side; `placed` framed, each of `turned` framed too.
Surface DrawRecordBoard(const GameState& board, int side, std::optional<Cell> placed,
                        const std::vector<Cell>& turned);

}  // namespace morva
