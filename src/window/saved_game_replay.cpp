// saved_game_replay.cpp: a kept game's moves played again from where they began, quietly,
// to check them and to rebuild the positions that undo goes back to.
#include <algorithm>
#include <memory>

#include "engine/captures.h"
#include "engine/placement_rules.h"
#include "window/saved_game_text.h"

namespace morva {
namespace {

// Plays game.Moves on `board`, which starts as game.Start; `beforeHuman` hears the board
// before each of the human's moves, his die as he placed it its next die. With `checked`,
// each move is held to what play allows; returns the first problem, or nothing.
template <typename BeforeHuman>
std::string Replay(const SavedGame& game, bool checked, GameState& board,
                   BeforeHuman&& beforeHuman) {
    const GameSettings& rules = game.Rules;
    const int side = rules.PanelSize;
    board = game.Start;
    // The cells each move changes, which the replay has no use for.
    const auto changes = std::make_unique<PlacementUndo>();
    const KeptMove* previous = nullptr;
    // Without the computer on one side, or with it on both, the sides play by the same
    // rules, and each move is seen from its mover's side.
    const bool oneKind = !game.Play.AgainstComputer();
    for (const KeptMove& move : game.Moves) {
        const int x = move.Target.X;
        const int y = move.Target.Y;
        if (checked) {
            if (oneKind && move.ByComputer != game.Play.BothComputers) {
                return "a move by a side that does not play";
            }
            if (!oneKind && previous != nullptr && previous->ByComputer == move.ByComputer) {
                return "two moves of one side in a row";
            }
            if (!InsideBoard(x, y, side)) return "a move off the board";
            if (board.At(x, y).Owner != NoOwner) return "a move onto a taken cell";
        }
        if (move.ByComputer) {
            if (checked) {
                std::string problem =
                    kept::ComputerMoveProblem(board, side, move.Placed, move.Target);
                if (!problem.empty()) return problem;
            }
            board.ComputerDie = move.Placed;
            board.TargetCell = move.Target;
        } else {
            if (checked && !kept::IsNextDieOfPlay(move.Placed, rules)) {
                return "a human's die that play cannot make";
            }
            board.NextDie = move.Placed;
            beforeHuman(board, move);
            if (checked && CheckHumanPlacement(board, rules, x, y) != Placement::Placed) {
                return "a move the rules refuse";
            }
        }
        const int turned = PlaceQuietly(board, rules, x, y, move.Placed, *changes);
        if (checked && turned != move.Turned) return "a replay that differs from the moves";
        if (checked && BoardIsFull(board, side)) return "a finished game";
        if (oneKind) TurnColours(board);
        previous = &move;
    }
    if (!checked || previous == nullptr) return {};
    const bool humanToMove = game.Turn == SavedTurn::Human;
    const bool humanNext = oneKind ? game.Play.BothPeople : previous->ByComputer;
    if (humanToMove != humanNext) return "a turn that the moves do not give";
    return {};
}

}  // namespace

std::vector<UndoStep> UndoStepsOf(const SavedGame& game) {
    std::vector<UndoStep> steps;
    GameState board;
    Replay(game, false, board, [&](const GameState& before, const KeptMove& move) {
        steps.push_back({before, move.RandomBefore});
    });
    return steps;
}

void DropLastHumanMove(std::vector<KeptMove>& moves) {
    const auto human = std::find_if(moves.rbegin(), moves.rend(),
                                    [](const KeptMove& move) { return !move.ByComputer; });
    if (human != moves.rend()) moves.erase(std::prev(human.base()), moves.end());
}

namespace kept {

std::string ReplayChecked(SavedGame& game) {
    const int side = game.Rules.PanelSize;
    if (BoardIsFull(game.Start, side)) return "a finished game";
    std::string problem = StartProblem(game);
    if (!problem.empty()) return problem;
    GameState board;
    problem = Replay(game, true, board, [](const GameState&, const KeptMove&) {});
    if (!problem.empty()) return problem;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) game.Game.At(x, y) = board.At(x, y);
    }
    game.Game.DiceCount = board.DiceCount;
    return {};
}

}  // namespace kept
}  // namespace morva
