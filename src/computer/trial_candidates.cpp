// trial_candidates.cpp: one row-by-row classification kept per top value, and the five
// lists of any top value written out from it.
#include "computer/trial_candidates.h"

#include <bit>
#include <cstddef>
#include <cstdint>

#include "engine/captures.h"

namespace morva {
namespace {

constexpr int BoardCells = MaxBoardSide * MaxBoardSide;

constexpr Line CountOrder[4] = {LineLeft, LineRight, LineUp, LineDown};

}  // namespace

TrialCandidates::TrialCandidates() {
    Captures.reserve(BoardCells);
    for (CandidateList* list : {&HumanContacts, &OwnSide, &Diagonal, &Threats}) {
        list->reserve(BoardCells);
    }
}

bool TrialCandidates::Covers(const Die& die) const {
    return die.Owner == Colour && die.Top() >= 0 && die.Top() < FaceCount;
}

TrialCandidates::TopCounts TrialCandidates::CountEveryTop(const GameState& state,
                                                          const GameSettings& settings, int x,
                                                          int y) const {
    const int side = settings.PanelSize;
    TopCounts captures{};
    for (Line line : CountOrder) {
        // The first die along the line that is not the opponent's closes the run, and only
        // for a placed die showing its top value; the walk checks in the order the
        // counting does, so that an empty cell never closes, whatever the colours.
        const int dx = LineDx[line];
        const int dy = LineDy[line];
        int run = 0;
        int cx = x + dx;
        int cy = y + dy;
        while (InsideBoard(cx, cy, side) && state.At(cx, cy).Owner != NoOwner &&
               state.At(cx, cy).Owner != Colour) {
            cx += dx;
            cy += dy;
            ++run;
        }
        if (run == 0 || !InsideBoard(cx, cy, side) || state.At(cx, cy).Owner != Colour) continue;
        // A closer showing no face value closes for no trial die.
        const int top = state.At(cx, cy).Top();
        if (top < 0 || top >= FaceCount) continue;
        captures[top] += CountLineCaptures(state, settings, x, y, line, top, Colour, true);
    }
    return captures;
}

void TrialCandidates::Classify(const GameState& state, const GameSettings& settings, int colour) {
    const int side = settings.PanelSize;

    // 1. Start afresh; clearing keeps the storage.
    Colour = colour;
    Captures.clear();
    for (CandidateList* list : {&HumanContacts, &OwnSide, &Diagonal, &Threats}) list->clear();
    for (int top = 0; top < FaceCount; ++top) {
        Max[top] = 0;
        MaxCount[top] = 0;
    }

    // 2. Row by row, as ClassifyCandidates goes, each cell judged as it judges it; the
    // contact of a whole row at once, its cells in order from the left.
    Contacts.Read(state, side);
    for (int y = 0; y < side; ++y) {
        const uint32_t human = Contacts.HumanOrthogonal(y);
        const uint32_t computer = Contacts.ComputerOrthogonal(y);
        const uint32_t diagonal = Contacts.HumanDiagonal(y);
        for (uint32_t cells = human | computer | diagonal; cells != 0; cells &= cells - 1) {
            const int x = std::countr_zero(cells);
            const uint32_t bit = 1u << x;
            if (human & bit) {
                AddCandidate(HumanContacts, side, x, y, 0);
                const TopCounts& captures =
                    Captures.emplace_back(CountEveryTop(state, settings, x, y));
                // The highest count of each top value and how many cells reach it.
                for (int top = 0; top < FaceCount; ++top) {
                    if (captures[top] == 0) continue;
                    if (captures[top] > Max[top]) {
                        Max[top] = captures[top];
                        MaxCount[top] = 1;
                    } else if (captures[top] == Max[top]) {
                        ++MaxCount[top];
                    }
                }
            } else if (computer & bit) {
                const int threat = CountCaptures(state, settings, x, y, state.NextDie);
                if (threat > 0) {
                    AddCandidate(Threats, side, x, y, threat);
                } else {
                    AddCandidate(OwnSide, side, x, y, 0);
                }
            } else {
                AddCandidate(Diagonal, side, x, y, 0);
            }
        }
    }
}

void TrialCandidates::WriteLists(CandidateLists& lists, int top) const {
    lists.CaptureCandidates.clear();
    lists.ContactCandidates.clear();
    lists.OwnSideCandidates.assign(OwnSide.begin(), OwnSide.end());
    lists.DiagonalCandidates.assign(Diagonal.begin(), Diagonal.end());
    lists.ThreatCandidates.assign(Threats.begin(), Threats.end());
    for (std::size_t i = 0; i < HumanContacts.size(); ++i) {
        const int captures = Captures[i][top];
        if (captures == 0) {
            lists.ContactCandidates.push_back(HumanContacts[i]);
            continue;
        }
        Candidate record = HumanContacts[i];
        record.Count = captures;
        lists.CaptureCandidates.push_back(record);
    }
    lists.MaxCapture = Max[top];
    lists.MaxCaptureCount = MaxCount[top];
}

}  // namespace morva
