// saved_game_legal.cpp: what makes a kept game's positions ones that play leads to — the
// dice that the rules can make, the start each start type sets up, contact and the corner
// rule, and the count of the dice against whose turn it is.
#include <vector>

#include "engine/placement_rules.h"
#include "window/saved_game_text.h"

namespace morva::kept {
namespace {

// A die of a colour whose arrows are the four and whose faces lie as drawn, or, where
// `rolled`, as rolls can turn them.
bool IsDieOfPlay(const Die& die, bool rolled) {
    if (die.Owner != White && die.Owner != Red) return false;
    for (int32_t dir : die.Dir) {
        if (dir < 0 || dir > 3) return false;
    }
    return rolled ? IsRolledOrientation(die) : IsDrawnOrientation(die);
}

// Dice on the board are rolled when captured, or may have been tipped before they went.
bool IsBoardDieOfPlay(const Die& die, const GameSettings& rules) {
    return IsDieOfPlay(die, rules.SetDiceTurn != 0 || rules.NextDiceTurn == 2);
}

// The computer's last or coming die: none yet, or one as drawn, of either colour, for it
// may be the last game's.
bool IsComputerDieOfPlay(const Die& die) { return die.Owner == NoOwner || IsDieOfPlay(die, false); }

// The computer opens an empty board four cells or more from every edge.
bool IsComputerOpening(Cell cell, int side) {
    return cell.X >= 4 && cell.Y >= 4 && cell.X < side - 4 && cell.Y < side - 4;
}

// Whether the dice of the board make one group, each die touching the next across an edge
// or a corner: every die of play but the first went down touching one already there.
bool DiceTouch(const GameState& board, int side) {
    std::vector<Cell> group;
    bool seen[MaxBoardSide][MaxBoardSide] = {};
    for (int y = 0; y < side && group.empty(); ++y) {
        for (int x = 0; x < side && group.empty(); ++x) {
            if (board.At(x, y).Owner == NoOwner) continue;
            group.push_back({x, y});
            seen[y][x] = true;
        }
    }
    for (size_t next = 0; next < group.size(); ++next) {
        const Cell from = group[next];
        for (int y = from.Y - 1; y <= from.Y + 1; ++y) {
            for (int x = from.X - 1; x <= from.X + 1; ++x) {
                if (!InsideBoard(x, y, side) || seen[y][x] || board.At(x, y).Owner == NoOwner) {
                    continue;
                }
                seen[y][x] = true;
                group.push_back({x, y});
            }
        }
    }
    return static_cast<int>(group.size()) == CountDice(board, side);
}

// The standard start's four dice as it sets them up, in the middle of the board.
std::string CentreFourProblem(const GameState& start, int side) {
    const int m = side / 2 - 1;
    const struct {
        int X, Y;
        int32_t Owner;
    } centre[4] = {{m, m, Red}, {m + 1, m, White}, {m, m + 1, White}, {m + 1, m + 1, Red}};
    for (const auto& cell : centre) {
        const Die& die = start.At(cell.X, cell.Y);
        if (die.Owner == NoOwner) return "a standard start without its centre four";
        // Before the first move nothing has turned them.
        if (start.DiceCount == 4 && (die.Owner != cell.Owner || !IsDieOfPlay(die, false))) {
            return "a standard start that play cannot set up";
        }
    }
    return {};
}

// The lone die of an empty start, the opener's as placed.
std::string LoneDieProblem(const GameState& start, int side) {
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const Die& die = start.At(x, y);
            if (die.Owner == NoOwner) continue;
            if (IsCorner(x, y, side)) return "a first die in a corner";
            const bool computerOpened = start.ComputerFirst == 1;
            if (die.Owner != (computerOpened ? start.ComputerColour : start.HumanColour) ||
                (computerOpened && !IsComputerOpening({x, y}, side))) {
                return "a first die that its opener cannot place";
            }
        }
    }
    return {};
}

}  // namespace

bool IsNextDieOfPlay(const Die& die, const GameSettings& rules) {
    return IsDieOfPlay(die, rules.NextDiceTurn == 2);
}

std::string ComputerMoveProblem(const GameState& board, int side, const Die& die, Cell cell) {
    if (!IsDieOfPlay(die, false) || die.Owner != board.ComputerColour) {
        return "a computer's die that play cannot make";
    }
    if (board.DiceCount == 0) {
        if (IsCorner(cell.X, cell.Y, side)) return "a first die in a corner";
        if (!IsComputerOpening(cell, side)) return "a computer's opening off the middle";
    } else if (!TouchesADie(board, cell.X, cell.Y, side)) {
        return "a computer's move without contact";
    }
    return {};
}

std::string StartProblem(const SavedGame& game) {
    const GameSettings& rules = game.Rules;
    const GameState& start = game.Start;
    const int side = rules.PanelSize;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const Die& die = start.At(x, y);
            if (die.Owner != NoOwner && !IsBoardDieOfPlay(die, rules)) {
                return "a die that play cannot make";
            }
        }
    }
    if (!IsComputerDieOfPlay(start.ComputerDie)) return "a computer's die that play cannot make";
    const bool standard = rules.StartType == 0;
    if (standard) {
        std::string problem = CentreFourProblem(start, side);
        if (!problem.empty()) return problem;
    }
    if (!DiceTouch(start, side)) return "dice without contact";
    if (!standard && start.DiceCount == 1) {
        std::string problem = LoneDieProblem(start, side);
        if (!problem.empty()) return problem;
    }
    // The sides place in turn from the opener on, one die each.
    const int placements = start.DiceCount - (standard ? 4 : 0);
    const bool humanToMove = (placements + start.ComputerFirst) % 2 == 0;
    const bool humanMovesNext =
        game.Moves.empty() ? game.Turn == SavedTurn::Human : !game.Moves.front().ByComputer;
    if (humanToMove != humanMovesNext) return "a dice count that does not fit the turn";
    return {};
}

std::string PositionProblem(const SavedGame& game) {
    const GameState& now = game.Game;
    if (!IsNextDieOfPlay(now.NextDie, game.Rules) || now.NextDie.Owner != now.HumanColour) {
        return "a next die that play cannot make";
    }
    if (game.Turn == SavedTurn::ComputerChosen) {
        return ComputerMoveProblem(now, game.Rules.PanelSize, now.ComputerDie, now.TargetCell);
    }
    if (game.Play.BothPeople) {
        // The other person's next die, which they may have turned.
        if (!IsNextDieOfPlay(now.ComputerDie, game.Rules) ||
            now.ComputerDie.Owner != now.ComputerColour) {
            return "a next die that play cannot make";
        }
        return {};
    }
    if (!IsComputerDieOfPlay(now.ComputerDie)) return "a computer's die that play cannot make";
    return {};
}

}  // namespace morva::kept
