// random_test.cpp: the fixed sequence of the program's generator.
#include "engine/random.h"

#include <gtest/gtest.h>

namespace morva {
namespace {

TEST(Random, StartsFromStateOneWithTheFixedSequence) {
    Random random;
    // state = state * 214013 + 2531011, draw = (state >> 16) & 0x7FFF, from state 1.
    const int expected[] = {41, 18467, 6334, 26500, 19169};
    for (int draw : expected) EXPECT_EQ(random.Next(), draw);
}

TEST(Random, SeedRestartsTheSequence) {
    Random a;
    Random b;
    a.Seed(1700000000u);
    b.Next();
    b.Seed(1700000000u);
    for (int i = 0; i < 10; ++i) {
        const int draw = a.Next();
        EXPECT_EQ(draw, b.Next());
        EXPECT_TRUE(draw >= 0 && draw <= 0x7FFF);
    }
}

}  // namespace
}  // namespace morva
