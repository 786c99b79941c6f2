// broken_games_test.cpp: real arena games broken at one moment — the board as a die is
// offered, the board or the report after a placement, the verdict or the records at the
// end — and the violation that morva-arena's checker finds there first.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "arena/invariants.h"
#include "arena_test_support.h"
#include "support/board_text.h"

namespace morva {
namespace {

using testing::CheckReportOf;
using testing::MakeDie;
using testing::OptionsOf;
using testing::Says;

// Every game here is played on the default board.
constexpr int BoardSide = 12;

// The first cell of the board, rows from the top, that `wanted` takes.
std::optional<Cell> FindCell(const std::function<bool(Cell)>& wanted) {
    // The scan goes row by row from the top and stops at the first match, so when several cells
    // qualify the topmost, then leftmost, is the one broken.
    for (int y = 0; y < BoardSide; ++y) {
        for (int x = 0; x < BoardSide; ++x) {
            if (wanted({x, y})) return Cell{x, y};
        }
    }
    return std::nullopt;
}

// A side's colour is kept in the game state rather than implied by the Side value, so it has to be
// looked up for the game at hand.
int MoverColour(const GameState& before, const PlacementRecord& record) {
    return record.Mover == Side::Human ? before.HumanColour : before.ComputerColour;
}

// A turn of the owner, its faces rolled as SetDiceTurn rolls a captured die.
Die Captured(const Die& die, int owner) {
    Die captured = RollCapturedDie(die);
    // The owner is set after the roll, so the result belongs to `owner` whatever the rolled die
    // carries.
    captured.Owner = owner;
    return captured;
}

// One way to break a real game, at the first moment that takes it: the board as offered,
// the board and report after a placement, or the verdict and records at the end.
struct Break {
    // Used only in failure messages, to tell which entry failed.
    const char* Name;
    std::vector<std::string> Words;  // the run's options besides the games
    // Each entry of Breaks() sets exactly one of the three hooks and leaves the others null. A
    // hook returns true once it has broken its moment, which ends the search, and false when the
    // position does not suit it, so that it is asked again at the next moment of its kind.
    std::function<bool(GameState& offered, Side side, Cell target)> Offered;
    // `before` is the real board ahead of the placement; `after` and `record` are copies that the
    // hook may change freely.
    std::function<bool(const GameState& before, GameState& after, PlacementRecord& record)> Placed;
    std::function<bool(Verdict& verdict, GameSettings& records)> Ended;
    // Searched for in every kept violation of the broken moment, since one break can raise several
    // and the telling one need not come first.
    const char* Said;  // a phrase of the violation
};

// Hands the games of an arena on to the checker, with one moment broken.
class Saboteur final : public ArenaObserver {
public:
    // Both arguments are held by reference, so the entry and the checker must outlive the
    // saboteur. The entries live in a static vector, and the test declares the checker first.
    Saboteur(const Break& broken, ArenaObserver& checker) : Broken(broken), Checker(checker) {}

    void GameStarted(const GameState& state, int64_t game) override {
        Game = game;
        // Counting restarts with each game, so a break in the first offer is marked as ply 1.
        Ply = 0;
        Checker.GameStarted(state, game);
    }
    void BeforePlacement(const GameState& state, Side side, Cell target) override {
        // Keeps the real board, not the broken copy, so that a placement's hook can tell which
        // dice the move really turned.
        Before = state;
        GameState offered = state;
        // The offered placement has no record yet, so its number is one past the last reported:
        // after ply 7 a broken offer is marked "8". Testing `At` first limits the saboteur to a
        // single break, and testing the hook before the call matters because calling an empty
        // std::function throws.
        if (!At && Broken.Offered && Broken.Offered(offered, side, target)) Mark(Ply + 1);
        Checker.BeforePlacement(offered, side, target);
    }
    void AfterPlacement(const GameState& state, const PlacementRecord& record) override {
        Ply = record.Ply;
        // Only copies are changed. The arena plays on from its own unbroken state, so the moves
        // stay those of the clean run and the checker sees the real board again at the next
        // moment.
        GameState after = state;
        PlacementRecord report = record;
        if (!At && Broken.Placed && Broken.Placed(Before, after, report)) Mark(Ply);
        Checker.AfterPlacement(after, report);
    }
    void GameEnded(int64_t game, const Verdict& verdict, const GameSettings& settings) override {
        Verdict told = verdict;
        GameSettings records = settings;
        if (!At && Broken.Ended && Broken.Ended(told, records)) {
            // The end of a game has no ply, so the moment is written as the word the checker uses
            // for it instead of going through Mark.
            At = "end";
            AtGame = Game;
        }
        Checker.GameEnded(game, told, records);
    }

    // Empty until a break succeeds. It is spelled like Violation's Moment, a ply number or "end",
    // because the test compares the two as strings; the test's loop also stops playing once it is
    // set.
    std::optional<std::string> At;  // the moment broken
    int64_t AtGame = 0;

private:
    void Mark(int ply) {
        At = std::to_string(ply);
        AtGame = Game;
    }

    const Break& Broken;
    ArenaObserver& Checker;
    GameState Before;
    int64_t Game = 0;
    int Ply = 0;
};

// Cells to break, found on the board before or after the placement.
bool IsOpponentDie(const GameState& before, const PlacementRecord& record, Cell cell) {
    // Ownership is read before the placement, so a die that this very move captured still counts
    // as the opponent's.
    const int owner = before.At(cell.X, cell.Y).Owner;
    return owner != NoOwner && owner != MoverColour(before, record);
}

// The whole row and column count, at any distance. The target lies on both, but callers also
// require a die to have stood on the cell before, which rules the target out.
bool OnLines(const PlacementRecord& record, Cell cell) {
    return cell.X == record.Target.X || cell.Y == record.Target.Y;
}

// Compares owners only, so a newly placed die is not turned, while a die whose faces alone changed
// is not turned either.
bool Turned(const GameState& before, const GameState& after, Cell cell) {
    const int was = before.At(cell.X, cell.Y).Owner;
    return was != NoOwner && after.At(cell.X, cell.Y).Owner != was;
}

// Changes the die on the first cell that `wanted` takes; false when there is none.
bool ChangeDie(GameState& state, const std::function<bool(Cell)>& wanted,
               const std::function<void(Die&)>& change) {
    // The search is finished before anything is changed, so a `wanted` that reads the same state
    // sees it whole.
    const std::optional<Cell> cell = FindCell(wanted);
    if (!cell) return false;
    change(state.At(cell->X, cell->Y));
    return true;
}

// A die of the board other than the one just placed.
std::function<bool(const GameState&, GameState&, PlacementRecord&)> BreakADie(
    const std::function<void(Die&)>& change) {
    // `change` is captured by value because the returned function outlives the argument. The
    // target is skipped since a change there would also make the board disagree with the record's
    // placed die; with no other die on the board the break waits for a later placement.
    return [change](const GameState&, GameState& after, PlacementRecord& record) {
        return ChangeDie(
            after,
            [&](Cell c) { return c != record.Target && after.At(c.X, c.Y).Owner != NoOwner; },
            change);
    };
}

const std::vector<Break>& Breaks() {
    // Built once and kept for the whole program, which lets a Saboteur hold a reference to an
    // entry.
    static const std::vector<Break> breaks = {
        {"a die offered on an occupied cell",
         {},
         [](GameState& offered, Side, Cell target) {
             offered.At(target.X, target.Y) = MakeDie(White, 2);
             // The count rises with the new die, so the offered board agrees with itself and only
             // the occupied target is wrong.
             ++offered.DiceCount;
             return true;
         },
         nullptr,
         nullptr,
         "placed on the occupied cell"},
        {"the board changed while the computer chose",
         {},
         [](GameState& offered, Side side, Cell) {
             // The computer's offers are passed over, as is an empty board. The arrow steps modulo
             // 4, so 3 becomes 0: the die stays valid and only the fact that it changed is wrong.
             return side == Side::Human &&
                    ChangeDie(
                        offered, [&](Cell c) { return offered.At(c.X, c.Y).Owner != NoOwner; },
                        [](Die& die) { die.Dir[FaceTop] = (die.Dir[FaceTop] + 1) % 4; });
         },
         nullptr,
         nullptr,
         "changed at"},
        {"a face value repeated",
         {},
         nullptr,
         BreakADie([](Die& die) { die.Value[FaceNorth] = die.Value[FaceTop]; }),
         nullptr,
         "repeats a face value"},
        {"a face value of seven pips",
         {},
         nullptr,
         BreakADie([](Die& die) { die.Value[FaceBottom] = 6; }),
         nullptr,
         "face value out of range"},
        {"an arrow of no direction",
         {},
         nullptr,
         BreakADie([](Die& die) { die.Dir[FaceWest] = 4; }),
         nullptr,
         "arrow out of range"},
        {"opposite faces that do not add up to seven",
         {},
         nullptr,
         BreakADie([](Die& die) { std::swap(die.Value[FaceNorth], die.Value[FaceWest]); }),
         nullptr,
         "opposite faces"},
        {"a die of no colour",
         {},
         nullptr,
         BreakADie([](Die& die) { die.Owner = 2; }),
         nullptr,
         "has owner 2"},
        {"a dice count that does not match the board",
         {},
         nullptr,
         [](const GameState&, GameState& after, PlacementRecord&) {
             // No cell is touched, so this succeeds at the first placement with a count one above
             // the dice present.
             ++after.DiceCount;
             return true;
         },
         nullptr,
         "but the board holds"},
        {"a die written outside the board",
         {},
         nullptr,
         [](const GameState&, GameState& after, PlacementRecord&) {
             // These games use rows and columns 0 to 11, so the far corner of the largest board
             // lies beyond them. DiceCount is left alone, as the die is not on the board in play.
             after.At(MaxBoardSide - 1, MaxBoardSide - 1) = MakeDie(Red, 4);
             return true;
         },
         nullptr,
         "outside the board"},
        {"faces on an empty cell",
         {},
         nullptr,
         [](const GameState&, GameState& after, PlacementRecord&) {
             // The owner stays NoOwner, so the cell still counts as empty and the dice count still
             // fits; a single face value is enough to break the rule.
             return ChangeDie(
                 after, [&](Cell c) { return after.At(c.X, c.Y).Owner == NoOwner; },
                 [](Die& die) { die.Value[FaceTop] = 3; });
         },
         nullptr,
         "holds faces"},
        {"a die appearing on an empty cell",
         {},
         nullptr,
         [](const GameState&, GameState& after, PlacementRecord&) {
             // The count goes up together with the die, so the two still match and the fault is
             // that nobody placed it.
             ++after.DiceCount;
             return ChangeDie(
                 after, [&](Cell c) { return after.At(c.X, c.Y).Owner == NoOwner; },
                 [](Die& die) { die = MakeDie(Red, 5); });
         },
         nullptr,
         "a die appeared"},
        {"a die vanishing",
         {},
         nullptr,
         [](const GameState& before, GameState& after, PlacementRecord& record) {
             // The count goes down with the die, so a plain count of the board cannot reveal the
             // loss; only comparing with the board before can.
             --after.DiceCount;
             return ChangeDie(
                 after, [&](Cell c) { return IsOpponentDie(before, record, c); },
                 [](Die& die) { die = Die{}; });
         },
         nullptr,
         "vanished"},
        {"the placed die not on its cell",
         {},
         nullptr,
         [](const GameState&, GameState& after, PlacementRecord& record) {
             // The board's copy is changed but record.Placed is not, which makes the two disagree
             // by one arrow.
             Die& placed = after.At(record.Target.X, record.Target.Y);
             placed.Dir[FaceTop] = (placed.Dir[FaceTop] + 1) % 4;
             return true;
         },
         nullptr,
         "does not hold the die placed"},
        {"a count of turned dice that the board does not show",
         {},
         nullptr,
         [](const GameState&, GameState&, PlacementRecord& record) {
             // The board stays right and only the report is wrong: a move that turned no dice now
             // claims one.
             ++record.Turned;
             return true;
         },
         nullptr,
         "the placement counts"},
        {"a captured die that did not roll",
         {},
         nullptr,
         [](const GameState& before, GameState& after, PlacementRecord&) {
             const std::optional<Cell> cell =
                 FindCell([&](Cell c) { return Turned(before, after, c); });
             if (!cell) return false;
             Die& die = after.At(cell->X, cell->Y);
             // The new owner is saved first because the next assignment overwrites the whole die.
             // What results is a capture that changed the colour but kept the old faces.
             const int owner = die.Owner;
             die = before.At(cell->X, cell->Y);
             die.Owner = owner;
             return true;
         },
         nullptr,
         "did not roll"},
        {"a captured die that rolled without rolls",
         {"--set-dice-turn", "0"},
         nullptr,
         [](const GameState& before, GameState& after, PlacementRecord&) {
             const std::optional<Cell> cell =
                 FindCell([&](Cell c) { return Turned(before, after, c); });
             if (!cell) return false;
             Die& die = after.At(cell->X, cell->Y);
             // The roll starts from the faces before the placement and keeps the owner the capture
             // gave, so only the faces are wrong for a game played without rolls.
             die = Captured(before.At(cell->X, cell->Y), die.Owner);
             return true;
         },
         nullptr,
         "changed its faces without rolls"},
        {"a closed run left standing",
         {},
         nullptr,
         [](const GameState& before, GameState& after, PlacementRecord& record) {
             // Only dice in the target's row or column will do, since those farther off are turned
             // by chains and not by the placed die's runs. Restoring one leaves record.Turned
             // counting a die that the board no longer shows as turned.
             const std::optional<Cell> cell =
                 FindCell([&](Cell c) { return OnLines(record, c) && Turned(before, after, c); });
             if (!cell) return false;
             after.At(cell->X, cell->Y) = before.At(cell->X, cell->Y);
             return true;
         },
         nullptr,
         "was not turned"},
        {"a die of the placed die's lines turned that no run holds",
         {},
         nullptr,
         [](const GameState& before, GameState& after, PlacementRecord& record) {
             // A placement that turned nothing closed no run, so any turned die on its lines is
             // certainly wrong. Captured gives the die a proper colour and roll, leaving the
             // capture itself as the fault.
             if (record.Turned != 0) return false;
             const int mover = MoverColour(before, record);
             return ChangeDie(
                 after,
                 [&](Cell c) { return OnLines(record, c) && IsOpponentDie(before, record, c); },
                 [&](Die& die) { die = Captured(die, mover); });
         },
         nullptr,
         "turned outside the runs closed"},
        {"a die off the lines turned without chains",
         {"--auto-turn", "0"},
         nullptr,
         [](const GameState& before, GameState& after, PlacementRecord& record) {
             // Without chains no die off the lines may turn, so this needs no test of
             // record.Turned, unlike the next entry.
             const int mover = MoverColour(before, record);
             return ChangeDie(
                 after,
                 [&](Cell c) { return !OnLines(record, c) && IsOpponentDie(before, record, c); },
                 [&](Die& die) { die = Captured(die, mover); });
         },
         nullptr,
         "without chains"},
        {"a die off the lines turned where no chain reaches",
         {},
         nullptr,
         [](const GameState& before, GameState& after, PlacementRecord& record) {
             // Chains are on here, so a die off the lines could turn by right. With nothing turned
             // by the placement there is no capture for a chain to start from.
             if (record.Turned != 0) return false;
             const int mover = MoverColour(before, record);
             return ChangeDie(
                 after,
                 [&](Cell c) { return !OnLines(record, c) && IsOpponentDie(before, record, c); },
                 [&](Die& die) { die = Captured(die, mover); });
         },
         nullptr,
         "no chain reaches"},
        {"the mover's own die turned",
         {},
         nullptr,
         [](const GameState& before, GameState& after, PlacementRecord& record) {
             // The mover's dice are taken from the board before the move, so dice captured by this
             // placement are not mistaken for its own.
             const int mover = MoverColour(before, record);
             return ChangeDie(
                 after,
                 [&](Cell c) { return c != record.Target && before.At(c.X, c.Y).Owner == mover; },
                 [](Die& die) { die = RollCapturedDie(die); });
         },
         nullptr,
         "own die"},
        {"an opponent's die changed but not turned",
         {},
         nullptr,
         [](const GameState& before, GameState& after, PlacementRecord& record) {
             return ChangeDie(
                 after,
                 [&](Cell c) {
                     // Captured dice are left out because their faces may change by right; the die
                     // picked must have kept its owner.
                     return IsOpponentDie(before, record, c) && !Turned(before, after, c);
                 },
                 [](Die& die) { die.Dir[FaceBottom] = (die.Dir[FaceBottom] + 1) % 4; });
         },
         nullptr,
         "changed, not turned"},
        {"the computer's die another than chosen",
         {},
         nullptr,
         [](const GameState&, GameState& after, PlacementRecord& record) {
             if (record.Mover != Side::Computer) return false;
             // The record is changed first and then copied to the board, so both agree on the die.
             // Only the computer's earlier choice contradicts them.
             record.Placed.Dir[FaceTop] = (record.Placed.Dir[FaceTop] + 1) % 4;
             after.At(record.Target.X, record.Target.Y) = record.Placed;
             return true;
         },
         nullptr,
         "another die than chosen"},
        {"the human's next die of the other colour",
         {},
         nullptr,
         [](const GameState&, GameState& after, PlacementRecord& record) {
             if (record.Mover != Side::Human) return false;
             after.NextDie.Owner = after.ComputerColour;
             return true;
         },
         nullptr,
         "new next die"},
        {"a verdict that does not count the board",
         {},
         nullptr,
         nullptr,
         [](Verdict& verdict, GameSettings&) {
             // One side gains what the other loses, so the total still fits the board: 80 to 64
             // becomes 81 to 63, still 144 dice.
             ++verdict.Human;
             --verdict.Computer;
             return true;
         },
         "the verdict"},
        {"a game counted twice",
         {},
         nullptr,
         nullptr,
         [](Verdict&, GameSettings& records) {
             // Raises the count once more than the game did, in the checker's copy alone, so the
             // arena's own records go on unharmed.
             ++records.Versus;
             return true;
         },
         "did not count the game once"},
        {"a high score filed on another board",
         {},
         nullptr,
         nullptr,
         [](Verdict&, GameSettings& records) {
             // These games are played on the 12-cell board, so none of them can earn an entry in
             // the table for 20.
             records.Score[ScoreTableFor(20)][0] = {300, 100};
             return true;
         },
         "without a win on its board"},
    };
    return breaks;
}

// Each broken moment of real games is the first violation found, and says what broke; the
// same games unbroken have none.
TEST(InvariantChecker, FindsEachBrokenMomentOfRealGames) {
    for (const Break& broken : Breaks()) {
        std::vector<std::string> words = {"--clock", "40"};
        words.insert(words.end(), broken.Words.begin(), broken.Words.end());
        // Both arenas below get the same options, clock included, so they play the same games; the
        // clean one shows that a violation comes from the break and not from the game.
        const ArenaOptions options = OptionsOf(words);

        InvariantChecker clean(options);
        Arena cleanArena(options, clean);
        InvariantChecker checker(options);
        Saboteur saboteur(broken, checker);
        Arena arena(options, saboteur);
        // A few games, so that even a rare moment comes.
        for (int game = 0; game < 3 && !saboteur.At; ++game) {
            // The two arenas advance in step, so the clean run covers exactly the games that the
            // broken run went through.
            ASSERT_TRUE(cleanArena.PlayGame()) << cleanArena.Error();
            ASSERT_TRUE(arena.PlayGame()) << arena.Error();
        }
        EXPECT_EQ(clean.Tally().Violations, 0) << broken.Name << "\n"
                                               << CheckReportOf(clean.Tally());
        // `At` is dereferenced below, and an entry that never found its moment would have tested
        // nothing.
        ASSERT_TRUE(saboteur.At) << broken.Name << ": no moment to break";
        const CheckTally& tally = checker.Tally();
        // Must stop here when there is no violation, because First[0] would not exist.
        ASSERT_GT(tally.Violations, 0) << broken.Name;
        // The first violation must belong to the broken moment, which also shows that the checker
        // raised nothing on the real moments before it.
        EXPECT_EQ(tally.First[0].Game, saboteur.AtGame) << broken.Name;
        EXPECT_EQ(tally.First[0].Moment, *saboteur.At) << broken.Name << "\n"
                                                       << CheckReportOf(tally);
        // Game 1 is seeded with the clock, 40, and each later game with one more, so a break in
        // game 3 must report 42.
        EXPECT_EQ(tally.First[0].Seed, 40 + saboteur.AtGame - 1) << broken.Name;
        EXPECT_TRUE(Says(tally, *saboteur.At, broken.Said))
            << broken.Name << ": nothing says '" << broken.Said << "'\n"
            << CheckReportOf(tally);
    }
}

}  // namespace
}  // namespace morva
