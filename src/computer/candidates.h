// candidates.h: the computer's sorting of the empty cells into five candidate lists, by
// what lies next to each cell and what a placement there would capture for either side.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/game_state.h"
#include "settings/game_settings.h"

namespace morva {

// One classified cell and how far it lies from the nearer edges.
struct Candidate {
    int32_t X = 0;
    int32_t Y = 0;
    int32_t EdgeX = 0;  // x, or N-1-x in the right half
    int32_t EdgeY = 0;  // y, or N-1-y in the lower half
    int32_t Count = 0;  // the computer's captures, the human's for a threat, else 0

    bool operator==(const Candidate&) const = default;
};

using CandidateList = std::vector<Candidate>;

// What OrthogonalContact finds around a cell.
enum OrthogonalContactKind { NoContact = 0, HumanContact = 1, ComputerContactOnly = 2 };

// NoContact without an orthogonal neighbour die, HumanContact when one of them is the
// human's, ComputerContactOnly when all of them are the computer's.
int OrthogonalContact(const GameState& state, int side, int x, int y);

// Whether a diagonal neighbour is a human die.
bool DiagonalContact(const GameState& state, int side, int x, int y);

// Appends (x, y) with its edge distances on a side x side board.
void AddCandidate(CandidateList& list, int side, int x, int y, int count);

// The five lists and their two summary numbers, rebuilt by every classification. The
// lists keep their storage, so classifying allocates nothing once they have grown.
class CandidateLists {
public:
    CandidateLists();

    // Classifies every empty cell for the computer's `die` (Owner = ComputerColour) and
    // the human's NextDie as it lies. Reads the board only.
    void ClassifyCandidates(const GameState& state, const GameSettings& settings, const Die& die);

    CandidateList CaptureCandidates;   // touches the human; the computer's die captures
    CandidateList ContactCandidates;   // touches the human; the computer's die captures nothing
    CandidateList OwnSideCandidates;   // touches computer dice only; no human capture there
    CandidateList DiagonalCandidates;  // no orthogonal die; a human die diagonally
    CandidateList ThreatCandidates;    // touches computer dice only; the human's next die captures
    int MaxCapture = 0;                // the highest Count of CaptureCandidates
    int MaxCaptureCount = 0;           // how many capture candidates reach it
};

}  // namespace morva
