// lessons_test.cpp: every lesson of the tutorial played by the engine and by clicks on the
// board window in virtual time — its intended answer reaches its goal, its wrong move is
// refused by the rules or placed, explained and taken back — and the game in progress, its
// rules and the records as they were once the tutorial is left.
#include "window/lessons.h"

#include <gtest/gtest.h>

#include "view_fixture.h"
#include "window/lesson_play.h"

namespace morva::testing {
namespace {

// What each lesson's wrong move comes to, in the order of the lessons.
constexpr Placement WrongOutcome[] = {
    Placement::Placed,              // captures one red die, not the two
    Placement::Placed,              // the die untipped captures nothing
    Placement::Placed,              // the red die rolls to 1, not 6
    Placement::Placed,              // a capture that does not chain
    Placement::MustCaptureRefused,  // a cell that captures nothing
    Placement::ContactRefused,      // a cell far from every die
    Placement::CornerRefused,       // the first die in a corner
    Placement::Placed,              // beside the corner, not in it
};

const Lesson& LessonAt(std::size_t index) { return Lessons()[index]; }

GameSettings RulesOf(const Lesson& lesson) {
    GameSettings settings;
    ApplyLessonRules(lesson, settings);
    return settings;
}

// The lesson's position with its move's turns made on the next die.
GameState Turned(const Lesson& lesson, const LessonMove& move) {
    GameState state = LessonPosition(lesson);
    for (DieTurn turn : move.Turns) state.NextDie = TurnedDie(state.NextDie, turn);
    return state;
}

TEST(Lessons, EachAnswerReachesItsGoalAndEachWrongMoveMissesIt) {
    ASSERT_EQ(Lessons().size(), std::size(WrongOutcome));
    for (std::size_t i = 0; i < Lessons().size(); ++i) {
        const Lesson& lesson = LessonAt(i);
        SCOPED_TRACE(lesson.Title);
        const GameSettings rules = RulesOf(lesson);
        const GameState start = LessonPosition(lesson);
        // A goal of no cells is any placement the rules accept.
        if (!lesson.Goal.empty()) {
            EXPECT_FALSE(GoalReached(lesson, start)) << "reached before any move";
        }

        GameState answered = Turned(lesson, lesson.Answer);
        Random random;
        const PlacementResult answer = TryHumanPlacement(
            answered, rules, random, lesson.Answer.Target.X, lesson.Answer.Target.Y);
        ASSERT_EQ(answer.Outcome, Placement::Placed);
        EXPECT_TRUE(GoalReached(lesson, answered));
        EXPECT_FALSE(BoardIsFull(answered, rules.PanelSize)) << "a lesson never ends a game";

        GameState wrong = Turned(lesson, lesson.Wrong);
        const PlacementResult missed =
            TryHumanPlacement(wrong, rules, random, lesson.Wrong.Target.X, lesson.Wrong.Target.Y);
        EXPECT_EQ(missed.Outcome, WrongOutcome[i]);
        if (missed.Outcome == Placement::Placed) {
            EXPECT_FALSE(GoalReached(lesson, wrong));
        }
    }
}

TEST(Lessons, GoalsNameTheDiceTheirTasksSpeakOf) {
    struct Case {
        std::size_t Lesson;
        std::vector<const char*> Answered;  // the board's rows after the answer
    };
    // The rows from the top of the board down to the last one the lesson uses.
    const Case cases[] = {
        {0, {"", "", ". . . . . . . . W3", ". . . . . . . . R2", "", ". . . W3 W1 W6 W3"}},
        {1, {"", "", "", "", "", ". . . W4 W2 W5 W4"}},
        {2, {"", "", "", "", "", ". . W2 R3v . . . W2 W6 W2"}},
        {3,
         {"", "", "", ". . . . W2", ". . . . W5", ". . . W3 W2 W3", "", ". . . . . . . . R4",
          ". . . . . . . . W3"}},
        {7, {"W1 R2", "R5 R4", ". . W3"}},
    };
    for (const Case& c : cases) {
        const Lesson& lesson = LessonAt(c.Lesson);
        SCOPED_TRACE(lesson.Title);
        GameState state = Turned(lesson, lesson.Answer);
        Random random;
        TryHumanPlacement(state, RulesOf(lesson), random, lesson.Answer.Target.X,
                          lesson.Answer.Target.Y);
        Lesson expected = lesson;
        expected.Rows = c.Answered;
        const GameState written = LessonPosition(expected);
        for (int y = 0; y < LessonBoardSide; ++y) {
            for (int x = 0; x < LessonBoardSide; ++x) {
                EXPECT_EQ(state.At(x, y).Owner, written.At(x, y).Owner) << x << "," << y;
                if (written.At(x, y).Owner == NoOwner) continue;
                EXPECT_EQ(state.At(x, y).Top(), written.At(x, y).Top()) << x << "," << y;
            }
        }
    }
}

// Where the next-dice panel takes each turn of the die: a pixel inside its button or face.
Point PanelPoint(DieTurn turn) {
    switch (turn) {
        case DieTurn::SpinLeft:
            return {24, 37};
        case DieTurn::SpinRight:
            return {104, 37};
        case DieTurn::TipNorth:
            return {64, 37};
        case DieTurn::TipWest:
            return {24, 77};
        case DieTurn::TipSouth:
            return {64, 117};
        case DieTurn::TipEast:
            return {104, 77};
    }
    return {0, 0};
}

bool SameBoard(const GameState& a, const GameState& b) {
    for (int y = 0; y < MaxBoardSide; ++y) {
        for (int x = 0; x < MaxBoardSide; ++x) {
            if (!(a.At(x, y) == b.At(x, y))) return false;
        }
    }
    return a.DiceCount == b.DiceCount;
}

class LessonWindow : public ViewTest {
protected:
    void Play(const LessonMove& move) {
        for (DieTurn turn : move.Turns) {
            Click(PanelPoint(turn));
            Host.AdvanceTime(SpinPressMilliseconds);
        }
        Click(CellCentre(move.Target.X, move.Target.Y));
        FinishShowing();
    }

    bool ComputerTurnPending() const {
        return View->Turns().Busy() || Host.TimerRunning(WaitTimer) ||
               Host.TimerRunning(BlinkTimer) || Host.TimerRunning(SearchTimer);
    }
};

TEST_F(LessonWindow, ClicksPlayEachLessonAndAMissIsExplainedAndTakenBack) {
    Settings.PanelSize = 16;
    Settings.Versus = 7;
    Settings.Win = 3;
    Start();
    // A move of the game in progress, which the tutorial sets aside.
    Click(CellCentre(AcceptedCell().X, AcceptedCell().Y));
    FinishShowing();
    Host.AdvanceTime(1200);
    FinishShowing();
    const GameSettings before = Settings;
    const GameState game = View->State();
    int kept = 0;
    View->OnPositionSettled = [&] { ++kept; };

    LessonPlay play(*View, Settings, Host);
    std::vector<int> reached;
    play.OnLessonReached = [&](int lesson) { reached.push_back(lesson); };
    for (std::size_t i = 0; i < Lessons().size(); ++i) {
        const Lesson& lesson = LessonAt(i);
        SCOPED_TRACE(lesson.Title);
        Host.MessageBoxes.clear();
        play.Start(static_cast<int>(i));
        Host.Idle();
        ASSERT_EQ(Host.MessageBoxes.size(), 1u);
        EXPECT_EQ(Host.MessageBoxes[0].Caption, LessonCaption(static_cast<int>(i)));
        EXPECT_NE(Host.MessageBoxes[0].Text.find(lesson.Task), std::string::npos);
        EXPECT_EQ(Settings.PanelSize, LessonBoardSide);
        EXPECT_EQ(Settings.NextDiceTurn, lesson.NextDiceTurn);
        const GameState start = View->State();

        Play(lesson.Wrong);
        ASSERT_EQ(Host.MessageBoxes.size(), 2u);
        if (WrongOutcome[i] == Placement::Placed) {
            EXPECT_EQ(Host.MessageBoxes[1].Caption, MissCaption());
            EXPECT_EQ(Host.MessageBoxes[1].Text, lesson.Miss);
        } else {
            EXPECT_EQ(Host.MessageBoxes[1].Text, RefusalMessage(WrongOutcome[i]).Text);
        }
        EXPECT_TRUE(SameBoard(View->State(), start)) << "the wrong move stayed on the board";
        EXPECT_FALSE(View->Turns().Assisted()) << "the lesson counts as a game taken back";
        EXPECT_FALSE(ComputerTurnPending());
        EXPECT_TRUE(reached.empty());
        // What the window shows is the lesson's board again.
        for (int y = 0; y < LessonBoardSide; ++y) {
            for (int x = 0; x < LessonBoardSide; ++x) {
                if (start.At(x, y).Owner != NoOwner) continue;
                EXPECT_EQ(CellMiddle({x, y}), ColourBackground) << x << "," << y;
            }
        }

        Play(lesson.Answer);
        EXPECT_EQ(Host.MessageBoxes.size(), 2u) << Host.MessageBoxes.back().Text;
        EXPECT_EQ(reached, std::vector<int>{static_cast<int>(i)});
        EXPECT_TRUE(GoalReached(lesson, View->State()));
        EXPECT_FALSE(ComputerTurnPending()) << "the computer answered a lesson";
        reached.clear();
    }
    EXPECT_EQ(kept, 0) << "a lesson's position was handed on to be kept";

    play.Leave();
    Host.Idle();
    EXPECT_FALSE(play.Running());
    EXPECT_EQ(Settings, before) << "the rules or the records changed";
    EXPECT_TRUE(SameBoard(View->State(), game));
    EXPECT_EQ(View->State().NextDie, game.NextDie);
    // The game goes on as before, the computer answering again.
    Click(CellCentre(AcceptedCell().X, AcceptedCell().Y));
    FinishShowing();
    EXPECT_TRUE(ComputerTurnPending());
}

TEST_F(LessonWindow, LeavingDuringTheComputersTurnGivesThatTurnBack) {
    Settings.WaitTime = 2;
    Start();
    Click(CellCentre(AcceptedCell().X, AcceptedCell().Y));
    FinishShowing();
    ASSERT_TRUE(Host.TimerRunning(WaitTimer));
    const SavedGame pending = View->Turns().Save();

    LessonPlay play(*View, Settings, Host);
    play.Start(0);
    EXPECT_FALSE(ComputerTurnPending()) << "the computer's turn went on under the lesson";
    play.Leave();
    EXPECT_TRUE(SameBoard(View->State(), pending.Game));
    // The computer's turn starts again and places its die.
    Host.AdvanceTime(2000 + 1200);
    FinishShowing();
    EXPECT_EQ(View->State().DiceCount, pending.Game.DiceCount + 1);
}

}  // namespace
}  // namespace morva::testing
