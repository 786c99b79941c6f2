// legal_kept_game.cpp: the kept game's legality stated from the rules, with the engine's
// placement (PlaceDie, not the reader's quiet replay) and the human's rules as the only
// help.
#include "legal_kept_game.h"

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

#include "engine/captures.h"
#include "engine/placement_rules.h"
#include "settings/settings_keys.h"

namespace morva {
namespace {

bool RealDie(const Die& die) {
    if (die.Owner != White && die.Owner != Red) return false;
    bool seen[FaceCount] = {};
    for (int face = 0; face < FaceCount; ++face) {
        const int value = die.Value[face];
        if (value < 0 || value >= FaceCount || seen[value]) return false;
        if (die.Dir[face] < 0 || die.Dir[face] > 3) return false;
        seen[value] = true;
    }
    // Opposite faces: top and bottom, north and south, west and east.
    const int pairs[3][2] = {{FaceTop, FaceBottom}, {FaceNorth, FaceSouth}, {FaceWest, FaceEast}};
    return std::all_of(std::begin(pairs), std::end(pairs), [&](const int(&pair)[2]) {
        return die.Value[pair[0]] + die.Value[pair[1]] == FaceCount - 1;
    });
}

// A real die whose faces are as RandomDie draws them.
bool DrawnDie(const Die& die) {
    if (!RealDie(die)) return false;
    for (const auto& row : OrientationTable) {
        if (std::equal(std::begin(row), std::end(row), die.Value)) return true;
    }
    return false;
}

// A die of `colour` that a person may place: as drawn, or any real die where it may be tipped.
bool HumanDie(const Die& die, const SavedGame& game, int32_t colour) {
    return die.Owner == colour && (game.Rules.NextDiceTurn == 2 ? RealDie(die) : DrawnDie(die));
}

bool BoardDie(const Die& die, const GameSettings& rules) {
    return rules.SetDiceTurn != 0 || rules.NextDiceTurn == 2 ? RealDie(die) : DrawnDie(die);
}

int DiceOn(const GameState& board, int side) {
    int count = 0;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) count += board.At(x, y).Owner != NoOwner;
    }
    return count;
}

// Every die of the board real under the rules, the count right, the dice one group.
std::string BoardProblem(const GameState& board, const GameSettings& rules) {
    const int side = rules.PanelSize;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const Die& die = board.At(x, y);
            if (die.Owner != NoOwner && !BoardDie(die, rules)) return "a die of no play";
        }
    }
    const int count = DiceOn(board, side);
    if (count != board.DiceCount) return "a dice count that is not the board's";
    if (count >= side * side) return "a full board";
    // Grown from one die by the eight neighbours; all of them must be reached.
    std::vector<Cell> reached;
    std::vector<std::vector<bool>> seen(side, std::vector<bool>(side, false));
    for (int i = 0; i < side * side && reached.empty(); ++i) {
        if (board.At(i % side, i / side).Owner == NoOwner) continue;
        reached.push_back({i % side, i / side});
        seen[i / side][i % side] = true;
    }
    for (size_t next = 0; next < reached.size(); ++next) {
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const int x = reached[next].X + dx;
                const int y = reached[next].Y + dy;
                if (InsideBoard(x, y, side) && !seen[y][x] && board.At(x, y).Owner != NoOwner) {
                    seen[y][x] = true;
                    reached.push_back({x, y});
                }
            }
        }
    }
    if (static_cast<int>(reached.size()) != count) return "dice apart";
    if (rules.StartType == 0) {
        const int m = side / 2 - 1;
        for (int y = m; y <= m + 1; ++y) {
            for (int x = m; x <= m + 1; ++x) {
                if (board.At(x, y).Owner == NoOwner) return "the centre four missing";
            }
        }
    }
    return {};
}

// Whose turn the dice give: the sides place in turn from the opener on.
bool HumanToMove(const GameState& board, const GameSettings& rules) {
    const int placed = board.DiceCount - (rules.StartType == 0 ? 4 : 0);
    return (placed + board.ComputerFirst) % 2 == 0;
}

// The computer's die on `cell`: drawn, of its colour, on an empty cell touching a die, or
// opening an empty board at least four cells in from each edge.
std::string ComputerProblem(const GameState& board, const GameSettings& rules, const Die& die,
                            Cell cell) {
    const int side = rules.PanelSize;
    if (!DrawnDie(die) || die.Owner != board.ComputerColour) return "a computer's die of no play";
    if (!InsideBoard(cell.X, cell.Y, side) || board.At(cell.X, cell.Y).Owner != NoOwner) {
        return "a computer's cell of no play";
    }
    if (board.DiceCount == 0) {
        const int low = 4;
        const int high = side - 5;
        if (cell.X < low || cell.X > high || cell.Y < low || cell.Y > high) {
            return "a computer's opening of no play";
        }
    } else if (!TouchesADie(board, cell.X, cell.Y, side)) {
        return "a computer's move without contact";
    }
    return {};
}

bool SameBoard(const GameState& a, const GameState& b, int side) {
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            if (!(a.At(x, y) == b.At(x, y))) return false;
        }
    }
    return a.DiceCount == b.DiceCount;
}

}  // namespace

std::string FindIllegal(const SavedGame& game) {
    const GameSettings& rules = game.Rules;
    for (const RuleSetting& rule : RuleSettings()) {
        if (!rule.Admits(rules.*rule.Field)) return "a rule out of range";
    }
    const GameState& now = game.Game;
    const int side = rules.PanelSize;
    // Without one person against the computer, the state names the side to move as the human
    // (two people) or as the computer (the computer on both sides): seen from either side.
    const bool oneKind = !game.Play.AgainstComputer();
    const bool turned = oneKind && now.HumanColour != rules.UserColor;
    const int32_t human = turned ? 1 - rules.UserColor : rules.UserColor;
    if (now.HumanColour != human || now.ComputerColour != 1 - human) {
        return "colours against the rules";
    }
    const int32_t opener = turned ? 1 - rules.GameStart : rules.GameStart;
    if (rules.GameStart != 2 ? now.ComputerFirst != opener
                             : now.ComputerFirst != 0 && now.ComputerFirst != 1) {
        return "an opener against the rules";
    }

    GameState board = game.Start;
    board.HumanColour = now.HumanColour;
    board.ComputerColour = now.ComputerColour;
    board.ComputerFirst = now.ComputerFirst;
    // The start is seen from the side of the first move, each move turning the view.
    if (oneKind && game.Moves.size() % 2 == 1) {
        std::swap(board.HumanColour, board.ComputerColour);
        board.ComputerFirst = 1 - board.ComputerFirst;
    }
    if (std::string problem = BoardProblem(board, rules); !problem.empty()) {
        return "the start: " + problem;
    }
    if (board.ComputerDie.Owner != NoOwner && !DrawnDie(board.ComputerDie)) {
        return "the start: a computer's die of no play";
    }
    if (rules.StartType == 0 && board.DiceCount == 4) {
        const int m = side / 2 - 1;
        if (board.At(m, m).Owner != Red || board.At(m + 1, m).Owner != White ||
            board.At(m, m + 1).Owner != White || board.At(m + 1, m + 1).Owner != Red) {
            return "the start: the centre four in other colours";
        }
    }
    if (rules.StartType == 1 && board.DiceCount == 1) {
        for (int i = 0; i < side * side; ++i) {
            const int x = i % side;
            const int y = i / side;
            if (board.At(x, y).Owner != NoOwner && IsCorner(x, y, side)) {
                return "the start: a first die in a corner";
            }
        }
    }

    std::vector<GameState> beforeHuman;
    for (const KeptMove& move : game.Moves) {
        if (move.ByComputer == HumanToMove(board, rules)) return "a move out of turn";
        if (oneKind && move.ByComputer != game.Play.BothComputers) return "a move of no player";
        const Cell cell = move.Target;
        if (move.ByComputer) {
            if (std::string problem = ComputerProblem(board, rules, move.Placed, cell);
                !problem.empty()) {
                return problem;
            }
        } else {
            if (!HumanDie(move.Placed, game, board.HumanColour)) return "a human's die of no play";
            if (!InsideBoard(cell.X, cell.Y, side)) return "a human's move off the board";
            board.NextDie = move.Placed;
            beforeHuman.push_back(board);
            if (CheckHumanPlacement(board, rules, cell.X, cell.Y) != Placement::Placed) {
                return "a human's move against his rules";
            }
        }
        if (PlaceDie(board, rules, cell.X, cell.Y, move.Placed).Turned() != move.Turned) {
            return "a move whose turned dice are not its own";
        }
        if (std::string problem = BoardProblem(board, rules); !problem.empty()) {
            return "after a move: " + problem;
        }
        if (oneKind) {
            std::swap(board.HumanColour, board.ComputerColour);
            board.ComputerFirst = 1 - board.ComputerFirst;
        }
    }

    if (!SameBoard(board, now, side)) return "a position the moves do not reach";
    if (HumanToMove(board, rules) != (game.Turn == SavedTurn::Human)) {
        return "a turn the dice do not give";
    }
    if (!HumanDie(now.NextDie, game, now.HumanColour)) return "a next die of no play";
    if (game.Play.BothPeople) {
        // The other person's next die, waiting.
        if (!HumanDie(now.ComputerDie, game, now.ComputerColour)) return "a next die of no play";
    } else if (game.Turn == SavedTurn::ComputerChosen) {
        if (std::string problem = ComputerProblem(now, rules, now.ComputerDie, now.TargetCell);
            !problem.empty()) {
            return "the chosen move: " + problem;
        }
    } else if (now.ComputerDie.Owner != NoOwner && !DrawnDie(now.ComputerDie)) {
        return "a computer's die of no play";
    }

    // Undo goes back to the position before each of the human's moves, the die he placed
    // his next die again.
    const std::vector<UndoStep> steps = UndoStepsOf(game);
    if (steps.size() != beforeHuman.size()) return "undo steps that are not the human's moves";
    for (size_t i = 0; i < steps.size(); ++i) {
        const GameState& step = steps[i].Game;
        if (!SameBoard(step, beforeHuman[i], side) || !(step.NextDie == beforeHuman[i].NextDie)) {
            return "an undo step that is not the position before the human's move";
        }
        if (DiceOn(step, side) == 0 && rules.StartType == 0) return "an undo step without dice";
    }
    return {};
}

}  // namespace morva
