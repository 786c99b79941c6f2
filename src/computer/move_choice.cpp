// move_choice.cpp: the weak, normal and strong choice of the computer's cell and die,
// with the edge tie-break and the fallback they share.
#include <cassert>

#include "computer/computer_player.h"
#include "computer/expert_player.h"
#include "engine/captures.h"
#include "engine/dice.h"

namespace morva {
namespace {

// Scores of an empty list in the fallback; every real score is below it.
constexpr int EmptyListScore = 99;

constexpr Line ThreatLineOrder[4] = {LineLeft, LineRight, LineUp, LineDown};

Cell CellOf(const Candidate& candidate) { return {candidate.X, candidate.Y}; }

// The cell of the fallback record. Without a capture or a threat there is always one on a
// board that holds a die and an empty cell, for some empty cell then touches a die
// orthogonally and is a contact or own-side cell. Every list is empty only on a board
// without a die, which the opening takes before any strength is asked; asked all the
// same, a strength gets the middle cell, empty there and no corner.
Cell FallbackCell(const ComputerPlayer& player, [[maybe_unused]] const GameState& state, int side) {
    if (const std::optional<Candidate> fallback = player.ChooseFallback()) {
        return CellOf(*fallback);
    }
    assert(state.DiceCount == 0 && "no fallback cell on a board that holds a die");
    return {side / 2, side / 2};
}

}  // namespace

TieBreak EdgeTieBreak(std::span<const Candidate> list) {
    TieBreak border{0, -1};
    TieBreak interior{0, -1};
    for (int position = 0; position < static_cast<int>(list.size()); ++position) {
        const Candidate& record = list[position];
        const int sum = record.EdgeX + record.EdgeY;
        TieBreak& best = record.EdgeX == 0 || record.EdgeY == 0 ? border : interior;
        if (best.Position < 0 || sum < best.Score) best = {sum, position};
    }
    if (border.Position >= 0) return border;
    // An interior cell counts double, so that every border cell beats it.
    if (interior.Position >= 0) return {2 * interior.Score, interior.Position};
    return {0, -1};
}

ComputerPlayer::ComputerPlayer() { MaxRecords.reserve(MaxBoardSide * MaxBoardSide); }

bool ComputerPlayer::ChooseComputerMove(GameState& state, const GameSettings& settings,
                                        Random& random) {
    const int side = settings.PanelSize;

    // 1. Nothing to choose on a full board.
    if (BoardIsFull(state, side)) return false;

    // The expert draws what the strong level draws, the turn's own die first, and searches;
    // it opens an empty board as every level does.
    if (settings.ComputerLevel == ExpertLevel && state.DiceCount > 0) {
        const ExpertMove move =
            SearchComputerMove(state, settings, DrawStrongDice(random, state.ComputerColour),
                               GradeBudget(ExpertGrade, side));
        state.ComputerDie = move.Placed;
        state.TargetCell = move.Target;
        return true;
    }

    // 2. The turn's own die.
    Die die = RandomDie(random, state.ComputerColour);
    Cell cell;
    if (state.DiceCount == 0) {
        // 3. Opening an empty board: a cell in the middle, its column drawn first.
        cell.X = random.Next() % (side - 8) + 4;
        cell.Y = random.Next() % (side - 8) + 4;
    } else if (settings.ComputerLevel == 0) {
        // 4. By strength.
        cell = ChooseWeak(state, settings, die);
    } else if (settings.ComputerLevel == 1) {
        cell = ChooseNormal(state, settings, die);
    } else {
        cell = ChooseStrong(state, settings, random, die);
    }

    // 5. Keep the chosen die and cell for the placement that follows.
    state.ComputerDie = die;
    state.TargetCell = cell;
    return true;
}

Candidate ComputerPlayer::ChooseAmongMax() {
    MaxRecords.clear();
    for (const Candidate& record : Candidates.CaptureCandidates) {
        if (record.Count == Candidates.MaxCapture) MaxRecords.push_back(record);
    }
    return MaxRecords[EdgeTieBreak(MaxRecords).Position];
}

Candidate ComputerPlayer::ChooseWithHumanBonus(const GameState& state,
                                               const GameSettings& settings) {
    // A cell wins only when its captures and what the human's next die would take there
    // together exceed the best plain capture.
    int best = Candidates.MaxCapture;
    const Candidate* pick = nullptr;
    for (const Candidate& record : Candidates.CaptureCandidates) {
        const int total =
            record.Count + CountCaptures(state, settings, record.X, record.Y, state.NextDie);
        if (total > best) {
            best = total;
            pick = &record;
        }
    }
    return pick ? *pick : ChooseAmongMax();
}

std::optional<Candidate> ComputerPlayer::ChooseFallback() const {
    const auto scored = [](const CandidateList& list) {
        return list.empty() ? TieBreak{EmptyListScore, 0} : EdgeTieBreak(list);
    };
    const TieBreak diagonal = scored(Candidates.DiagonalCandidates);
    const TieBreak contact = scored(Candidates.ContactCandidates);
    const TieBreak ownSide = scored(Candidates.OwnSideCandidates);

    // The better of diagonal and contact, contact on equal scores; the own side only
    // when strictly better than that.
    const CandidateList* list = nullptr;
    int position = 0;
    if (diagonal.Score < contact.Score) {
        const bool own = diagonal.Score > ownSide.Score;
        list = own ? &Candidates.OwnSideCandidates : &Candidates.DiagonalCandidates;
        position = own ? ownSide.Position : diagonal.Position;
    } else {
        const bool own = contact.Score > ownSide.Score;
        list = own ? &Candidates.OwnSideCandidates : &Candidates.ContactCandidates;
        position = own ? ownSide.Position : contact.Position;
    }
    if (list->empty()) return std::nullopt;
    return (*list)[position];
}

Cell ComputerPlayer::ChooseWeak(const GameState& state, const GameSettings& settings,
                                const Die& die) {
    Candidates.ClassifyCandidates(state, settings, die);
    if (Candidates.MaxCapture > 0) return CellOf(ChooseAmongMax());
    // Occupy the cell where the human's next die would capture, the latest of them.
    if (!Candidates.ThreatCandidates.empty()) return CellOf(Candidates.ThreatCandidates.back());
    return FallbackCell(*this, state, settings.PanelSize);
}

Cell ComputerPlayer::ChooseNormal(const GameState& state, const GameSettings& settings,
                                  const Die& die) {
    const int side = settings.PanelSize;

    // 1., 2. Classify; a capture is weighed with what the human's next die would take there.
    Candidates.ClassifyCandidates(state, settings, die);
    if (Candidates.MaxCapture > 0) return CellOf(ChooseWithHumanBonus(state, settings));

    // 3. Neither a capture nor a threat: the fallback.
    if (Candidates.ThreatCandidates.empty()) return FallbackCell(*this, state, side);

    // 4. Along each line the human would capture from the threat cell s, the first empty
    // cell beyond the dice there.
    const Candidate& threat = Candidates.ThreatCandidates.back();
    const Die& next = state.NextDie;
    int bestCount = 0;
    Cell best;
    for (Line line : ThreatLineOrder) {
        const int count = CountLineCaptures(state, settings, threat.X, threat.Y, line,
                                            next.Value[FaceTop], next.Owner, true);
        if (count == 0) continue;
        int x = threat.X + LineDx[line];
        int y = threat.Y + LineDy[line];
        while (InsideBoard(x, y, side) && state.At(x, y).Owner != NoOwner) {
            x += LineDx[line];
            y += LineDy[line];
        }
        // 5. The largest count, the earlier line on equal counts.
        if (InsideBoard(x, y, side) && count > bestCount) {
            bestCount = count;
            best = {x, y};
        }
    }
    if (bestCount > 0) return best;

    // 6. A threatened corner is taken itself; so is s when no other cell is left to fall
    // back on, for it is always empty.
    if (IsCorner(threat.X, threat.Y, side)) return CellOf(threat);
    return CellOf(ChooseFallback().value_or(threat));
}

Cell ComputerPlayer::ChooseStrong(const GameState& state, const GameSettings& settings,
                                  Random& random, Die& die) {
    // 1. A trial die of every top value, drawn in the order of the plain choice; one
    // classification serves them all. The lowest value wins equal captures.
    Die trials[FaceCount];
    for (int top = 0; top < FaceCount; ++top) {
        trials[top] = RandomDieWithTop(random, top, state.ComputerColour);
    }
    Trials.Classify(state, settings, state.ComputerColour);
    int bestMax = 0;
    int bestTop = -1;
    for (int top = 0; top < FaceCount; ++top) {
        if (Trials.MaxCapture(top) > bestMax) {
            bestMax = Trials.MaxCapture(top);
            bestTop = top;
        }
    }

    // 2. The lists of the die kept; a turn's die that the trials do not stand for, another
    // colour's or one without a face value, is classified by itself.
    if (bestTop >= 0) {
        Trials.WriteLists(Candidates, bestTop);
        return FinishStrong(state, settings, &trials[bestTop], die);
    }
    if (Trials.Covers(die)) {
        Trials.WriteLists(Candidates, die.Top());
    } else {
        Candidates.ClassifyCandidates(state, settings, die);
    }
    return FinishStrong(state, settings, nullptr, die);
}

Cell ComputerPlayer::ChooseStrongByClassifying(const GameState& state, const GameSettings& settings,
                                               Random& random, Die& die) {
    // 1. A trial die of every top value; the lowest value wins equal captures.
    int bestMax = 0;
    Die bestTrial;
    for (int top = 0; top < FaceCount; ++top) {
        const Die trial = RandomDieWithTop(random, top, state.ComputerColour);
        Candidates.ClassifyCandidates(state, settings, trial);
        if (Candidates.MaxCapture > bestMax) {
            bestMax = Candidates.MaxCapture;
            bestTrial = trial;
        }
    }

    // 2. The lists of the die kept.
    Candidates.ClassifyCandidates(state, settings, bestMax > 0 ? bestTrial : die);
    return FinishStrong(state, settings, bestMax > 0 ? &bestTrial : nullptr, die);
}

Cell ComputerPlayer::FinishStrong(const GameState& state, const GameSettings& settings,
                                  const Die* bestTrial, Die& die) {
    // 3. No top value captures: the turn's own die, on the latest threat cell if any.
    if (bestTrial == nullptr) {
        if (!Candidates.ThreatCandidates.empty()) {
            return CellOf(Candidates.ThreatCandidates.back());
        }
        return FallbackCell(*this, state, settings.PanelSize);
    }

    // 4. The best trial die replaces the turn's die.
    die = *bestTrial;
    return CellOf(ChooseWithHumanBonus(state, settings));
}

}  // namespace morva
