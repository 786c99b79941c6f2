// candidates.cpp: classifying the empty cells row by row into the five candidate lists.
#include "computer/candidates.h"

#include "computer/neighbour_dice.h"
#include "engine/captures.h"

namespace morva {
namespace {

constexpr int BoardCells = MaxBoardSide * MaxBoardSide;

int EdgeDistance(int coordinate, int side) {
    return coordinate < side / 2 ? coordinate : side - 1 - coordinate;
}

}  // namespace

int OrthogonalContact(const GameState& state, int side, int x, int y) {
    // One look around: a human die settles it; computer dice count only without one.
    bool computer = false;
    const bool human = HasNeighbour(state, side, x, y, OrthogonalOffsets, [&](int owner) {
        computer |= owner == state.ComputerColour;
        return owner == state.HumanColour;
    });
    return human ? HumanContact : computer ? ComputerContactOnly : NoContact;
}

bool DiagonalContact(const GameState& state, int side, int x, int y) {
    return HasDiagonalDieOf(state, side, x, y, state.HumanColour);
}

void AddCandidate(CandidateList& list, int side, int x, int y, int count) {
    list.push_back({x, y, EdgeDistance(x, side), EdgeDistance(y, side), count});
}

CandidateLists::CandidateLists() {
    for (CandidateList* list : {&CaptureCandidates, &ContactCandidates, &OwnSideCandidates,
                                &DiagonalCandidates, &ThreatCandidates}) {
        list->reserve(BoardCells);
    }
}

void CandidateLists::ClassifyCandidates(const GameState& state, const GameSettings& settings,
                                        const Die& die) {
    const int side = settings.PanelSize;

    // 1. Start afresh; clearing keeps the storage.
    for (CandidateList* list : {&CaptureCandidates, &ContactCandidates, &OwnSideCandidates,
                                &DiagonalCandidates, &ThreatCandidates}) {
        list->clear();
    }
    MaxCapture = 0;
    MaxCaptureCount = 0;

    // 2. Row by row, so that every list holds its cells in row-major order.
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            if (state.At(x, y).Owner != NoOwner) continue;

            // 3. A cell touching the human is judged by the computer's die alone; one
            // touching only the computer's dice by what the human's next die would take.
            switch (OrthogonalContact(state, side, x, y)) {
                case HumanContact: {
                    const int captures = CountCaptures(state, settings, x, y, die);
                    if (captures == 0) {
                        AddCandidate(ContactCandidates, side, x, y, 0);
                        break;
                    }
                    AddCandidate(CaptureCandidates, side, x, y, captures);
                    if (captures > MaxCapture) {
                        MaxCapture = captures;
                        MaxCaptureCount = 1;
                    } else if (captures == MaxCapture) {
                        ++MaxCaptureCount;
                    }
                    break;
                }
                case ComputerContactOnly: {
                    const int threat = CountCaptures(state, settings, x, y, state.NextDie);
                    if (threat > 0) {
                        AddCandidate(ThreatCandidates, side, x, y, threat);
                    } else {
                        AddCandidate(OwnSideCandidates, side, x, y, 0);
                    }
                    break;
                }
                default:
                    if (DiagonalContact(state, side, x, y)) {
                        AddCandidate(DiagonalCandidates, side, x, y, 0);
                    }
                    break;
            }
        }
    }
}

}  // namespace morva
