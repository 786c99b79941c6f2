// questions_test.cpp: the questions before something is lost — New Game, Exit, the close
// button and the settings dialog's OK over each state of a game, with the question on and
// off and the game kept at exit or not, and what each answer does; the question before the
// records are cleared, and the info panel's counts changed at once.
#include "app/questions.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QTemporaryDir>
#include <QTest>
#include <fstream>
#include <memory>
#include <vector>

#include "app/game_app.h"
#include "app/kept_game.h"
#include "app/main_frame.h"
#include "app/resources.h"
#include "engine/placement_rules.h"
#include "modal_helpers.h"
#include "platform/dialog_builder.h"
#include "platform/file_lock.h"
#include "window/saved_game.h"

namespace morva {
namespace {

using test::MessageBoxAnswerer;
using test::ModalDriver;
using test::QuestionAnswerer;

// Goes by the recorded moves and not by the dice on the board, so an opening die placed by the
// computer does not count.
bool HumanHasMoved(CMainFrame& frame) {
    for (const KeptMove& move : frame.View().Turns().Save().Moves) {
        if (!move.ByComputer) return true;
    }
    return false;
}

// Places the human's next die on the first cell that takes it and waits out the reply.
void PlayOneMove(CMainFrame& frame, const GameSettings& settings) {
    // The human must be to move and some cell must take his next die, since value() has nothing to
    // give otherwise. An ASSERT in here leaves only this function, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    CBoardView& view = frame.View();
    const Cell cell = FirstAcceptedCell(view.State(), settings).value();
    // Cells are 33 pixels apart, counted from 20 right of the side panel and 28 down. Cell (2, 1)
    // gives x = SideWidth + 86 and y = 61. A changed layout has to be followed here and in
    // PlayTheLastMoves.
    const int x = SideWidth + 20 + 33 * cell.X;
    const int y = 28 + 33 * cell.Y;
    view.PreTranslateMessage({MessageKind::LeftButtonDown, x, y, 0});
    view.PreTranslateMessage({MessageKind::LeftButtonUp, x, y, 0});
    // The reply is played from the event loop, so the wait has to keep that loop running; ten
    // seconds is the limit, not the usual time.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !view.Turns().Busy(); }, 10000));
}

// The board three dice short of full, the human to move: his move, the computer's reply,
// and his last placement ends the game.
void PlayTheLastMoves(CMainFrame& frame, const GameSettings& settings) {
    // Works on a copy of the state and puts it back with SetPosition, so the rest of the game,
    // such as the next die and the colours, stays as it was.
    GameState state = frame.View().State();
    const int side = settings.PanelSize;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            Die die = state.NextDie;
            // Every cell gets a copy of the next die, with the owners alternating like a
            // chessboard: (0, 0) is the human's, (1, 0) the computer's.
            die.Owner = (x + y) % 2 == 0 ? state.HumanColour : state.ComputerColour;
            state.At(x, y) = die;
        }
    }
    for (int x = side - 3; x < side; ++x) state.At(x, side - 1) = Die{};
    // The cells were written directly, so the count must be set to match: with a side of 8 it is
    // 64 - 3 = 61. Three free cells make the order human, computer, human, so the game ends on the
    // click below.
    state.DiceCount = side * side - 3;
    frame.View().SetPosition(state);
    ASSERT_NO_FATAL_FAILURE(PlayOneMove(frame, settings));
    // Must be alive before the last click, because the verdict box opens while the waits below run
    // and would stay open with nobody to close it.
    MessageBoxAnswerer verdict;
    const Cell last = FirstAcceptedCell(frame.View().State(), settings).value();
    const int x = SideWidth + 20 + 33 * last.X;
    const int y = 28 + 33 * last.Y;
    frame.View().PreTranslateMessage({MessageKind::LeftButtonDown, x, y, 0});
    frame.View().PreTranslateMessage({MessageKind::LeftButtonUp, x, y, 0});
    // Shown is set just before the box is accepted, so this alone does not mean the turn is over.
    // The second wait lets it finish before the caller looks at the game.
    ASSERT_TRUE(QTest::qWaitFor([&] { return verdict.Seen.Shown; }, 10000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !frame.View().Turns().Busy(); }, 10000));
}

enum class GameAt { Fresh, ComputerOpened, InProgress, Finished };

struct StateCase {
    const char* Name;
    GameAt At;
    bool Kept;  // the game is kept at exit
    // What GameInProgress() must answer before the command runs. It is true only in the rows where
    // the human has moved and the game has not ended; the computer's opening die alone does not
    // make a game to lose.
    bool InProgress;
    bool FinalBoard = false;  // the finished board stays on screen after its verdict
};

constexpr StateCase States[] = {
    {"fresh board", GameAt::Fresh, false, false},
    {"the computer's opening die only", GameAt::ComputerOpened, false, false},
    {"a human move made", GameAt::InProgress, false, true},
    {"a human move made, the game kept at exit", GameAt::InProgress, true, true},
    {"finished, its verdict closed", GameAt::Finished, false, false},
    {"finished, its final board kept on screen", GameAt::Finished, false, false, true},
};

enum class Command { NewGameCommand, ExitCommand, CloseButton, SettingsOk };

struct CommandCase {
    const char* Name;
    Command Run;
    // Whether the command closes the window. Keeping the game at exit saves it only from these
    // commands.
    bool Exits;
};

constexpr CommandCase Commands[] = {
    {"New Game", Command::NewGameCommand, false},
    {"Exit", Command::ExitCommand, true},
    {"the close button", Command::CloseButton, true},
    {"the settings dialog's OK", Command::SettingsOk, false},
};

// May open a question and wait in it, so the caller sets up a QuestionAnswerer first.
void RunCommand(CMainFrame& frame, Command command) {
    switch (command) {
        case Command::NewGameCommand:
            frame.OnCommand(IdNewGame);
            break;
        case Command::ExitCommand:
            frame.OnCommand(IdAppExit);
            break;
        case Command::CloseButton:
            frame.close();
            break;
        case Command::SettingsOk: {
            // Two helpers share the work here without getting in each other's way. This driver
            // takes the first modal widget, the settings dialog, and then stops, so it never sees
            // a question that its OK opens. The caller's QuestionAnswerer ignores the dialog,
            // which is not a message box, and takes the question.
            ModalDriver ok([](QWidget* modal) {
                auto& dialog = *dynamic_cast<TemplateDialog*>(modal);
                QTest::mouseClick(static_cast<QAbstractButton*>(dialog.Control(IdOk)),
                                  Qt::LeftButton);
            });
            frame.OnCommand(IdApplySettings);
            break;
        }
    }
}

// Each combination gets a window and a game of its own. Six states, four commands and three ways
// to answer, one with the question off and two with it on, make 72 games.
TEST(AbandonQuestion, AskedOnlyOverAGameInProgressThatTheCommandWouldLose) {
    for (const StateCase& state : States) {
        for (const CommandCase& command : Commands) {
            for (const bool option : {false, true}) {
                // Without the question, no answer is ever given.
                for (const bool goOn : option ? std::vector{false, true} : std::vector{true}) {
                    SCOPED_TRACE(::testing::Message() << command.Name << " over " << state.Name
                                                      << ", question " << (option ? "on" : "off")
                                                      << ", answer " << (goOn ? "go on" : "keep"));
                    GameSettings settings;
                    // With 1 the computer places the first die, with 0 the human does.
                    settings.GameStart = state.At == GameAt::ComputerOpened ? 1 : 0;
                    settings.WaitTime = 0;
                    Random random;
                    SystemClock clock;
                    CMainFrame frame(settings, random, clock, [] {
                        return WholeScreen({1280, 1024});
                    });
                    frame.PreCreateWindow();
                    frame.OnCreate();
                    ProgramOptions options;
                    options.AskBeforeAbandoning = option;
                    options.KeepUnfinishedGame = state.Kept;
                    options.KeepFinalBoard = state.FinalBoard;
                    // The computer's blink a quarter as long: the table has many games.
                    options.FastAnimation = true;
                    frame.SetProgramOptions(options);
                    frame.show();
                    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
                    // When the computer opens, its die goes down during this wait. Looking earlier
                    // would catch the board before the state named in the table is reached.
                    ASSERT_TRUE(
                        QTest::qWaitFor([&] { return !frame.View().Turns().Busy(); }, 10000));
                    if (state.At == GameAt::InProgress) {
                        ASSERT_NO_FATAL_FAILURE(PlayOneMove(frame, settings));
                    }
                    if (state.At == GameAt::Finished) {
                        ASSERT_NO_FATAL_FAILURE(PlayTheLastMoves(frame, settings));
                    }
                    // Makes sure the state named by the case was really reached, or the
                    // expectations below would be about another one.
                    ASSERT_EQ(frame.GameInProgress(), state.InProgress);
                    const std::string before = FormatSavedGame(frame.View().Turns().Save());

                    const QuestionAnswerer answer(goOn);
                    RunCommand(frame, command.Run);

                    // Only an exit with the game kept loses nothing. In the row kept at exit, Exit
                    // gives false and no question, while New Game gives true and is asked about,
                    // since keeping at exit does not help there.
                    const bool lost = !(command.Exits && state.Kept);
                    const bool asked = option && state.InProgress && lost;
                    EXPECT_EQ(answer.Asked(), asked);
                    // Keeping must leave both the window and the game exactly as they were. The
                    // checks after this block are for a command that went through, hence the
                    // continue.
                    if (asked && !goOn) {
                        EXPECT_TRUE(frame.isVisible()) << "the window stays";
                        EXPECT_EQ(FormatSavedGame(frame.View().Turns().Save()), before)
                            << "the game goes on as it was";
                        continue;
                    }
                    if (command.Exits) {
                        EXPECT_FALSE(frame.isVisible()) << "the window is closed";
                    } else {
                        EXPECT_TRUE(frame.isVisible());
                        // Not a test for an empty board: where the computer starts, the new game
                        // may already hold its opening die.
                        EXPECT_FALSE(HumanHasMoved(frame)) << "a new game";
                        // Compared only when there was a game with moves in it. A fresh board
                        // replaced by another fresh board need not read any differently.
                        if (state.InProgress) {
                            EXPECT_NE(FormatSavedGame(frame.View().Turns().Save()), before);
                        }
                    }
                }
            }
        }
    }
}

TEST(AbandonQuestion, SaysWhatIsLostAndKeepsTheGameByDefault) {
    GameSettings settings;
    settings.GameStart = 0;
    settings.WaitTime = 0;
    Random random;
    SystemClock clock;
    CMainFrame frame(settings, random, clock, [] { return WholeScreen({1280, 1024}); });
    frame.PreCreateWindow();
    frame.OnCreate();
    ProgramOptions options;
    options.AskBeforeAbandoning = true;
    options.FastAnimation = true;
    frame.SetProgramOptions(options);
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    ASSERT_NO_FATAL_FAILURE(PlayOneMove(frame, settings));
    const struct {
        Command Run;
        const char* Text;
        const char* GoOn;
    } cases[] = {
        {Command::NewGameCommand, "対局中のゲームを捨てて、新しいゲームを始めますか？",
         "新しいゲーム"},
        {Command::ExitCommand, "対局中のゲームを捨てて、終了しますか？", "終了する"},
        {Command::SettingsOk,
         "新しい設定で始めると、対局中のゲームは捨てられます。よろしいですか？",
         "新しい設定で始める"},
    };
    // One window and one game serve all three cases, because each answer keeps the game. The last
    // check in the loop makes sure the next case still has something to lose.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        const QuestionAnswerer answer(false);
        RunCommand(frame, c.Run);
        ASSERT_TRUE(answer.Asked());
        EXPECT_EQ(*answer.Text, QString::fromUtf8(c.Text));
        EXPECT_EQ(answer.Caption, "MORVA");
        // An optional with no value is unequal to any text, so a missing button fails here without
        // being read. Text is dereferenced above only after Asked() has been asserted.
        EXPECT_EQ(answer.GoOnText, QString::fromUtf8(c.GoOn));
        EXPECT_EQ(answer.KeepText, "ゲームを続ける");
        EXPECT_TRUE(answer.KeepIsDefault);
        EXPECT_TRUE(answer.KeepIsEscape);
        EXPECT_TRUE(frame.GameInProgress());
    }
}

TEST(AbandonQuestion, ExitAsksOverAKeptGameOnlyWhenAnotherWindowKeepsTheGames) {
    for (const bool keptElsewhere : {false, true}) {
        SCOPED_TRACE(keptElsewhere ? "another window keeps the games" : "this window keeps them");
        QTemporaryDir directory;
        const QString options = directory.filePath("options.ini");
        // The stream is a temporary and closes at the end of the statement, so the file is
        // complete before the application starts and reads it.
        std::ofstream(options.toStdString())
            << "[Play]\nKeepUnfinishedGame=true\nAskBeforeAbandoning=true\nFastAnimation=true\n";
        std::ofstream(directory.filePath("MORVA.INI").toStdString())
            << "[Environ]\nGameStart=0\nWaitTime=0\n";
        std::unique_ptr<FileLock> other;
        if (keptElsewhere) {
            // Holding the lock on the kept game's file plays the part of the other window. It has
            // to be taken before the application starts, and held until the exit has been tried.
            other = std::make_unique<FileLock>(KeptGameFileBeside(options), FileLock::Wait::No);
            ASSERT_TRUE(other->Held());
        }
        // The box that says another window keeps the games, if it comes.
        const MessageBoxAnswerer ownedElsewhere;
        CGameApp app(
            std::filesystem::path(directory.filePath("MORVA.INI").toStdString()),
            [] {
                return WholeScreen({1280, 1024});
            },
            options);
        app.InitInstance();
        CMainFrame& frame = *app.MainFrame();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
        // Without another window the condition is true at once, as Shown starts false. With one,
        // it waits until the box has been seen and closed, so that it is out of the way before the
        // move is played.
        ASSERT_TRUE(QTest::qWaitFor([&] { return ownedElsewhere.Seen.Shown == keptElsewhere; }));
        ASSERT_NO_FATAL_FAILURE(PlayOneMove(frame, app.Settings));

        const QuestionAnswerer answer(false);
        frame.OnCommand(IdAppExit);
        EXPECT_EQ(answer.Asked(), keptElsewhere);
        EXPECT_EQ(frame.isVisible(), keptElsewhere) << "a game kept for next time just exits";
        // Hidden and not closed: close() would ask again over the same game, and answer has
        // already given its one reply.
        if (frame.isVisible()) frame.hide();
    }
}

// Presses the score dialog's クリアする; answer answers the question that follows.
void ClearScores(CMainFrame& frame) {
    // The driver has stopped by the time its click opens the question, so the question is left to
    // the caller's QuestionAnswerer. Without one, ShowScores would not return.
    ModalDriver clear([](QWidget* modal) {
        auto& dialog = *dynamic_cast<TemplateDialog*>(modal);
        QTest::mouseClick(static_cast<QAbstractButton*>(dialog.Control(IdOk)), Qt::LeftButton);
    });
    frame.ShowScores();
}

class ClearQuestion : public ::testing::Test {
protected:
    void SetUp() override {
        // The counts agree with each other, 7 + 4 + 1 = 12. This copy stays untouched as the
        // measure, while settings, the one given to the frame, is what the clearing changes.
        withRecords.Versus = 12;
        withRecords.Win = 7;
        withRecords.Lose = 4;
        withRecords.Even = 1;
        InsertHighScore(withRecords, 90);
        settings = withRecords;
        frame.OnSettingsChanged = [this] { ++saves; };
        frame.PreCreateWindow();
        frame.OnCreate();
        frame.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    }

    // The info panel below the next-die panel, as the window shows it.
    static QImage InfoPanel(CMainFrame& frame) {
        // Compares what is drawn, not what is stored. The rectangle starts below the next-die
        // panel, whose die may differ between two windows.
        return frame.ViewWindow().grab(QRect(0, NextPanelHeight, SideWidth, 110)).toImage();
    }

    GameSettings withRecords;
    GameSettings settings;
    Random random;
    SystemClock clock;
    CMainFrame frame{settings, random, clock, [] { return WholeScreen({1280, 1024}); }};
    int saves = 0;
};

TEST_F(ClearQuestion, IsAlwaysAskedAndKeepingLeavesTheRecords) {
    const QImage shown = InfoPanel(frame);
    const QuestionAnswerer answer(false);
    ClearScores(frame);
    ASSERT_TRUE(answer.Asked()) << "asked though the question before abandoning is off";
    EXPECT_EQ(*answer.Text, "対戦成績とスコアの記録をすべて消しますか？");
    EXPECT_EQ(answer.GoOnText, "消す");
    EXPECT_EQ(answer.KeepText, "消さない");
    EXPECT_TRUE(answer.KeepIsDefault);
    EXPECT_TRUE(answer.KeepIsEscape);
    // Compares all the settings, so a refusal that altered anything else would show too. No save
    // may be reported, and the panel must look as it did before.
    EXPECT_EQ(settings, withRecords);
    EXPECT_EQ(saves, 0);
    EXPECT_EQ(InfoPanel(frame), shown);
}

TEST_F(ClearQuestion, ClearingShowsTheEmptyCountsInTheInfoPanelAtOnce) {
    // The panel of a window that started with no records at all, the rules the same.
    GameSettings none;
    Random otherRandom;
    CMainFrame fresh(none, otherRandom, clock, [] { return WholeScreen({1280, 1024}); });
    fresh.PreCreateWindow();
    fresh.OnCreate();
    fresh.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fresh));
    // The picture to compare with comes from a window that never had records, so the test needs no
    // knowledge of how empty counts are drawn.
    const QImage empty = InfoPanel(fresh);
    // If the two pictures were alike already, the last check would prove nothing.
    ASSERT_NE(InfoPanel(frame), empty) << "the counts show before the clearing";

    const QuestionAnswerer answer(true);
    ClearScores(frame);
    ASSERT_TRUE(answer.Asked());
    // Only the records may go. The expected value keeps all other settings of withRecords, so a
    // clearing that reset everything to defaults would be caught wherever the two differ.
    GameSettings cleared = withRecords;
    ClearRecords(cleared);
    EXPECT_EQ(settings, cleared);
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(InfoPanel(frame), empty) << "the cleared counts show without a new game";
}

}  // namespace
}  // namespace morva
