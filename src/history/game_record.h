// game_record.h: one finished game as the history keeps it — when it ended, its rules, who
// played each colour, its flags, its result and its moves from the position it began at,
// enough for the engine to play it again to the same end.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/end_game.h"
#include "engine/game_state.h"
#include "settings/game_settings.h"

namespace morva {

// Who played one colour: a person, or the computer at a level 0..3.
struct RecordSide {
    bool Person = true;
    int32_t Level = 0;

    bool operator==(const RecordSide&) const = default;
};

// One placement as it was made.
struct RecordedMove {
    int32_t Colour = White;
    Cell Target;
    Die Placed;          // the die as it was put down
    int32_t Turned = 0;  // dice its captures turned, chains included

    bool operator==(const RecordedMove&) const = default;
};

// A die on the board before the first move.
struct StartDie {
    Cell At;
    Die Placed;

    bool operator==(const StartDie&) const = default;
};

// How the game was played: a person against the computer, two people at one board, or the
// computer against itself.
inline constexpr const char* VersusComputerMode = "versus-computer";
inline constexpr const char* TwoPeopleMode = "two-people";
inline constexpr const char* ComputerItselfMode = "computer-itself";

struct GameRecord {
    int64_t EndedAt = 0;  // seconds since 1970, UTC
    std::string Mode = VersusComputerMode;
    // Only the rule fields (RuleSettings) are kept.
    GameSettings Rules;
    RecordSide Sides[2];           // by colour: White, Red
    int32_t PlayerColour = White;  // the colour whose dice the verdict counts
    int32_t OpenedBy = White;      // the colour of the first move
    bool HintUsed = false;
    bool UndoUsed = false;
    Verdict Result;                // as the verdict gave it, for PlayerColour
    std::optional<int32_t> Grade;  // a grade the game was played at, where there is one
    // The dice the moves began with, row by row from the top left: a few, so that the
    // records of a long history stay small.
    std::vector<StartDie> Start;
    std::vector<RecordedMove> Moves;

    bool operator==(const GameRecord&) const = default;
};

// The board the moves begin on, the player's colour the human's.
GameState StartPosition(const GameRecord& record);

// The record of a game that has just ended: its start and moves, its rules, flags and
// verdict, the player's colour a person's and the other the computer's at the rules' level.
GameRecord RecordOfFinishedGame(const GameSettings& rules, const GameState& start,
                                std::vector<RecordedMove> moves, const Verdict& verdict,
                                bool hintUsed, bool undoUsed, int64_t endedAt);

}  // namespace morva
