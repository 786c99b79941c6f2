// saved_game_legal_test.cpp: a kept game is read only when play could lead to it — games
// played through the turn controller under every rule read back after every move, and
// texts well formed but of no game of play (impossible dice, dice without contact, a
// first die in a corner, a dice count against the turn, a standard start without its
// centre four, undo steps that empty the board or bring back an impossible die) refused.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/captures.h"
#include "headless_game.h"
#include "support/board_text.h"
#include "window/saved_game.h"

namespace morva::testing {
namespace {

GameSettings Rules(int startType, int gameStart, int nextDiceTurn = 2, int setDiceTurn = 1) {
    GameSettings rules;
    rules.ComputerLevel = 1;
    rules.StartType = startType;
    rules.GameStart = gameStart;
    rules.NextDiceTurn = nextDiceTurn;
    rules.SetDiceTurn = setDiceTurn;
    return rules;
}

// The game kept after `moves` of the human's with their replies, and with `press` the
// human's next move made, the computer's reply chosen.
SavedGame Played(const GameSettings& rules, int moves, bool press = false) {
    HeadlessGame game(rules, 77);
    for (int i = 0; i < moves; ++i) game.Move(i * 5 + 1, i % 2);
    if (press) game.Press(3);
    return game.Turns.Save();
}

// Each move's count of turned dice and the board they lead to made true again after a
// change, so that only the fault under test is wrong with the game.
SavedGame Recounted(SavedGame saved) {
    GameState board = saved.Start;
    const auto changes = std::make_unique<PlacementUndo>();
    for (KeptMove& move : saved.Moves) {
        move.Turned =
            PlaceQuietly(board, saved.Rules, move.Target.X, move.Target.Y, move.Placed, *changes);
    }
    for (int y = 0; y < MaxBoardSide; ++y) {
        for (int x = 0; x < MaxBoardSide; ++x) saved.Game.At(x, y) = board.At(x, y);
    }
    saved.Game.DiceCount = board.DiceCount;
    return saved;
}

// The die with its top, owner and arrows, its other faces in rising order: never a die.
Die Impossible(Die die) {
    int at = 1;
    for (int value = 0; value < FaceCount; ++value) {
        if (value != die.Top()) die.Value[at++] = value;
    }
    return die;
}

// A die of either hand that only a roll or a tip makes: one is on no row of the table.
Die Tipped(int owner) {
    Die die = MakeDie(owner, 1);
    const int32_t faces[FaceCount] = {0, 1, 3, 4, 2, 5};
    std::copy(std::begin(faces), std::end(faces), die.Value);
    return die;
}

void Put(GameState& board, Cell cell, const Die& die) {
    board.At(cell.X, cell.Y) = die;
    ++board.DiceCount;
}

// An empty cell of the board with no die around it.
Cell LoneCell(const GameState& board, int side) {
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            if (board.At(x, y).Owner == NoOwner && !TouchesADie(board, x, y, side)) return {x, y};
        }
    }
    ADD_FAILURE() << "no lone cell";
    return {};
}

KeptMove& LastMove(SavedGame& saved, bool byComputer) {
    for (auto move = saved.Moves.rbegin(); move != saved.Moves.rend(); ++move) {
        if (move->ByComputer == byComputer) return *move;
    }
    ADD_FAILURE() << "no such move";
    return saved.Moves.front();
}

TEST(LegalKeptGame, GamesPlayedUnderEveryRuleReadBackAfterEveryMove) {
    int played = 0;
    for (int side : {12, 16, 20}) {
        for (int level = 0; level <= MaxComputerLevel; ++level) {
            for (int startType : {0, 1}) {
                for (int gameStart : {0, 1, 2}) {
                    ++played;
                    GameSettings rules = Rules(startType, gameStart, played % 3, played % 2);
                    rules.PanelSize = side;
                    rules.ComputerLevel = level;
                    rules.WaitTime = played % 4 == 0 ? 2 : 0;
                    rules.UserColor = played % 5 % 2;
                    SCOPED_TRACE(::testing::Message()
                                 << "side " << side << " level " << level << " start " << startType
                                 << "/" << gameStart);
                    HeadlessGame game(rules, 500 + played);
                    // The searching level thinks long; a few of its moves are enough.
                    const int moves = level == ExpertLevel ? 3 : 12;
                    for (int i = 0; i < moves; ++i) {
                        // Kept with the computer to move, then with the human to move;
                        // the die tipped where the rules let it.
                        game.Press(played + i * 3, rules.NextDiceTurn == 2 ? i % 3 : 0);
                        const ParsedGame pressed =
                            ParseSavedGame(FormatSavedGame(game.Turns.Save()));
                        ASSERT_TRUE(pressed.Game.has_value())
                            << pressed.Problem << " after press " << i;
                        game.FinishTurn();
                        const ParsedGame moved = ParseSavedGame(FormatSavedGame(game.Turns.Save()));
                        ASSERT_TRUE(moved.Game.has_value()) << moved.Problem << " after move " << i;
                    }
                }
            }
        }
    }
}

// A first version's text of a 12 x 12 game: its rules and colours lines, the board with
// `now` on it, one undo step before the human's die `human` at (5,5) and the computer's
// reply at (6,5), whose cells `cells` lists.
std::string FirstVersion(const char* rules, const char* colours, const char* human,
                         const char* step) {
    std::string text = "MORVA unfinished game\nVersion=1\nRules=";
    text += rules;
    text += "\nColours=";
    text += colours;
    text += "\nRandom=7\nTurn=human\nHint=0\nUndo=0\nNextDie=W012435000000\n";
    text += "ComputerDie=R031245000000\nTarget=6 5\n";
    for (int y = 0; y < 12; ++y) {
        text += "Row=";
        for (int x = 0; x < 12; ++x) {
            text += x ? " " : "";
            if (y == 5 && x == 5) {
                text += human;
            } else if (y == 5 && x == 6) {
                text += "R031245000000";
            } else {
                text += ".";
            }
        }
        text += '\n';
    }
    text += "History=1\nStep=5 ";
    text += step;
    text += "\nCells=5,5,. 6,5,.\n";
    return text;
}

constexpr const char* EmptyHumanFirst = "12 1 0 0 1 2 1 1 0";
constexpr const char* EmptyComputerFirst = "12 1 1 0 1 2 1 1 0";
constexpr const char* StandardHumanFirst = "12 0 0 0 1 2 1 1 0";

TEST(LegalKeptGame, GamesThatPlayCannotLeadToAreRefused) {
    const GameSettings standard = Rules(0, 0);
    const GameSettings empty = Rules(1, 0);
    const GameSettings emptyComputerFirst = Rules(1, 1);
    const GameSettings fixedDice = Rules(0, 0, 1, 0);
    const SavedGame fresh = Played(standard, 0);
    const SavedGame freshEmpty = Played(empty, 0);
    const SavedGame opened = Played(emptyComputerFirst, 0);
    const SavedGame replied = Played(standard, 6);
    const SavedGame chosen = Played(standard, 6, true);
    const std::string firstVersion =
        FirstVersion(EmptyHumanFirst, "0 1 0", "W024315000000", "W024315000000 . 0 0");
    ASSERT_TRUE(ParseSavedGame(firstVersion).Game.has_value()) << "an undo step to the empty board";

    struct Case {
        const char* Name;
        std::function<std::string()> Text;
        const char* Problem;
    };
    const auto changed = [](SavedGame saved, const std::function<void(SavedGame&)>& change) {
        return [saved, change]() mutable {
            change(saved);
            return FormatSavedGame(Recounted(saved));
        };
    };
    const auto text = [](std::string written) { return [written] { return written; }; };
    const Case cases[] = {
        {"an impossible die on the board",
         changed(fresh, [](SavedGame& s) { s.Start.At(5, 5) = Impossible(s.Start.At(5, 5)); }),
         "a die that play cannot make"},
        {"a tipped die on a board whose dice neither tip nor roll",
         changed(Played(fixedDice, 0), [](SavedGame& s) { s.Start.At(5, 5) = Tipped(Red); }),
         "a die that play cannot make"},
        {"an impossible next die",
         changed(fresh, [](SavedGame& s) { s.Game.NextDie = Impossible(s.Game.NextDie); }),
         "a next die that play cannot make"},
        {"a tipped next die where dice only spin",
         changed(Played(fixedDice, 0),
                 [](SavedGame& s) { s.Game.NextDie = Tipped(s.Game.HumanColour); }),
         "a next die that play cannot make"},
        {"an impossible die of the human's move",
         changed(chosen,
                 [](SavedGame& s) {
                     KeptMove& move = LastMove(s, false);
                     move.Placed = Impossible(move.Placed);
                 }),
         "a human's die that play cannot make"},
        {"an impossible die of the computer's move",
         changed(replied,
                 [](SavedGame& s) {
                     KeptMove& move = LastMove(s, true);
                     move.Placed = Impossible(move.Placed);
                 }),
         "a computer's die that play cannot make"},
        {"a tipped die of the computer's, which draws its dice",
         changed(replied,
                 [](SavedGame& s) { LastMove(s, true).Placed = Tipped(s.Game.ComputerColour); }),
         "a computer's die that play cannot make"},
        {"an impossible coming die of the computer's",
         changed(chosen, [](SavedGame& s) { s.Game.ComputerDie = Impossible(s.Game.ComputerDie); }),
         "a computer's die that play cannot make"},
        {"an impossible last die of the computer's at the start",
         changed(fresh,
                 [](SavedGame& s) {
                     s.Start.ComputerDie = Impossible(MakeDie(s.Game.ComputerColour, 3));
                 }),
         "a computer's die that play cannot make"},
        {"dice without contact",
         changed(fresh,
                 [](SavedGame& s) {
                     Put(s.Start, {0, 2}, MakeDie(White, 1));
                     Put(s.Start, {0, 3}, MakeDie(Red, 2));
                 }),
         "dice without contact"},
        {"a computer's move without contact",
         changed(replied, [](SavedGame& s) { LastMove(s, true).Target = LoneCell(s.Game, 12); }),
         "a computer's move without contact"},
        {"a computer's chosen cell without contact",
         changed(chosen, [](SavedGame& s) { s.Game.TargetCell = LoneCell(s.Game, 12); }),
         "a computer's move without contact"},
        {"the computer's first die in a corner",
         changed(opened,
                 [](SavedGame& s) {
                     s.Moves.front().Target = {11, 0};
                 }),
         "a first die in a corner"},
        {"the computer's first die off the middle",
         changed(opened,
                 [](SavedGame& s) {
                     s.Moves.front().Target = {2, 6};
                 }),
         "a computer's opening off the middle"},
        {"a lone first die in a corner at the start",
         changed(freshEmpty,
                 [](SavedGame& s) {
                     Put(s.Start, {0, 11}, MakeDie(s.Game.HumanColour, 4));
                     s.Turn = SavedTurn::Computer;
                 }),
         "a first die in a corner"},
        {"a dice count that does not fit the turn",
         changed(fresh,
                 [](SavedGame& s) {
                     Put(s.Start, {4, 5}, MakeDie(White, 1));
                 }),
         "a dice count that does not fit the turn"},
        {"the computer to move first on an empty human-first board",
         changed(freshEmpty, [](SavedGame& s) { s.Turn = SavedTurn::Computer; }),
         "a dice count that does not fit the turn"},
        {"the computer's move first on an empty human-first board",
         changed(freshEmpty,
                 [](SavedGame& s) {
                     s.Moves = {{true, {6, 6}, MakeDie(s.Game.ComputerColour, 2), 0, 0}};
                 }),
         "a dice count that does not fit the turn"},
        {"a standard start without its centre four",
         changed(fresh, [](SavedGame& s) { s.Start.At(5, 5) = Die{}; }),
         "a standard start without its centre four"},
        {"a standard start whose centre four are not as it sets them up",
         changed(fresh, [](SavedGame& s) { std::swap(s.Start.At(5, 5), s.Start.At(6, 5)); }),
         "a standard start that play cannot set up"},
        {"an undo step that removes all dice of a standard start",
         text(FirstVersion(StandardHumanFirst, "0 1 0", "W024315000000", "W024315000000 . 0 0")),
         "a standard start without its centre four"},
        {"an undo step that removes the computer's opening die",
         text(FirstVersion(EmptyComputerFirst, "0 1 1", "W024315000000", "W024315000000 . 0 0")),
         "a dice count that does not fit the turn"},
        {"an undo step that brings back an impossible die of the human's",
         text(FirstVersion(EmptyHumanFirst, "0 1 0", "W012345000000", "W012345000000 . 0 0")),
         "a human's die that play cannot make"},
        {"an undo step that brings back an impossible die of the computer's",
         text(FirstVersion(EmptyHumanFirst, "0 1 0", "W024315000000",
                           "W024315000000 R012345000000 0 0")),
         "a computer's die that play cannot make"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string written = c.Text();
        const ParsedGame parsed = ParseSavedGame(written);
        EXPECT_FALSE(parsed.Game.has_value()) << written;
        EXPECT_EQ(parsed.Problem, c.Problem) << written;
    }
}

}  // namespace
}  // namespace morva::testing
