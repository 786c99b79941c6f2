// allocation_test.cpp: once its lists exist, the computer player's choice allocates
// nothing. The global operator new is replaced here to count every allocation.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "computer/computer_player.h"
#include "support/board_text.h"

namespace {

long Allocations = 0;

}  // namespace

void* operator new(std::size_t size) {
    ++Allocations;
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace morva {
namespace {

// A crowded board with every kind of candidate: runs, threats, lone dice and gaps.
GameState CrowdedBoard(int side) {
    GameState state;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const int pattern = (x * 7 + y * 3) % 5;
            if (pattern == 0) continue;
            state.At(x, y) = testing::MakeDie(pattern % 2 ? White : Red, 1 + (x + y) % 6);
            ++state.DiceCount;
        }
    }
    state.NextDie = testing::MakeDie(White, 2);
    return state;
}

TEST(ComputerPlayer, ChoosingAMoveAllocatesNothing) {
    ComputerPlayer player;
    for (int side : {12, 16, 20}) {
        for (int level = 0; level <= 2; ++level) {
            GameSettings settings;
            settings.PanelSize = side;
            settings.ComputerLevel = level;
            GameState state = CrowdedBoard(side);
            Random random;
            const long before = Allocations;
            for (int move = 0; move < 5; ++move) {
                ASSERT_TRUE(player.ChooseComputerMove(state, settings, random));
            }
            EXPECT_EQ(Allocations - before, 0) << side << " x " << side << ", level " << level;
            EXPECT_FALSE(player.Candidates.CaptureCandidates.empty() &&
                         player.Candidates.ContactCandidates.empty())
                << "the board gives the lists something to hold";
        }
    }
}

// The counter is live: a list that grows past its reserve is seen.
TEST(ComputerPlayer, TheAllocationCounterSeesAGrowingList) {
    CandidateList list;
    const long before = Allocations;
    AddCandidate(list, 12, 0, 0, 0);
    EXPECT_GT(Allocations, before);
}

}  // namespace
}  // namespace morva
