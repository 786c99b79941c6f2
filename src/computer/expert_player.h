// expert_player.h: the searching strength, 最強, and the hint that runs the same search
// for the human. A move is weighed by what it takes, what the other side's best answer
// would take back, whether it holds a corner, and the outcome of a few quick games
// played on from it; a fixed budget of work, never the clock, so that it reproduces.
#pragma once

#include <atomic>
#include <optional>

#include "engine/game_state.h"
#include "engine/random.h"
#include "settings/game_settings.h"

namespace morva {

constexpr int ExpertLevel = 3;

// How much the search looks at: the best few moves of the first look are each played on
// to the end of the game a few times. A gentler grade sees fewer of the strong level's
// dice, Tops top values of them with the turn's own die's among them, as a person sees
// only the die in his hand; and it blurs the first look: each move's worth gains a draw
// of 0..Noise dice from the search's own generator before the best are picked, so that it
// misses what a person might miss.
struct ExpertBudget {
    int Finalists = 4;
    int Playouts = 2;
    int Tops = FaceCount;
    int Noise = 0;
};

// The grades of 最強, from the gentlest to the full search, which is the default.
constexpr int LowestGrade = 1;
constexpr int HighestGrade = 5;

// The budget of a grade on a side x side board, whose blur grows with the board: a larger
// board forgives a single slip more. A grade outside LowestGrade..HighestGrade is the
// highest.
ExpertBudget GradeBudget(int grade, int side);

// The dice the strong level draws for a turn, in the order it draws them: the turn's own
// die, then a trial die of each top value.
struct StrongDraws {
    Die Turn;
    Die Trials[FaceCount];
};
StrongDraws DrawStrongDice(Random& random, int colour);

struct ExpertMove {
    Cell Target;
    Die Placed;

    bool operator==(const ExpertMove&) const = default;
};

// The computer's move on a board that holds a die and an empty cell: the die one of
// `draws` (the turn's or a trial die), the cell one that the candidate lists hold. The
// same position and draws give the same move. A set `cancel` ends the search early with
// the best move found so far.
ExpertMove SearchComputerMove(const GameState& state, const GameSettings& settings,
                              const StrongDraws& draws, const ExpertBudget& budget = {},
                              const std::atomic<bool>* cancel = nullptr);

// The human's move as the hint suggests it: a cell the human's rules accept for NextDie
// turned only as NextDiceTurn allows (spins with 1, spins and tips with 2), and that
// orientation. None on a full board.
std::optional<ExpertMove> SuggestHumanMove(const GameState& state, const GameSettings& settings,
                                           const ExpertBudget& budget = {},
                                           const std::atomic<bool>* cancel = nullptr);

}  // namespace morva
