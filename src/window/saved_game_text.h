// saved_game_text.h: what the kept game's two versions share — the heading, the die's
// token, the rules and colours lines, the strict line reader — and the replay that checks
// a game's moves. Inside saved_game*.cpp only.
#pragma once

#include <charconv>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text_words.h"
#include "window/saved_game.h"

namespace morva::kept {

constexpr std::string_view Heading = "MORVA unfinished game";

// "." for an empty cell, else the owner's letter and Faces(die).
std::string DieToken(const Die& die);
// The six face values and the six arrows, one digit each.
std::string Faces(const Die& die);

template <typename Number>
bool ReadNumber(std::string_view word, Number& number) {
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    return error == std::errc() && end == word.data() + word.size();
}

inline bool InRange(int32_t value, int32_t low, int32_t high) {
    return value >= low && value <= high;
}

// The parser's position in the text and the first problem it met.
class Reader {
public:
    explicit Reader(std::string_view text) : Text(text) {}

    // The value of the next line, which must be "key=value".
    std::string_view Value(std::string_view key);
    // The numbers of the next line, exactly `count` of them.
    std::vector<int32_t> Numbers(std::string_view key, size_t count);
    bool Flag(std::string_view key);
    // The key of the next line, which is read no further.
    std::string_view NextKey();
    // A die token of its owner's colour, or "." where `emptyAllowed`.
    Die ReadDie(std::string_view token, int32_t owner, bool emptyAllowed);
    // A die whose colour its letter gives, or ".": the computer's last die, which may be
    // of a game before in other colours.
    Die ReadAnyDie(std::string_view token) {
        return ReadDie(token, !token.empty() && token[0] == 'R' ? Red : White, true);
    }
    // Faces() of a die of `owner`.
    Die ReadFaces(std::string_view digits, int32_t owner);
    void Expect(std::string_view line);
    bool AtEnd();
    void Fail(std::string problem);

    std::string Problem;

private:
    std::string_view NextLine();

    std::string_view Text;
    size_t Position = 0;
};

void ReadRules(Reader& reader, GameSettings& rules);
// The colours as the rules give them; in a game without the computer on one side, or with it
// on both, seen from either side.
void ReadColours(Reader& reader, const GameSettings& rules, const Players& players,
                 GameState& game);
// Turn, Hint, Undo, NextDie, ComputerDie and Target, which end both versions' heads.
void ReadTurn(Reader& reader, SavedGame& saved);
// The lines that ReadTurn reads, in its order.
std::string FormatTurn(const SavedGame& saved);
std::string FormatRulesAndColours(const SavedGame& saved);

int CountDice(const GameState& game, int side);

// The rest of a version 1 text after the lines ReadTurn reads: the board and the positions
// before the human's moves, turned into saved.Start and the moves between them.
void ReadVersion1(Reader& reader, SavedGame& saved);

// Plays the moves from game.Start with every check a file's moves must pass: each on an
// empty cell of the board, the sides in turn, the human's as his rules allow, each turning
// as many dice as written, no board full on the way, the turn as the last move leaves it;
// the start as StartProblem holds it, the computer's moves as ComputerMoveProblem does.
// On success the board and dice count of game.Game become those the moves lead to; else
// what is wrong.
std::string ReplayChecked(SavedGame& game);

// What is wrong with the position game.Start as play could lead to it, or nothing: every die
// one that play makes under game.Rules, the standard start's centre four, the dice in one
// group that touches, a lone first die outside the corners, and the count of the dice
// giving the turn that the first move, or game.Turn without moves, shows.
std::string StartProblem(const SavedGame& game);
// What is wrong with the computer's die placed on `cell` of `board`, or nothing: a die as it
// is drawn, on a cell that touches a die, or on an empty board in the middle where the
// computer opens.
std::string ComputerMoveProblem(const GameState& board, int side, const Die& die, Cell cell);
// Whether play makes `die` as the human's next die under `rules`.
bool IsNextDieOfPlay(const Die& die, const GameSettings& rules);
// What is wrong with the position the moves lead to in game.Game, or nothing: the human's
// next die, the computer's coming or last die, and a chosen move's cell.
std::string PositionProblem(const SavedGame& game);

}  // namespace morva::kept
