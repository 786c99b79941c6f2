// saved_game_v1.cpp: the kept game's first version — a line a board row with a token a
// cell, then the position before each of the human's moves as its difference from the one
// after it — read, and the moves between those positions found, so that a game kept by an
// older program goes on as one kept by this.
#include <memory>

#include "engine/captures.h"
#include "window/saved_game_text.h"

namespace morva::kept {
namespace {

void ReadBoard(Reader& reader, int side, GameState& game) {
    game.DiceCount = 0;
    for (int y = 0; y < side; ++y) {
        const std::vector<std::string_view> cells = Words(reader.Value("Row"));
        if (cells.size() != static_cast<size_t>(side)) {
            reader.Fail("a row of the wrong length");
            return;
        }
        for (int x = 0; x < side; ++x) {
            const char letter = cells[x].empty() ? '.' : cells[x][0];
            const int32_t owner = letter == 'R' ? Red : White;
            game.At(x, y) = reader.ReadDie(cells[x], owner, true);
            if (game.At(x, y).Owner != NoOwner) ++game.DiceCount;
        }
    }
    if (BoardIsFull(game, side)) reader.Fail("a finished game");
}

// The steps are written oldest first, each as its difference from the position after it,
// so they are rebuilt from the board in play backwards.
std::vector<UndoStep> ReadHistory(Reader& reader, int side, const GameState& now) {
    const int32_t count = reader.Numbers("History", 1)[0];
    if (!InRange(count, 0, side * side)) reader.Fail("malformed History");
    struct Written {
        std::string_view Step;
        std::string_view Cells;
    };
    std::vector<Written> written;
    for (int32_t i = 0; i < count && reader.Problem.empty(); ++i) {
        const std::string_view step = reader.Value("Step");
        written.push_back({step, reader.Value("Cells")});
    }
    if (!reader.Problem.empty()) return {};
    std::vector<UndoStep> history(written.size());
    const GameState* later = &now;
    for (size_t i = written.size(); i-- > 0 && reader.Problem.empty();) {
        UndoStep& undo = history[i];
        undo.Game = *later;
        GameState& step = undo.Game;
        const std::vector<std::string_view> words = Words(written[i].Step);
        int32_t target[2] = {-1, -1};
        if (words.size() != 5 || !ReadNumber(words[0], undo.RandomState) ||
            !ReadNumber(words[3], target[0]) || !ReadNumber(words[4], target[1]) ||
            !InsideBoard(target[0], target[1], side)) {
            reader.Fail("malformed Step");
            return {};
        }
        step.NextDie = reader.ReadDie(words[1], step.HumanColour, false);
        step.ComputerDie = reader.ReadAnyDie(words[2]);
        step.TargetCell = {target[0], target[1]};
        for (std::string_view cell : Words(written[i].Cells)) {
            const std::vector<std::string_view> parts = Words(cell, ',');
            int32_t x = -1;
            int32_t y = -1;
            if (parts.size() != 3 || !ReadNumber(parts[0], x) || !ReadNumber(parts[1], y) ||
                !InsideBoard(x, y, side)) {
                reader.Fail("malformed Cells");
                return {};
            }
            step.At(x, y) = reader.ReadDie(parts[2], parts[2][0] == 'R' ? Red : White, true);
        }
        step.DiceCount = CountDice(step, side);
        later = &step;
    }
    return history;
}

bool SameBoard(const GameState& a, const GameState& b, int side) {
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            if (!(a.At(x, y) == b.At(x, y))) return false;
        }
    }
    return true;
}

// The human's die as `before` holds it on one of the cells that `after` has taken, and with
// a `reply` the computer's on the other, its die as `after` shows it: the one order of the
// two that leads to `after`, appended to `moves`. False when none does.
bool FindMoves(const GameSettings& rules, const UndoStep& before, const GameState& after,
               bool reply, std::vector<KeptMove>& moves) {
    const int side = rules.PanelSize;
    std::vector<Cell> taken;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            if (before.Game.At(x, y).Owner == NoOwner && after.At(x, y).Owner != NoOwner) {
                taken.push_back({x, y});
            }
        }
    }
    if (taken.size() != (reply ? 2u : 1u)) return false;
    const auto changes = std::make_unique<PlacementUndo>();
    for (size_t human = 0; human < taken.size(); ++human) {
        GameState board = before.Game;
        const Die& die = before.Game.NextDie;
        const Cell cell = taken[human];
        const KeptMove humanMove{false, cell, die,
                                 PlaceQuietly(board, rules, cell.X, cell.Y, die, *changes),
                                 before.RandomState};
        KeptMove answer{true, {}, {}, 0, 0};
        if (reply) {
            const Cell at = taken[1 - human];
            answer.Target = at;
            answer.Placed = after.At(at.X, at.Y);
            answer.Turned = PlaceQuietly(board, rules, at.X, at.Y, answer.Placed, *changes);
        }
        if (!SameBoard(board, after, side)) continue;
        moves.push_back(humanMove);
        if (reply) moves.push_back(answer);
        return true;
    }
    return false;
}

}  // namespace

void ReadVersion1(Reader& reader, SavedGame& saved) {
    const int side = saved.Rules.PanelSize;
    GameState& now = saved.Game;
    ReadBoard(reader, side, now);
    const std::vector<UndoStep> history =
        reader.Problem.empty() ? ReadHistory(reader, side, now) : std::vector<UndoStep>{};
    if (reader.Problem.empty() && !reader.AtEnd()) reader.Fail("more after the history");
    if (!reader.Problem.empty()) return;
    // Undo goes back no further than the oldest step, so the moves start there.
    saved.Start = history.empty() ? now : history.front().Game;
    for (size_t i = 0; i < history.size(); ++i) {
        const bool last = i + 1 == history.size();
        const GameState& after = last ? now : history[i + 1].Game;
        if (!FindMoves(saved.Rules, history[i], after, !last || saved.Turn == SavedTurn::Human,
                       saved.Moves)) {
            reader.Fail("a step that no move leads from");
            return;
        }
    }
}

}  // namespace morva::kept
