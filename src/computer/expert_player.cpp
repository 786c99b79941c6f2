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
    if (const std::optional<ExpertMove> move = search.ComputerMove(
            board, ComputerMover(state, draws), KnownHuman(state, settings), seed)) {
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
