// saved_game_test.cpp: the kept game's text — games played through the turn controller, of
// every board size and turn, read back as they were written and taking their moves back as
// the game never interrupted does; files of the first version read and written again as the
// second; a text that grows with the moves, not with the board; and texts that are damaged
// or describe no game of play refused with a reason.
#include "window/saved_game.h"

#include <gtest/gtest.h>

#include "headless_game.h"
#include "support/board_text.h"

namespace morva::testing {
namespace {

// Fields not set here keep the defaults of GameSettings. A test that needs another rule changes it
// on the returned copy, as the chains case does with AutoTurn and StartType.
GameSettings RulesOf(int side, int level, int wait) {
    GameSettings rules;
    rules.PanelSize = side;
    rules.ComputerLevel = level;
    rules.UserColor = 1;
    rules.GameStart = 2;
    rules.WaitTime = wait;
    rules.NextDiceTurn = 2;
    return rules;
}

// `moves` of the human's with their replies, each die turned now and then before it goes.
void PlayMoves(HeadlessGame& game, int moves, int seed) {
    // The arguments depend on `seed` and `i` alone, so two games in the same position that are
    // given the same count and seed are asked for the same moves. With seed 3 the first move gets
    // 93 and one turn, the second 100 and none, and the fourth is turned again.
    for (int i = 0; i < moves; ++i) game.Move(seed * 31 + i * 7, (seed + i) % 3 == 0 ? 1 : 0);
}

// Only the cells inside `side` are compared. A difference is reported with its column and row, and
// the loop goes on, so one run shows all the cells that differ.
void ExpectSameBoard(const GameState& a, const GameState& b, int side) {
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) EXPECT_EQ(a.At(x, y), b.At(x, y)) << x << "," << y;
    }
}

// Everything a turn can read of the position, and the generator.
void ExpectSamePosition(const HeadlessGame& a, const HeadlessGame& b) {
    const GameState& one = a.Turns.State();
    const GameState& other = b.Turns.State();
    // The size comes from the first game alone, so both games must have been set up with the same
    // PanelSize.
    ExpectSameBoard(one, other, a.Settings.PanelSize);
    EXPECT_EQ(one.DiceCount, other.DiceCount);
    EXPECT_EQ(one.ComputerFirst, other.ComputerFirst);
    EXPECT_EQ(one.NextDie, other.NextDie);
    EXPECT_EQ(one.ComputerDie, other.ComputerDie);
    EXPECT_EQ(one.TargetCell, other.TargetCell);
    // Equal boards are not enough: if the generators differed, the two games could draw different
    // dice later and part some moves after this check.
    EXPECT_EQ(a.Generator.CurrentState(), b.Generator.CurrentState());
    EXPECT_EQ(a.Turns.CanUndo(), b.Turns.CanUndo());
}

// The words are views into `text`, so the string behind it must outlive them. Callers keep it in a
// named variable.
std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    for (size_t at = 0; at < text.size();) {
        // With no space left, find gives npos and min turns that into the end of the text, which
        // closes the last word. Two spaces in a row give an empty stretch with `end` equal to
        // `at`, which is skipped.
        const size_t end = std::min(text.find(' ', at), text.size());
        if (end > at) words.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return words;
}

// A function that returns a value cannot use ASSERT, so a refused text is recorded as a failure,
// with the reason and the text, and an empty game is returned. The caller can then go on without
// reading an empty optional.
SavedGame ReadBack(const std::string& text) {
    const ParsedGame parsed = ParseSavedGame(text);
    EXPECT_TRUE(parsed.Game.has_value()) << parsed.Problem << "\n" << text;
    return parsed.Game.value_or(SavedGame{});
}

// Each case plays a game, saves it, writes it, reads it and writes it again. The checks go from
// the single fields to the whole text, so a failure names the field that was lost before the texts
// are seen to differ.
TEST(SavedGameText, PlayedGamesReadBackAsWrittenInEveryTurn) {
    struct Case {
        int Side;
        int Level;
        int Wait;
        int Moves;
        SavedTurn Turn;
    };
    // The wait decides which computer turn is reached: after the human's press, the cases with a
    // wait of 3 or 2 stay at Computer, and those with no wait are already at ComputerChosen. The
    // human's turn is kept both before any move and after sixty.
    const Case cases[] = {
        {12, 0, 0, 0, SavedTurn::Human},           {12, 1, 3, 5, SavedTurn::Computer},
        {16, 2, 0, 17, SavedTurn::ComputerChosen}, {20, 0, 0, 60, SavedTurn::Human},
        {20, 1, 2, 90, SavedTurn::Computer},       {16, 3, 0, 4, SavedTurn::ComputerChosen},
    };
    for (const Case& c : cases) {
        // The trace number joins side and moves: 12005 is the 12 x 12 game of 5 moves, 20060 the
        // 20 x 20 game of 60.
        SCOPED_TRACE(c.Side * 1000 + c.Moves);
        HeadlessGame game(RulesOf(c.Side, c.Level, c.Wait), 1000 + c.Moves);
        PlayMoves(game, c.Moves, c.Side);
        // The computer to move after the human's press; its move chosen once no wait holds it.
        if (c.Turn != SavedTurn::Human) game.Press(c.Moves);
        const SavedGame saved = game.Turns.Save();
        // Stops here if the play did not lead to the turn the case is meant for, since the
        // comparisons below would then pass for a different turn.
        ASSERT_EQ(saved.Turn, c.Turn);
        const std::string text = FormatSavedGame(saved);
        const SavedGame back = ReadBack(text);
        EXPECT_TRUE(SameRules(back.Rules, saved.Rules));
        EXPECT_EQ(back.RandomState, saved.RandomState);
        EXPECT_EQ(back.Turn, saved.Turn);
        EXPECT_EQ(back.HintTaken, saved.HintTaken);
        EXPECT_EQ(back.MoveTakenBack, saved.MoveTakenBack);
        EXPECT_EQ(back.Moves, saved.Moves);
        // Start is the position before the first move of the list and Game the one after the last.
        // Both are compared, as the moves can be taken back only if the start they lead from is
        // right as well.
        ExpectSameBoard(back.Start, saved.Start, c.Side);
        EXPECT_EQ(back.Start.DiceCount, saved.Start.DiceCount);
        EXPECT_EQ(back.Start.ComputerDie, saved.Start.ComputerDie);
        EXPECT_EQ(back.Start.TargetCell, saved.Start.TargetCell);
        ExpectSameBoard(back.Game, saved.Game, c.Side);
        EXPECT_EQ(back.Game.DiceCount, saved.Game.DiceCount);
        EXPECT_EQ(back.Game.HumanColour, saved.Game.HumanColour);
        EXPECT_EQ(back.Game.ComputerColour, saved.Game.ComputerColour);
        EXPECT_EQ(back.Game.ComputerFirst, saved.Game.ComputerFirst);
        EXPECT_EQ(back.Game.NextDie, saved.Game.NextDie);
        EXPECT_EQ(back.Game.ComputerDie, saved.Game.ComputerDie);
        EXPECT_EQ(back.Game.TargetCell, saved.Game.TargetCell);
        // Writing the game again catches a value that the text holds but no comparison above
        // names.
        EXPECT_EQ(FormatSavedGame(back), text);
    }
}

// Colours change between two games of one controller here, so the position can hold a computer's
// die whose colour is no longer the computer's. Such a text must still be accepted when it is
// read.
TEST(SavedGameText, AGameAfterAChangeOfColoursIsKept) {
    HeadlessGame game(RulesOf(12, 0, 0), 8);
    PlayMoves(game, 3, 1);
    // The computer's last die, of the colour it played before, stays in the position.
    game.Settings.UserColor = 0;
    // The changed UserColor belongs to the game begun here, not to the three moves played above.
    // FinishTurn then brings the new game to a point where it can be saved, also when the computer
    // moves first.
    game.Turns.NewGame();
    game.FinishTurn();
    // Both passes use the same game: the first keeps it before any move of the human's, the second
    // plays one move on from there.
    for (bool moved : {false, true}) {
        SCOPED_TRACE(moved ? "a move into the game" : "the game just begun");
        if (moved) PlayMoves(game, 1, 2);
        const SavedGame saved = game.Turns.Save();
        const std::string text = FormatSavedGame(saved);
        // Comparing the texts is enough here, as a refused text has already failed inside
        // ReadBack.
        EXPECT_EQ(FormatSavedGame(ReadBack(text)), text);
    }
}

TEST(SavedGameText, AResumedGameTakesItsMovesBackAsTheGameNeverInterrupted) {
    struct Case {
        const char* Name;
        GameSettings Rules;
        int Moves;
        int TakenBackFirst;  // moves the first game takes back before it is kept
    };
    // This case differs from the others in its rules: AutoTurn and StartType are changed, so
    // taking moves back is also tried with chains and with a start that has no dice.
    GameSettings autoTurn = RulesOf(12, 1, 0);
    autoTurn.AutoTurn = 1;
    autoTurn.StartType = 1;
    const Case cases[] = {
        {"twelve, the computer weak", RulesOf(12, 0, 0), 12, 0},
        {"chains and an empty start", autoTurn, 15, 2},
        {"twenty, the computer strong", RulesOf(20, 2, 0), 25, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        HeadlessGame first(c.Rules, 77);
        PlayMoves(first, c.Moves, 3);
        // Moves taken back before the save must stay gone: they count neither in the text nor
        // among those the resumed game can take back.
        for (int i = 0; i < c.TakenBackFirst; ++i) ASSERT_TRUE(first.Turns.Undo());
        // The second game starts from another number, 99 against 77, so any agreement with the
        // first has to come from the text and not from an equal beginning.
        HeadlessGame second(c.Rules, 99);
        // The game goes through its text and not straight from Save to Resume, so whatever the
        // text leaves out would show as a difference between the two games.
        second.Turns.Resume(ReadBack(FormatSavedGame(first.Turns.Save())));
        ExpectSamePosition(first, second);
        // Half the moves taken back, played on alike, then every move taken back.
        for (int i = 0; i < c.Moves / 2; ++i) {
            SCOPED_TRACE(i);
            ASSERT_TRUE(first.Turns.Undo());
            ASSERT_TRUE(second.Turns.Undo());
            ExpectSamePosition(first, second);
        }
        // The same count and seed for both. Starting from equal positions and equal generators,
        // the two games must go through the same three moves and replies.
        PlayMoves(first, 3, 5);
        PlayMoves(second, 3, 5);
        ExpectSamePosition(first, second);
        // Equal texts also cover the start position and the list of moves, which
        // ExpectSamePosition does not look at.
        EXPECT_EQ(FormatSavedGame(second.Turns.Save()), FormatSavedGame(first.Turns.Save()));
        int takenBack = 0;
        // The first game sets the pace. If the second runs out sooner, the ASSERT stops with the
        // number reached; if it has moves left over, the check after the loop fails. Together they
        // show that both histories are equally long.
        while (first.Turns.Undo()) {
            ASSERT_TRUE(second.Turns.Undo()) << takenBack;
            ExpectSamePosition(first, second);
            ++takenBack;
        }
        EXPECT_FALSE(second.Turns.Undo());
        // One undo takes back a move of the human's with its reply. For the second case that gives
        // 15 played, less 2 before the save, less 7 (half of 15, rounded down), plus the 3 played
        // after: 9.
        EXPECT_EQ(takenBack, c.Moves - c.TakenBackFirst - c.Moves / 2 + 3);
    }
}

TEST(SavedGameText, TheTextGrowsWithTheMovesNotWithTheBoard) {
    std::vector<size_t> small;
    std::vector<size_t> large;
    // Moves form the outer loop, so entry `i` of both lists belongs to the same number of moves: 0
    // for the first, 10 for the second, 40 for the third. The comparisons below rely on that
    // pairing.
    for (int moves : {0, 10, 40}) {
        for (int side : {12, 20}) {
            HeadlessGame game(RulesOf(side, 0, 0), 5);
            PlayMoves(game, moves, 1);
            (side == 12 ? small : large).push_back(FormatSavedGame(game.Turns.Save()).size());
        }
    }
    for (size_t i = 0; i < small.size(); ++i) {
        // The side shows in the rules and the cells' numbers alone, so the texts of the two
        // sides stay within a few bytes a move of each other.
        EXPECT_LE(large[i], small[i] + small[i] / 20 + 8) << i;
        // The limit is checked in both directions, as either text may be the longer one. A text of
        // 1000 bytes allows the other 1000 + 50 + 8 = 1058.
        EXPECT_GE(large[i] + large[i] / 20 + 8, small[i]) << i;
    }
    // Some 30 bytes a placement; the first version wrote out a 20 x 20 board, 800 bytes
    // at the least, before its first move.
    EXPECT_LT(large[0], 400u);
    // Forty moves with their replies are 80 placements, and 40 bytes are allowed for each, so the
    // growth must stay under 3200 bytes. The empty game's size is subtracted to leave the moves
    // alone.
    EXPECT_LT(large[2] - large[0], 40u * 2 * 40);
}

// A game kept by the first version, written as that version wrote it: a 12 x 12 game with
// the computer first, chains, a move and its reply taken back.
constexpr std::string_view FirstVersionTakenBack = R"(MORVA unfinished game
Version=1
Rules=12 0 1 1 1 1 1 1 0
Colours=1 0 1
Random=3270603426
Turn=human
Hint=0
Undo=1
NextDie=R031245320111
ComputerDie=W043125211131
Target=5 7
Row=. . . . . . . . . . . .
Row=. . . . . . . . . . . .
Row=. . . . . . . . . . . .
Row=. . . . R543120330121 . . . . . . .
Row=. . . . . W031245301101 . . . . . .
Row=. . . . . W031245032030 W153024201113 . . . . .
Row=. . . . R340152032220 W345102022200 R301542210210 W531240011010 . . . .
Row=. . . . . W043125211131 . . . . . .
Row=. . . . . . . . . . . .
Row=. . . . . . . . . . . .
Row=. . . . . . . . . . . .
Row=. . . . . . . . . . . .
History=2
Step=518604262 R543120330121 W031245301101 5 4
Cells=4,3,. 7,6,.
Step=2056321180 R340152032220 W531240011010 7 6
Cells=4,6,. 5,6,W031245332303 5,7,.
)";

// The same game one move on, the computer's reply chosen.
constexpr std::string_view FirstVersionChosen = R"(MORVA unfinished game
Version=1
Rules=12 0 1 1 0 1 1 0 0
Colours=1 0 1
Random=4159115640
Turn=computer-chosen
Hint=0
Undo=0
NextDie=R425301233111
ComputerDie=W340152010213
Target=1 6
Row=. . . . . . . . . . . .
Row=. . . . . . . . . . . .
Row=. . . . . . . . . . . .
Row=. . . . R543120330121 . . . . . . .
Row=. . . . . W031245301101 . . . . . .
Row=. . . . . W031245032030 W153024201113 . . . . .
Row=. . R031245320111 R340152032220 R251043002203 W345102022200 R301542210210 . . . . .
Row=. . . . . W043125211131 . . . . . .
Row=. . . . . . . . . . . .
Row=. . . . . . . . . . . .
Row=. . . . . . . . . . . .
Row=. . . . . . . . . . . .
History=3
Step=518604262 R543120330121 W031245301101 5 4
Cells=4,3,. 4,6,.
Step=2056321180 R340152032220 W531240011010 4 6
Cells=3,6,. 4,6,W531240011010 5,6,W031245332303 5,7,.
Step=3270603426 R031245320111 W043125211131 5 7
Cells=2,6,.
)";

// Writes a die the way the first version's files do, so the dice of a resumed game can be compared
// with the words of the old text. R543120330121 is a red die with the values 5 4 3 1 2 0 and the
// arrows 3 3 0 1 2 1.
std::string Token(const Die& die) {
    // An empty cell must be told apart first, as the next line gives every owner other than White
    // the letter R.
    if (die.Owner == NoOwner) return ".";
    std::string token(1, die.Owner == White ? 'W' : 'R');
    // Each number becomes a single character, which holds for values and arrows below ten. Values
    // come before arrows, and that order is part of the form.
    for (int32_t value : die.Value) token += static_cast<char>('0' + value);
    for (int32_t dir : die.Dir) token += static_cast<char>('0' + dir);
    return token;
}

// The values of each "Key=" line of a text, in order.
std::vector<std::string> LinesOf(std::string_view text, std::string_view key) {
    std::vector<std::string> values;
    // The newline before the key makes it match only at the start of a line, so a key inside
    // another word is not found. The very first line of a text can therefore never match.
    std::string start(1, '\n');
    start += key;
    start += '=';
    for (size_t at = text.find(start); at != std::string_view::npos; at = text.find(start, at)) {
        // `at` moves past the equals sign but stays before the newline that ends the value. That
        // newline also begins the next match, so neighbouring lines with the same key are all
        // found, even after an empty value.
        at += start.size();
        values.emplace_back(text.substr(at, text.find('\n', at) - at));
    }
    return values;
}

TEST(SavedGameText, FilesOfTheFirstVersionAreReadAndWrittenAgainAsTheSecond) {
    struct Case {
        const char* Name;
        std::string_view Text;
        SavedTurn Turn;
        size_t Moves;
    };
    // A step in these files is a human's move with the reply to it. Two steps give 4 moves. In the
    // other file the third reply is chosen but not yet placed, so three steps give 3 + 2 = 5.
    const Case cases[] = {
        {"a move taken back", FirstVersionTakenBack, SavedTurn::Human, 4},
        {"the computer's move chosen", FirstVersionChosen, SavedTurn::ComputerChosen, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const SavedGame first = ReadBack(std::string(c.Text));
        EXPECT_EQ(first.Turn, c.Turn);
        EXPECT_EQ(first.Moves.size(), c.Moves);
        const std::string text = FormatSavedGame(first);
        // Searching backwards from position 0 can match only at the very beginning, so this asks
        // whether the text starts with the heading and the second version's number.
        EXPECT_EQ(text.rfind("MORVA unfinished game\nVersion=2\n", 0), 0u) << text;
        const SavedGame second = ReadBack(text);
        EXPECT_EQ(second.Moves, first.Moves);
        EXPECT_EQ(FormatSavedGame(second), text);
        ExpectSameBoard(second.Game, first.Game, 12);
        EXPECT_EQ(second.Game.NextDie, first.Game.NextDie);
        EXPECT_EQ(second.Game.ComputerDie, first.Game.ComputerDie);
        EXPECT_EQ(second.RandomState, first.RandomState);
        EXPECT_EQ(second.MoveTakenBack, first.MoveTakenBack);

        // Resumed, the computer's chosen move placed, each step written comes back by undo:
        // the cells it lists as they were, every other cell as in the position after it.
        HeadlessGame game(second.Rules, 5);
        // Resume replaces the generator made from the 5 above: the state after each undo is
        // compared with the number written in the step.
        game.Turns.Resume(second);
        game.FinishTurn();
        const std::vector<std::string> steps = LinesOf(c.Text, "Step");
        const std::vector<std::string> cells = LinesOf(c.Text, "Cells");
        // The walk starts from the kept position, not from the game after FinishTurn. The
        // computer's chosen die is in the game by then but not in the written rows, and the first
        // undo has to remove it along with the human's move.
        GameState later = second.Game;
        // Steps are written oldest first and undo goes from the newest, so the index runs down.
        // Testing before the decrement lets the unsigned index end at 0 without wrapping.
        for (size_t i = steps.size(); i-- > 0;) {
            SCOPED_TRACE(steps[i]);
            ASSERT_TRUE(game.Turns.Undo());
            const GameState& now = game.Turns.State();
            const std::vector<std::string_view> words = Words(steps[i]);
            // The first word of a step is the generator's state before the move and the second is
            // the die that was next. Both must come back, or the move played again would draw
            // other dice.
            EXPECT_EQ(std::to_string(game.Generator.CurrentState()), words[0]);
            EXPECT_EQ(Token(now.NextDie), words[1]);
            GameState expected = later;
            for (std::string_view cell : Words(cells[i])) {
                // In this loop `first` and `second` are the places of the two commas and hide the
                // saved games of the same names. For "4,6,W531240011010" they are 1 and 3, giving
                // column 4, row 6 and the die from position 4 on.
                const size_t first = cell.find(',');
                const size_t second = cell.find(',', first + 1);
                const int x = std::stoi(std::string(cell.substr(0, first)));
                const int y = std::stoi(std::string(cell.substr(first + 1, second - first - 1)));
                EXPECT_EQ(Token(now.At(x, y)), cell.substr(second + 1)) << x << "," << y;
                // The listed cell has just been checked against the text, so it is copied into the
                // expected board. The comparison after the loop is then decided by the cells the
                // step does not list, which must be unchanged.
                expected.At(x, y) = now.At(x, y);
            }
            ExpectSameBoard(now, expected, 12);
            // The position just reached is the one after the next older step, whose cells are
            // listed as differences from it.
            later = now;
        }
        // The resumed game must have no more moves to take back than the file had steps.
        EXPECT_FALSE(game.Turns.Undo());
    }
}

// The text with its first `from` replaced by `to`.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    // Without this a damage whose pattern is not in the text would leave it whole, and the case
    // would fail for a misleading reason. When `to` begins with `from`, the rest of the old value
    // stays behind it: Target=1 6 becomes Target=121 6.
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// Problem is the whole reason expected, not a part of it. A text refused for a different reason
// means that another check stopped it before the one the case is written for.
struct Damaged {
    const char* Name;
    std::string Text;
    const char* Problem;
};

void ExpectRefused(const std::vector<Damaged>& cases) {
    for (const Damaged& c : cases) {
        SCOPED_TRACE(c.Name);
        const ParsedGame parsed = ParseSavedGame(c.Text);
        EXPECT_FALSE(parsed.Game.has_value()) << c.Text;
        EXPECT_EQ(parsed.Problem, c.Problem);
    }
}

// The lines of a text, and the text of lines.
std::vector<std::string> Lines(const std::string& text) {
    // The text must end with a newline. Without one, `end` would be npos, `end + 1` would wrap
    // round to 0 and the loop would begin again from the start.
    std::vector<std::string> lines;
    for (size_t at = 0; at < text.size();) {
        const size_t end = text.find('\n', at);
        lines.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return lines;
}

// Undoes Lines: each line gets back the newline that was dropped, the last one too, so a text
// split and joined without a change is the same text.
std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + '\n';
    return text;
}

// Where the `nth` line that starts with `key` is.
size_t LineOf(const std::vector<std::string>& lines, const std::string& key, int nth = 0) {
    for (size_t i = 0; i < lines.size(); ++i) {
        // `nth` is lowered only for lines that do start with the key, because the right side of &&
        // is skipped for the others. With nth 1 the first match lowers it to 0 and the second
        // match is returned.
        if (lines[i].rfind(key, 0) == 0 && nth-- == 0) return i;
    }
    // The failure is recorded without stopping, and 0 is returned so that the caller still has an
    // index it can use.
    ADD_FAILURE() << "no " << key;
    return 0;
}

// The text with word `word` of the `nth` line that starts with `key` replaced by `value`.
std::string WithWord(const std::string& text, const std::string& key, int nth, size_t word,
                     const std::string& value) {
    std::vector<std::string> lines = Lines(text);
    std::string& line = lines[LineOf(lines, key, nth)];
    // The key is cut off first, so word 0 is the first one after it. For a line of "H=" words 0
    // and 1 are the column and row, word 2 the die and word 3 the count of turned dice.
    std::vector<std::string_view> words = Words(std::string_view(line).substr(key.size()));
    std::string changed = key;
    for (size_t i = 0; i < words.size(); ++i) {
        // An empty `value` leaves only a space in the word's place, which removes the word for a
        // reader that splits at spaces. The case without a generator is made that way.
        changed += (i ? " " : "") + (i == word ? value : std::string(words[i]));
    }
    // The line is replaced only after the loop, because `words` are views into it and would be
    // left pointing at changed text.
    line = changed;
    return Joined(lines);
}

TEST(SavedGameText, DamagedOrImpossibleTextsOfTheSecondVersionAreRefused) {
    HeadlessGame game(RulesOf(12, 1, 0), 4321);
    PlayMoves(game, 6, 2);
    // The press leaves the computer's move chosen but not placed, as there is no wait. The cases
    // about the chosen die, its target and the turn need exactly this state.
    game.Press(3);
    const std::string good = FormatSavedGame(game.Turns.Save());
    // If the undamaged text were refused, every refusal below would prove nothing.
    ASSERT_TRUE(ParseSavedGame(good).Game.has_value()) << good;
    const std::vector<std::string> lines = Lines(good);
    // Kept in a variable of its own, as the words taken from it on the next line are views into it
    // and are used throughout the table.
    const std::string firstHuman = lines[LineOf(lines, "H=")].substr(2);
    const std::vector<std::string_view> firstHumanWords = Words(firstHuman);
    const std::string moves = std::to_string(game.Turns.Save().Moves.size());

    // The second reply is removed and the count lowered by one. The count then still fits the
    // lines, and what is left to object to is that two moves of the human's follow each other.
    std::vector<std::string> withoutReply = lines;
    withoutReply.erase(withoutReply.begin() + static_cast<long>(LineOf(lines, "C=", 1)));
    withoutReply[LineOf(lines, "Moves=")] = "Moves=" + std::to_string(std::stoi(moves) - 1);
    std::vector<std::string> fullStart = lines;
    std::string& start = fullStart[LineOf(lines, "Start=")];
    // Every cell of the board gets a die, so the start leaves nowhere to move. Each die is a
    // possible one, with the values 0 to 5 once each, so it is the full board that is refused and
    // not a die.
    start = "Start=. 0 0";
    for (int i = 0; i < 12 * 12; ++i) {
        // The number gives the cell row by row: 13 is column 1, row 1, written as
        // "1,1,W012345000000" because 13 is odd.
        start += ' ' + std::to_string(i % 12) + ',' + std::to_string(i / 12) + ',';
        start += i % 2 ? "W012345000000" : "R012345000000";
    }
    std::string noise;
    // The bytes look random but are the same in every run: the first is 13, the second 252. As
    // 7919 is odd, the first 256 of them hold each byte value once.
    for (int i = 0; i < 700; ++i) noise += static_cast<char>((i * 7919 + 13) % 256);
    std::string lastMoveRepeated = good;
    // The last move is written twice while the count stays as it was, so the second copy stands
    // after the last counted move.
    lastMoveRepeated += lines.back() + '\n';

    // Each entry spoils one thing and leaves the rest valid, so that its own check is the one
    // reached. Moving a die to another cell therefore takes two changes, column and row. A count
    // of 145 is one more than the 144 cells of the board. The two die cases use 001234, where 0
    // comes twice and 5 is missing, and an arrow of 4, one past the highest.
    ExpectRefused({
        {"empty", "", "the file ends early"},
        {"truncated in the moves", good.substr(0, good.size() - good.size() / 8),
         "the file ends early"},
        {"truncated in the heading", good.substr(0, 10), "the file ends early"},
        {"random bytes", noise, "not a MORVA game file"},
        {"another version", Replaced(good, "Version=2", "Version=4"), "another version"},
        {"the second version read as the first", Replaced(good, "Version=2", "Version=1"),
         "expected Row"},
        {"fewer move lines than counted", Replaced(good, "Moves=" + moves, "Moves=" + moves + "1"),
         "the file ends early"},
        {"more moves than the board has cells", Replaced(good, "Moves=" + moves, "Moves=145"),
         "malformed Moves"},
        {"a move after the last counted", lastMoveRepeated, "more after the moves"},
        {"a move of no side", Replaced(good, "\nH=", "\nX="), "expected H"},
        {"a move off the board", WithWord(good, "H=", 0, 0, "12"), "a move off the board"},
        {"a move onto a taken cell",
         WithWord(WithWord(good, "H=", 1, 0, std::string(firstHumanWords[0])), "H=", 1, 1,
                  std::string(firstHumanWords[1])),
         "a move onto a taken cell"},
        {"a move whose die has a face twice", WithWord(good, "H=", 0, 2, "001234000000"),
         "a die that cannot be"},
        {"a move whose die has an arrow out of range", WithWord(good, "C=", 0, 2, "012345400000"),
         "a die that cannot be"},
        {"a move with a short die", WithWord(good, "C=", 0, 2, "01234500000"),
         "a die of the wrong form or colour"},
        {"a replay that turns other dice than written",
         WithWord(good, "H=", 0, 3, firstHumanWords[3] == "0" ? "1" : "0"),
         "a replay that differs from the moves"},
        {"a move's count of turned dice out of range", WithWord(good, "H=", 0, 3, "-1"),
         "a malformed move"},
        {"a human's move without its generator", WithWord(good, "H=", 1, 4, ""),
         "a malformed move"},
        {"a malformed generator in a move", WithWord(good, "H=", 1, 4, "x"), "a malformed move"},
        {"two moves of one side in a row", Joined(withoutReply), "two moves of one side in a row"},
        {"a human's move the rules refuse",
         WithWord(WithWord(good, "H=", 0, 0, "0"), "H=", 0, 1, "11"), "a move the rules refuse"},
        {"the human to move after his own move",
         Replaced(good, "Turn=computer-chosen", "Turn=human"), "a turn that the moves do not give"},
        {"a malformed start", Replaced(good, "Start=. 0 0", "Start=. 0"), "malformed Start"},
        {"a start cell twice", Replaced(good, "Start=. 0 0 ", "Start=. 0 0 5,5,W012345000000 "),
         "a start cell twice"},
        {"a start die off the board",
         Replaced(good, "Start=. 0 0 ", "Start=. 0 0 12,5,W012345000000 "), "malformed Start"},
        {"an empty cell written in the start", Replaced(good, "Start=. 0 0 ", "Start=. 0 0 1,1,. "),
         "malformed Start"},
        {"a full board at the start", Joined(fullStart), "a finished game"},
        {"the computer's chosen cell taken",
         WithWord(WithWord(good, "Target=", 0, 0, std::string(firstHumanWords[0])), "Target=", 0, 1,
                  std::string(firstHumanWords[1])),
         "the computer's cell is taken"},
        {"a chosen move without a die",
         Replaced(good, "ComputerDie=" + lines[LineOf(lines, "ComputerDie=")].substr(12),
                  "ComputerDie=."),
         "a die of the wrong form or colour"},
        {"a target off the board", Replaced(good, "Target=", "Target=12"),
         "a target off the board"},
    });
}

// A first version's rows, each die of the board White's.
std::string FullRows() {
    // The rows have the same form as those cut out of the good text, twelve lines each ending in a
    // newline, so they can take their place without disturbing the lines around them.
    std::string rows;
    for (int y = 0; y < 12; ++y) {
        rows += "Row=";
        // The space goes before each die but the first, so a row neither begins nor ends with one.
        for (int x = 0; x < 12; ++x) rows += std::string(x ? " " : "") + "W012435000000";
        rows += '\n';
    }
    return rows;
}

TEST(SavedGameText, DamagedOrImpossibleTextsOfTheFirstVersionAreRefused) {
    const std::string good(FirstVersionChosen);
    ASSERT_TRUE(ParseSavedGame(good).Game.has_value());
    // The + 1 steps over the newline that was searched for, so the piece begins with "Row=" itself
    // and runs up to History, with the last row's newline included.
    const size_t rowsAt = good.find("\nRow=") + 1;
    const size_t historyAt = good.find("History=");
    const std::string rows = good.substr(rowsAt, historyAt - rowsAt);
    // The last step's cells emptied: the step is the board after it.
    const size_t lastCells = good.rfind("\nCells=");
    // Joins the text before the last Cells line, an empty Cells line, and whatever followed the
    // old one. The old line was "Cells=2,6,."; without it the human's die is not removed, and the
    // board before the step has as many dice as the board after it.
    const std::string unchanged =
        good.substr(0, lastCells) + "\nCells=" + good.substr(good.find('\n', lastCells + 1));
    std::string noise;
    for (int i = 0; i < 700; ++i) noise += static_cast<char>((i * 7919 + 13) % 256);
    // Replaced changes the first match only, so a damaged row or step is the first one of its
    // kind. The last arrows of one die go from 03 to 30 in the step that no move leads from: the
    // die is still a possible one, so only following the move can show that the step is wrong.
    ExpectRefused({
        {"empty", "", "the file ends early"},
        {"truncated in the board", good.substr(0, good.size() / 2), "the file ends early"},
        {"truncated in the heading", good.substr(0, 10), "the file ends early"},
        {"random bytes", noise, "not a MORVA game file"},
        {"the first version read as the second", Replaced(good, "Version=1", "Version=2"),
         "expected Start"},
        {"no version", Replaced(good, "Version=1\n", ""), "expected Version"},
        {"another board size", Replaced(good, "Rules=12 ", "Rules=16 "),
         "a row of the wrong length"},
        {"an impossible board size", Replaced(good, "Rules=12 ", "Rules=13 "),
         "rules out of range"},
        {"a level out of range", Replaced(good, "Rules=12 0 1 1 0 ", "Rules=12 0 1 1 4 "),
         "rules out of range"},
        {"a wait out of range", Replaced(good, " 0\nColours", " 100\nColours"),
         "rules out of range"},
        {"colours against the rules", Replaced(good, "Colours=1 0", "Colours=0 1"),
         "colours that the rules do not give"},
        {"the computer in the human's colour", Replaced(good, "Colours=1 0", "Colours=1 1"),
         "colours that the rules do not give"},
        {"a malformed generator", Replaced(good, "Random=", "Random=x"), "malformed Random"},
        {"an unknown turn", Replaced(good, "Turn=computer-chosen", "Turn=nobody"),
         "malformed Turn"},
        {"a flag of two", Replaced(good, "Undo=", "Undo=2"), "malformed Undo"},
        {"a next die of the computer's colour", Replaced(good, "NextDie=R", "NextDie=W"),
         "a die of the wrong form or colour"},
        {"a face value twice", Replaced(good, "NextDie=R425301233111", "NextDie=R225301233111"),
         "a die that cannot be"},
        {"an arrow out of range", Replaced(good, "NextDie=R425301233111", "NextDie=R425301233114"),
         "a die that cannot be"},
        {"a chosen move without a die",
         Replaced(good, "ComputerDie=W340152010213", "ComputerDie=."),
         "a die of the wrong form or colour"},
        {"a target off the board", Replaced(good, "Target=", "Target=12"),
         "a target off the board"},
        {"the computer's chosen cell taken", Replaced(good, "Target=1 6", "Target=4 3"),
         "the computer's cell is taken"},
        {"a short row", Replaced(good, "Row=", "Row=. "), "a row of the wrong length"},
        {"a stray letter in the board", Replaced(good, "Row=.", "Row=X"),
         "a die of the wrong form or colour"},
        {"a full board", Replaced(good, rows, FullRows()), "a finished game"},
        {"something after the history", good + "Row=.\n", "more after the history"},
        {"more steps than the board has cells", Replaced(good, "History=", "History=9"),
         "the file ends early"},
        {"a step without its cells", good.substr(0, good.rfind("\nCells=") + 1),
         "the file ends early"},
        {"a step's cell off the board", Replaced(good, "\nCells=", "\nCells=12,0,. "),
         "malformed Cells"},
        {"a malformed step", Replaced(good, "\nStep=", "\nStep=x"), "malformed Step"},
        {"a step with as many dice as the board after it", unchanged,
         "a step that no move leads from"},
        {"a step that no move leads from", Replaced(good, "5,6,W031245332303", "5,6,W031245332330"),
         "a step that no move leads from"},
        {"the rows missing", Replaced(good, rows, ""), "expected Row"},
    });
}

}  // namespace
}  // namespace morva::testing
