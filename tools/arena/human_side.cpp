// human_side.cpp: the computer's levels on the human's side, and what they assume of the
// computer's next die, which a human does not see.
#include "arena/human_side.h"

#include <algorithm>

#include "arena/die_turns.h"
#include "computer/expert_player.h"
#include "engine/captures.h"
#include "engine/placement_rules.h"

namespace morva {
namespace {

// Mixed into the game's seed, so that the player's draws differ from the game's own.
constexpr uint32_t OwnSeedMix = 0x9E3779B9u;

}  // namespace

Die AssumedComputerDie(const GameState& state, const GameSettings& settings) {
    const int side = settings.PanelSize;
    int most[FaceCount] = {};
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            if (state.At(x, y).Owner != NoOwner) continue;
            int counts[FaceCount];
            CountCapturesForEveryTop(state, settings, x, y, state.ComputerColour, counts);
            for (int top = 0; top < FaceCount; ++top) most[top] = std::max(most[top], counts[top]);
        }
    }
    const int top = static_cast<int>(std::max_element(most, most + FaceCount) - most);
    Die die;
    die.Owner = state.ComputerColour;
    std::copy(OrientationTable[4 * top], OrientationTable[4 * top] + FaceCount, die.Value);
    return die;
}

GameState SwappedSides(const GameState& state, const GameSettings& settings) {
    GameState swapped = state;
    swapped.HumanColour = state.ComputerColour;
    swapped.ComputerColour = state.HumanColour;
    swapped.ComputerFirst = 1 - state.ComputerFirst;
    swapped.NextDie = AssumedComputerDie(state, settings);
    swapped.ComputerDie = state.NextDie;
    return swapped;
}

HumanSidePlayer::HumanSidePlayer(int level, int grade) : Level(level), Grade(grade) {
    Accepted.reserve(MaxBoardSide * MaxBoardSide);
}

void HumanSidePlayer::StartGame(uint32_t gameSeed) { Own.Seed(gameSeed ^ OwnSeedMix); }

std::optional<HumanSideMove> HumanSidePlayer::Choose(const GameState& state,
                                                     const GameSettings& settings) {
    if (BoardIsFull(state, settings.PanelSize)) return std::nullopt;
    if (Level == ExpertLevel) {
        const std::optional<ExpertMove> hint =
            SuggestHumanMove(state, settings, GradeBudget(Grade, settings.PanelSize));
        if (!hint) return std::nullopt;
        return HumanSideMove{hint->Target, hint->Placed};
    }
    if (Level == LookAheadLevel) return LookAhead.Choose(state, settings);
    if (Level == MonteCarloLevel) {
        if (!MonteCarlo) MonteCarlo.emplace(settings);
        return MonteCarlo->Choose(state);
    }
    HumanSideMove move = ChooseByLevel(state, settings);
    // The levels choose a capture where there is one and otherwise a cell beside a die,
    // which the rules accept; this only keeps the arena's human within them.
    AcceptedCells(state, settings, move.Placed, Accepted);
    if (std::find(Accepted.begin(), Accepted.end(), move.Target) == Accepted.end()) {
        move.Target = Accepted.front();
    }
    return move;
}

HumanSideMove HumanSidePlayer::ChooseByLevel(const GameState& state, const GameSettings& settings) {
    const GameState swapped = SwappedSides(state, settings);
    const Die& die = state.NextDie;
    switch (Level) {
        case 0:
            return {Player.ChooseWeak(swapped, settings, die), die};
        case 1:
            return {Player.ChooseNormal(swapped, settings, die), die};
        default:
            break;
    }
    if (settings.NextDiceTurn != 2) return {ChooseStrongWithOwnTop(swapped, settings), die};
    Die trial = die;
    const Cell cell = Player.ChooseStrong(swapped, settings, Own, trial);
    // The trial die is any die with its top value; the panel reaches one from NextDie.
    return {cell, TurnedToTop(die, trial.Top(), settings.NextDiceTurn).value_or(die)};
}

Cell HumanSidePlayer::ChooseStrongWithOwnTop(const GameState& swapped,
                                             const GameSettings& settings) {
    CandidateLists& lists = Player.Candidates;
    lists.ClassifyCandidates(swapped, settings, swapped.ComputerDie);
    if (lists.MaxCapture > 0) {
        const Candidate pick = Player.ChooseWithHumanBonus(swapped, settings);
        return {pick.X, pick.Y};
    }
    if (!lists.ThreatCandidates.empty()) {
        return {lists.ThreatCandidates.back().X, lists.ThreatCandidates.back().Y};
    }
    if (const std::optional<Candidate> fallback = Player.ChooseFallback()) {
        return {fallback->X, fallback->Y};
    }
    // Only an empty board has no candidate; its middle cell is no corner.
    const int side = settings.PanelSize;
    return {side / 2, side / 2};
}

}  // namespace morva
