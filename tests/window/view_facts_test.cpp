// view_facts_test.cpp: the board window's facts for a screen reader — each cell's words,
// the panels' texts — and the changes its listener hears as a game goes on.
#include <string>
#include <vector>

#include "view_fixture.h"
#include "window/spoken_facts.h"

namespace morva::testing {
namespace {

// Checks the words the board window gives for its cells and panels, and the change notices it
// sends as a game goes on. The tests drive a view on the virtual-time host, and a recording
// listener keeps the notices as plain values, so that a test can look for one or compare the whole
// list. Texts are read straight from the view and need no listener. Start() has to run before
// Listen(), as it constructs the view.
struct HeardChange {
    FactsChange Change;
    int X;
    int Y;
    bool operator==(const HeardChange&) const = default;
};

class RecordingListener final : public BoardFactsListener {
public:
    bool Listening() const override { return true; }
    void FactsChanged(FactsChange change, int x, int y) override {
        Heard.push_back({change, x, y});
    }
    bool HeardCell(int x, int y) const { return Contains({FactsChange::Cell, x, y}); }
    // A panel's notice carries the panel's number where a cell's carries x, with y fixed at 0; a
    // notice with another y would not match.
    bool HeardPanel(BoardPanel panel) const {
        return Contains({FactsChange::Panel, static_cast<int>(panel), 0});
    }
    bool Contains(const HeardChange& change) const {
        return std::find(Heard.begin(), Heard.end(), change) != Heard.end();
    }
    std::vector<HeardChange> Heard;
};

class ViewFacts : public ViewTest {
protected:
    // Clears the list after attaching, so that a test sees only what its own actions cause.
    void Listen() {
        View->SetFactsListener(&Listener);
        Listener.Heard.clear();
    }
    // Listener is destroyed before the base class's View, so the view must let go of it here. View
    // is null when a test never called Start().
    ~ViewFacts() override {
        if (View) View->SetFactsListener(nullptr);
    }
    RecordingListener Listener;
};

TEST_F(ViewFacts, EachCellSaysItsPlaceFromOneAndWhatStandsOnIt) {
    Start();
    // The text starts at cell (0, 0), so R1, fourth in the second row, stands at (3, 1) and is
    // spoken as column 4, row 2. The last case below lies beyond the text, in the far corner.
    PutBoard({"W3 R6 .", ". . . R1"});
    const struct {
        int X, Y;
        const char* Words;
    } cells[] = {
        {0, 0, "列 1 行 1: 白 3"}, {1, 0, "列 2 行 1: 赤 6"},     {2, 0, "列 3 行 1: 空き"},
        {3, 1, "列 4 行 2: 赤 1"}, {11, 11, "列 12 行 12: 空き"},
    };
    for (const auto& cell : cells) {
        EXPECT_EQ(View->CellName(cell.X, cell.Y), cell.Words) << cell.X << ", " << cell.Y;
    }
    EXPECT_EQ(View->FactsBoardSide(), 12);
}

TEST_F(ViewFacts, TheNextDieSaysTheTopsItsTipsBringWhereTheRulesLetItTurn) {
    const struct {
        int NextDiceTurn;
        const char* Words;
    } rules[] = {
        {0, "次のサイコロ: 白 1"},
        {1, "次のサイコロ: 白 1、Q と E で回す"},
        {2, "次のサイコロ: 白 1、W で 2、A で 3、S で 5、D で 4、Q と E で回す"},
    };
    for (const auto& rule : rules) {
        Settings.NextDiceTurn = rule.NextDiceTurn;
        Start();
        SetNextDie(MakeDie(White, 1));
        const Die& die = View->State().NextDie;
        // The expected tips are the die's own side faces, read from the die itself.
        std::string words = rule.Words;
        // Faces are stored from 0 and spoken from 1: a stored 4 is said as 5. The sentence is
        // rebuilt whole, so the digits in the table's third row are not what is compared.
        if (rule.NextDiceTurn == 2) {
            words = "次のサイコロ: 白 1、W で " + std::to_string(die.Value[FaceNorth] + 1) +
                    "、A で " + std::to_string(die.Value[FaceWest] + 1) + "、S で " +
                    std::to_string(die.Value[FaceSouth] + 1) + "、D で " +
                    std::to_string(die.Value[FaceEast] + 1) + "、Q と E で回す";
        }
        EXPECT_EQ(View->PanelText(BoardPanel::NextDie), words) << rule.NextDiceTurn;
    }
}

TEST_F(ViewFacts, AMoveAndTheComputersReplyAreHeardWithTheirCellsAndWhoseTurn) {
    Settings.ComputerLevel = 0;
    Start();
    Listen();
    EXPECT_EQ(View->PanelText(BoardPanel::Course), "あなたの番");
    const Cell target = AcceptedCell();
    // Read before the click, because the placement brings up another next die.
    const int pips = View->State().NextDie.Top() + 1;
    Click(CellCentre(target.X, target.Y));
    FinishShowing();
    EXPECT_TRUE(Listener.HeardCell(target.X, target.Y));
    const std::string placed = "あなた: 列 " + std::to_string(target.X + 1) + " 行 " +
                               std::to_string(target.Y + 1) + " に 白 " + std::to_string(pips);
    // Finding the text at position 0 makes this a test of the beginning only; whatever follows the
    // placement is left open.
    EXPECT_EQ(View->PanelText(BoardPanel::Course).rfind(placed, 0), 0u)
        << View->PanelText(BoardPanel::Course);
    EXPECT_TRUE(Listener.HeardPanel(BoardPanel::Course));

    // The computer blinks its cell and places: the course names its move and the turn.
    while (View->Turns().Busy()) {
        // One blink period passes, then any placement that it started is played to its end.
        // FinishShowing() does nothing in a round without one.
        Host.AdvanceTime(BlinkTimerPeriod);
        FinishShowing();
    }
    const std::optional<LatestPlacement>& reply = View->Turns().Latest();
    ASSERT_TRUE(reply && reply->Mover == Side::Computer);
    const Cell at = reply->Steps.Changes.front().At;
    EXPECT_TRUE(Listener.HeardCell(at.X, at.Y));
    const std::string course = View->PanelText(BoardPanel::Course);
    EXPECT_EQ(course.rfind("コンピューター: 列 " + std::to_string(at.X + 1) + " 行 " +
                               std::to_string(at.Y + 1) + " に 赤 ",
                           0),
              0u)
        << course;
    EXPECT_TRUE(course.ends_with("あなたの番")) << course;
}

TEST_F(ViewFacts, TheCursorIsHeardWhereItMovesAndNothingRepeatsWhatWasHeard) {
    Start();
    Listen();
    const Cell from = View->CursorCell();
    Host.PressKey(BoardKey::CursorRight);
    // Comparing the whole list also fails on a second or unrelated notice, which a search for the
    // one expected would miss.
    EXPECT_EQ(Listener.Heard,
              (std::vector<HeardChange>{{FactsChange::Cursor, from.X + 1, from.Y}}));
    Listener.Heard.clear();
    Host.Idle();
    Host.MouseMove(2, 2);  // over the side column: nothing changes
    EXPECT_TRUE(Listener.Heard.empty());
}

TEST_F(ViewFacts, AFullBoardSaysTheVerdict) {
    Start();
    Listen();
    GameState state = View->State();
    for (int y = 0; y < 12; ++y) {
        // Six of twelve columns go to each colour: 6 x 12 = 72 dice a side, a draw.
        for (int x = 0; x < 12; ++x) state.At(x, y) = MakeDie(x < 6 ? White : Red, 1);
    }
    // The cells were written directly, so the count of dice is set by hand to agree with them.
    state.DiceCount = 144;
    // `state` is a copy, so the view still has its opening position here and it is still the
    // human's turn.
    EXPECT_EQ(SpokenCourse(View->Turns(), Settings), "あなたの番");
    View->SetPosition(state);
    EXPECT_EQ(View->PanelText(BoardPanel::Course),
              "対局終了: あなた 72 個、コンピューター 72 個、引き分け");
}

}  // namespace
}  // namespace morva::testing
