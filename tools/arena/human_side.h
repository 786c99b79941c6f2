// human_side.h: a computer level that plays the human's side of an arena game, held to
// what a human may do: a cell the human's rules accept, the die turned only as
// NextDiceTurn allows, and no draw from the game's generator.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "arena/human_side_move.h"
#include "arena/look_ahead_player.h"
#include "arena/monte_carlo_player.h"
#include "computer/computer_player.h"
#include "engine/game_state.h"
#include "engine/random.h"
#include "settings/game_settings.h"

namespace morva {

// The players on the human's side beyond the computer's own levels.
constexpr int LookAheadLevel = 4;
constexpr int MonteCarloLevel = 5;
constexpr int HighestHumanLevel = MonteCarloLevel;

// The computer's next die as the human's side assumes it: its top value the one that
// would capture the most for the computer on any empty cell, the lowest of equal ones,
// and top value 0 when none captures; its other faces those of the first orientation row.
Die AssumedComputerDie(const GameState& state, const GameSettings& settings);

// The position as the computer's levels see it with the sides swapped: the human's
// colour as the computer's, its NextDie as the turn's die, AssumedComputerDie as the
// opponent's next die.
GameState SwappedSides(const GameState& state, const GameSettings& settings);

class HumanSidePlayer {
public:
    // `level` 0..3, numbered as GameSettings::ComputerLevel, 3 the hint's search at
    // `grade`; or LookAheadLevel or MonteCarloLevel.
    explicit HumanSidePlayer(int level, int grade = HighestGrade);

    // Seeds the player's own generator for a game seeded with `gameSeed`, mixed so that
    // its draws are not the game's.
    void StartGame(uint32_t gameSeed);

    // The human's move for NextDie; none on a full board.
    std::optional<HumanSideMove> Choose(const GameState& state, const GameSettings& settings);

private:
    HumanSideMove ChooseByLevel(const GameState& state, const GameSettings& settings);
    // The strong level with only the top value of the turn's die (swapped.ComputerDie) to
    // weigh: ChooseStrong as if its trials held that top value alone.
    Cell ChooseStrongWithOwnTop(const GameState& swapped, const GameSettings& settings);

    const int Level;
    const int Grade;
    ComputerPlayer Player;
    LookAheadPlayer LookAhead;
    std::optional<MonteCarloPlayer> MonteCarlo;  // made for the first game's settings
    Random Own;
    std::vector<Cell> Accepted;
};

}  // namespace morva
