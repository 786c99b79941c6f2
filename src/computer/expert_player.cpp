// expert_player.cpp: the expert's search — the first look at every move, then quick games
// played on from the best few with a generator of the search's own — and the strong
// level's dice it is given.
#include "computer/expert_player.h"

#include <algorithm>
#include <vector>

#include "computer/first_look.h"
#include "computer/playout.h"
#include "computer/search_movers.h"
#include "computer/search_random.h"
#include "engine/dice.h"

namespace morva {
namespace {

// The quick games are few and their dice are luck: the first look's worth weighs five
// times a die of their mean margin.
constexpr int FirstLookWeight = 5;

// Mixed into the search's seed for the draws that blur a gentler grade's first look, so
// that they are not the quick games' draws.
constexpr uint64_t NoiseSalt = 0x5DEECE66Dull;
// And for the top values a gentler grade sees.
constexpr uint64_t TopsSalt = 0x2545F4914F6CDD1Dull;

// The turn's own top value and count - 1 others drawn from `seed`, as bits.
int SeenTops(int ownTop, int count, uint64_t seed) {
    int tops = 1 << ownTop;
    SearchRandom random(seed ^ TopsSalt);
    for (int seen = 1; seen < count; ++seen) {
        int pick = random.Below(FaceCount - seen);
        // The pick-th top value not yet seen.
        for (int top = 0; top < FaceCount; ++top) {
            if (tops >> top & 1) continue;
            if (pick-- == 0) {
                tops |= 1 << top;
                break;
            }
        }
    }
    return tops;
}

// The lower grades look once, with the turn's own die alone, and blurred by this many dice
// on each board size, the gentlest first; the highest plays its best moves on.
struct GradeNoise {
    int Side;
    int Noise[HighestGrade - 1];
};
constexpr GradeNoise GradeNoises[] = {
    {12, {15, 10, 6, 0}},
    {16, {22, 17, 10, 5}},
    {20, {32, 26, 19, 10}},
};

// The search's working state for one move: the first look's list and the quick games.
class Search {
public:
    Search(const GameSettings& settings, const ExpertBudget& budget,
           const std::atomic<bool>* cancel)
        : Look(settings), Playouts(settings), Budget(budget), Cancel(cancel) {
        Moves.reserve(MaxBoardSide * MaxBoardSide);
    }

    // The computer's move; the human answers it in the quick games.
    std::optional<ExpertMove> ComputerMove(GameState& board, const Mover& computer,
                                           const Mover& human, uint64_t seed) {
        Look.ListComputerMoves(board, computer, human, Moves);
        return ChooseByPlayouts(board, computer.Colour, true, seed);
    }

    // The human's move; the computer answers it in the quick games.
    std::optional<ExpertMove> HumanMove(GameState& board, const Mover& human, const Mover& computer,
                                        uint64_t seed) {
        Look.ListHumanMoves(board, human, computer, Moves);
        return ChooseByPlayouts(board, human.Colour, false, seed);
    }

private:
    bool Cancelled() const { return Cancel != nullptr && Cancel->load(std::memory_order_relaxed); }

    // The best few moves, each played on to the end of the game; the best mean margin for
    // `colour` wins, the first look's worth on equal margins.
    std::optional<ExpertMove> ChooseByPlayouts(const GameState& state, int colour, bool humanNext,
                                               uint64_t seed) {
        if (Moves.empty()) return std::nullopt;
        if (Budget.Noise > 0) {
            SearchRandom noise(seed ^ NoiseSalt);
            for (SearchMove& move : Moves) move.Score += noise.Below(Budget.Noise + 1);
        }
        std::stable_sort(Moves.begin(), Moves.end(), [](const SearchMove& a, const SearchMove& b) {
            return a.Score > b.Score;
        });
        const int finalists = std::min<int>(Budget.Finalists, static_cast<int>(Moves.size()));
        const SearchMove* best = &Moves.front();
        if (finalists <= 1 || Budget.Playouts <= 0) return ExpertMove{best->Target, best->Placed};
        SearchRandom random(seed);
        long bestTotal = 0;
        for (int i = 0; i < finalists; ++i) {
            if (Cancelled()) break;
            const SearchMove& move = Moves[i];
            long total = 0;
            for (int p = 0; p < Budget.Playouts; ++p) {
                total +=
                    Playouts.PlayOut(state, move.Target, move.Placed, humanNext, colour, random);
            }
            total += static_cast<long>(FirstLookWeight) * move.Score * Budget.Playouts;
            if (i == 0 || total > bestTotal) {
                best = &move;
                bestTotal = total;
            }
        }
        return ExpertMove{best->Target, best->Placed};
    }

    FirstLook Look;
    Playout Playouts;
    const ExpertBudget& Budget;
    const std::atomic<bool>* Cancel;
    std::vector<SearchMove> Moves;
};

}  // namespace

ExpertBudget GradeBudget(int grade, int side) {
    if (grade < LowestGrade || grade >= HighestGrade) return {};
    // The smallest board's blur for a side it does not name.
    const GradeNoise* noises = &GradeNoises[0];
    for (const GradeNoise& row : GradeNoises) {
        if (row.Side == side) noises = &row;
    }
    return {1, 0, 1, noises->Noise[grade - LowestGrade]};
}

StrongDraws DrawStrongDice(Random& random, int colour) {
    StrongDraws draws;
    draws.Turn = RandomDie(random, colour);
    for (int top = 0; top < FaceCount; ++top) {
        draws.Trials[top] = RandomDieWithTop(random, top, colour);
    }
    return draws;
}

ExpertMove SearchComputerMove(const GameState& state, const GameSettings& settings,
                              const StrongDraws& draws, const ExpertBudget& budget,
                              const std::atomic<bool>* cancel) {
    Search search(settings, budget, cancel);
    GameState board = state;
    const uint64_t seed = PositionSeed(state, settings.PanelSize, DieSeed(draws.Turn));
    Mover computer = ComputerMover(state, draws);
    if (budget.Tops < FaceCount) computer.Tops = SeenTops(draws.Turn.Top(), budget.Tops, seed);
    if (const std::optional<ExpertMove> move =
            search.ComputerMove(board, computer, KnownHuman(state, settings), seed)) {
        return *move;
    }
    // No candidate cell: only on a board without a die, where every level opens in the middle.
    return {{settings.PanelSize / 2, settings.PanelSize / 2}, draws.Turn};
}

std::optional<ExpertMove> SuggestHumanMove(const GameState& state, const GameSettings& settings,
                                           const ExpertBudget& budget,
                                           const std::atomic<bool>* cancel) {
    if (BoardIsFull(state, settings.PanelSize)) return std::nullopt;
    Search search(settings, budget, cancel);
    GameState board = state;
    const uint64_t seed = PositionSeed(state, settings.PanelSize, DieSeed(state.NextDie));
    return search.HumanMove(board, HumanMover(state, settings), UnknownComputer(state), seed);
}

}  // namespace morva
