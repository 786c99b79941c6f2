// invariants.cpp: the checks of a game's start, of each placement and of its end. The
// captures are stated here afresh from the rules rather than by the engine's own walks, so
// that a fault of the engine shows as a difference.
#include "arena/invariants.h"

#include <algorithm>
#include <vector>

#include "engine/dice.h"

namespace morva {
namespace {

std::string CellText(int x, int y) {
    // Appended piece by piece: GCC 12 warns falsely of "(" + std::to_string(x).
    std::string text(1, '(');
    text.append(std::to_string(x)).append(", ").append(std::to_string(y)).push_back(')');
    return text;
}

std::string CellText(const Cell& cell) { return CellText(cell.X, cell.Y); }

const char* SideName(Side side) { return side == Side::Human ? "the human" : "the computer"; }

// What is wrong with a die of either colour, or nothing: its values a permutation of one
// to six pips with opposite faces adding up to seven, every arrow one of the four.
std::string DieProblem(const Die& die) {
    // The texts returned here have no subject: the caller puts one in front, such as "the die at
    // (3, 4)" or "the placed die".
    if (die.Owner != White && die.Owner != Red) return "has owner " + std::to_string(die.Owner);
    int seen = 0;
    for (int face = 0; face < FaceCount; ++face) {
        if (die.Value[face] < 0 || die.Value[face] > 5) return "has a face value out of range";
        if (die.Dir[face] < 0 || die.Dir[face] > 3) return "has an arrow out of range";
        // One bit for each value. Six different values set all six bits, 0x3F; a repeat leaves a
        // gap, as 0, 0, 2, 3, 4, 5 give 0x3D.
        seen |= 1 << die.Value[face];
    }
    if (seen != 0x3F) return "repeats a face value";
    // Values are the pips less one, so pips adding up to seven are values adding up to five: 0
    // lies opposite 5.
    if (die.Value[FaceTop] + die.Value[FaceBottom] != 5 ||
        die.Value[FaceNorth] + die.Value[FaceSouth] != 5 ||
        die.Value[FaceWest] + die.Value[FaceEast] != 5) {
        return "has opposite faces that do not add up to seven";
    }
    return "";
}

// A die as RandomDie draws it: its values one row of the orientation table.
bool IsTableRow(const Die& die) {
    return std::any_of(std::begin(OrientationTable), std::end(OrientationTable),
                       [&](const int32_t(&row)[FaceCount]) {
                           // Only the six values are compared; owner and arrows are left to
                           // DieProblem and the callers.
                           return std::equal(std::begin(row), std::end(row), die.Value);
                       });
}

// Every die that the spin buttons make of `die`.
std::vector<Die> SpinsOf(const Die& die) {
    std::vector<Die> seen = {die};
    // Walked by index because push_back may move the vector's storage while the loop runs. The
    // search ends once each die in the list spins only to dice already there.
    for (size_t next = 0; next < seen.size(); ++next) {
        for (int sense = 0; sense < 2; ++sense) {
            const Die spun = SpinDie(seen[next], sense);
            if (std::find(seen.begin(), seen.end(), spun) == seen.end()) seen.push_back(spun);
        }
    }
    return seen;
}

// The rule of capture: the opponent dice next to `from` along (dx, dy), up to the first
// die of `colour`, change owner when that die shows `top`; an edge, an empty cell or
// another top value first closes nothing. Their number.
int ClosedRun(const GameState& state, int side, Cell from, int dx, int dy, int top, int colour) {
    // With `from` at x = 2, opponent dice at 3 and 4 and a die of `colour` showing `top` at 5, the
    // run going right is 2. A die of `colour` at 3 gives 0 whatever it shows.
    int run = 0;
    for (int x = from.X + dx, y = from.Y + dy; InsideBoard(x, y, side); x += dx, y += dy, ++run) {
        const Die& die = state.At(x, y);
        if (die.Owner == NoOwner) return 0;
        // The nearest die of `colour` decides alone: when it shows another top, a matching one
        // behind it closes nothing.
        if (die.Owner == colour) return die.Top() == top ? run : 0;
    }
    return 0;
}

// Expects `cell` to be empty, which it does not test; the callers see to that first.
bool WouldCapture(const GameState& state, int side, Cell cell, int top, int colour) {
    for (int line = 0; line < 4; ++line) {
        if (ClosedRun(state, side, cell, LineDx[line], LineDy[line], top, colour) > 0) return true;
    }
    return false;
}

// Contact counts in all eight directions, diagonals included. The cell itself is left out, and
// neighbours beyond the edge are skipped before the board is read.
bool TouchesDie(const GameState& state, int side, Cell cell) {
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const int x = cell.X + dx;
            const int y = cell.Y + dy;
            if ((dx != 0 || dy != 0) && InsideBoard(x, y, side) &&
                state.At(x, y).Owner != NoOwner) {
                return true;
            }
        }
    }
    return false;
}

int Sign(int value) { return (value > 0) - (value < 0); }

// Whether a chain from the captured `from` reaches `to` on its row or column: every cell
// between them is the mover's after the placement, and past `to` the mover's dice go on
// to one that shows the top `from` shows, which closed the chain.
bool ChainReaches(const GameState& after, int side, Cell from, Cell to, int mover) {
    // `from` and `to` must be different cells on one row or column. Then one step is 0 and the
    // other 1 or -1, and the walk is bound to meet `to`; on a slanted line it could miss it.
    const int dx = Sign(to.X - from.X);
    const int dy = Sign(to.Y - from.Y);
    int x = from.X + dx;
    int y = from.Y + dy;
    for (; x != to.X || y != to.Y; x += dx, y += dy) {
        if (after.At(x, y).Owner != mover) return false;
    }
    // Read from the board after the move: with SetDiceTurn a captured die has rolled, and the face
    // now on top is the one that closes a chain.
    const int top = after.At(from.X, from.Y).Top();
    for (x += dx, y += dy; InsideBoard(x, y, side) && after.At(x, y).Owner == mover;
         x += dx, y += dy) {
        // A die of the mover with another top does not end the walk, unlike in ClosedRun. It may
        // have been an opponent's die that this same chain turned, and the board afterwards no
        // longer tells the two apart.
        if (after.At(x, y).Top() == top) return true;
    }
    return false;
}

int OtherColour(int colour) { return colour == White ? Red : White; }

}  // namespace

// Records begins as the settings the run starts from, the baseline for the win counts and high
// scores of the first game that ends.
InvariantChecker::InvariantChecker(const ArenaOptions& options)
    : Rules(options.Settings),
      Clock(options.Clock),
      AlternateSeats(options.AlternateSeats),
      BoardSide(options.Settings.PanelSize),
      Records(options.Settings) {}

// Notes the violation under the current Game and Moment and lets the run go on. Those two must
// therefore be up to date before a check reports, and a check that cannot sensibly continue has to
// return by itself.
void InvariantChecker::Report(const std::string& what) {
    Found.Add(Violation{Game, static_cast<uint32_t>(Clock + Game - 1), Moment, what});
}

void InvariantChecker::CheckBoard(const GameState& state) {
    int dice = 0;
    // Goes over the whole array rather than the board in play, so that a write beyond the board's
    // side shows as well.
    for (int y = 0; y < MaxBoardSide; ++y) {
        for (int x = 0; x < MaxBoardSide; ++x) {
            const Die& die = state.At(x, y);
            if (!InsideBoard(x, y, BoardSide)) {
                if (die != Die{})
                    Report("something written outside the board at " + CellText(x, y));
            } else if (die.Owner == NoOwner) {
                // An empty cell has to equal a default die, so faces left behind under NoOwner are
                // reported too.
                if (die != Die{}) Report("the empty cell " + CellText(x, y) + " holds faces");
            } else {
                ++dice;
                const std::string problem = DieProblem(die);
                if (!problem.empty()) Report("the die at " + CellText(x, y) + ' ' + problem);
            }
        }
    }
    if (state.DiceCount != dice) {
        Report("the dice count is " + std::to_string(state.DiceCount) + " but the board holds " +
               std::to_string(dice));
    }
    // OtherColour gives White for anything but White, so the human's colour is tested by itself
    // before the computer's is derived from it.
    if ((state.HumanColour != White && state.HumanColour != Red) ||
        state.ComputerColour != OtherColour(state.HumanColour)) {
        Report("the colours are " + std::to_string(state.HumanColour) + " for the human and " +
               std::to_string(state.ComputerColour) + " for the computer");
    }
}

// Compares with Last, the state as the game started or as the latest placement left it, to catch
// changes made outside a placement. It stops at the first differing cell, so that one stray
// rewrite does not fill the report.
void InvariantChecker::CheckUnchangedSinceLast(const GameState& state) {
    for (int y = 0; y < BoardSide; ++y) {
        for (int x = 0; x < BoardSide; ++x) {
            if (state.At(x, y) != Last.At(x, y)) {
                Report("the board changed at " + CellText(x, y) + " between placements");
                return;
            }
        }
    }
    if (state.DiceCount != Last.DiceCount) Report("the dice count changed between placements");
}

void InvariantChecker::GameStarted(const GameState& state, int64_t game) {
    // Comes before Game is replaced, so that the report carries the number of the game left open.
    if (InGame) Report("game " + std::to_string(Game) + " never ended");
    // A checker may join a run at any game, and then hears of every game after it.
    const bool numbered = Game == 0 || game == Game + 1;
    const int64_t previous = Game;
    Game = game;
    if (!numbered)
        Report("game " + std::to_string(game) + " follows game " + std::to_string(previous));
    Moment = "start";
    InGame = true;
    Offered = false;
    Ply = 0;
    CheckBoard(state);
    // StartType 0 opens with four dice in the middle, any other with an empty board. The dice
    // count after each ply and the number of plies at the end are worked out from this.
    OpeningDice = Rules.StartType == 0 ? 4 : 0;
    if (state.DiceCount != OpeningDice) {
        Report("the game opens with " + std::to_string(state.DiceCount) + " dice, not " +
               std::to_string(OpeningDice));
    }
    if (Rules.StartType == 0) {
        // Red on the diagonal from the top left, white on the other, each freshly drawn.
        const int m = BoardSide / 2 - 1;
        // On a side of 8, m is 3: red stands at (3, 3) and (4, 4), white at (4, 3) and (3, 4).
        for (int dy = 0; dy < 2; ++dy) {
            for (int dx = 0; dx < 2; ++dx) {
                const Die& die = state.At(m + dx, m + dy);
                if (die.Owner != (dx == dy ? Red : White) || !IsTableRow(die)) {
                    Report("the opening die at " + CellText(m + dx, m + dy) + " is wrong");
                }
            }
        }
    }
    if (state.ComputerFirst != 0 && state.ComputerFirst != 1) {
        Report("ComputerFirst is " + std::to_string(state.ComputerFirst));
    }
    // Alternate seats change the colours and the opener from game to game.
    if (!AlternateSeats) {
        if (state.HumanColour != Rules.UserColor) Report("the human plays the other colour");
        // A GameStart of 2 settles no opener, so either side may begin; any other value has to
        // equal ComputerFirst.
        if (Rules.GameStart != 2 && state.ComputerFirst != Rules.GameStart) {
            Report("the other side opens than GameStart says");
        }
    }
    if (state.NextDie.Owner != state.HumanColour || !DieProblem(state.NextDie).empty() ||
        !IsTableRow(state.NextDie)) {
        Report("the human's first die is not a fresh die of the human's colour");
    }
    // Kept apart from NextDie, which the panel may turn before the die is placed; the turns are
    // measured from this die.
    Dealt = state.NextDie;
    Last = state;
}

void InvariantChecker::BeforePlacement(const GameState& state, Side side, Cell target) {
    // Ply goes up only in AfterPlacement, so the coming ply is one more, and reports from both
    // calls carry the same number.
    Moment = std::to_string(Ply + 1);
    CheckUnchangedSinceLast(state);
    // The state just before the die goes down. AfterPlacement judges the move against it, so this
    // call has to come before each placement.
    Before = state;
    Offered = true;
    OfferedCell = target;
    OfferedSide = side;
}

void InvariantChecker::AfterPlacement(const GameState& state, const PlacementRecord& record) {
    ++Found.Placements;
    ++Ply;
    Moment = std::to_string(Ply);
    if (record.Game != Game || record.Ply != Ply) {
        Report("reported as game " + std::to_string(record.Game) + " ply " +
               std::to_string(record.Ply));
    }
    CheckBoard(state);
    // An offer serves one placement: the flag is read and then cleared, so a second placement
    // without a new BeforePlacement is reported even on the same cell.
    const bool wasOffered = Offered && OfferedCell == record.Target && OfferedSide == record.Mover;
    Offered = false;
    // Set ahead of the early returns below, so that the next comparison starts from this board
    // even when the placement was faulty.
    Last = state;
    if (!wasOffered) {
        Report(std::string(SideName(record.Mover)) + " placed on " + CellText(record.Target) +
               " without the die being offered there");
        // Without a matching offer, Before need not be the position this die was placed in, and
        // the comparisons below would mean nothing.
        return;
    }
    // No side ever passes: the opener moves on the odd plies.
    const Side due = (Ply % 2 == 1) == (Before.ComputerFirst == 1) ? Side::Computer : Side::Human;
    // With ComputerFirst 0, ply 1 is odd while the opener is not the computer, so the human is
    // due; at ply 2 both sides of the comparison are false and the computer is due.
    if (record.Mover != due) Report(std::string(SideName(record.Mover)) + " moved out of turn");
    // Has to precede the checks below, which read the board and index `closed` at the target.
    if (!InsideBoard(record.Target.X, record.Target.Y, BoardSide)) {
        Report("a die placed outside the board at " + CellText(record.Target));
        return;
    }
    if (Before.At(record.Target.X, record.Target.Y).Owner != NoOwner) {
        Report("a die placed on the occupied cell " + CellText(record.Target));
        return;
    }
    // The colour comes from the state before the move, so a colour altered during the placement
    // cannot shift what the capture check expects.
    const int32_t mover = record.Mover == Side::Human ? Before.HumanColour : Before.ComputerColour;
    const std::string problem = DieProblem(record.Placed);
    if (!problem.empty()) Report("the placed die " + problem);
    if (record.Placed.Owner != mover) Report("the placed die is not of the mover's colour");
    if (state.At(record.Target.X, record.Target.Y) != record.Placed) {
        Report("the cell " + CellText(record.Target) + " does not hold the die placed there");
    }
    if (state.DiceCount != Before.DiceCount + 1) {
        Report("the dice count went from " + std::to_string(Before.DiceCount) + " to " +
               std::to_string(state.DiceCount));
    }
    // The check above sees a wrong step, this one a wrong total: four opening dice and three plies
    // must make 7.
    if (state.DiceCount != OpeningDice + Ply) {
        Report("the dice count is " + std::to_string(state.DiceCount) + " after " +
               std::to_string(Ply) + " plies and " + std::to_string(OpeningDice) + " opening dice");
    }
    if (state.HumanColour != Before.HumanColour || state.ComputerFirst != Before.ComputerFirst) {
        Report("the colours or the opener changed during the game");
    }
    if (record.Mover == Side::Human) {
        CheckHumanPlacement(state, record);
    } else {
        CheckComputerPlacement(state, record);
    }
    CheckCaptures(state, record, mover);
}

void InvariantChecker::CheckHumanPlacement(const GameState& state, const PlacementRecord& record) {
    const Die& placed = record.Placed;
    if (placed != Before.NextDie) Report("the human placed another die than the next die");
    // The next-dice panel turns the die only as NextDiceTurn allows: not at all, by spins,
    // or by spins and tips, which may show any face on top.
    if (Rules.NextDiceTurn == 0 && placed != Dealt) {
        Report("the human's die was turned though NextDiceTurn allows no turn");
    }
    if (Rules.NextDiceTurn == 1) {
        // The list begins with the dealt die itself, so a die placed unturned passes too.
        const std::vector<Die> spins = SpinsOf(Dealt);
        if (std::find(spins.begin(), spins.end(), placed) == spins.end()) {
            Report("the human's die was turned otherwise than by spins");
        }
    }

    // The human's three rules, on the board as the die was offered.
    const Cell target = record.Target;
    if (Before.DiceCount == 0 && IsCorner(target.X, target.Y, BoardSide)) {
        Report("the first die of the game stands in the corner " + CellText(target));
    }
    // On an empty board no cell could touch a die, so there only the corner rule applies.
    if (Before.DiceCount != 0 && !TouchesDie(Before, BoardSide, target)) {
        Report("the human's die on " + CellText(target) + " touches no die");
    }
    const int32_t colour = Before.HumanColour;
    // Must-capture asks for some capture, not the largest: a cell that takes one die passes even
    // if another would take three. The other cells are tried with the top actually placed, not
    // with tops that turning the die might have brought up.
    if (!WouldCapture(Before, BoardSide, target, placed.Top(), colour)) {
        for (int y = 0; y < BoardSide; ++y) {
            for (int x = 0; x < BoardSide; ++x) {
                const Cell other{x, y};
                if (other == target || Before.At(x, y).Owner != NoOwner) continue;
                if (WouldCapture(Before, BoardSide, other, placed.Top(), colour)) {
                    Report("the human's die captures nothing on " + CellText(target) +
                           " though it would capture on " + CellText(other));
                    return;
                }
            }
        }
    }

    if (state.NextDie.Owner != state.HumanColour || !DieProblem(state.NextDie).empty() ||
        !IsTableRow(state.NextDie)) {
        Report("the human's new next die is not a fresh die of the human's colour");
    }
    Dealt = state.NextDie;
}

void InvariantChecker::CheckComputerPlacement(const GameState& state,
                                              const PlacementRecord& record) {
    // The die and the cell are those the state held when the move was offered, so whatever the
    // state holds for them after the move plays no part.
    if (record.Placed != Before.ComputerDie) Report("the computer placed another die than chosen");
    if (record.Target != Before.TargetCell) {
        Report("the computer placed on " + CellText(record.Target) + ", not on its chosen " +
               CellText(Before.TargetCell));
    }
    if (!IsTableRow(record.Placed)) Report("the computer's die is no row of the orientation table");
    if (state.NextDie != Before.NextDie) Report("the computer's move changed the human's next die");
}

void InvariantChecker::CheckCaptures(const GameState& state, const PlacementRecord& record,
                                     int32_t mover) {
    const Cell target = record.Target;
    // The runs the placed die closes on its row and column. Chains run across those lines,
    // never along them, so these are read off the board as it was.
    bool closed[MaxBoardSide][MaxBoardSide] = {};
    for (int line = 0; line < 4; ++line) {
        // The target was empty in Before, as AfterPlacement has made sure, and the walk starts one
        // step beyond it.
        const int run = ClosedRun(Before, BoardSide, target, LineDx[line], LineDy[line],
                                  record.Placed.Top(), mover);
        for (int i = 1; i <= run; ++i) {
            // Row first, then column: from target (2, 5) a run of 2 to the right marks
            // closed[5][3] and closed[5][4].
            closed[target.Y + LineDy[line] * i][target.X + LineDx[line] * i] = true;
        }
    }

    int turned = 0;
    std::vector<Cell> chained;
    for (int y = 0; y < BoardSide; ++y) {
        for (int x = 0; x < BoardSide; ++x) {
            // The placed die's own cell was already compared with the record in AfterPlacement.
            if (x == target.X && y == target.Y) continue;
            const Die& was = Before.At(x, y);
            const Die& now = state.At(x, y);
            const bool inLine = x == target.X || y == target.Y;
            if (was.Owner == NoOwner) {
                // From here each cell falls into one case by its owner before and after: empty,
                // the mover's, still the opponent's, neither side's, or turned. Only the last may
                // differ from the board before.
                if (now != was) Report("a die appeared on the empty cell " + CellText(x, y));
            } else if (was.Owner == mover) {
                if (now != was) Report("the mover's own die at " + CellText(x, y) + " changed");
            } else if (now.Owner == was.Owner) {
                if (now != was) {
                    Report("the opponent's die at " + CellText(x, y) + " changed, not turned");
                }
            } else if (now.Owner != mover) {
                Report("the die at " + CellText(x, y) + " vanished");
            } else {
                ++turned;
                // The roll is worked out from the die as it lay before the move, and only then
                // does it change owner. Without SetDiceTurn the faces must stay as they were.
                Die expected = Rules.SetDiceTurn ? RollCapturedDie(was) : was;
                expected.Owner = mover;
                if (now != expected) {
                    Report("the die turned at " + CellText(x, y) +
                           (Rules.SetDiceTurn ? " did not roll a quarter turn toward its arrow"
                                              : " changed its faces without rolls"));
                }
                // This finds dice turned outside the runs, the test after the cases finds dice in
                // a run that were not turned; together they hold the placed die's row and column
                // to exactly the closed runs.
                if (inLine && !closed[y][x]) {
                    Report("the die at " + CellText(x, y) + " turned outside the runs closed");
                }
                if (!inLine) chained.push_back({x, y});
            }
            // Stands outside the cases above, so that it also covers a die of the run that stayed
            // the opponent's or vanished.
            if (inLine && closed[y][x] && now.Owner != mover) {
                Report("the run closed was not turned at " + CellText(x, y));
            }
        }
    }
    for (const Cell& cell : chained) {
        // Only AutoTurn allows chains; without it a die turned off the placed die's row and column
        // is wrong wherever it lies.
        if (!Rules.AutoTurn) {
            Report("the die at " + CellText(cell) +
                   " turned off the placed die's lines without chains");
            continue;
        }
        // Its chain starts at the captured die on the placed die's row or column.
        const Cell onRow{cell.X, target.Y};
        const Cell onColumn{target.X, cell.Y};
        // For a die placed at (2, 5) and one turned at (4, 3), the chain may start at (4, 5) on
        // the row or at (2, 3) on the column, and one of them is enough. Testing `closed` first
        // keeps a die that the placement did not capture from counting as a start.
        if (!(closed[onRow.Y][onRow.X] && ChainReaches(state, BoardSide, onRow, cell, mover)) &&
            !(closed[onColumn.Y][onColumn.X] &&
              ChainReaches(state, BoardSide, onColumn, cell, mover))) {
            Report("the die at " + CellText(cell) + " turned where no chain reaches");
        }
    }
    // Counts the dice of the runs and of the chains together, without the placed die.
    if (record.Turned != turned) {
        Report("the placement counts " + std::to_string(record.Turned) +
               " dice turned, the board " + std::to_string(turned));
    }
}

void InvariantChecker::GameEnded(int64_t game, const Verdict& verdict,
                                 const GameSettings& settings) {
    Moment = "end";
    if (!InGame || game != Game) Report("game " + std::to_string(game) + " ended out of its turn");
    InGame = false;
    const int cells = BoardSide * BoardSide;
    // No state is passed in, so the final board is Last, as the latest placement left it. A game
    // is over only when each cell holds a die.
    if (Last.DiceCount != cells) {
        Report("the game ended with " + std::to_string(Last.DiceCount) + " dice on the board");
    }
    // As no side passes, each cell not filled at the opening takes one ply: 60 on a side of 8 with
    // four opening dice.
    if (Ply != cells - OpeningDice)
        Report("the game ended after " + std::to_string(Ply) + " plies");
    int human = 0;
    for (int y = 0; y < BoardSide; ++y) {
        for (int x = 0; x < BoardSide; ++x) human += Last.At(x, y).Owner == Last.HumanColour;
    }
    // Seen from the human's side, and doubled to avoid halving an odd number: of 25 cells, 12 lose
    // and 13 win, and a draw needs an even number, such as 32 of 64.
    const Outcome result = 2 * human < cells   ? Outcome::Lose
                           : 2 * human > cells ? Outcome::Win
                                               : Outcome::Draw;
    if (verdict.Human != human || verdict.Computer != cells - human || verdict.Result != result) {
        Report("the verdict " + std::to_string(verdict.Human) + " to " +
               std::to_string(verdict.Computer) + " does not count the board's " +
               std::to_string(human) + " dice of the human");
    }
    CheckRecords(verdict, settings);
    // A game counts only here, at its end, while its placements were counted as they came; a game
    // broken off adds placements but no game.
    ++Found.Games;
}

void InvariantChecker::CheckRecords(const Verdict& verdict, const GameSettings& settings) {
    const bool won = verdict.Result == Outcome::Win;
    // Versus and exactly one of Win, Lose and Even must have gone up by one since the last game;
    // the other two must stand still.
    if (settings.Versus != Records.Versus + 1 ||
        settings.Win != Records.Win + (verdict.Result == Outcome::Win) ||
        settings.Lose != Records.Lose + (verdict.Result == Outcome::Lose) ||
        settings.Even != Records.Even + (verdict.Result == Outcome::Draw)) {
        Report("the records did not count the game once, by its verdict");
    }
    const int own = ScoreTableFor(BoardSide);
    const int cells = BoardSide * BoardSide;
    for (int table = 0; table < ScoreTableCount; ++table) {
        const auto& was = Records.Score[table];
        const auto& now = settings.Score[table];
        // Only a win may change a table, and only the one for this board's side; the others must
        // match the last records entry by entry.
        if (table != own || !won) {
            if (!std::equal(std::begin(was), std::end(was), std::begin(now))) {
                Report("a high-score table changed without a win on its board");
            }
            continue;
        }
        bool holds = false;
        for (int entry = 0; entry < ScoreTableSize; ++entry) {
            holds = holds || now[entry] == HighScoreEntry{verdict.Human, verdict.Computer};
            // An entry with no dice for the human counts as unfilled and is spared the sum. The
            // order test still covers each entry after the first, so a filled entry below an
            // unfilled one is reported; equal scores may follow each other.
            const bool filled = now[entry].Human != 0;
            if ((filled && now[entry].Human + now[entry].Computer != cells) ||
                (entry > 0 && now[entry].Human > now[entry - 1].Human)) {
                Report("the high-score table is out of order or counts other cells");
                break;
            }
        }
        // A full table keeps its ten best.
        const bool room = was[ScoreTableSize - 1].Human < verdict.Human;
        // `room` looks at the last entry before this game. If that was 40, a win with 41 must
        // appear but one with 40 need not; an unfilled last entry is 0, so then any win must
        // appear.
        if (room && !holds) Report("the won game is not in the high-score table");
    }
    // Taken over even after a mismatch, so that one miscounted game is not reported again at the
    // end of each later one.
    Records = settings;
}

}  // namespace morva
