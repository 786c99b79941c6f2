// search_random.cpp: the hashes that seed the expert search's generator.
#include "computer/search_random.h"

namespace morva {
namespace {

// The shifted copies of the running hash make the result depend on the order of the calls.
uint64_t Mix(uint64_t hash, uint64_t value) {
    hash ^= value + 0x9E3779B97F4A7C15ull + (hash << 6) + (hash >> 2);
    return hash;
}

}  // namespace

uint64_t PositionSeed(const GameState& state, int side, uint64_t salt) {
    uint64_t hash = Mix(0xCBF29CE484222325ull, salt);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const Die& die = state.At(x, y);
            // Empty cells are mixed in too, so a die's place counts; owner 1 showing top 2 gives 2
            // * 8 + 2 = 18.
            hash = Mix(hash, static_cast<uint64_t>(die.Owner + 1) * 8 + die.Top());
        }
    }
    return Mix(hash, static_cast<uint64_t>(state.DiceCount));
}

uint64_t DieSeed(const Die& die) {
    uint64_t hash = 0;
    // Value 2 with direction 3 adds 11, directions 0 to 3 fitting below the factor 4.
    for (int face = 0; face < FaceCount; ++face)
        hash = hash * 31 + die.Value[face] * 4 + die.Dir[face];
    return hash;
}

}  // namespace morva
