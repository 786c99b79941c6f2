// record_replay.cpp: a record played again, quietly, move by move.
#include "history/record_replay.h"

#include <memory>

#include "engine/captures.h"

namespace morva {

// Replays on a local board: StartPosition lays it out, and each move is checked, placed and then
// added to Positions, which ends up one longer than the moves when they all fit. The first
// mismatch among the moves returns at once, with Result left at its default. The checks on a full
// board and the verdict run only after the last move.
ReplayedGame ReplayRecord(const GameRecord& record) {
    ReplayedGame replayed;
    const GameSettings& rules = record.Rules;
    const int side = rules.PanelSize;
    GameState board = StartPosition(record);
    replayed.Positions.reserve(record.Moves.size() + 1);
    replayed.Positions.push_back(board);
    // The cells each move changes, which the replay has no use for.
    const auto changes = std::make_unique<PlacementUndo>();
    for (const RecordedMove& move : record.Moves) {
        const int x = move.Target.X;
        const int y = move.Target.Y;
        if (!InsideBoard(x, y, side) || board.At(x, y).Owner != NoOwner) {
            replayed.Problem = "a move onto a taken cell or off the board";
        } else if (move.Placed.Owner != move.Colour) {
            replayed.Problem = "a die of the other colour";
        } else if (PlaceQuietly(board, rules, x, y, move.Placed, *changes) != move.Turned) {
            replayed.Problem = "a move that turns other dice than recorded";
        }
        // PlaceQuietly has already changed the board when its count differs from the recorded one;
        // returning before the push keeps that position out of the list.
        if (!replayed.Problem.empty()) return replayed;
        replayed.Positions.push_back(board);
    }
    replayed.Result = EndGame(board, rules);
    if (!BoardIsFull(board, side)) {
        replayed.Problem = "a game that does not fill the board";
    } else if (replayed.Result != record.Result) {
        replayed.Problem = "another result than recorded";
    }
    return replayed;
}

}  // namespace morva
