// players.h: who plays each colour — a person at the board or the computer at a level —
// and the turn of the game's point of view from one side to the other.
#pragma once

#include <cstdint>
#include <utility>

#include "engine/game_state.h"
#include "engine/random.h"

namespace morva {

struct SideKind {
    bool Person = true;
    int Level = 1;  // the computer's level, 0 to 3; a person has none

    bool operator==(const SideKind&) const = default;
};

// Each colour's player. The game against the computer is the default: the human's colour a
// person, the other the computer at the settings' level.
struct Players {
    bool BothPeople = false;     // 人間 (二人で対戦): White and Red each a person
    bool BothComputers = false;  // コンピュータ同士: the computer plays itself
    int WhiteLevel = 1;          // with BothComputers, White's level; Red's is the settings'

    bool operator==(const Players&) const = default;

    // The game against the computer, the only one that counts in the records.
    bool AgainstComputer() const { return !BothPeople && !BothComputers; }

    // The player of `colour` in a game where the human chose `humanColour` and the
    // computer plays at `level`.
    SideKind Of(int32_t colour, int32_t humanColour, int level) const {
        if (BothPeople) return {true, 0};
        if (BothComputers) return {false, colour == White ? WhiteLevel : level};
        return colour == humanColour ? SideKind{true, 0} : SideKind{false, level};
    }
};

// The colours and who opened change places: the game seen from the other side.
inline void TurnColours(GameState& game) {
    std::swap(game.HumanColour, game.ComputerColour);
    game.ComputerFirst = 1 - game.ComputerFirst;
}

// The game state always names the side whose turn it is as the human when a person moves
// and as the computer when the computer does, so that the rules, the panels and the
// computer player serve either colour. Between two people the two next dice and the two
// streams of the generator change places with the colours; with the computer on both sides
// the next die, which nobody places, only takes the human's colour.
inline void TurnSides(GameState& game, const Players& players, Random& moverStream,
                      uint32_t& otherStream) {
    TurnColours(game);
    if (!players.BothPeople) {
        game.NextDie.Owner = game.HumanColour;
        return;
    }
    std::swap(game.NextDie, game.ComputerDie);
    const uint32_t mover = moverStream.CurrentState();
    moverStream.Seed(otherStream);
    otherStream = mover;
}

// The second person's stream, set apart from the first's without a draw from it.
inline uint32_t SecondStreamOf(uint32_t first) { return first ^ 0x9E3779B9u; }

}  // namespace morva
