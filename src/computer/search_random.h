// search_random.h: the expert search's own generator and the seed it takes from the
// position, so that the game's generator is drawn from exactly as the strong level draws
// from it and the same position plays the same.
#pragma once

#include <cstdint>

#include "engine/dice.h"
#include "engine/game_state.h"

namespace morva {

// A xorshift generator; never seeded with zero.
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

// A hash of the owners and top values of the side x side board and its dice count, mixed
// with `salt`.
uint64_t PositionSeed(const GameState& state, int side, uint64_t salt);

// A hash of every face value and direction of `die`.
uint64_t DieSeed(const Die& die);

}  // namespace morva
