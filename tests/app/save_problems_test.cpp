// save_problems_test.cpp: saves that fail — a file-size limit as on a full disk, a kept game
// that cannot be read — are told once for each file, on standard error and in a message box
// over the window, and the game goes on.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "../platform/unprivileged_rerun.h"
#include "app/game_app.h"
#include "app/kept_game.h"
#include "app_start.h"
#include "engine/placement_rules.h"
#include "modal_helpers.h"
#include "settings/settings_file.h"
#include "support/board_text.h"
#include "support/file_size_limit.h"
#include "text_files.h"

namespace morva {
namespace {

using test::ReadText;
using test::WriteText;

// Standard error into a pipe while it lives: gtest's capture writes a file, which a
// file-size limit would cut. The lines said here fit the pipe's buffer.
class StderrPipe {
public:
    StderrPipe() {
        std::fflush(stderr);
        Saved = ::dup(STDERR_FILENO);
        if (::pipe(Ends) == 0) ::dup2(Ends[1], STDERR_FILENO);
    }
    ~StderrPipe() { Restore(); }
    std::string Said() {
        Restore();
        std::string text;
        char buffer[4096];
        for (ssize_t got; (got = ::read(Ends[0], buffer, sizeof buffer)) > 0;) {
            text.append(buffer, static_cast<size_t>(got));
        }
        return text;
    }

private:
    void Restore() {
        if (Saved < 0) return;
        std::fflush(stderr);
        ::dup2(Saved, STDERR_FILENO);
        ::close(Saved);
        ::close(Ends[1]);
        Saved = -1;
    }
    int Saved = -1;
    int Ends[2] = {-1, -1};
};

int LinesHolding(const std::string& text, const std::string& part) {
    int lines = 0;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines += line.find(part) != std::string::npos;
    return lines;
}

class SaveProblemsTest : public ::testing::Test {
protected:
    std::filesystem::path Folder() const { return directory.path().toStdString(); }
    std::filesystem::path IniPath() const { return Folder() / "MORVA.INI"; }
    QString OptionsFile() const { return directory.filePath("options.ini"); }
    std::filesystem::path GamePath() const { return Folder() / KeptGameFileName; }

    std::unique_ptr<CGameApp> Open() const { return test::StartApp(IniPath(), OptionsFile()); }
    static void PlayMove(CGameApp& app) { test::PlayFirstAcceptedMove(app); }

    QTemporaryDir directory;
};

constexpr const char* Records = "[Environ]\nGameStart=0\n[Records]\nVersus=7\n";
constexpr const char* KeepOn = "[Play]\nKeepUnfinishedGame=true\n";

TEST_F(SaveProblemsTest, EachFailedSaveIsToldOnceAndTheGameGoesOn) {
    WriteText(IniPath(), Records);
    WriteText(OptionsFile().toStdString(), KeepOn);
    const std::unique_ptr<CGameApp> app = Open();
    test::MessageBoxCollector boxes;
    StderrPipe stderrPipe;
    {
        const testing::FileSizeLimit limit(8);
        ASSERT_TRUE(limit.Applied);
        for (int move = 0; move < 3; ++move) {
            PlayMove(*app);
            app->WaitForFiles();
        }
        app->MainFrame()->OnZoomChanged(2);
        app->MainFrame()->OnZoomChanged(1);
        app->SaveNow();
        app->SaveNow();
        app->WaitForFiles();
        EXPECT_TRUE(QTest::qWaitFor([&] { return boxes.Texts.size() >= 3; }, 10000));
    }
    const std::string said = stderrPipe.Said();
    EXPECT_EQ(LinesHolding(said, "morva: the unfinished game cannot be kept in"), 1) << said;
    EXPECT_EQ(LinesHolding(said, "morva: the options cannot be kept in"), 1) << said;
    EXPECT_EQ(LinesHolding(said, "morva: the records of this run cannot be kept in"), 1) << said;
    EXPECT_EQ(LinesHolding(said, "File too large"), 2) << said;
    ASSERT_EQ(boxes.Texts.size(), 3u);
    const QString all = boxes.Texts[0] + boxes.Texts[1] + boxes.Texts[2];
    for (const char* file : {"MORVA.INI", "options.ini", KeptGameFileName}) {
        EXPECT_TRUE(all.contains(QString::fromLatin1(file))) << all.toStdString();
    }
    EXPECT_EQ(ReadText(IniPath()), Records) << "the records are untouched";
    EXPECT_EQ(ReadText(OptionsFile().toStdString()), KeepOn);
    // The game goes on, and saves again once the disk has room.
    const int dice = app->MainFrame()->View().State().DiceCount;
    PlayMove(*app);
    EXPECT_EQ(app->MainFrame()->View().State().DiceCount, dice + 2);
    app->WaitForFiles();
    EXPECT_FALSE(ReadText(GamePath()).empty());
    // The zoom chosen while the disk was full is still this run's to write.
    app->MainFrame()->OnZoomChanged(1);
    EXPECT_EQ(LoadProgramOptions(OptionsFile()).ZoomChoice, 1);
}

TEST_F(SaveProblemsTest, AnUnreadableKeptGameIsLeftAloneAndToldOnce) {
    // Root reads any file.
    if (test::RunningAsRoot()) {
        EXPECT_TRUE(test::PassesAsUnprivilegedUser());
        return;
    }
    WriteText(IniPath(), Records);
    WriteText(OptionsFile().toStdString(), KeepOn);
    const std::string kept = "a game of an earlier run\n";
    WriteText(GamePath(), kept);
    ASSERT_EQ(::chmod(GamePath().c_str(), 0), 0);
    test::MessageBoxCollector boxes;
    ::testing::internal::CaptureStderr();
    const std::unique_ptr<CGameApp> app = Open();
    PlayMove(*app);
    PlayMove(*app);
    // A game's end files the game, and does not take the file it never read away with it.
    ++app->Settings.Versus;
    ++app->Settings.Win;
    app->MainFrame()->View().OnRecordsChanged();
    app->ExitInstance();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !boxes.Texts.empty(); }, 10000));
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(LinesHolding(said, "the unfinished game cannot be kept in"), 1) << said;
    EXPECT_EQ(LinesHolding(said, "Permission denied"), 1) << said;
    EXPECT_EQ(boxes.Texts.size(), 1u);
    GameSettings filed;
    ReadSettingsFile(filed, IniPath());
    EXPECT_EQ(filed.Versus, 8) << "the game is filed";
    ASSERT_EQ(::chmod(GamePath().c_str(), 0600), 0);
    EXPECT_EQ(ReadText(GamePath()), kept) << "the unreadable file was replaced or removed";
}

}  // namespace
}  // namespace morva
