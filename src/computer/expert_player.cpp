// expert_player.cpp: the expert's search — the first look at every move (what it takes,
// the other side's best answer, the corners), then quick games played on from the best
// few with a generator of the search's own.
#include "computer/expert_player.h"

#include <algorithm>
#include <vector>

#include "computer/candidates.h"
#include "engine/captures.h"
#include "engine/dice.h"
#include "engine/placement_rules.h"

namespace morva {
namespace {

// A corner die can never be taken; a die beside an empty corner lets the other side in.
constexpr int CornerWorth = 6;
constexpr int OpenedCornerCost = 4;
// The other side's best answer counts in full against a move.
constexpr int AnswerWeight = 1;
// The quick games are few and their dice are luck: the first look's worth weighs five
// times a die of their mean margin.
constexpr int FirstLookWeight = 5;

constexpr int OrthogonalDx[4] = {0, -1, 1, 0};
constexpr int OrthogonalDy[4] = {-1, 0, 0, 1};

// The search's own generator, so that the game's is drawn from exactly as the strong level
// draws from it; seeded from the position, so that the same position plays the same.
class SearchRandom {
public:
    explicit SearchRandom(uint64_t seed) : State(seed | 1u) {}
    uint32_t Next() {
        State ^= State << 13;
        State ^= State >> 7;
        State ^= State << 17;
        return static_cast<uint32_t>(State >> 11);
    }
    int Below(int bound) { return static_cast<int>(Next() % static_cast<uint32_t>(bound)); }

private:
    uint64_t State;
};

uint64_t Mix(uint64_t hash, uint64_t value) {
    hash ^= value + 0x9E3779B97F4A7C15ull + (hash << 6) + (hash >> 2);
    return hash;
}

uint64_t PositionSeed(const GameState& state, int side, uint64_t salt) {
    uint64_t hash = Mix(0xCBF29CE484222325ull, salt);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const Die& die = state.At(x, y);
            hash = Mix(hash, static_cast<uint64_t>(die.Owner + 1) * 8 + die.Top());
        }
    }
    return Mix(hash, static_cast<uint64_t>(state.DiceCount));
}

uint64_t DieSeed(const Die& die) {
    uint64_t hash = 0;
    for (int face = 0; face < FaceCount; ++face)
        hash = hash * 31 + die.Value[face] * 4 + die.Dir[face];
    return hash;
}

bool HasOrthogonalDie(const GameState& state, int side, int x, int y) {
    for (int i = 0; i < 4; ++i) {
        const int nx = x + OrthogonalDx[i];
        const int ny = y + OrthogonalDy[i];
        if (InsideBoard(nx, ny, side) && state.At(nx, ny).Owner != NoOwner) return true;
    }
    return false;
}

bool HasOrthogonalDieOf(const GameState& state, int side, int x, int y, int colour) {
    for (int i = 0; i < 4; ++i) {
        const int nx = x + OrthogonalDx[i];
        const int ny = y + OrthogonalDy[i];
        if (InsideBoard(nx, ny, side) && state.At(nx, ny).Owner == colour) return true;
    }
    return false;
}

// The empty corners that a die of either side touches, as bits.
int TouchedEmptyCorners(const GameState& state, int side) {
    const Cell corners[4] = {{0, 0}, {side - 1, 0}, {0, side - 1}, {side - 1, side - 1}};
    int bits = 0;
    for (int i = 0; i < 4; ++i) {
        const Cell& c = corners[i];
        if (state.At(c.X, c.Y).Owner == NoOwner && TouchesADie(state, c.X, c.Y, side)) {
            bits |= 1 << i;
        }
    }
    return bits;
}

int BitCount(int bits) {
    int count = 0;
    for (; bits != 0; bits &= bits - 1) ++count;
    return count;
}

// Who moves, and what it may do: the computer places on the candidate lists' cells and
// chooses its top value from its trial dice; the human obeys his three rules and turns
// his die only as NextDiceTurn allows.
struct Mover {
    int Colour;
    bool Human;
    // The top values the mover may show, as bits; with the die for each.
    int Tops;
    Die DieFor[FaceCount];
    // The die it places when its top is free and nothing captures.
    Die Plain;
};

// The human's answer or move: his top value is his die's unless tips are allowed.
int HumanTops(const GameSettings& settings, const Die& die) {
    return settings.NextDiceTurn == 2 ? 0x3F : 1 << die.Top();
}

struct Move {
    Cell Target;
    Die Placed;
    int Gain = 0;   // dice won: the placed one and those it turns
    int Score = 0;  // the first look's worth
};

// The search's working state: scratch lists and the undo, kept between moves.
class Search {
public:
    Search(const GameSettings& settings, const ExpertBudget& budget,
           const std::atomic<bool>* cancel)
        : Settings(settings), Budget(budget), Cancel(cancel), Side(settings.PanelSize) {
        Cells.reserve(MaxBoardSide * MaxBoardSide);
        Moves.reserve(MaxBoardSide * MaxBoardSide);
    }

    bool Cancelled() const { return Cancel != nullptr && Cancel->load(std::memory_order_relaxed); }

    // Every move of `mover`, each weighed by the first look; board left as it was.
    void ListMoves(GameState& state, const Mover& mover, const Mover& answerer) {
        Moves.clear();
        const int cornersBefore = TouchedEmptyCorners(state, Side);
        const auto weigh = [&](const Cell& cell, const Die& die) {
            Move move{cell, die, 0, 0};
            move.Gain = 1 + PlaceQuietly(state, Settings, cell.X, cell.Y, die, Undo);
            const int answer = BestCapture(state, answerer);
            const int opened = TouchedEmptyCorners(state, Side) & ~cornersBefore;
            UndoPlacement(state, Undo);
            move.Score = move.Gain - AnswerWeight * answer +
                         (IsCorner(cell.X, cell.Y, Side) ? CornerWorth : 0) -
                         OpenedCornerCost * BitCount(opened);
            Moves.push_back(move);
        };
        if (mover.Human) {
            // Each top value he can show has its own accepted cells: the capturing ones
            // where it captures somewhere, else every cell by a die. One plain top will do,
            // the die as it lies first.
            bool plainListed = false;
            const int own = mover.Plain.Top();
            for (int i = 0; i < FaceCount; ++i) {
                const int top = i == 0 ? own : (i <= own ? i - 1 : i);
                if (!(mover.Tops >> top & 1)) continue;
                AcceptedCells(state, Settings, mover.DieFor[top], Cells);
                if (Cells.empty()) continue;
                const bool captures =
                    CountCaptures(state, Settings, Cells[0].X, Cells[0].Y, mover.DieFor[top]) > 0;
                if (!captures && plainListed) continue;
                plainListed = plainListed || !captures;
                for (const Cell& cell : Cells) weigh(cell, mover.DieFor[top]);
            }
            return;
        }
        CollectComputerCells(state, mover);
        for (const Cell& cell : Cells) {
            int counts[FaceCount];
            CountCapturesForEveryTop(state, Settings, cell.X, cell.Y, mover.Colour, counts);
            int bestTop = -1;
            for (int top = 0; top < FaceCount; ++top) {
                if (counts[top] > 0 && (bestTop < 0 || counts[top] > counts[bestTop])) {
                    bestTop = top;
                }
            }
            weigh(cell, bestTop >= 0 ? mover.DieFor[bestTop] : mover.Plain);
        }
    }

    // The best few moves, each played on to the end of the game; the best mean margin
    // wins, the first look's worth on equal margins.
    const Move* ChooseByPlayouts(const GameState& state, const Mover& mover, const Mover& answerer,
                                 uint64_t seed) {
        if (Moves.empty()) return nullptr;
        std::stable_sort(Moves.begin(), Moves.end(),
                         [](const Move& a, const Move& b) { return a.Score > b.Score; });
        const int finalists = std::min<int>(Budget.Finalists, static_cast<int>(Moves.size()));
        if (finalists <= 1 || Budget.Playouts <= 0) return &Moves.front();
        SearchRandom random(seed);
        const Move* best = &Moves.front();
        long bestTotal = 0;
        for (int i = 0; i < finalists; ++i) {
            if (Cancelled()) break;
            long total = 0;
            for (int p = 0; p < Budget.Playouts; ++p) {
                GameState game = state;
                PlaceQuietly(game, Settings, Moves[i].Target.X, Moves[i].Target.Y, Moves[i].Placed,
                             Undo);
                total += PlayOut(game, answerer, mover, random, mover.Colour);
            }
            total += static_cast<long>(FirstLookWeight) * Moves[i].Score * Budget.Playouts;
            if (i == 0 || total > bestTotal) {
                best = &Moves[i];
                bestTotal = total;
            }
        }
        return best;
    }

private:
    // The candidate lists' cells, in board order: an orthogonal die, or an opponent's die
    // diagonally.
    void CollectComputerCells(const GameState& state, const Mover& mover) {
        Cells.clear();
        const int opponent = mover.Colour == White ? Red : White;
        for (int y = 0; y < Side; ++y) {
            for (int x = 0; x < Side; ++x) {
                if (state.At(x, y).Owner != NoOwner) continue;
                if (HasOrthogonalDie(state, Side, x, y) ||
                    DiagonalOpponent(state, x, y, opponent)) {
                    Cells.push_back({x, y});
                }
            }
        }
    }

    bool DiagonalOpponent(const GameState& state, int x, int y, int opponent) const {
        for (int dy = -1; dy <= 1; dy += 2) {
            for (int dx = -1; dx <= 1; dx += 2) {
                if (InsideBoard(x + dx, y + dy, Side) &&
                    state.At(x + dx, y + dy).Owner == opponent) {
                    return true;
                }
            }
        }
        return false;
    }

    // The most dice `mover` could win with one placement now, its die included.
    int BestCapture(const GameState& state, const Mover& mover) const {
        const int opponent = mover.Colour == White ? Red : White;
        int best = 0;
        for (int y = 0; y < Side; ++y) {
            for (int x = 0; x < Side; ++x) {
                if (state.At(x, y).Owner != NoOwner ||
                    !HasOrthogonalDieOf(state, Side, x, y, opponent)) {
                    continue;
                }
                int counts[FaceCount];
                CountCapturesForEveryTop(state, Settings, x, y, mover.Colour, counts);
                for (int top = 0; top < FaceCount; ++top) {
                    if (mover.Tops >> top & 1) best = std::max(best, counts[top]);
                }
                if (IsCorner(x, y, Side)) best = std::max(best, CornerWorth / 2);
            }
        }
        return best;
    }

    // Plays the game on, `first` to move, each side greedy with fresh dice, and returns
    // the final margin of `forColour`.
    int PlayOut(GameState& game, const Mover& first, const Mover& second, SearchRandom& random,
                int forColour) {
        const Mover* movers[2] = {&first, &second};
        for (int turn = 0; !BoardIsFull(game, Side); ++turn) {
            const Mover& mover = *movers[turn % 2];
            PlayGreedy(game, mover, random);
        }
        int mine = 0;
        int theirs = 0;
        for (int y = 0; y < Side; ++y) {
            for (int x = 0; x < Side; ++x) {
                const int owner = game.At(x, y).Owner;
                if (owner == forColour)
                    ++mine;
                else if (owner != NoOwner)
                    ++theirs;
            }
        }
        return mine - theirs;
    }

    // One greedy placement: the largest capture its dice allow, else a corner within reach,
    // else a cell of its own at random.
    void PlayGreedy(GameState& game, const Mover& mover, SearchRandom& random) {
        // A fresh die: the human's is drawn and may be tipped only as the rules allow; the
        // computer chooses its top from its trials.
        Die die = RandomPlayoutDie(random, mover.Colour);
        const int tops = mover.Human ? HumanTops(Settings, die) : 0x3F;
        int bestCount = 0;
        int bestTop = -1;
        Cell bestCell{-1, -1};
        Cell corner{-1, -1};
        int plainCells = 0;
        Cell plain{-1, -1};
        const int opponent = mover.Colour == White ? Red : White;
        for (int y = 0; y < Side; ++y) {
            for (int x = 0; x < Side; ++x) {
                if (game.At(x, y).Owner != NoOwner) continue;
                const bool reachable = mover.Human ? TouchesADie(game, x, y, Side)
                                                   : HasOrthogonalDie(game, Side, x, y) ||
                                                         DiagonalOpponent(game, x, y, opponent);
                if (!reachable) continue;
                if (HasOrthogonalDieOf(game, Side, x, y, opponent)) {
                    int counts[FaceCount];
                    CountCapturesForEveryTop(game, Settings, x, y, mover.Colour, counts);
                    for (int top = 0; top < FaceCount; ++top) {
                        if ((tops >> top & 1) && counts[top] > bestCount) {
                            bestCount = counts[top];
                            bestTop = top;
                            bestCell = {x, y};
                        }
                    }
                }
                if (IsCorner(x, y, Side)) corner = {x, y};
                // Reservoir choice of a plain cell, uniform over those seen.
                if (random.Below(++plainCells) == 0) plain = {x, y};
            }
        }
        Cell target = bestCount > 0 ? bestCell : corner.X >= 0 ? corner : plain;
        if (target.X < 0) {
            // Nothing touches a die: the first empty cell.
            for (int i = 0; i < Side * Side && target.X < 0; ++i) {
                if (game.At(i % Side, i / Side).Owner == NoOwner) target = {i % Side, i / Side};
            }
        }
        if (bestCount > 0 && bestTop != die.Top()) die = WithTop(die, bestTop);
        PlaceQuietly(game, Settings, target.X, target.Y, die, Undo);
    }

    static Die RandomPlayoutDie(SearchRandom& random, int colour) {
        Die die;
        die.Owner = colour;
        const int row = random.Below(24);
        for (int face = 0; face < FaceCount; ++face) {
            die.Value[face] = OrientationTable[row][face];
            die.Dir[face] = random.Below(4);
        }
        return die;
    }

    // The same die turned so that `top` shows: a row of the orientation table with it.
    static Die WithTop(const Die& die, int top) {
        Die turned = die;
        for (int face = 0; face < FaceCount; ++face) {
            turned.Value[face] = OrientationTable[top * 4][face];
        }
        return turned;
    }

    const GameSettings& Settings;
    const ExpertBudget& Budget;
    const std::atomic<bool>* Cancel;
    const int Side;
    std::vector<Cell> Cells;
    PlacementUndo Undo;

public:
    std::vector<Move> Moves;
};

Mover ComputerMover(const GameState& state, const StrongDraws& draws) {
    Mover mover{state.ComputerColour, false, 0x3F, {}, draws.Turn};
    for (int top = 0; top < FaceCount; ++top) mover.DieFor[top] = draws.Trials[top];
    return mover;
}

// The computer as the human sees it before its turn: any top value, dice unknown.
Mover UnknownComputer(const GameState& state) {
    Mover mover{state.ComputerColour, false, 0x3F, {}, {}};
    for (int top = 0; top < FaceCount; ++top) {
        mover.DieFor[top].Owner = state.ComputerColour;
        for (int face = 0; face < FaceCount; ++face) {
            mover.DieFor[top].Value[face] = OrientationTable[top * 4][face];
        }
    }
    mover.Plain = mover.DieFor[0];
    return mover;
}

// For each top value the panel can bring up on the human's next die, the orientation
// found with the fewest turns: the die as it lies unless tips are allowed, for a spin
// keeps the top and the captures depend on the top alone.
std::vector<Die> ReachableTops(const Die& die, int nextDiceTurn) {
    std::vector<Die> reached{die};
    if (nextDiceTurn != 2) return reached;
    int tops = 1 << die.Top();
    std::vector<Die> frontier{die};
    while (tops != 0x3F && !frontier.empty()) {
        std::vector<Die> next;
        for (const Die& from : frontier) {
            const Die turns[6] = {SpinDie(from, SpinCounterClockwise),
                                  SpinDie(from, SpinClockwise),
                                  RollDie(from, 0),
                                  RollDie(from, 1),
                                  RollDie(from, 2),
                                  RollDie(from, 3)};
            for (const Die& turned : turns) {
                if (tops >> turned.Top() & 1) continue;
                tops |= 1 << turned.Top();
                reached.push_back(turned);
                next.push_back(turned);
            }
        }
        frontier.swap(next);
    }
    return reached;
}

// The human with his next die: for each top value he can reach, the first orientation
// with it; his opponent's dice are unknown to him.
Mover HumanMover(const GameState& state, const GameSettings& settings) {
    Mover mover{state.HumanColour, true, 0, {}, state.NextDie};
    for (const Die& die : ReachableTops(state.NextDie, settings.NextDiceTurn)) {
        if (mover.Tops >> die.Top() & 1) continue;
        mover.Tops |= 1 << die.Top();
        mover.DieFor[die.Top()] = die;
    }
    return mover;
}

// The human as the computer sees him: his next die as it lies, tipped only if allowed.
Mover KnownHuman(const GameState& state, const GameSettings& settings) {
    Mover mover{state.HumanColour, true, HumanTops(settings, state.NextDie), {}, state.NextDie};
    for (int top = 0; top < FaceCount; ++top) mover.DieFor[top] = state.NextDie;
    return mover;
}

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
    const Mover computer = ComputerMover(state, draws);
    const Mover human = KnownHuman(state, settings);
    search.ListMoves(board, computer, human);
    const uint64_t seed = PositionSeed(state, settings.PanelSize, DieSeed(draws.Turn));
    if (const Move* move = search.ChooseByPlayouts(board, computer, human, seed)) {
        return {move->Target, move->Placed};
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
    const Mover human = HumanMover(state, settings);
    const Mover computer = UnknownComputer(state);
    search.ListMoves(board, human, computer);
    const uint64_t seed = PositionSeed(state, settings.PanelSize, DieSeed(state.NextDie));
    if (const Move* move = search.ChooseByPlayouts(board, human, computer, seed)) {
        return ExpertMove{move->Target, move->Placed};
    }
    return std::nullopt;
}

}  // namespace morva
