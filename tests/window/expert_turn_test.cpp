// expert_turn_test.cpp: the searching level's turn in virtual time — its move is the
// search's for the position and the dice drawn, it is found on a worker while the window
// goes on (the wait bar grows, paints come), its cell blinks once both the wait and the
// search are done, and a new game, a new position or the window's end drops it, leaving
// every later search and hint whole.
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "computer/expert_player.h"
#include "view_fixture.h"

namespace morva::testing {
namespace {

using namespace std::chrono_literals;

// A search the test holds: it waits until released or cancelled, then answers with the
// real search's move, and tells on which thread it ran and whether it saw the cancel.
class HeldSearch {
public:
    ComputerSearch Function() {
        return [this](const GameState& state, const GameSettings& settings,
                      const StrongDraws& draws, const ExpertBudget& budget,
                      const std::atomic<bool>* cancel) {
            std::unique_lock lock(Mutex);
            ++Calls;
            Thread = std::this_thread::get_id();
            Changed.notify_all();
            // The cancel flag is set without the lock, so it is looked at every millisecond.
            const auto deadline = std::chrono::steady_clock::now() + 60s;
            while (!Released && !cancel->load() && std::chrono::steady_clock::now() < deadline) {
                Changed.wait_for(lock, 1ms);
            }
            Cancelled = Cancelled || cancel->load();
            const ExpertMove move = SearchComputerMove(state, settings, draws, budget, cancel);
            Answers.push_back(move);
            return move;
        };
    }

    void Release() {
        std::lock_guard lock(Mutex);
        Released = true;
        Changed.notify_all();
    }

    // Waits until the search has been called that often; the worker starts it soon.
    ::testing::AssertionResult CalledTimes(int calls) {
        std::unique_lock lock(Mutex);
        if (!Changed.wait_for(lock, 60s, [&] { return Calls >= calls; })) {
            return ::testing::AssertionFailure() << "called " << Calls << " times";
        }
        if (Calls != calls) return ::testing::AssertionFailure() << "called " << Calls << " times";
        return ::testing::AssertionSuccess();
    }

    std::thread::id CallersThread() {
        std::lock_guard lock(Mutex);
        return Thread;
    }

    // Holds the next search again, as new; no search may be running.
    void Reset() {
        std::lock_guard lock(Mutex);
        Released = false;
        Calls = 0;
        Cancelled = false;
        Answers.clear();
    }

    std::mutex Mutex;
    std::condition_variable Changed;
    bool Released = false;
    int Calls = 0;
    bool Cancelled = false;
    std::thread::id Thread;
    std::vector<ExpertMove> Answers;
};

class ExpertTurn : public ViewTest {
protected:
    ExpertTurn() { Settings.ComputerLevel = ExpertLevel; }

    // The worker must be gone before the search it runs.
    ~ExpertTurn() override {
        Held.Release();
        View.reset();
    }

    void StartHeld() {
        Start();
        View->SetComputerSearch(Held.Function());
    }

    // Polls as the search timer does, at the present moment, until the move has come.
    ::testing::AssertionResult FetchMove() {
        const auto deadline = std::chrono::steady_clock::now() + 60s;
        while (View->Turns().Thinking()) {
            if (std::chrono::steady_clock::now() >= deadline) {
                return ::testing::AssertionFailure() << "the search never answered";
            }
            std::this_thread::sleep_for(1ms);
            Host.Send({MessageKind::Timer, 0, 0, SearchTimer});
        }
        return ::testing::AssertionSuccess();
    }

    // The human's first accepted cell, clicked; the computer's turn begins.
    void HumanMoves() {
        const Cell human = AcceptedCell();
        Click(CellCentre(human.X, human.Y));
        FinishShowing();
    }

    // The ways a search under way is dropped.
    enum class Drop { NewGame, NewGameComputerOpens, NewPosition, Resume, WindowEnds };
    void DropSearch(Drop how) {
        switch (how) {
            case Drop::NewGame:
                NewGame();
                break;
            case Drop::NewGameComputerOpens:
                Settings.GameStart = 1;
                NewGame();
                break;
            case Drop::NewPosition:
                View->SetPosition(View->State());
                break;
            case Drop::Resume:
                View->Resume(View->Turns().Save());
                break;
            case Drop::WindowEnds:
                View.reset();
                break;
        }
    }

    HeldSearch Held;
};

TEST_F(ExpertTurn, ItsMoveIsTheSearchsForThePositionAndTheDiceDrawnAfterTheHumansMove) {
    struct Case {
        int Side;
        int WaitTime;
        int StartType;
    };
    for (const Case c : {Case{12, 0, 0}, Case{16, 2, 0}, Case{20, 0, 1}}) {
        SCOPED_TRACE(c.Side);
        Settings.PanelSize = c.Side;
        Settings.WaitTime = c.WaitTime;
        Settings.StartType = c.StartType;
        Start();
        // The free-style board needs a die before the search has something to weigh.
        if (c.StartType == 1) PutBoard({"W3 R4"}, 8, 8);
        const Cell human = AcceptedCell();

        // The same placement and draws, replayed on copies.
        GameState position = View->State();
        Random generator = Generator;
        ASSERT_EQ(TryHumanPlacement(position, Settings, generator, human.X, human.Y).Outcome,
                  Placement::Placed);
        const StrongDraws draws = DrawStrongDice(generator, position.ComputerColour);
        const ExpertMove expected = SearchComputerMove(position, Settings, draws);

        Click(CellCentre(human.X, human.Y));
        FinishShowing();
        EXPECT_EQ(BoardToText(View->State(), c.Side), BoardToText(position, c.Side));
        EXPECT_EQ(Generator.CurrentState(), generator.CurrentState()) << "the dice were drawn";
        EXPECT_TRUE(View->Turns().Busy());
        EXPECT_TRUE(View->Turns().Thinking());
        EXPECT_EQ(Host.TimerPeriod(SearchTimer), SearchTimerPeriod);
        ASSERT_TRUE(FetchMove());
        EXPECT_FALSE(Host.TimerRunning(SearchTimer));
        EXPECT_EQ(View->State().TargetCell, expected.Target);
        EXPECT_EQ(View->State().ComputerDie, expected.Placed);
        const int dice = View->State().DiceCount;
        Host.AdvanceTime(1000 * c.WaitTime + 1200);
        FinishShowing();
        EXPECT_FALSE(View->Turns().Busy());
        EXPECT_EQ(View->State().DiceCount, dice + 1);
        EXPECT_EQ(View->State().At(expected.Target.X, expected.Target.Y).Owner,
                  View->State().ComputerColour);
    }
}

// The turn's dice come from one generator in one order, so a game goes the same whether
// the search runs on the worker or inline, as morva-arena runs it.
TEST_F(ExpertTurn, OnTheWorkerAGameGoesAsInline) {
    constexpr int ComputerMoves = 8;
    std::vector<std::string> games[2];
    for (const SearchMode mode : {SearchMode::Worker, SearchMode::Inline}) {
        Generator = Random{};
        Start();
        View->SetSearchMode(mode);
        std::vector<std::string>& moves = games[mode == SearchMode::Inline];
        for (int move = 0; move < ComputerMoves; ++move) {
            HumanMoves();
            if (mode == SearchMode::Worker) {
                ASSERT_TRUE(FetchMove()) << move;
            }
            ASSERT_FALSE(View->Turns().Thinking());
            Host.AdvanceTime(1200);
            FinishShowing();
            ASSERT_FALSE(View->Turns().Busy()) << move;
            const GameState& state = View->State();
            moves.push_back(std::to_string(state.TargetCell.X) + "," +
                            std::to_string(state.TargetCell.Y) + "\n" + BoardToText(state, 12));
        }
    }
    EXPECT_EQ(games[0], games[1]);
}

// An empty board has nothing to search: every level draws its die and a middle cell alike.
TEST_F(ExpertTurn, OpensAnEmptyBoardAtOnceAsTheNormalLevelDoes) {
    Settings.StartType = 1;
    Settings.GameStart = 1;
    std::vector<std::string> openings;
    for (const int level : {1, ExpertLevel}) {
        SCOPED_TRACE(level);
        Settings.ComputerLevel = level;
        Generator = Random{};
        Start();
        EXPECT_TRUE(View->Turns().Busy());
        EXPECT_FALSE(View->Turns().Thinking());
        EXPECT_FALSE(Host.TimerRunning(SearchTimer));
        EXPECT_TRUE(Host.TimerRunning(BlinkTimer));
        Host.AdvanceTime(1200);
        FinishShowing();
        ASSERT_EQ(View->State().DiceCount, 1);
        openings.push_back(BoardToText(View->State(), 12));
    }
    EXPECT_EQ(openings[0], openings[1]);
}

TEST_F(ExpertTurn, TheSearchRunsOnAWorkerWhileTheWaitBarGrowsAndPaintsCome) {
    Settings.WaitTime = 3;
    StartHeld();
    HumanMoves();
    const int64_t moved = Host.Now();
    const auto bar = [&] {
        int width = 0;
        while (Host.Window().Pixel(6 + width, NextPanelHeight + 91) == ColourYellow &&
               width < 200) {
            ++width;
        }
        return width;
    };
    const int paints = Host.Paints;
    for (const int width : {39, 78, 118}) {
        Host.AdvanceTime(1000);
        EXPECT_EQ(bar(), width) << "the wait goes on while the computer thinks";
        EXPECT_TRUE(View->Turns().Thinking());
    }
    EXPECT_GE(Host.Paints, paints + 2);
    EXPECT_TRUE(Held.CalledTimes(1));
    EXPECT_NE(Held.CallersThread(), std::this_thread::get_id());

    // Long after the wait, the turn still thinks: nothing blinks, presses are shut out,
    // releases and paints are handled.
    Host.AdvanceTime(5000);
    EXPECT_TRUE(View->Turns().Busy());
    EXPECT_FALSE(Host.TimerRunning(BlinkTimer));
    EXPECT_FALSE(Host.TimerRunning(WaitTimer));
    Window().ShowCheckPanel(5, 5);
    Release({600, 600});
    EXPECT_FALSE(View->CheckPanelShown());
    const int before = Host.Paints;
    Repaint();
    EXPECT_EQ(Host.Paints, before + 1);
    EXPECT_EQ(Host.Now() - moved, 8000);
}

// The cell blinks once the wait has ended and the move has come, whichever is later; the
// first step comes at once after a wait, a period later without one.
TEST_F(ExpertTurn, TheCellBlinksOnceBothTheWaitAndTheSearchAreDone) {
    struct Case {
        const char* Name;
        int WaitTime;
        int FoundAt;  // milliseconds after the human's move
        int FirstYellowAt;
        int PlacedAt;
    };
    const Case cases[] = {
        {"no wait", 0, 500, 800, 1700},
        {"found during the wait", 3, 500, 3000, 3900},
        {"found after the wait", 3, 4000, 4000, 4900},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Settings.WaitTime = c.WaitTime;
        View.reset();
        Held.Reset();
        StartHeld();
        HumanMoves();
        const int64_t moved = Host.Now();
        const int dice = View->State().DiceCount;
        const auto at = [&](int when) {
            Host.AdvanceTime(static_cast<int>(moved + when - Host.Now()));
        };
        at(c.FoundAt);
        Held.Release();
        ASSERT_TRUE(FetchMove());
        ASSERT_EQ(Held.Answers.size(), 1u);
        const Cell target = Held.Answers.back().Target;
        EXPECT_EQ(View->State().TargetCell, target);
        if (c.FirstYellowAt > c.FoundAt) {
            at(c.FirstYellowAt - 1);
            EXPECT_EQ(CellMiddle(target), ColourBackground);
            at(c.FirstYellowAt);
        }
        EXPECT_EQ(CellMiddle(target), ColourYellow);
        at(c.PlacedAt - 1);
        EXPECT_EQ(View->State().DiceCount, dice);
        EXPECT_TRUE(View->Turns().Busy());
        at(c.PlacedAt);
        EXPECT_EQ(View->State().DiceCount, dice + 1);
        EXPECT_EQ(View->State().At(target.X, target.Y).Owner, View->State().ComputerColour);
        EXPECT_EQ(View->State().At(target.X, target.Y), Held.Answers.back().Placed);
        FinishShowing();
        EXPECT_FALSE(View->Turns().Busy());
    }
}

TEST_F(ExpertTurn, ANewGameANewPositionOrTheWindowsEndDropsTheSearch) {
    struct Case {
        const char* Name;
        int WaitTime;
        Drop How;
    };
    const Case cases[] = {
        {"new game", 0, Drop::NewGame},
        {"new game mid-wait", 3, Drop::NewGame},
        {"new game, the computer opens it", 0, Drop::NewGameComputerOpens},
        {"new position", 0, Drop::NewPosition},
        {"the window ends", 2, Drop::WindowEnds},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Settings.WaitTime = c.WaitTime;
        Settings.GameStart = 0;
        View.reset();
        Held.Reset();
        StartHeld();
        HumanMoves();
        Host.AdvanceTime(1500);
        ASSERT_TRUE(View->Turns().Thinking());
        ASSERT_TRUE(Held.CalledTimes(1));
        const std::string board = BoardToText(View->State(), 12);
        DropSearch(c.How);
        // The search saw the cancel and has ended; its move was dropped.
        {
            std::lock_guard lock(Held.Mutex);
            EXPECT_TRUE(Held.Cancelled);
            EXPECT_EQ(Held.Answers.size(), 1u);
        }
        if (c.How == Drop::WindowEnds) continue;
        EXPECT_FALSE(Host.TimerRunning(WaitTimer));
        EXPECT_FALSE(Host.TimerRunning(BlinkTimer));
        EXPECT_EQ(View->Turns().WaitTicks(), 0);
        if (c.How == Drop::NewGameComputerOpens) {
            // Only the new game's own search runs, and its move lands on the new board.
            EXPECT_TRUE(View->Turns().Thinking());
            EXPECT_TRUE(Held.CalledTimes(2));
            Held.Release();
            ASSERT_TRUE(FetchMove());
            ASSERT_EQ(Held.Answers.size(), 2u);
            Host.AdvanceTime(1200);
            FinishShowing();
            EXPECT_EQ(View->State().DiceCount, 5);
            const Cell target = Held.Answers.back().Target;
            EXPECT_EQ(View->State().At(target.X, target.Y), Held.Answers.back().Placed);
        } else {
            EXPECT_FALSE(View->Turns().Busy());
            EXPECT_FALSE(View->Turns().Thinking());
            EXPECT_FALSE(Host.TimerRunning(SearchTimer));
            Host.AdvanceTime(5000);
            const int expectedDice = c.How == Drop::NewPosition ? 5 : 4;
            EXPECT_EQ(View->State().DiceCount, expectedDice);
            if (c.How == Drop::NewPosition) {
                EXPECT_EQ(BoardToText(View->State(), 12), board);
            }
            EXPECT_TRUE(Held.CalledTimes(1));
        }
        EXPECT_TRUE(Host.MessageBoxes.empty());
    }
}

// A dropped search leaves no trace on the searches after it: each later move of the
// computer is the whole search's for its position and draws, and so is each hint, not the
// first look alone that a search cancelled from its start would give.
TEST_F(ExpertTurn, AfterADroppedSearchEveryLaterSearchIsWhole) {
    struct Case {
        const char* Name;
        Drop How;
    };
    const Case cases[] = {
        {"new game", Drop::NewGame},
        {"new game, the computer opens it", Drop::NewGameComputerOpens},
        {"new position", Drop::NewPosition},
        {"the game resumed", Drop::Resume},
    };
    constexpr int ComputerMoves = 6;
    constexpr ExpertBudget FirstLookAlone{ExpertBudget{}.Finalists, 0};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Settings.GameStart = 0;
        Generator = Random{};
        View.reset();
        Start();
        HumanMoves();
        ASSERT_TRUE(View->Turns().Thinking());
        DropSearch(c.How);
        int playoutsChangedTheMove = 0;
        int playoutsChangedTheHint = 0;
        for (int move = 0; move < ComputerMoves; ++move) {
            SCOPED_TRACE(move);
            if (!View->Turns().Busy()) {
                const GameState before = View->State();
                const std::optional<ExpertMove> hint = SuggestHumanMove(before, Settings);
                ASSERT_TRUE(hint.has_value());
                playoutsChangedTheHint +=
                    SuggestHumanMove(before, Settings, FirstLookAlone) != hint;
                View->ShowHint();
                Host.Idle();
                EXPECT_EQ(View->State().NextDie, hint->Placed);
                EXPECT_EQ(View->Turns().HintCell(), hint->Target);
                HumanMoves();
            }
            ASSERT_TRUE(View->Turns().Thinking());
            // The position and generator the pending search started from, as kept.
            const SavedGame pending = View->Turns().Save();
            Random generator;
            generator.Seed(pending.RandomState);
            const StrongDraws draws = DrawStrongDice(generator, pending.Game.ComputerColour);
            const ExpertMove whole = SearchComputerMove(pending.Game, Settings, draws);
            playoutsChangedTheMove +=
                SearchComputerMove(pending.Game, Settings, draws, FirstLookAlone) != whole;
            ASSERT_NO_FATAL_FAILURE(FetchMove());
            EXPECT_EQ(View->State().TargetCell, whole.Target);
            EXPECT_EQ(View->State().ComputerDie, whole.Placed);
            Host.AdvanceTime(1200);
            FinishShowing();
            ASSERT_FALSE(View->Turns().Busy());
        }
        // Else these games could not tell a whole search from a cancelled one.
        EXPECT_GT(playoutsChangedTheMove, 0);
        EXPECT_GT(playoutsChangedTheHint, 0);
    }
}

}  // namespace
}  // namespace morva::testing
