// dice_test.cpp: random dice, rolls, spins and the roll of a captured die.
#include "engine/dice.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace morva {
namespace {

// Faces are filled in index order: top, north, west, south, east, bottom. The values come from the
// table row and the arrows from `dirs`, so `dirs` may hold at most six entries. Every call here
// passes six; a shorter list would leave the last faces as a new `Die` has them.
Die DieOfRow(int row, std::initializer_list<int> dirs) {
    Die die;
    die.Owner = White;
    int face = 0;
    for (int dir : dirs) {
        die.Value[face] = OrientationTable[row][face];
        die.Dir[face] = dir;
        ++face;
    }
    return die;
}

Die DieOfRowAllUp(int row) { return DieOfRow(row, {0, 0, 0, 0, 0, 0}); }

// Compares all six values and ignores arrows and owner, so a die is found whichever way its arrows
// point. The 24 rows differ from one another, so at most one matches; -1 means the values are in
// no row.
int RowOf(const Die& die) {
    for (int row = 0; row < 24; ++row) {
        if (std::equal(std::begin(die.Value), std::end(die.Value), OrientationTable[row])) {
            return row;
        }
    }
    return -1;
}

// The last check ties row number to top value: rows 0 to 3 show 0 and rows 20 to 23 show 5. The
// tests below that compute a row as 4 * top + n rest on this grouping.
TEST(OrientationTable, OppositeFacesAddUpToFiveAndGroupsShareTheirTop) {
    for (int row = 0; row < 24; ++row) {
        const auto& v = OrientationTable[row];
        EXPECT_EQ(v[FaceTop] + v[FaceBottom], 5) << row;
        EXPECT_EQ(v[FaceNorth] + v[FaceSouth], 5) << row;
        EXPECT_EQ(v[FaceWest] + v[FaceEast], 5) << row;
        EXPECT_EQ(v[FaceTop], row / 4) << row;
    }
}

// The three tables as the rules list them, written out a second time so that a slip in
// either copy shows: every property test below also passes for some wrong tables.
TEST(DiceTables, AreTheListedOnes) {
    constexpr int orientation[24][6] = {
        {0, 1, 2, 4, 3, 5}, {0, 3, 1, 2, 4, 5}, {0, 4, 3, 1, 2, 5}, {0, 2, 4, 3, 1, 5},
        {1, 0, 2, 5, 3, 4}, {1, 3, 0, 2, 5, 4}, {1, 5, 3, 0, 2, 4}, {1, 2, 5, 3, 0, 4},
        {2, 0, 1, 5, 4, 3}, {2, 4, 0, 1, 5, 3}, {2, 5, 4, 0, 1, 3}, {2, 1, 5, 4, 0, 3},
        {3, 0, 1, 5, 4, 2}, {3, 4, 0, 1, 5, 2}, {3, 5, 4, 0, 1, 2}, {3, 1, 5, 4, 0, 2},
        {4, 0, 2, 5, 3, 1}, {4, 3, 0, 2, 5, 1}, {4, 5, 3, 0, 2, 1}, {4, 2, 5, 3, 0, 1},
        {5, 1, 2, 4, 3, 0}, {5, 3, 1, 2, 4, 0}, {5, 4, 3, 1, 2, 0}, {5, 2, 4, 3, 1, 0},
    };
    for (int row = 0; row < 24; ++row) {
        EXPECT_TRUE(std::equal(std::begin(orientation[row]), std::end(orientation[row]),
                               OrientationTable[row]))
            << "orientation row " << row;
    }

    // kind, source face, face it moves to, new direction for old 0..3
    constexpr int roll[24][7] = {
        {0, FaceTop, FaceSouth, 0, 1, 2, 3},   {0, FaceNorth, FaceTop, 0, 1, 2, 3},
        {0, FaceWest, FaceWest, 3, 0, 1, 2},   {0, FaceSouth, FaceBottom, 2, 3, 0, 1},
        {0, FaceEast, FaceEast, 1, 2, 3, 0},   {0, FaceBottom, FaceNorth, 2, 3, 0, 1},
        {1, FaceTop, FaceEast, 0, 1, 2, 3},    {1, FaceNorth, FaceNorth, 1, 2, 3, 0},
        {1, FaceWest, FaceTop, 0, 1, 2, 3},    {1, FaceSouth, FaceSouth, 3, 0, 1, 2},
        {1, FaceEast, FaceBottom, 0, 1, 2, 3}, {1, FaceBottom, FaceWest, 0, 1, 2, 3},
        {2, FaceTop, FaceNorth, 0, 1, 2, 3},   {2, FaceNorth, FaceBottom, 2, 3, 0, 1},
        {2, FaceWest, FaceWest, 1, 2, 3, 0},   {2, FaceSouth, FaceTop, 0, 1, 2, 3},
        {2, FaceEast, FaceEast, 3, 0, 1, 2},   {2, FaceBottom, FaceSouth, 2, 3, 0, 1},
        {3, FaceTop, FaceWest, 0, 1, 2, 3},    {3, FaceNorth, FaceNorth, 3, 0, 1, 2},
        {3, FaceWest, FaceBottom, 0, 3, 2, 1}, {3, FaceSouth, FaceSouth, 1, 2, 3, 0},
        {3, FaceEast, FaceTop, 0, 1, 2, 3},    {3, FaceBottom, FaceEast, 0, 3, 2, 1},
    };
    for (const auto& r : roll) {
        // The first two columns of `r` pick the table entry, the third is the destination and the
        // last four are compared with the whole of `NewDir`, indexed by the old direction.
        const FaceMove& move = RollTable[r[0]][r[1]];
        EXPECT_EQ(move.To, r[2]) << "kind " << r[0] << " face " << r[1];
        EXPECT_TRUE(std::equal(r + 3, r + 7, move.NewDir)) << "kind " << r[0] << " face " << r[1];
    }

    // sense, destinations of north, west, south and east, new direction for old 0..3
    constexpr int spin[2][9] = {
        {SpinCounterClockwise, FaceWest, FaceSouth, FaceEast, FaceNorth, 1, 2, 3, 0},
        {SpinClockwise, FaceEast, FaceNorth, FaceWest, FaceSouth, 3, 0, 1, 2},
    };
    for (const auto& r : spin) {
        const SpinRow& row = SpinTable[r[0]];
        // The side constants run from 1 to 4 in the order north, west, south, east, so `r[side]`
        // reads the destination straight from its column, column 0 being the sense.
        for (int side = FaceNorth; side <= FaceEast; ++side) {
            EXPECT_EQ(row.SideTo[side], r[side]) << "sense " << r[0] << " face " << side;
        }
        EXPECT_TRUE(std::equal(r + 5, r + 9, row.NewDir)) << "sense " << r[0];
    }
}

TEST(RandomDie, MakesARowOfTheTableWithDirectionsInRange) {
    Random random;
    for (int i = 0; i < 500; ++i) {
        const Die die = RandomDie(random, Red);
        EXPECT_EQ(die.Owner, Red);
        EXPECT_NE(RowOf(die), -1);
        // Directions serve as indexes into four-entry arrays such as `NewDir`, so a value outside
        // 0 to 3 would read past their end.
        for (int dir : die.Dir) EXPECT_TRUE(dir >= 0 && dir <= 3);
    }
}

TEST(RandomDie, DrawsTheRowFirstThenOneDirectionPerFace) {
    Random random;
    random.Seed(12345);
    // A copy taken before the call yields the same numbers as the original, which lets the test
    // predict each draw.
    Random expected = random;
    const int row = expected.Next() % 24;
    int dirs[6];
    // Faces draw in index order, top first and bottom last; another order would use up as many
    // numbers but give different arrows.
    for (int& dir : dirs) dir = expected.Next() % 4;

    const Die die = RandomDie(random, White);
    EXPECT_EQ(RowOf(die), row);
    EXPECT_TRUE(std::equal(std::begin(dirs), std::end(dirs), die.Dir));
    // One draw for the row and six for the arrows. The count matters beyond this die, since
    // whatever is drawn next depends on it: the new-game test skips 3 * 7 numbers for three start
    // dice.
    EXPECT_EQ(random.CurrentState(), expected.CurrentState()) << "exactly seven draws";
}

TEST(RandomDieWithTop, KeepsTheGivenTopAndDrawsSevenTimes) {
    Random random;
    for (int top = 0; top < 6; ++top) {
        for (int i = 0; i < 50; ++i) {
            // Copied afresh on each pass, because the call below moves `random` on.
            Random expected = random;
            // The draw picks one of the four rows of the group: top 3 with a remainder of 2 gives
            // row 14, {3, 5, 4, 0, 1, 2}.
            const int row = 4 * top + expected.Next() % 4;
            // The arrows themselves are not compared here; these six draws only bring the copy
            // level for the state check.
            for (int face = 0; face < 6; ++face) expected.Next();

            const Die die = RandomDieWithTop(random, top, Red);
            EXPECT_EQ(die.Value[FaceTop], top);
            EXPECT_EQ(RowOf(die), row);
            EXPECT_EQ(die.Owner, Red);
            EXPECT_EQ(random.CurrentState(), expected.CurrentState());
        }
    }
}

TEST(SpinDie, CounterClockwiseStepsThroughTheRowsOfAGroup) {
    for (int row = 0; row < 24; ++row) {
        // The step wraps within the group of four: row 5 leads to row 6, but row 7 leads back to
        // row 4. Row 0 shows why: north's 1 moves west, west's 2 south, south's 4 east and east's
        // 3 north, which is row 1.
        const int next = row / 4 * 4 + (row + 1) % 4;
        EXPECT_EQ(RowOf(SpinDie(DieOfRowAllUp(row), SpinCounterClockwise)), next) << row;
    }
}

TEST(SpinDie, TurnsTopAndSidesOneWayAndTheBottomTheOther) {
    // The four sides start with four different arrows, left, down, right and up, so a side sent to
    // the wrong place shows up in its direction.
    const Die spun = SpinDie(DieOfRow(0, {0, 1, 2, 3, 0, 0}), SpinCounterClockwise);
    EXPECT_EQ(spun.Dir[FaceTop], DirLeft);
    EXPECT_EQ(spun.Dir[FaceWest], DirDown);     // north's left turned to down
    EXPECT_EQ(spun.Dir[FaceSouth], DirRight);   // west's down turned to right
    EXPECT_EQ(spun.Dir[FaceEast], DirUp);       // south's right turned to up
    EXPECT_EQ(spun.Dir[FaceNorth], DirLeft);    // east's up turned to left
    EXPECT_EQ(spun.Dir[FaceBottom], DirRight);  // seen from below: clockwise
}

TEST(SpinDie, SpinsUndoEachOther) {
    Random random;
    for (int i = 0; i < 200; ++i) {
        const Die die = RandomDie(random, White);
        for (int sense : {SpinCounterClockwise, SpinClockwise}) {
            Die turned = die;
            for (int k = 0; k < 4; ++k) turned = SpinDie(turned, sense);
            EXPECT_EQ(turned, die) << "four spins of sense " << sense;
            // `1 - sense` is the opposite sense only as long as the two constants are 0 and 1.
            EXPECT_EQ(SpinDie(SpinDie(die, sense), 1 - sense), die);
            EXPECT_EQ(SpinDie(die, sense).Value[FaceTop], die.Value[FaceTop]);
        }
    }
}

// With every arrow up at the start, each resulting arrow is the first `NewDir` entry of the face
// that moved there. Rolling south lifts the north face, 1, to the top, pushes the old top, 0, to
// the south and brings the bottom, 5, round to the north with its arrow down.
TEST(RollDie, RowZeroAllUpGivesTheListedFaces) {
    struct Case {
        int Kind;
        int Values[6];
        int Dirs[6];
    };
    const Case cases[] = {
        {RollSouth, {1, 5, 2, 0, 3, 4}, {0, 2, 3, 0, 1, 2}},
        {RollWest, {3, 1, 0, 4, 5, 2}, {0, 3, 0, 1, 0, 0}},
    };
    for (const Case& c : cases) {
        const Die rolled = RollDie(DieOfRowAllUp(0), c.Kind);
        EXPECT_TRUE(std::equal(std::begin(c.Values), std::end(c.Values), rolled.Value)) << c.Kind;
        EXPECT_TRUE(std::equal(std::begin(c.Dirs), std::end(c.Dirs), rolled.Dir)) << c.Kind;
        EXPECT_EQ(rolled.Owner, White);
    }
}

TEST(RollDie, SouthAndNorthUndoEachOtherAndFourRollsComeBack) {
    Random random;
    for (int i = 0; i < 200; ++i) {
        const Die die = RandomDie(random, Red);
        EXPECT_EQ(RollDie(RollDie(die, RollSouth), RollNorth), die);
        EXPECT_EQ(RollDie(RollDie(die, RollNorth), RollSouth), die);
        for (int kind = 0; kind < 4; ++kind) {
            Die rolled = die;
            // Over four west rolls a face that travels round the die passes the left-right mirror
            // twice, on entering and on leaving the bottom, so the two cancel. The north face only
            // turns a quarter each time and is back after four.
            for (int k = 0; k < 4; ++k) rolled = RollDie(rolled, kind);
            EXPECT_EQ(rolled, die) << "kind " << kind;
        }
    }
}

// A west roll mirrors the west and bottom faces instead of turning them, so east and west
// do not undo each other on the faces that pass through those rows.
TEST(RollDie, EastAndWestExchangeLeftAndRightOnTwoFaces) {
    // Indexed by the old direction: left and right change places, up and down stay.
    constexpr int mirror[4] = {DirUp, DirRight, DirDown, DirLeft};
    struct Case {
        int First, Second;
        int MirroredA, MirroredB;
    };
    // East then west carries the east face to the bottom and back, and the bottom to the west and
    // back; both return through a mirroring row of the west roll. In the other order it is the
    // west and bottom faces that meet one.
    const Case cases[] = {{RollEast, RollWest, FaceEast, FaceBottom},
                          {RollWest, RollEast, FaceWest, FaceBottom}};
    Random random;
    for (const Case& c : cases) {
        for (int i = 0; i < 100; ++i) {
            const Die die = RandomDie(random, White);
            const Die back = RollDie(RollDie(die, c.First), c.Second);
            for (int face = 0; face < 6; ++face) {
                EXPECT_EQ(back.Value[face], die.Value[face]);
                const bool mirrored = face == c.MirroredA || face == c.MirroredB;
                EXPECT_EQ(back.Dir[face], mirrored ? mirror[die.Dir[face]] : die.Dir[face])
                    << "first " << c.First << " face " << face;
            }
        }
    }
}

TEST(RollCapturedDie, RollsTowardTheTopArrows) {
    // Indexed by the top arrow in the order up, left, down, right; the die rolls the way the arrow
    // points.
    const int kindForDir[4] = {RollNorth, RollWest, RollSouth, RollEast};
    Random random;
    for (int i = 0; i < 100; ++i) {
        Die die = RandomDie(random, Red);
        for (int dir = 0; dir < 4; ++dir) {
            die.Dir[FaceTop] = dir;
            EXPECT_EQ(RollCapturedDie(die), RollDie(die, kindForDir[dir]));
        }
        // The loop leaves the arrow pointing right, so it is set again. A roll to the north brings
        // the south face up, which is the new top an up arrow must give.
        die.Dir[FaceTop] = DirUp;
        EXPECT_EQ(RollCapturedDie(die).Value[FaceTop], die.Value[FaceSouth]);
    }
}

}  // namespace
}  // namespace morva
