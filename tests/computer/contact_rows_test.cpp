// contact_rows_test.cpp: the row masks find around every empty cell what OrthogonalContact
// and DiagonalContact find there, one cell at a time.
#include "computer/contact_rows.h"

#include <gtest/gtest.h>

#include <string>

#include "computer/candidates.h"
#include "support/board_text.h"

namespace morva {
namespace {

using testing::LoadBoard;

bool Holds(uint32_t row, int x) { return (row >> x & 1u) != 0; }

// Every cell of the board, each mask bit against the judgement of that cell alone.
void ExpectAgreement(const GameState& state, int side, const std::string& name) {
    ContactRows rows;
    rows.Read(state, side);
    for (int y = 0; y < side; ++y) {
        EXPECT_EQ(rows.Empty(y) >> side, 0u) << name << ", row " << y;
        for (int x = 0; x < side; ++x) {
            const bool empty = state.At(x, y).Owner == NoOwner;
            const int contact = OrthogonalContact(state, side, x, y);
            const std::string where = name + " at " + std::to_string(x) + "," + std::to_string(y);
            EXPECT_EQ(Holds(rows.Empty(y), x), empty) << where;
            EXPECT_EQ(Holds(rows.HumanOrthogonal(y), x), empty && contact == HumanContact) << where;
            EXPECT_EQ(Holds(rows.HumanOrthogonal(y) | rows.ComputerOrthogonal(y), x),
                      empty && contact != NoContact)
                << where;
            EXPECT_EQ(Holds(rows.HumanDiagonal(y), x), empty && DiagonalContact(state, side, x, y))
                << where;
        }
    }
}

// Random boards of every size and density, with dice also beyond the side x side square
// where no mask may see them, and with the colours of either seat, or one colour for both.
TEST(ContactRows, AgreeWithTheCellByCellContactOnRandomBoards) {
    struct Colours {
        int Human, Computer;
    };
    const Colours colourings[] = {{White, Red}, {Red, White}, {White, White}, {Red, NoOwner}};
    Random random;
    random.Seed(2024);
    for (int side : {12, 16, 20}) {
        for (const Colours& colours : colourings) {
            for (int fill = 0; fill <= 8; ++fill) {
                GameState state;
                state.HumanColour = colours.Human;
                state.ComputerColour = colours.Computer;
                for (int y = 0; y < MaxBoardSide; ++y) {
                    for (int x = 0; x < MaxBoardSide; ++x) {
                        if (random.Next() % 8 >= fill) continue;
                        state.At(x, y) = RandomDie(random, random.Next() % 2);
                    }
                }
                ExpectAgreement(state, side,
                                std::to_string(side) + " x " + std::to_string(side) + ", fill " +
                                    std::to_string(fill) + "/8, colours " +
                                    std::to_string(colours.Human) + "/" +
                                    std::to_string(colours.Computer));
            }
        }
    }
}

// The dice next to an edge, where a shifted mask could reach past the row or the board.
TEST(ContactRows, TheEdgesOfTheBoardBoundEveryRow) {
    struct Case {
        const char* Name;
        std::initializer_list<const char*> Rows;
        int Side;
    };
    const Case cases[] = {
        {"dice in the corners",
         {"W1 . . . . . . . . . . R1", "", "", "", "", "", "", "", "", "", "",
          "R1 . . . . . . . . . . W1"},
         12},
        {"a human die just beyond the right edge and below the bottom one",
         {". . . . . . . . . . . . W1", "", "", "", "", "", "", "", "", "", "",
          ". . . . . . . . . . . R1 W1", "W1 W1"},
         12},
        {"the full width of the largest board",
         {"W1 . . . . . . . . . . . . . . . . . . W1", ". R1 . . . . . . . . . . . . . . . . R1"},
         20},
    };
    for (const Case& c : cases) {
        GameState state;
        LoadBoard(state, c.Rows, MaxBoardSide);
        ExpectAgreement(state, c.Side, c.Name);
    }
}

}  // namespace
}  // namespace morva
