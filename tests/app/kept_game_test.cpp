// kept_game_test.cpp: the unfinished game kept beside the options file — kept at exit and
// resumed by the next start with MORVA.INI's records untouched, left alone with the option
// off, and set aside with a ".bad" suffix when damaged, impossible or played under other
// settings.
#include "app/kept_game.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <fstream>
#include <functional>
#include <sstream>

#include "app/game_app.h"
#include "app_start.h"
#include "engine/placement_rules.h"
#include "modal_helpers.h"
#include "support/board_text.h"
#include "support/played_positions.h"
#include "text_files.h"

namespace morva {
namespace {

using test::ReadText;
using test::WriteText;

bool SameBoard(const GameState& a, const GameState& b, int side) {
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            if (!(a.At(x, y) == b.At(x, y))) return false;
        }
    }
    return a.DiceCount == b.DiceCount && a.NextDie == b.NextDie;
}

class KeptGame : public ::testing::Test {
protected:
    std::filesystem::path Folder() const { return directory.path().toStdString(); }
    std::filesystem::path IniPath() const { return Folder() / "MORVA.INI"; }
    QString OptionsFile() const { return directory.filePath("options.ini"); }
    std::filesystem::path GamePath() const { return KeptGameFileBeside(OptionsFile()); }
    void WriteOptions(bool keep) const {
        WriteText(OptionsFile().toStdString(),
                  std::string("[Play]\nKeepUnfinishedGame=") + (keep ? "true" : "false") + "\n");
    }

    std::unique_ptr<CGameApp> Open() const { return test::StartApp(IniPath(), OptionsFile()); }
    static void PlayMove(CGameApp& app) { test::PlayFirstAcceptedMove(app); }

    // The moves of the kept game's file, or -1 while it holds none that can be read.
    int KeptMoves() const {
        const ParsedGame parsed = ParseSavedGame(ReadText(GamePath()));
        return parsed.Game ? static_cast<int>(parsed.Game->Moves.size()) : -1;
    }

    QTemporaryDir directory;
};

constexpr const char* Records = "[Environ]\nGameStart=0\n[Records]\nVersus=7\nWin=3\nLose=4\n";

TEST_F(KeptGame, AGameKeptAtExitIsResumedByTheNextStart) {
    WriteText(IniPath(), Records);
    WriteOptions(true);
    GameState played;
    {
        const std::unique_ptr<CGameApp> app = Open();
        PlayMove(*app);
        PlayMove(*app);
        EXPECT_TRUE(QTest::qWaitFor([&] { return KeptMoves() == 4; }, 10000))
            << "kept after every move, without an exit";
        played = app->MainFrame()->View().State();
        app->ExitInstance();
    }
    const std::unique_ptr<CGameApp> app = Open();
    EXPECT_TRUE(SameBoard(app->MainFrame()->View().State(), played, 12));
    EXPECT_EQ(app->MainFrame()->View().State().DiceCount, 8);
    EXPECT_EQ(app->Settings.Versus, 7);
    EXPECT_EQ(app->Settings.Win, 3);
    // The game goes on from there.
    PlayMove(*app);
    EXPECT_EQ(app->MainFrame()->View().State().DiceCount, 10);
}

TEST_F(KeptGame, TheFileIsCompleteOnceTheExitHasRun) {
    WriteText(IniPath(), Records);
    WriteOptions(true);
    const std::unique_ptr<CGameApp> app = Open();
    for (int i = 0; i < 5; ++i) PlayMove(*app);
    // A move the computer has yet to answer is kept as it stands at the exit.
    CBoardView& view = app->MainFrame()->View();
    const Cell cell = FirstAcceptedCell(view.State(), app->Settings).value();
    view.PreTranslateMessage(
        {MessageKind::LeftButtonDown, SideWidth + 20 + 33 * cell.X, 28 + 33 * cell.Y, 0});
    ASSERT_TRUE(view.Turns().Busy());
    const std::string atExit = FormatSavedGame(view.Turns().Save());
    app->ExitInstance();
    // Read at once: the exit returns only once the writer's thread is done.
    EXPECT_EQ(ReadText(GamePath()), atExit);
    EXPECT_EQ(KeptMoves(), 11);
    EXPECT_NE(ReadText(IniPath()).find("Versus=7\n"), std::string::npos);
}

// Reads, at each paint of the board window, how many moves the kept game's file holds once
// every file asked for is written.
class PaintWatch : public QObject {
public:
    PaintWatch(CGameApp& app, std::function<int()> keptMoves)
        : App(app), KeptMoves(std::move(keptMoves)) {
        app.MainFrame()->ViewWindow().installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            App.WaitForFiles();
            Seen.push_back(KeptMoves());
        }
        return false;
    }

    std::vector<int> Seen;

private:
    CGameApp& App;
    std::function<int()> KeptMoves;
};

TEST_F(KeptGame, AMoveIsPaintedBeforeAnythingOfItIsWritten) {
    // An empty board, the human first: his first die turns nothing, so its one frame is the
    // paint the press asks for.
    WriteText(IniPath(), "[Environ]\nStartType=1\nGameStart=0\nWaitTime=0\n");
    WriteOptions(true);
    const std::unique_ptr<CGameApp> app = Open();
    // A game is first kept once it has settled after the start.
    app->WaitForFiles();
    ASSERT_EQ(KeptMoves(), -1);
    PaintWatch watch(*app, [this] { return KeptMoves(); });
    CBoardView& view = app->MainFrame()->View();
    const Cell cell = FirstAcceptedCell(view.State(), app->Settings).value();
    view.PreTranslateMessage(
        {MessageKind::LeftButtonDown, SideWidth + 20 + 33 * cell.X, 28 + 33 * cell.Y, 0});
    EXPECT_TRUE(QTest::qWaitFor([&] { return KeptMoves() == 1; }, 10000));
    ASSERT_FALSE(watch.Seen.empty()) << "the move was never painted";
    EXPECT_EQ(watch.Seen.front(), -1) << "the move was written before its frame was painted";
}

TEST_F(KeptGame, WithTheOptionOffNothingIsWrittenOrRead) {
    WriteText(IniPath(), Records);
    WriteOptions(false);
    const std::string other = "not touched\n";
    for (bool fileThere : {false, true}) {
        SCOPED_TRACE(fileThere ? "a kept game there" : "no kept game");
        std::filesystem::remove(GamePath());
        if (fileThere) WriteText(GamePath(), other);
        const std::unique_ptr<CGameApp> app = Open();
        EXPECT_EQ(app->MainFrame()->View().State().DiceCount, 4) << "a new game";
        PlayMove(*app);
        app->ExitInstance();
        EXPECT_EQ(std::filesystem::exists(GamePath()), fileThere);
        if (fileThere) {
            EXPECT_EQ(ReadText(GamePath()), other);
        }
        EXPECT_FALSE(std::filesystem::exists(GamePath().string() + ".bad"));
    }
}

// Checkered rows of W1 and R2, which the human's W6 cannot turn.
constexpr const char* Odd = "R2 W1 R2 W1 R2 W1 R2 W1 R2 W1 R2 W1";
constexpr const char* Even = "W1 R2 W1 R2 W1 R2 W1 R2 W1 R2 W1 R2";

TEST_F(KeptGame, AFinishedGameLeavesTheNextGameKeptAndCounted) {
    WriteText(IniPath(), Records);
    WriteOptions(true);
    GameState next;
    {
        const std::unique_ptr<CGameApp> app = Open();
        CBoardView& view = app->MainFrame()->View();
        GameState last = view.State();
        testing::LoadBoard(last, {"W1 .  W1 R2 W1 R2 W1 R2 W1 R2 W1 R2", Odd, Even, Odd, Even, Odd,
                                  Even, Odd, Even, Odd, Even, Odd});
        last.NextDie = testing::MakeDie(White, 6);
        view.SetPosition(last);
        test::MessageBoxAnswerer verdict;
        const int x = SideWidth + 20 + 33;
        view.PreTranslateMessage({MessageKind::LeftButtonDown, x, 28, 0});
        view.PreTranslateMessage({MessageKind::LeftButtonUp, x, 28, 0});
        EXPECT_TRUE(verdict.Seen.Shown);
        next = view.State();
        EXPECT_EQ(next.DiceCount, 4) << "the next game has begun";
    }
    EXPECT_TRUE(SameBoard(ParseSavedGame(ReadText(GamePath())).Game.value().Game, next, 12))
        << "kept at once, without an exit";
    const std::unique_ptr<CGameApp> app = Open();
    EXPECT_TRUE(SameBoard(app->MainFrame()->View().State(), next, 12));
    EXPECT_EQ(app->Settings.Versus, 8);
}

SavedGame PlayedGame(const GameSettings& rules) {
    SavedGame saved;
    saved.Rules = rules;
    saved.Game = testing::PlayedPosition(rules, 11, 20);
    saved.Start = saved.Game;
    saved.RandomState = 12345;
    return saved;
}

TEST_F(KeptGame, DamagedFilesOrOtherSettingsAreSetAsideAndANewGameStarts) {
    GameSettings rules;
    rules.GameStart = 0;
    const std::string good = FormatSavedGame(PlayedGame(rules));
    GameSettings otherLevel = rules;
    otherLevel.ComputerLevel = 2;
    GameSettings otherSize = rules;
    otherSize.PanelSize = 16;
    std::string noise;
    for (int i = 0; i < 3000; ++i) noise += static_cast<char>((i * 131 + 7) % 256);
    // Games no play leads to: one that has ended, one with a single colour on both sides.
    SavedGame full = PlayedGame(rules);
    for (int i = 0; i < 12 * 12; ++i) {
        Die& cell = full.Game.At(i % 12, i / 12);
        if (cell.Owner == NoOwner) cell = testing::MakeDie(full.Game.ComputerColour, 1 + i % 6);
    }
    full.Game.DiceCount = 12 * 12;
    full.Start = full.Game;
    SavedGame oneColour = PlayedGame(rules);
    oneColour.Game.ComputerColour = oneColour.Game.HumanColour;
    oneColour.Start = oneColour.Game;
    struct Case {
        const char* Name;
        std::string Text;
    };
    const Case cases[] = {
        {"truncated", good.substr(0, good.size() - 40)},
        {"random bytes", noise},
        {"another version", "MORVA unfinished game\nVersion=99\n" + good.substr(32)},
        {"an impossible value", good.substr(0, good.find("Random=")) + "Random=-1" +
                                    good.substr(good.find('\n', good.find("Random=")))},
        {"another board size", FormatSavedGame(PlayedGame(otherSize))},
        {"another level", FormatSavedGame(PlayedGame(otherLevel))},
        {"a full board", FormatSavedGame(full)},
        {"the computer in the human's colour", FormatSavedGame(oneColour)},
        {"far too long", good + std::string(2'000'000, '.')},
    };
    const KeptGameRead none = LoadKeptGame(GamePath(), rules);
    EXPECT_TRUE(!none.Game && none.LeftAlone.empty() && !none.SetAside) << "no file yet";
    EXPECT_FALSE(std::filesystem::exists(GamePath().string() + ".bad"));
    WriteText(GamePath(), good);
    EXPECT_TRUE(LoadKeptGame(GamePath(), rules).Game.has_value());
    EXPECT_TRUE(std::filesystem::exists(GamePath())) << "a good file stays";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        WriteText(GamePath().string() + ".bad", "an older one\n");
        WriteText(GamePath(), c.Text);
        const KeptGameRead read = LoadKeptGame(GamePath(), rules);
        EXPECT_FALSE(read.Game.has_value());
        EXPECT_EQ(read.SetAside, GamePath().string() + ".bad") << "where it went, to be said";
        EXPECT_FALSE(std::filesystem::exists(GamePath()));
        EXPECT_EQ(ReadText(GamePath().string() + ".bad"), c.Text);
    }

    // A folder or a pipe in the file's place is no kept game, and stays.
    std::filesystem::create_directory(GamePath());
    const KeptGameRead folder = LoadKeptGame(GamePath(), rules);
    EXPECT_TRUE(!folder.Game && !folder.SetAside && !folder.LeftAlone.empty());
    EXPECT_TRUE(std::filesystem::is_directory(GamePath()));
    std::filesystem::remove(GamePath());
    ASSERT_EQ(mkfifo(GamePath().c_str(), 0600), 0);
    const KeptGameRead fifo = LoadKeptGame(GamePath(), rules);
    EXPECT_TRUE(!fifo.Game && !fifo.SetAside && !fifo.LeftAlone.empty());
    std::filesystem::remove(GamePath());

    // Through the program: a new game, and the records as they were.
    WriteText(IniPath(), Records);
    WriteOptions(true);
    WriteText(GamePath(), noise);
    test::MessageBoxAnswerer answerer;
    const std::unique_ptr<CGameApp> app = Open();
    EXPECT_EQ(app->MainFrame()->View().State().DiceCount, 4);
    // The window says once that the game is not resumed, and where its file went.
    ASSERT_TRUE(QTest::qWaitFor([&] { return answerer.Seen.Shown; }, 10000));
    EXPECT_TRUE(answerer.Seen.Text.contains(QString::fromStdString(GamePath().string() + ".bad")))
        << answerer.Seen.Text.toStdString();
    app->ExitInstance();
    const std::string ini = ReadText(IniPath());
    EXPECT_NE(ini.find("Versus=7\n"), std::string::npos) << ini;
    EXPECT_EQ(ReadText(GamePath().string() + ".bad"), noise);
    EXPECT_TRUE(ParseSavedGame(ReadText(GamePath())).Game.has_value()) << "the new game is kept";
}

}  // namespace
}  // namespace morva
