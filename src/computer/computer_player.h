// computer_player.h: the computer's choice of die and cell at its three strengths, all
// made from the candidate lists of the board as it stands.
#pragma once

#include <optional>
#include <span>

#include "computer/candidates.h"
#include "computer/expert_player.h"
#include "computer/trial_candidates.h"
#include "engine/game_state.h"
#include "engine/random.h"
#include "settings/game_settings.h"

namespace morva {

// What EdgeTieBreak makes of a list: lower scores are better; Position indexes the list.
struct TieBreak {
    int Score = 0;
    int Position = -1;

    bool operator==(const TieBreak&) const = default;
};

// Prefers a border record nearest a corner (score EdgeX + EdgeY), else the interior
// record with the smallest sum (score twice the sum); the earliest record on equal sums.
// An empty list gives Position -1.
TieBreak EdgeTieBreak(std::span<const Candidate> list);

class ComputerPlayer {
public:
    ComputerPlayer();

    // Sets state.ComputerDie and state.TargetCell and returns true; returns false and
    // changes nothing when the board is full.
    bool ChooseComputerMove(GameState& state, const GameSettings& settings, Random& random);

    // The three strengths, each given the turn's die; the strong one may replace it. On a
    // board without a die, which the opening of ChooseComputerMove takes instead, each
    // gives the middle cell. They need an empty cell on the board.
    Cell ChooseWeak(const GameState& state, const GameSettings& settings, const Die& die);
    Cell ChooseNormal(const GameState& state, const GameSettings& settings, const Die& die);
    Cell ChooseStrong(const GameState& state, const GameSettings& settings, Random& random,
                      Die& die);
    // The strong level as it reads plainly, one classification for each trial die and one
    // more for the chosen die. ChooseStrong shares the line walks among the trial dice and
    // must choose, draw and leave the lists exactly as this does; kept for the test that
    // holds it to that and for the benchmark that weighs the two.
    Cell ChooseStrongByClassifying(const GameState& state, const GameSettings& settings,
                                   Random& random, Die& die);

    // From the lists of the last classification. ChooseAmongMax and ChooseWithHumanBonus
    // need a capture (MaxCapture > 0).
    Candidate ChooseAmongMax();
    Candidate ChooseWithHumanBonus(const GameState& state, const GameSettings& settings);
    // A contact, own-side or diagonal record; none when all three lists are empty.
    std::optional<Candidate> ChooseFallback() const;

    CandidateLists Candidates;
    // The grade the searching level plays at, LowestGrade..HighestGrade.
    int ExpertGrade = HighestGrade;

private:
    // What follows the trial dice of the strong level, once Candidates holds the lists of
    // the die it settled on; bestTrial is null when no top value captured.
    Cell FinishStrong(const GameState& state, const GameSettings& settings, const Die* bestTrial,
                      Die& die);

    CandidateList MaxRecords;  // scratch for ChooseAmongMax, kept like the lists
    TrialCandidates Trials;    // the strong level's lists of every top value
};

}  // namespace morva
