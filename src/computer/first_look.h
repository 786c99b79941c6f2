// first_look.h: the expert's first look at every move of a side — what it takes, what the
// other side's best answer would take back, whether it holds a corner or opens one.
#pragma once

#include <vector>

#include "computer/search_movers.h"
#include "engine/captures.h"
#include "engine/game_state.h"
#include "settings/game_settings.h"

namespace morva {

struct SearchMove {
    Cell Target;
    Die Placed;
    int Gain = 0;   // dice won: the placed one and those it turns
    int Score = 0;  // the first look's worth
};

// Lists a side's moves, each weighed; the lists replace what `moves` held, in board order,
// and the board is left as it was.
class FirstLook {
public:
    explicit FirstLook(const GameSettings& settings);

    // The human's moves: for each top value he can show, the cells his three rules accept
    // for it; the capturing tops each, and one plain top, the die as it lies first.
    void ListHumanMoves(GameState& state, const Mover& human, const Mover& computer,
                        std::vector<SearchMove>& moves);

    // The computer's moves: each of the candidate lists' cells, with the trial die that
    // captures most there, else the turn's own die.
    void ListComputerMoves(GameState& state, const Mover& computer, const Mover& human,
                           std::vector<SearchMove>& moves);

private:
    // `die` placed on `cell` and taken back, weighed against `answerer`'s best capture.
    SearchMove Weigh(GameState& state, const Cell& cell, const Die& die, const Mover& answerer,
                     int cornersBefore);

    // The most dice `mover` could win with one placement now, its die included.
    int BestCapture(const GameState& state, const Mover& mover) const;

    const GameSettings& Settings;
    const int Side;
    std::vector<Cell> Cells;
    PlacementUndo Undo;
};

}  // namespace morva
