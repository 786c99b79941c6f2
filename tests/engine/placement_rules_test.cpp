// placement_rules_test.cpp: the corner, contact and must-capture rules of human moves.
#include "engine/placement_rules.h"

#include <gtest/gtest.h>

#include "support/board_text.h"

namespace morva {
namespace {

using testing::BoardToText;
using testing::LoadBoard;
using testing::MakeDie;

// One game in progress: tries on the same table follow one another, so an accepted die stays on
// the board and changes the next die for later tries.
struct Table {
    GameState State;
    GameSettings Settings;
    Random Generator;
    PlacementSteps Steps;  // of the last accepted placement

    // The human plays White; the next die shows `pips` on top.
    explicit Table(std::initializer_list<const char*> rows, int pips = 1) {
        LoadBoard(State, rows);
        State.HumanColour = White;
        State.ComputerColour = Red;
        State.NextDie = MakeDie(White, pips, DirRight);
    }

    Placement Try(int x, int y) {
        PlacementResult result = TryHumanPlacement(State, Settings, Generator, x, y);
        // Steps are replaced only on acceptance, so after refusals alone they are still empty.
        // Moving them out leaves `Outcome` intact for the return.
        if (result.Outcome == Placement::Placed) Steps = std::move(result.Steps);
        return result.Outcome;
    }
};

TEST(TryHumanPlacement, OnAnEmptyBoardEveryCellButTheCornersIsAccepted) {
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 12; ++x) {
            // Each cell needs a fresh table, because the first accepted die would end the
            // empty-board case for the cells after it.
            Table table({});
            const bool corner = (x == 0 || x == 11) && (y == 0 || y == 11);
            EXPECT_EQ(table.Try(x, y), corner ? Placement::CornerRefused : Placement::Placed)
                << x << "," << y;
        }
    }
}

TEST(TryHumanPlacement, OnceADieStandsACornerIsLikeAnyOtherCell) {
    // The Red two at (1, 0) touches the corner, so contact is given, and with no White die on the
    // board there is nothing to capture.
    Table table({". R2"});
    EXPECT_EQ(table.Try(0, 0), Placement::Placed);
}

TEST(TryHumanPlacement, ContactCountsDiagonalNeighboursAndRefusesLoneCells) {
    struct Case {
        const char* Name;
        int X, Y;
        Placement Expected;
    };
    const Case cases[] = {
        {"orthogonal neighbour", 3, 2, Placement::Placed},
        {"only a diagonal neighbour", 3, 1, Placement::Placed},
        {"two cells away", 5, 2, Placement::ContactRefused},
        {"far from every die", 10, 10, Placement::ContactRefused},
    };
    for (const Case& c : cases) {
        // Built anew for each case, so that a die placed by one cannot serve as a neighbour in the
        // next. The row of Red dice ends at (2, 2), which (3, 1) touches only by its corner.
        Table table({
            ". . . .",
            ". . . .",
            "R2 R2 R2 .",
        });
        EXPECT_EQ(table.Try(c.X, c.Y), c.Expected) << c.Name;
    }
}

// The next die, a White one, captures on (2, 0): the Red four between it and the White
// one. Any other placement is then refused, however far from that cell.
TEST(TryHumanPlacement, MustCaptureWhereverOnTheBoardACaptureIsPossible) {
    Table table(
        {
            "W1 R4 . .",
            ". . . .",
            ". . . .",
            ". . . .",
            ". . . .",
            ". . . R3",
        },
        1);
    // (3, 4) lies next to the Red three at (3, 5), so contact holds and the refusal can come only
    // from the capture rule.
    EXPECT_EQ(table.Try(3, 4), Placement::MustCaptureRefused) << "captures nothing";
    // The refused try left the board and the next die alone, so the same table can be used again.
    EXPECT_EQ(table.Try(2, 0), Placement::Placed) << "the capturing cell itself";
    EXPECT_EQ(table.State.At(1, 0).Owner, White);
}

TEST(TryHumanPlacement, ACaptureOnlyATurnedDieWouldMakeIsNotRequired) {
    // W2 closes nothing for the next die's one pip; a spin keeps the top and a roll to
    // two pips would capture, but only the die as it lies counts.
    Table table({"W2 R4 . ."}, 1);
    // (1, 1) touches the Red four above it, so contact holds; being placed shows that no capture
    // was demanded elsewhere.
    EXPECT_EQ(table.Try(1, 1), Placement::Placed);
}

TEST(TryHumanPlacement, ARefusalChangesNothing) {
    Table table({"W1 R4 . .", ". . . .", ". . . R3"});
    const Die next = table.State.NextDie;
    const std::string before = BoardToText(table.State, 12);
    const uint32_t generatorBefore = table.Generator.CurrentState();

    // (3, 1) touches the Red three but passes over the capture on (2, 0); (9, 9) is also away from
    // every die.
    for (auto [x, y] : {std::pair{3, 1}, std::pair{9, 9}}) {
        EXPECT_NE(table.Try(x, y), Placement::Placed);
    }
    EXPECT_EQ(BoardToText(table.State, 12), before);
    EXPECT_EQ(table.State.NextDie, next);
    EXPECT_EQ(table.State.DiceCount, 3);
    // Drawing a new next die would have advanced the generator, so an unchanged state shows that
    // none was drawn.
    EXPECT_EQ(table.Generator.CurrentState(), generatorBefore);
    EXPECT_TRUE(table.Steps.Changes.empty());
}

TEST(TryHumanPlacement, AnAcceptedDieIsPlacedAndANewNextDieDrawn) {
    Table table({"R2 . ."});
    // Copied first, because acceptance puts a newly drawn die in its place.
    const Die next = table.State.NextDie;
    Random expected = table.Generator;
    EXPECT_EQ(table.Try(1, 0), Placement::Placed);
    EXPECT_EQ(table.State.At(1, 0), next);
    EXPECT_EQ(table.State.DiceCount, 2);
    EXPECT_EQ(table.State.NextDie, RandomDie(expected, White));
    // The lone Red die is not captured, so the placed die is the only change. The assertion stops
    // the test before the indexing below if the list is empty.
    ASSERT_EQ(table.Steps.Changes.size(), 1u);
    EXPECT_EQ(table.Steps.Changes[0].At, (Cell{1, 0}));
    EXPECT_EQ(table.Steps.Changes[0].After, next);
}

TEST(RefusalMessage, EachRuleHasItsTextAndIcon) {
    struct Case {
        Placement Refusal;
        const char* Text;
        MessageIcon Icon;
    };
    // The first two refusals concern the chosen cell and carry the information icon; the third
    // says that a capture is open somewhere and carries the warning icon.
    const Case cases[] = {
        {Placement::CornerRefused, "最初は角に置けません", MessageIcon::Information},
        {Placement::ContactRefused, "他のサイコロから離れた位置に置くことは出来ません",
         MessageIcon::Information},
        {Placement::MustCaptureRefused, "相手のサイコロを返せる場所があります",
         MessageIcon::Warning},
    };
    for (const Case& c : cases) {
        const MessageText message = RefusalMessage(c.Refusal);
        EXPECT_EQ(message.Caption, "エラー");
        EXPECT_EQ(message.Text, c.Text);
        EXPECT_EQ(message.Icon, c.Icon);
    }
}

}  // namespace
}  // namespace morva
