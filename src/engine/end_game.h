// end_game.h: the verdict of a full board, its message, and the records it changes.
#pragma once

#include "engine/game_state.h"
#include "engine/message_text.h"
#include "settings/game_settings.h"

namespace morva {

enum class Outcome { Lose, Win, Draw };

struct Verdict {
    Outcome Result = Outcome::Draw;
    int Human = 0;     // the human's dice
    int Computer = 0;  // the cells not the human's

    bool operator==(const Verdict&) const = default;
};

// Counts the human's dice over the N x N board and compares them with half of it. Meant
// for a full board, but counts whatever the board holds. Changes nothing: the caller shows
// the verdict and only then records it.
Verdict EndGame(const GameState& state, const GameSettings& settings);

// Whether a won game's dice enter the high-score table: not for a game the human won with
// help (a hint taken, a move taken back).
enum class HighScore { File, Skip };

// The verdict's box; a game played with help says that it enters no high score.
MessageText VerdictMessageFor(const Verdict& verdict, HighScore highScore = HighScore::File);

// Counts the game in the records: Versus and one of Win, Lose and Even; a win also files
// the human's dice in the high-score table of the board size, unless told to skip it.
void RecordVerdict(GameSettings& settings, const Verdict& verdict,
                   HighScore highScore = HighScore::File);

// The verdict between the colours, for a game the records do not count (two people, or the
// computer against itself): the winner named with both counts, the winner's first.
MessageText ColourVerdictMessage(const GameState& state, const GameSettings& settings);

}  // namespace morva
