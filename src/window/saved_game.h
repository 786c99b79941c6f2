// saved_game.h: an unfinished game as it is kept between runs — the position, the
// generator, whose turn it is, the rules it was started with and its assisted marks — and
// the text of its file. Where the file lives belongs to the platform layer.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/game_state.h"
#include "settings/game_settings.h"

namespace morva {

constexpr int SavedGameVersion = 1;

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

struct SavedGame {
    // Only the fields of the rules (RuleSettings) are kept.
    GameSettings Rules;
    GameState Game;
    uint32_t RandomState = 1;
    SavedTurn Turn = SavedTurn::Human;
    bool HintTaken = false;
    bool MoveTakenBack = false;
    // The game's moves to take back, the latest last.
    std::vector<UndoStep> History;
};

// Whether the rule fields of a and b agree; the records are not compared.
bool SameRules(const GameSettings& a, const GameSettings& b);

std::string FormatSavedGame(const SavedGame& game);

// The game of a file's text, or what is wrong with it: a wrong version, a missing or
// malformed line, a value out of range, a board that cannot have come from play.
struct ParsedGame {
    std::optional<SavedGame> Game;
    std::string Problem;
};
ParsedGame ParseSavedGame(std::string_view text);

}  // namespace morva
