// rule_figures_test.cpp: every picture of the rules in the help states what the engine does:
// each figure's position is played, or refused, through the engine, and the result is the
// one its caption tells.
#include "window/rule_figures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/captures.h"
#include "engine/dice.h"
#include "engine/placement_rules.h"
#include "engine/random.h"

namespace morva {
namespace {

// A figure's position before and after its move. Turned stays 0 when the move is refused.
struct PlayedFigure {
    GameSettings Settings;
    GameState Before;
    GameState After;
    Placement Outcome;
    int Turned = 0;
};

// Plays on a copy, so Before keeps the figure's position and tests can try other dice or rules
// from it.
PlayedFigure Play(const std::string& name) {
    const RuleFigure& figure = FigureNamed(name);
    PlayedFigure played{FigureSettings(figure), FigurePosition(figure), {}, {}};
    played.After = played.Before;
    const Cell move = FigureMove(figure);
    Random random;
    const PlacementResult result =
        TryHumanPlacement(played.After, played.Settings, random, move.X, move.Y);
    played.Outcome = result.Outcome;
    // The steps are read only for a placed die; a refusal counts as none turned.
    played.Turned = result.Outcome == Placement::Placed ? result.Steps.Turned() : 0;
    return played;
}

int OwnerAt(const GameState& state, int x, int y) { return state.At(x, y).Owner; }
// Top() counts from 0, so a stored 3 is a face of four pips.
int PipsAt(const GameState& state, int x, int y) { return state.At(x, y).Top() + 1; }

// Indexed by face in the order top, north, west, south, east, bottom. The turn tables further down
// rely on the same order.
constexpr int Opposite[FaceCount] = {FaceBottom, FaceSouth, FaceEast, FaceNorth, FaceWest, FaceTop};

TEST(RuleFigures, EachMoveComesToTheOutcomeItsFigureShows) {
    for (const RuleFigure& figure : RuleFigures()) {
        SCOPED_TRACE(figure.Name);
        // These two kinds show a die and its turns, not a move on a board, so there is nothing to
        // play.
        if (figure.Kind == FigureKind::DieNet || figure.Kind == FigureKind::Turns) continue;
        const Cell move = FigureMove(figure);
        ASSERT_TRUE(InsideBoard(move.X, move.Y, FigureBoardSide)) << "no '*' cell";
        EXPECT_EQ(Play(figure.Name).Outcome, figure.Outcome);
        // Holds in both directions: a refusal figure must be refused, and a figure of another kind
        // must be placed.
        EXPECT_EQ(figure.Kind == FigureKind::Refusal, figure.Outcome != Placement::Placed);
    }
}

TEST(RuleFigures, OppositeFacesOfEveryDieAddUpToSevenPips) {
    Die die = FigureNetDie();
    for (int face = 0; face < FaceCount; ++face) {
        // Stored values are one less than the pips, hence the 2: faces stored as 0 and 5 are 1 and
        // 6 pips, together 7.
        EXPECT_EQ(die.Value[face] + die.Value[Opposite[face]] + 2, 7) << face;
    }
    // Whatever the turns and rolls, as the caption says of every die.
    Random random;
    // Each step starts from the die the last one left, so the check covers long mixtures of rolls
    // and spins, not just single turns.
    for (int i = 0; i < 500; ++i) {
        die = random.Next() % 2 == 0 ? RollDie(die, static_cast<int>(random.Next() % 4))
                                     : SpinDie(die, static_cast<int>(random.Next() % 2));
        for (int face = 0; face < FaceCount; ++face) {
            // The same rule in stored values: 7 pips less one for each of the two faces.
            ASSERT_EQ(die.Value[face] + die.Value[Opposite[face]], 5) << i;
        }
    }
}

// The six turns come in a fixed order: counter-clockwise, clockwise, then the tips of the north,
// west, south and east faces. The indexes below depend on it.
TEST(RuleFigures, SpinsTurnTheSidesAboutTheTopAndTipsBringTheClickedFaceUp) {
    const Die die = FigureNetDie();
    const std::vector<FigureTurn> turns = FigureTurns(die);
    ASSERT_EQ(turns.size(), 6u);
    // Seen from above, counter-clockwise takes the north face to the west.
    const int ccwTo[FaceCount] = {FaceTop, FaceWest, FaceSouth, FaceEast, FaceNorth, FaceBottom};
    const int cwTo[FaceCount] = {FaceTop, FaceEast, FaceNorth, FaceWest, FaceSouth, FaceBottom};
    for (int face = 0; face < FaceCount; ++face) {
        // The table gives the face where a value lands: what was on the north face must now be on
        // the west. Top and bottom map to themselves.
        EXPECT_EQ(turns[0].After.Value[ccwTo[face]], die.Value[face]) << face;
        EXPECT_EQ(turns[1].After.Value[cwTo[face]], die.Value[face]) << face;
    }
    const int tipped[4] = {FaceNorth, FaceWest, FaceSouth, FaceEast};
    for (int k = 0; k < 4; ++k) {
        const Die& after = turns[2 + k].After;
        EXPECT_EQ(after.Top(), die.Value[tipped[k]]) << k;
        // The old top goes to the side opposite the clicked one: tipping the north face up sends
        // it to the south.
        EXPECT_EQ(after.Value[Opposite[tipped[k]]], die.Top()) << k;
    }
}

TEST(RuleFigures, CaptureNeedsTheClosingDieToShowThePlacedDiesTop) {
    const PlayedFigure played = Play("capture");
    ASSERT_EQ(played.Outcome, Placement::Placed);
    // Both are in the row, (4,3) and (5,3), closed by a die showing the same 4 as the placed one.
    EXPECT_EQ(played.Turned, 2);
    EXPECT_EQ(OwnerAt(played.After, 4, 3), White);
    EXPECT_EQ(OwnerAt(played.After, 5, 3), White);
    // The white 5 below closes nothing for a 4.
    EXPECT_EQ(PipsAt(played.Before, 3, 5), 5);
    EXPECT_EQ(OwnerAt(played.After, 3, 4), Red);

    // With a 5 placed instead, the column is taken and the row is not.
    GameState five = played.Before;
    five.NextDie = FigureDie("W5");
    // The 5 matches the white 5 at (3,5), which closes the column over (3,4), while the die
    // closing the row no longer matches.
    PlaceDie(five, played.Settings, 3, 3, five.NextDie);
    EXPECT_EQ(OwnerAt(five, 3, 4), White);
    EXPECT_EQ(OwnerAt(five, 4, 3), Red);
    EXPECT_EQ(OwnerAt(five, 5, 3), Red);
}

TEST(RuleFigures, TheCapturedDieRollsTowardItsTopArrows) {
    const PlayedFigure played = Play("roll");
    ASSERT_EQ(played.Outcome, Placement::Placed);
    const Die& before = played.Before.At(4, 3);
    // The rest of the test holds only for a roll to the right, so it stops here if the arrows
    // point elsewhere.
    ASSERT_EQ(before.Dir[FaceTop], DirRight);
    EXPECT_EQ(before.Top() + 1, 2);
    // Rolled to the right, the west face comes up: three pips.
    EXPECT_EQ(before.Value[FaceWest] + 1, 3);
    EXPECT_EQ(PipsAt(played.After, 4, 3), 3);
    EXPECT_EQ(OwnerAt(played.After, 4, 3), White);
    // The old top of two pips has moved over to the east face, which tells a roll to the right
    // from other ways of bringing up a three.
    EXPECT_EQ(played.After.At(4, 3).Value[FaceEast], before.Top());
}

TEST(RuleFigures, AChainGoesOneLevelOnly) {
    const PlayedFigure played = Play("chain");
    ASSERT_EQ(played.Outcome, Placement::Placed);
    // One die is taken by the placed die and one by the chain that follows from it.
    EXPECT_EQ(played.Turned, 2);
    EXPECT_EQ(OwnerAt(played.After, 5, 5), White);  // the first capture
    EXPECT_EQ(PipsAt(played.After, 5, 5), 2);
    EXPECT_EQ(OwnerAt(played.After, 5, 4), White);  // taken by the chain across the row
    EXPECT_EQ(PipsAt(played.After, 5, 4), 4);
    // Between the chained 4 and a white 4, and still red: chains do not chain.
    EXPECT_EQ(OwnerAt(played.After, 6, 4), Red);
    EXPECT_EQ(OwnerAt(played.After, 7, 4), White);
    EXPECT_EQ(PipsAt(played.After, 7, 4), 4);

    // Without the chain rule only the row is taken.
    GameSettings noChain = played.Settings;
    // AutoTurn is the chain rule: with it off, the same die at (4,5) takes (5,5) and leaves (5,4)
    // red.
    noChain.AutoTurn = 0;
    GameState state = played.Before;
    EXPECT_EQ(PlaceDie(state, noChain, 4, 5, state.NextDie).Turned(), 1);
    EXPECT_EQ(OwnerAt(state, 5, 4), Red);
}

TEST(RuleFigures, EachRefusalQuotesTheEnginesMessage) {
    for (const RuleFigure& figure : RuleFigures()) {
        SCOPED_TRACE(figure.Name);
        // Built before the kind is tested, so the captions of the other figures are put together
        // as well.
        const std::string caption = FigureCaptionText(figure);
        if (figure.Kind != FigureKind::Refusal) continue;
        // The engine's text must stand in the caption word for word, so changing a message without
        // its caption fails here.
        EXPECT_NE(caption.find(RefusalMessage(figure.Outcome).Text), std::string::npos);
    }
}

TEST(RuleFigures, NoFirstDieInAnyCornerAndAnywhereElse) {
    const RuleFigure& figure = FigureNamed("corner-first");
    const GameSettings settings = FigureSettings(figure);
    const GameState empty = FigurePosition(figure);
    // The corner rule under test concerns the first die, so the board has to be empty.
    ASSERT_EQ(empty.DiceCount, 0);
    const int last = FigureBoardSide - 1;
    for (int y = 0; y <= last; ++y) {
        for (int x = 0; x <= last; ++x) {
            EXPECT_EQ(CheckHumanPlacement(empty, settings, x, y), IsCorner(x, y, FigureBoardSide)
                                                                      ? Placement::CornerRefused
                                                                      : Placement::Placed)
                << x << "," << y;
        }
    }
}

TEST(RuleFigures, TheMarkedCellsAreTheOnesThatTouchADieDiagonalsIncluded) {
    const RuleFigure& figure = FigureNamed("contact");
    const GameState state = FigurePosition(figure);
    std::vector<Cell> accepted;
    AcceptedCells(state, FigureSettings(figure), state.NextDie, accepted);
    // The dice stand on (3..4, 3..4): the ring of twelve cells around them, corners too.
    EXPECT_EQ(accepted.size(), 12u);
    // The four diagonal corners of the ring, and (5,4) as one that touches along a side.
    for (const Cell cell : {Cell{2, 2}, Cell{5, 2}, Cell{2, 5}, Cell{5, 5}, Cell{5, 4}}) {
        EXPECT_NE(std::find(accepted.begin(), accepted.end(), cell), accepted.end())
            << cell.X << "," << cell.Y;
    }
    // The figure's own move is the refused one, so it must not be among the marked cells.
    EXPECT_EQ(std::find(accepted.begin(), accepted.end(), FigureMove(figure)), accepted.end());
}

TEST(RuleFigures, TheOnlyCaptureMarkedIsTheOneThatRefusesThePlainCell) {
    const RuleFigure& figure = FigureNamed("must-capture");
    const GameSettings settings = FigureSettings(figure);
    const GameState state = FigurePosition(figure);
    const Cell move = FigureMove(figure);
    // The move in the figure captures nothing, while the single accepted cell below does capture;
    // that is why the move is refused.
    EXPECT_EQ(CountCaptures(state, settings, move.X, move.Y, state.NextDie), 0);
    std::vector<Cell> accepted;
    AcceptedCells(state, settings, state.NextDie, accepted);
    ASSERT_EQ(accepted, (std::vector<Cell>{{3, 3}}));
    GameState taken = state;
    PlaceDie(taken, settings, 3, 3, taken.NextDie);
    EXPECT_EQ(OwnerAt(taken, 4, 3), White);
    EXPECT_EQ(PipsAt(taken, 4, 3), 3);
}

// A die is taken between two others in line, and a corner is the end of every line through it. The
// test tries this by brute force from the figure's final position.
TEST(RuleFigures, TheCornerDieIsNotTakenWhereItsNeighbourIs) {
    const PlayedFigure played = Play("corner");
    ASSERT_EQ(played.Outcome, Placement::Placed);
    EXPECT_EQ(OwnerAt(played.After, 2, 0), White);
    EXPECT_EQ(OwnerAt(played.After, 0, 0), Red);
    // No die of either top on any empty cell takes it, under any rules.
    for (int rules = 0; rules < 4; ++rules) {
        // The two bits of the counter run through the four rule pairs: 2, for example, is AutoTurn
        // 0 with SetDiceTurn 1.
        GameSettings settings = played.Settings;
        settings.AutoTurn = rules & 1;
        settings.SetDiceTurn = rules >> 1;
        for (int y = 0; y < FigureBoardSide; ++y) {
            for (int x = 0; x < FigureBoardSide; ++x) {
                if (played.After.At(x, y).Owner != NoOwner) continue;
                for (int pips = 1; pips <= 6; ++pips) {
                    // A fresh copy for each try, so that one placement's captures do not carry
                    // into the next.
                    GameState state = played.After;
                    // The die is written as in the figures: for pips 5 the text is W5.
                    PlaceDie(state, settings, x, y,
                             FigureDie({'W', static_cast<char>('0' + pips)}));
                    ASSERT_EQ(OwnerAt(state, 0, 0), Red) << x << "," << y << " " << pips;
                }
            }
        }
    }
}

TEST(RuleFigures, NoCornerDieChangesOwnerInWholeGames) {
    Random random;
    for (int game = 0; game < 40; ++game) {
        GameSettings settings = FigureSettings(FigureNamed("corner"));
        // The low two bits of the game number pick the rules, so each of the four pairs gets ten
        // of the 40 games.
        settings.AutoTurn = game & 1;
        settings.SetDiceTurn = (game >> 1) & 1;
        GameState state;
        // The last owner seen in each corner; NoOwner means that no die lies there yet.
        int owners[4] = {NoOwner, NoOwner, NoOwner, NoOwner};
        const int last = FigureBoardSide - 1;
        const Cell corners[4] = {{0, 0}, {last, 0}, {0, last}, {last, last}};
        // Every cell in a random order, each side's die random: captures of every kind.
        for (int move = 0; move < FigureBoardSide * FigureBoardSide; ++move) {
            // Collected anew for each move. A move fills one cell and there are as many moves as
            // cells, so at least one is left and the remainder below never divides by zero.
            std::vector<Cell> empty;
            for (int y = 0; y <= last; ++y) {
                for (int x = 0; x <= last; ++x) {
                    if (state.At(x, y).Owner == NoOwner) empty.push_back({x, y});
                }
            }
            const Cell cell = empty[static_cast<std::size_t>(random.Next()) % empty.size()];
            // The sides alternate by move, and any empty cell will do, whether or not it touches a
            // die.
            PlaceDie(state, settings, cell.X, cell.Y, RandomDie(random, move % 2));
            for (int c = 0; c < 4; ++c) {
                const int owner = OwnerAt(state, corners[c].X, corners[c].Y);
                // An empty corner may gain either owner; from then on the owner must stay the same
                // to the end of the game.
                if (owners[c] != NoOwner) {
                    ASSERT_EQ(owner, owners[c]) << game << " " << move;
                }
                owners[c] = owner;
            }
        }
    }
}

}  // namespace
}  // namespace morva
