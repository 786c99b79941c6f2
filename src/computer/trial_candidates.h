// trial_candidates.h: the candidate lists of all six top values from one classification of
// the board, so that the strong level's trial dice share its line walks and threat counts.
#pragma once

#include <array>
#include <vector>

#include "computer/candidates.h"
#include "computer/contact_rows.h"
#include "engine/game_state.h"
#include "settings/game_settings.h"

namespace morva {

// What CandidateLists::ClassifyCandidates would give for a die of one colour with each top
// value. A placed die's captures depend on its colour and top value alone: the chains
// close on what the captured dice show, and the human's threats and every cell's contact
// do not depend on the placed die at all. The storage is kept like the lists'.
class TrialCandidates {
public:
    TrialCandidates();

    // Walks each line from each empty cell once for dice of `colour`. Reads the board only.
    void Classify(const GameState& state, const GameSettings& settings, int colour);

    // After Classify, whether WriteLists stands for ClassifyCandidates with `die`: a die of
    // the colour classified with a top value of 0..5.
    bool Covers(const Die& die) const;

    // The MaxCapture and MaxCaptureCount that a die of the classified colour with `top`
    // would give.
    int MaxCapture(int top) const { return Max[top]; }
    int MaxCaptureCount(int top) const { return MaxCount[top]; }

    // Fills `lists` as ClassifyCandidates does for a die of the classified colour with
    // `top`: the same records, in the same order, with the same summary numbers.
    void WriteLists(CandidateLists& lists, int top) const;

private:
    using TopCounts = std::array<int, FaceCount>;

    TopCounts CountEveryTop(const GameState& state, const GameSettings& settings, int x,
                            int y) const;

    int Colour = NoOwner;
    ContactRows Contacts;
    // The cells touching the human, row-major as the lists hold them, with Count 0, and
    // beside each what every top value would capture there.
    CandidateList HumanContacts;
    std::vector<TopCounts> Captures;
    // The lists that do not depend on the placed die.
    CandidateList OwnSide;
    CandidateList Diagonal;
    CandidateList Threats;
    int Max[FaceCount] = {};
    int MaxCount[FaceCount] = {};
};

}  // namespace morva
