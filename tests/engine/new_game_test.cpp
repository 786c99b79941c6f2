// new_game_test.cpp: the set-up of a game, the order of its steps and the seeding.
#include "engine/new_game.h"

#include <gtest/gtest.h>

#include "recording_display.h"
#include "support/board_text.h"

namespace morva {
namespace {

using testing::BoardBlockToText;
using testing::RecordingDisplay;

// Notes the generator's state where the next-dice panel is drawn and where its faces are.
class StateWatchingDisplay : public RecordingDisplay {
public:
    explicit StateWatchingDisplay(const Random& random) : Watched(random) {}
    void DrawNextPanelFrame() override {
        StateAtFrame = Watched.CurrentState();
        RecordingDisplay::DrawNextPanelFrame();
    }
    const Random& Watched;
    uint32_t StateAtFrame = 0;
};

TEST(NewGame, RunsItsStepsInOrder) {
    GameSettings settings;
    settings.GameStart = 0;
    GameState state;
    Random random;
    RecordingDisplay display;
    NewGame(state, settings, random, FixedClock(1000), display);
    EXPECT_EQ(display.Steps,
              (std::vector<std::string>{"ClearBoardSurface", "DrawGrid", "DrawCellImage 5 5",
                                        "DrawCellImage 6 5", "DrawCellImage 5 6",
                                        "DrawCellImage 6 6", "DrawNextPanelFrame",
                                        "DrawNextDieFaces", "DrawInfoPanel", "RequestRepaint"}));
}

TEST(NewGame, StandardStartPutsFourDiceInTheCentre) {
    struct Case {
        int Side;
        int M;
    };
    for (const Case c : {Case{12, 5}, Case{16, 7}, Case{20, 9}}) {
        GameSettings settings;
        settings.PanelSize = c.Side;
        GameState state;
        Random random;
        RecordingDisplay display;
        NewGame(state, settings, random, FixedClock(7), display);
        EXPECT_EQ(state.DiceCount, 4);
        EXPECT_EQ(state.At(c.M, c.M).Owner, Red) << c.Side;
        EXPECT_EQ(state.At(c.M + 1, c.M).Owner, White) << c.Side;
        EXPECT_EQ(state.At(c.M, c.M + 1).Owner, White) << c.Side;
        EXPECT_EQ(state.At(c.M + 1, c.M + 1).Owner, Red) << c.Side;
        int dice = 0;
        for (int y = 0; y < c.Side; ++y) {
            for (int x = 0; x < c.Side; ++x) dice += state.At(x, y).Owner != NoOwner;
        }
        EXPECT_EQ(dice, 4);
    }
}

TEST(NewGame, FreeStyleClearsEveryCellOfTheLastGame) {
    GameSettings settings;
    settings.StartType = 1;
    GameState state;
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 12; ++x) state.At(x, y) = testing::MakeDie(White, 2);
    }
    state.DiceCount = 144;
    Random random;
    RecordingDisplay display;
    NewGame(state, settings, random, FixedClock(7), display);
    EXPECT_EQ(state.DiceCount, 0);
    EXPECT_EQ(testing::BoardToText(state, 12).find_first_not_of(". \n"), std::string::npos);
    EXPECT_EQ(display.DrawnCells(), std::vector<std::string>{});
}

TEST(NewGame, ColoursFollowUserColor) {
    for (int userColor : {White, Red}) {
        GameSettings settings;
        settings.UserColor = userColor;
        GameState state;
        Random random;
        RecordingDisplay display;
        NewGame(state, settings, random, FixedClock(7), display);
        EXPECT_EQ(state.HumanColour, userColor);
        EXPECT_EQ(state.ComputerColour, 1 - userColor);
        EXPECT_EQ(state.NextDie.Owner, userColor);
    }
}

// The caller starts the computer's turn at once when told it opens; the window then shows
// the new board with the first blink step instead of a repaint now.
TEST(NewGame, TellsWhetherTheComputerOpensAndRepaintsOnlyWhenItDoesNot) {
    for (const int gameStart : {0, 1}) {
        GameSettings settings;
        settings.GameStart = gameStart;
        settings.WaitTime = 5;
        GameState state;
        Random random;
        RecordingDisplay display;
        EXPECT_EQ(NewGame(state, settings, random, FixedClock(7), display), gameStart == 1);
        EXPECT_EQ(state.ComputerFirst, gameStart);
        EXPECT_EQ(display.Steps.back(), gameStart == 1 ? "DrawInfoPanel" : "RequestRepaint");
        EXPECT_EQ(display.CountOf("RequestRepaint"), gameStart == 1 ? 0 : 1);
    }
}

// The first mover and the start dice come from the sequence before the seed, so the first
// game of every run has the same; everything after the seed follows the clock.
TEST(NewGame, SeedsFromTheClockRightAfterTheNextPanelFrame) {
    GameSettings settings;  // GameStart 2: random first mover
    GameState state;
    Random random;
    StateWatchingDisplay display(random);
    NewGame(state, settings, random, FixedClock(123456), display);

    Random fresh;
    EXPECT_EQ(state.ComputerFirst, fresh.Next() % 2);
    EXPECT_EQ(state.At(5, 5), RandomDie(fresh, Red));
    for (int i = 0; i < 3 * 7; ++i) fresh.Next();
    EXPECT_EQ(display.StateAtFrame, fresh.CurrentState());

    Random seeded;
    seeded.Seed(123456);
    EXPECT_EQ(state.NextDie, RandomDie(seeded, White));
}

TEST(NewGame, GamesBegunInTheSameSecondGiveTheSameFirstNextDie) {
    GameSettings settings;
    GameState first;
    GameState second;
    Random random;
    RecordingDisplay display;
    const FixedClock clock(5000);
    NewGame(first, settings, random, clock, display);
    random.Next();
    NewGame(second, settings, random, clock, display);
    EXPECT_EQ(first.NextDie, second.NextDie);
}

}  // namespace
}  // namespace morva
