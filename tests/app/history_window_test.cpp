// history_window_test.cpp: the history's list newest first with its damaged records
// counted, a game opened from it, the replay window's steps by keys and buttons, the
// export read back, and the statistics' counts.
#include "app/history_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTest>
#include <filesystem>

#include "../platform/scratch_directory.h"
#include "app/replay_window.h"
#include "arena/arena.h"
#include "history/history_file.h"
#include "history/history_stats.h"
#include "platform/file_append.h"

namespace morva {
namespace {

using test::ScratchDirectoryTest;

// Games the arena plays at the given level, their dates a day apart.
std::vector<GameRecord> PlayedGames(int level, int games, int64_t firstDate) {
    // The board size is left at its default, which the history tests below rely on when they
    // expect "12 x 12".
    ArenaOptions options;
    options.Record = "unused";
    options.Settings.ComputerLevel = level;
    options.Games = games;
    ArenaObserver nobody;
    Arena arena(options, nobody);
    std::vector<GameRecord> records;
    for (int game = 0; game < games; ++game) {
        EXPECT_TRUE(arena.PlayGame());
        // The record is taken from the arena's text by the parser, so it can be compared for
        // equality with one that has been written out and read back.
        GameRecord record = *ParseRecord(arena.LastGame().Record).Record;
        // 86400 seconds make a day: from 1798000000 the third game ends at 1798172800. The
        // distinct, rising dates let a test tell the games apart by time.
        record.EndedAt = firstDate + 86400 * game;
        records.push_back(record);
    }
    return records;
}

// sendEvent delivers the event before it returns and does not take ownership, so the event can
// live on the stack and the caller can check the result at once.
void PressKey(QWidget& widget, Qt::Key key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(&widget, &press);
}

// Searches nested children too and compares the whole label, arrows and spaces included, so a
// changed button text must be changed in the tests as well.
QPushButton* ButtonNamed(QWidget& window, const QString& text) {
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
        if (button->text() == text) return button;
    }
    ADD_FAILURE() << "no button " << text.toStdString();
    return nullptr;
}

TEST(ReplayWindow, StepsByKeysAndButtonsWithTheMoveItShows) {
    // Level 1 matters: the move text checked further down names the computer as "普通".
    const GameRecord record = PlayedGames(1, 1, 1798000000).front();
    CReplayWindow window(record);
    // A step is the number of moves played so far, so the steps run from 0, the starting board, to
    // the move count itself.
    const int last = static_cast<int>(record.Moves.size());
    EXPECT_EQ(window.Steps().Step(), 0);
    EXPECT_TRUE(window.StepText().contains("対局の始まり"));
    // The rows form one sequence on the same window: each starts from the step the row before it
    // left, so reordering them changes the expected numbers. The rows at either end check that a
    // step past it stays put.
    const struct {
        const char* What;
        std::function<void()> Do;
        int Step;
    } steps[] = {
        {"End", [&] { PressKey(window, Qt::Key_End); }, last},
        {"Right at the end", [&] { PressKey(window, Qt::Key_Right); }, last},
        {"Home", [&] { PressKey(window, Qt::Key_Home); }, 0},
        {"Left at the start", [&] { PressKey(window, Qt::Key_Left); }, 0},
        {"Right", [&] { PressKey(window, Qt::Key_Right); }, 1},
        {"Right again", [&] { PressKey(window, Qt::Key_Right); }, 2},
        {"Left", [&] { PressKey(window, Qt::Key_Left); }, 1},
        {"最後", [&] { ButtonNamed(window, "最後 ▶|")->click(); }, last},
        {"戻る", [&] { ButtonNamed(window, "◀ 戻る")->click(); }, last - 1},
        {"進む", [&] { ButtonNamed(window, "進む ▶")->click(); }, last},
        {"最初", [&] { ButtonNamed(window, "|◀ 最初")->click(); }, 0},
    };
    for (const auto& step : steps) {
        step.Do();
        EXPECT_EQ(window.Steps().Step(), step.Step) << step.What;
        EXPECT_TRUE(window.StepText().startsWith(
            QStringLiteral("%1 手目 / %2 手").arg(step.Step).arg(last)))
            << step.What << ": " << window.StepText().toStdString();
    }
    // The first move: its colour and side, its cell counted from 1, its top and what it took.
    PressKey(window, Qt::Key_Right);
    // Step n shows Moves[n - 1]. The table ended at step 0, so the key press above leads to step 1
    // and the first move.
    const RecordedMove& first = record.Moves[0];
    const QString side = first.Colour == record.PlayerColour ? "あなた" : "コンピューター（普通）";
    // Coordinates and tops are stored from 0 and shown from 1: a die at (0, 0) whose Top() is 4
    // reads as (1, 1) with 5.
    EXPECT_TRUE(window.StepText().contains(QStringLiteral("%1・%2 の手：(%3, %4) に %5 の目")
                                               .arg(first.Colour == White ? "白" : "赤", side)
                                               .arg(first.Target.X + 1)
                                               .arg(first.Target.Y + 1)
                                               .arg(first.Placed.Top() + 1)))
        << window.StepText().toStdString();
    EXPECT_TRUE(window.StepText().contains(QStringLiteral("取った数：%1").arg(first.Turned)));
    // Back and first only off the start, forward and last only before the end.
    EXPECT_TRUE(ButtonNamed(window, "|◀ 最初")->isEnabled());
    EXPECT_TRUE(ButtonNamed(window, "進む ▶")->isEnabled());
    PressKey(window, Qt::Key_Home);
    EXPECT_FALSE(ButtonNamed(window, "|◀ 最初")->isEnabled());
    EXPECT_FALSE(ButtonNamed(window, "◀ 戻る")->isEnabled());
    PressKey(window, Qt::Key_End);
    EXPECT_FALSE(ButtonNamed(window, "進む ▶")->isEnabled());
    EXPECT_FALSE(ButtonNamed(window, "最後 ▶|")->isEnabled());
    EXPECT_TRUE(ButtonNamed(window, "◀ 戻る")->isEnabled());
}

class HistoryDialogTest : public ScratchDirectoryTest {};

TEST_F(HistoryDialogTest, ListsNewestFirstCountsTheDamagedAndOpensAGame) {
    const std::vector<GameRecord> games = PlayedGames(0, 3, 1798000000);
    const std::filesystem::path history = Dir / "history.txt";
    // Written oldest first, with the damaged text between two good games, so the test shows both
    // that the order is reversed and that reading goes on after the damage.
    ASSERT_TRUE(AppendToHistory(history, FormatRecord(games[0])));
    ASSERT_TRUE(AppendToHistory(history, "not a record\n"));
    ASSERT_TRUE(AppendToHistory(history, FormatRecord(games[1])));
    ASSERT_TRUE(AppendToHistory(history, FormatRecord(games[2])));
    CHistoryDialog dialog(history);
    ASSERT_EQ(dialog.Model().rowCount(), 3);
    EXPECT_EQ(dialog.Summary(), "3 局　壊れていて読めない記録：1 件");
    const QString newest = dialog.Model().index(0, 0).data().toString();
    // The first 16 characters reach from the year to the minutes; the seconds are cut off and the
    // T between date and time becomes a space.
    EXPECT_EQ(
        newest,
        QString::fromStdString(FormatTimestamp(games[2].EndedAt).substr(0, 16)).replace('T', ' '));
    EXPECT_EQ(dialog.Model().index(0, 1).data().toString(), "12 x 12");
    EXPECT_EQ(dialog.Model().index(0, 2).data().toString(), "弱い");
    // The damaged record takes no row, so the rows are games 2, 1 and 0, and row 1 is games[1].
    dialog.View().selectRow(1);
    QWidget* replay = dialog.ReplaySelected();
    ASSERT_NE(replay, nullptr);
    EXPECT_TRUE(dynamic_cast<CReplayWindow*>(replay)->Steps().Record() == games[1]);
    replay->close();
}

TEST_F(HistoryDialogTest, AnExportedGameOpensFromItsFile) {
    const GameRecord game = PlayedGames(2, 1, 1798000000).front();
    const std::filesystem::path file = Dir / "exported.txt";
    ASSERT_TRUE(ExportRecord(game, QString::fromStdString(file.native())));
    // With an empty path the dialog starts without any rows, so the one row seen later can only
    // come from the exported file.
    CHistoryDialog dialog({});
    EXPECT_EQ(dialog.Model().rowCount(), 0);
    dialog.ShowFile(file);
    ASSERT_EQ(dialog.Model().rowCount(), 1);
    EXPECT_TRUE(*dialog.Model().RecordAt(0).Record == game);
    // With nothing damaged, the summary leaves out the damaged count instead of showing zero.
    EXPECT_EQ(dialog.Summary(), "1 局");
}

TEST(HistoryStats, CountsByLevelAndSizeAndTheRateOfTheLastGames) {
    // 25 games are more than the 20 the rate looks back over, so the earliest five must have
    // dropped out by the last point.
    std::vector<GameRecord> games = PlayedGames(0, 25, 1798000000);
    // These dates fall inside the weak games' 25 days, which end at 1800073600, so the text is not
    // in date order as a whole.
    const std::vector<GameRecord> strong = PlayedGames(2, 2, 1799000000);
    games.insert(games.end(), strong.begin(), strong.end());
    std::string text;
    for (const GameRecord& game : games) text += FormatRecord(game);
    const HistoryStats stats = StatsOf(HistoryListing::OfText(text));
    ResultCounts weak;
    std::vector<bool> wins;
    // The strong games were appended after the weak ones, so the first 25 entries are the weak
    // ones alone.
    for (int i = 0; i < 25; ++i) {
        const Outcome result = games[i].Result.Result;
        ++weak.Games;
        weak.Wins += result == Outcome::Win;
        weak.Losses += result == Outcome::Lose;
        weak.Draws += result == Outcome::Draw;
        wins.push_back(result == Outcome::Win);
    }
    // The first index is the level and the second the board size, where 0 stands for the 12 x 12
    // board.
    EXPECT_EQ(stats.ByLevelAndSize[0][0].Games, 25);
    EXPECT_EQ(stats.ByLevelAndSize[0][0].Wins, weak.Wins);
    EXPECT_EQ(stats.ByLevelAndSize[0][0].Losses, weak.Losses);
    EXPECT_EQ(stats.ByLevelAndSize[0][0].Draws, weak.Draws);
    EXPECT_EQ(stats.ByLevelAndSize[2][0].Games, 2);
    EXPECT_EQ(stats.ByLevelAndSize[1][0].Games, 0);
    // One point is expected per game of the level. It is an assertion because front() and back()
    // below need a list that is not empty.
    ASSERT_EQ(stats.RateOverTime[0].size(), 25u);
    // The last point: the wins of the last 20 weak games over 20.
    int lastWins = 0;
    // Indices 5 to 24 are the last 20 games; 13 wins among them would give a rate of 0.65.
    for (int i = 5; i < 25; ++i) lastWins += wins[i];
    EXPECT_DOUBLE_EQ(stats.RateOverTime[0].back().Rate, lastWins / 20.0);
    // At the first point only one game has been played, so the rate divides by 1 and not by 20.
    EXPECT_DOUBLE_EQ(stats.RateOverTime[0].front().Rate, wins[0] ? 1.0 : 0.0);
    // Each level has its own series: its last point carries the date of the last strong game,
    // although weak games ended later.
    EXPECT_EQ(stats.RateOverTime[2].back().When, strong.back().EndedAt);
}

}  // namespace
}  // namespace morva
