// saved_game.h: an unfinished game as it is kept between runs — where its moves began, the
// moves, the generator, whose turn it is, the rules it was started with and its assisted
// marks — and the text of its file. Where the file lives belongs to the platform layer.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/game_state.h"
#include "settings/game_settings.h"
#include "window/players.h"

namespace morva {

// Version 3 names the players of a game that is not one person's against the computer, which
// is written as version 2; version 1, which kept the board after every move of the human's,
// is still read.
constexpr int SavedGameVersion = 2;
constexpr int PlayersGameVersion = 3;

enum class SavedTurn {
    Human,           // the human to move
    Computer,        // the computer to move, its move not chosen yet
    ComputerChosen,  // the computer's die and cell chosen, to be blinked and placed
};

// The position before one of the human's moves, to be taken back to.
struct UndoStep {
    GameState Game;
    uint32_t RandomState = 0;
};

// One placement of the game, as it was made.
struct KeptMove {
    bool ByComputer = false;
    Cell Target;
    Die Placed;          // the die as it was put down
    int32_t Turned = 0;  // dice its captures turned, chains included
    // The generator before the human's move, which taking the move back restores; 0 for
    // the computer's.
    uint32_t RandomBefore = 0;

    bool operator==(const KeptMove&) const = default;
};

struct SavedGame {
    // Only the fields of the rules (RuleSettings) are kept.
    GameSettings Rules;
    // The position the moves start from: the board as a new game set it up (or as it was
    // set), with the computer's last die and cell; its next die is not kept.
    GameState Start;
    // Every move since Start, the latest last; a move taken back is gone.
    std::vector<KeptMove> Moves;
    // The position now: the board as the moves leave it, the human's next die, the
    // computer's coming die and cell.
    GameState Game;
    uint32_t RandomState = 1;
    SavedTurn Turn = SavedTurn::Human;
    bool HintTaken = false;
    bool MoveTakenBack = false;
    // Who plays each colour. Between two people, Game names the person to move as the
    // human, the other person's next die as the computer's die, and OtherRandom is the
    // other person's stream; with the computer on both sides, Game names the side to move
    // as the computer.
    Players Play;
    uint32_t OtherRandom = 0;
};

// Whether the rule fields of a and b agree; the records are not compared.
bool SameRules(const GameSettings& a, const GameSettings& b);

// The position before each of the human's moves, the latest last, as the moves from Start
// lead to them: the board, the die as the human placed it and the generator before it.
std::vector<UndoStep> UndoStepsOf(const SavedGame& game);

// Takes the human's latest move out of `moves`, and the computer's reply after it.
void DropLastHumanMove(std::vector<KeptMove>& moves);

// Version 2's text, which grows with the moves, not with the board.
std::string FormatSavedGame(const SavedGame& game);

// The game of a file's text of either version, or what is wrong with it: a wrong version, a
// missing or malformed line, a value out of range, a board that cannot have come from play,
// a move the rules refuse or whose replay differs from what was written.
struct ParsedGame {
    std::optional<SavedGame> Game;
    std::string Problem;
};
ParsedGame ParseSavedGame(std::string_view text);

}  // namespace morva
