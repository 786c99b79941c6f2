// partial_present_test.cpp: the view presents only what it drew since its last present,
// and the window never misses a change: after every step of random play — hovering,
// clicks on the board and the panels, keys, the computer's wait, blink and captures, the
// hint, undo and the aids — it is pixel for pixel what a whole repaint would show.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "view_fixture.h"

namespace morva::testing {
namespace {

struct PlayCase {
    int Side;
    int NextDiceTurn;
    int Level;
    bool Aids;
    int WaitTime;
};

std::string NameOf(const ::testing::TestParamInfo<PlayCase>& info) {
    const PlayCase& c = info.param;
    return "Side" + std::to_string(c.Side) + "Turn" + std::to_string(c.NextDiceTurn) + "Level" +
           std::to_string(c.Level) + (c.Aids ? "Aids" : "Plain") + "Wait" +
           std::to_string(c.WaitTime);
}

class PartialPresents : public ViewTest, public ::testing::WithParamInterface<PlayCase> {
protected:
    // One random step of the player or the clock; returns what it was, for the failure.
    std::string Step(std::mt19937& random) {
        const auto below = [&](int n) { return static_cast<int>(random() % n); };
        const int side = Settings.PanelSize;
        const Size window{Host.Window().Width(), Host.Window().Height()};
        const Point cell = CellCentre(below(side), below(side));
        // The spin buttons and the four side faces of the next-dice panel.
        const Point panel[] = {{20, 30}, {100, 30}, {60, 30}, {20, 70}, {60, 110}, {100, 70}};
        switch (below(12)) {
            case 0:
            case 1: {
                const Point at{below(window.Width), below(window.Height)};
                Move(at);
                return "move to " + std::to_string(at.X) + "," + std::to_string(at.Y);
            }
            case 2:
            case 3:
                Move(cell);
                return "move to a cell";
            case 4:
                Click(cell);
                return "click a cell";
            case 5: {
                const std::optional<Cell> accepted = FirstAcceptedCell();
                if (!accepted) return "no cell to place on";
                Move(CellCentre(accepted->X, accepted->Y));
                Click(CellCentre(accepted->X, accepted->Y));
                return "place on an accepted cell";
            }
            case 6:
                Click(panel[below(6)]);
                return "click the next-dice panel";
            case 7:
                Host.PressKey(static_cast<BoardKey>(1 + below(11)));
                return "a key";
            case 8:
            case 9: {
                // Now and then long enough for a whole computer turn, wait and blink.
                const int milliseconds = below(4) == 0 ? 5000 : below(1500);
                Host.AdvanceTime(milliseconds);
                return "wait " + std::to_string(milliseconds) + " ms";
            }
            case 10:
                View->ShowHint();
                Host.Idle();
                return "hint";
            default:
                if (below(2) == 0) {
                    View->Undo();
                    Host.Idle();
                    return "undo";
                }
                View->SetPlayAids({!View->Aids().ShowAcceptedCells,
                                   !View->Aids().ShowCapturePreview, View->Aids().FastAnimation});
                Host.Idle();
                return "aids switched";
        }
    }
};

TEST_P(PartialPresents, TheWindowAlwaysShowsWhatAWholeRepaintWould) {
    const PlayCase& c = GetParam();
    Settings.PanelSize = c.Side;
    Settings.NextDiceTurn = c.NextDiceTurn;
    Settings.ComputerLevel = c.Level;
    Settings.WaitTime = c.WaitTime;
    Start();
    View->SetPlayAids({c.Aids, c.Aids, true});
    Host.Idle();
    std::mt19937 random(static_cast<unsigned>(c.Side * 100 + c.NextDiceTurn * 10 + c.Level));
    int mostDice = 0;
    for (int step = 0; step < 250; ++step) {
        const std::string what = Step(random);
        mostDice = std::max(mostDice, View->State().DiceCount);
        const Surface repainted = Host.RepaintedWindow();
        if (Host.Window() == repainted) continue;
        ADD_FAILURE() << "step " << step << ": " << what << ": "
                      << SameIn(Host.Window(), repainted, repainted.Bounds()).message();
        return;
    }
    // Play went on long enough to see both sides place, or the test proves little.
    EXPECT_GT(mostDice, 8);
}

INSTANTIATE_TEST_SUITE_P(EverySizeAndTurn, PartialPresents,
                         ::testing::Values(PlayCase{12, 0, 0, false, 0},
                                           PlayCase{12, 1, 1, true, 2}, PlayCase{12, 2, 2, true, 0},
                                           PlayCase{16, 0, 2, true, 1},
                                           PlayCase{16, 1, 0, false, 0},
                                           PlayCase{16, 2, 1, true, 3}, PlayCase{20, 0, 1, true, 0},
                                           PlayCase{20, 1, 2, false, 1},
                                           PlayCase{20, 2, 0, true, 2}),
                         NameOf);

TEST_F(ViewTest, AHoverStepPresentsTheTwoFramesOnly) {
    Start();
    Move(CellCentre(2, 3));
    Host.Presents.clear();
    Move(CellCentre(7, 5));
    ASSERT_EQ(Host.Presents.size(), 1u);
    const FakeHost::PresentRecord& present = Host.Presents[0];
    EXPECT_EQ(present.X, SideWidth);
    // The inner 30 x 30 of each cell, the old frame erased and the new one drawn.
    const auto inner = [](int x, int y) {
        return Rect{6 + 33 * x, 14 + 33 * y, 36 + 33 * x, 44 + 33 * y};
    };
    EXPECT_EQ(present.Changed, (std::vector<Rect>{inner(2, 3), inner(7, 5)}));
}

}  // namespace
}  // namespace morva::testing
