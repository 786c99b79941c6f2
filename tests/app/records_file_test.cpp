// records_file_test.cpp: MORVA.INI shared by runs — each save adds its own games to the file
// as it stands, and a game's end left half done by a kill is finished, once, by whoever
// takes the file next.
#include "app/records_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QTemporaryDir>
#include <cerrno>
#include <fstream>

#include "platform/file_lock.h"

namespace morva {
namespace {

namespace fs = std::filesystem;

// Exercises RecordsFile against real files in a scratch folder, then FileLock on its own. A run
// loads its settings, changes them in memory as a finished game would, hands them over with Note,
// and SaveNoted merges what is new into the file. The tests play two runs, or a killed one, by
// making several RecordsFile objects on one path or by writing a game-end note by hand. The result
// is then read back from disk and compared with the expected counts.
void Write(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// Reads straight from disk instead of through RecordsFile::Load, which would finish a waiting note
// and so hide what a save had left. The read's result is dropped, so a failed read shows up in the
// values the caller checks.
GameSettings Loaded(const fs::path& path) {
    GameSettings settings;
    ReadSettingsFile(settings, path);
    return settings;
}

// Changes the run's settings in memory; nothing reaches the file until the caller has called Note
// and then SaveNoted.
void Win(GameSettings& settings, int human) {
    ++settings.Versus;
    ++settings.Win;
    InsertHighScore(settings, human);
}

class RecordsFileTest : public ::testing::Test {
protected:
    fs::path Folder() const { return Scratch.path().toStdString(); }
    fs::path Ini() const { return Folder() / "MORVA.INI"; }
    fs::path Kept() const { return Folder() / "unfinished-game.txt"; }

    QTemporaryDir Scratch;
};

TEST_F(RecordsFileTest, TwoRunsEachAddTheirGamesToTheFileAsItIs) {
    GameSettings before;
    before.Versus = 4;
    before.Lose = 4;
    Write(Ini(), FormatSettings(before));
    RecordsFile first(Ini(), Ini());
    RecordsFile second(Ini(), Ini());
    GameSettings firstRun;
    GameSettings secondRun;
    ASSERT_EQ(first.Load(firstRun), SettingsRead::Read);
    ASSERT_EQ(second.Load(secondRun), SettingsRead::Read);

    Win(firstRun, 100);
    first.Note(firstRun);
    ASSERT_TRUE(first.SaveNoted(firstRun, std::nullopt));
    Win(secondRun, 90);
    secondRun.WaitTime = 3;
    second.Note(secondRun);
    ASSERT_TRUE(second.SaveNoted(secondRun, std::nullopt));
    // The first exits without another game: its save changes no record.
    first.Note(firstRun);
    ASSERT_TRUE(first.SaveNoted(firstRun, std::nullopt));

    const GameSettings file = Loaded(Ini());
    // The second run loaded a count of 4 and knew nothing of the first run's win, yet its save
    // gives 4 + 1 + 1 = 6. Writing its own total would have left 5.
    EXPECT_EQ(file.Versus, 6);
    EXPECT_EQ(file.Win, 2);
    EXPECT_EQ(file.Lose, 4);
    EXPECT_EQ(file.Score[0][0].Human, 100);
    EXPECT_EQ(file.Score[0][1].Human, 90);
    EXPECT_EQ(file.Score[0][2].Human, 0);
    // The second run wrote 3, then the first run's last save put back its own 0: counts are added
    // together, play settings are replaced.
    EXPECT_EQ(file.WaitTime, 0) << "the play settings are the last writer's";
}

TEST_F(RecordsFileTest, AGameNotedTwiceBeforeItsSaveIsFiledOnce) {
    RecordsFile records(Ini(), Ini());
    GameSettings run;
    records.Load(run);
    Win(run, 77);
    records.Note(run);
    records.Note(run);
    ASSERT_TRUE(records.SaveNoted(run, std::nullopt));
    // Saving again without a new Note must add nothing, so Versus stays 1 and the second score
    // place stays empty.
    ASSERT_TRUE(records.SaveNoted(run, std::nullopt));
    const GameSettings file = Loaded(Ini());
    EXPECT_EQ(file.Versus, 1);
    EXPECT_EQ(file.Score[0][1].Human, 0);
}

TEST_F(RecordsFileTest, AGameEndTakesTheKeptGameAwayWithItsNote) {
    Write(Kept(), "the finished game\n");
    RecordsFile records(Ini(), Ini());
    GameSettings run;
    records.Load(run);
    Win(run, 60);
    records.Note(run);
    // The second argument names the kept game that ends with these records; the other saves pass
    // nullopt because they have none to remove.
    ASSERT_TRUE(records.SaveNoted(run, Kept()));
    EXPECT_EQ(Loaded(Ini()).Versus, 1);
    EXPECT_FALSE(fs::exists(Kept()));
    EXPECT_FALSE(fs::exists(records.GameEndNote()));
}

// A kill anywhere in a game's end leaves one of these; the next to take the file finishes
// it, and the game is counted once and kept no more.
TEST_F(RecordsFileTest, AGameEndLeftHalfDoneIsFinishedOnceByTheNextStart) {
    GameSettings old;
    old.Versus = 2;
    old.Lose = 2;
    GameSettings filed = old;
    Win(filed, 88);
    // The file states a kill can leave, in the order of the steps: NewRecords says whether the
    // records were already replaced, KeptStill whether the kept game is still there. The note is
    // present in each case.
    struct Case {
        const char* What;
        bool NewRecords;
        bool KeptStill;
    };
    const Case cases[] = {
        {"killed before the records", false, true},
        {"killed after the records", true, true},
        {"killed after the kept game went", true, false},
    };
    for (const Case& c : cases) {
        RecordsFile records(Ini(), Ini());
        Write(Ini(), FormatSettings(c.NewRecords ? filed : old));
        if (c.KeptStill) Write(Kept(), "the finished game\n");
        // The note holds the whole records as they should end up, not an amount to add. That makes
        // finishing it repeatable: with Versus at 2 or already at 3 in the file, the result is 3.
        Write(records.GameEndNote(),
              "MORVA game end\nRemove=" + Kept().native() + "\n" + FormatSettings(filed));

        GameSettings next;
        ASSERT_EQ(records.Load(next), SettingsRead::Read) << c.What;
        EXPECT_EQ(next, filed) << c.What;
        EXPECT_FALSE(fs::exists(Kept())) << c.What;
        EXPECT_FALSE(fs::exists(records.GameEndNote())) << c.What;
        // And once more: nothing is counted again.
        RecordsFile again(Ini(), Ini());
        GameSettings later;
        again.Load(later);
        EXPECT_EQ(later.Versus, 3) << c.What;
    }
}

// The run loaded zeros before the note appeared. Its save must apply the note first, giving one
// game and one win, and then add its own loss, giving 2 games, 1 win and 1 loss. In the other
// order the note's full records would wipe out the loss.
TEST_F(RecordsFileTest, AnotherRunsSaveFinishesTheNoteBeforeAddingItsGames) {
    GameSettings old;
    Write(Ini(), FormatSettings(old));
    RecordsFile running(Ini(), Ini());
    GameSettings run;
    running.Load(run);

    GameSettings filed = old;
    Win(filed, 50);
    Write(Kept(), "the finished game\n");
    Write(running.GameEndNote(),
          "MORVA game end\nRemove=" + Kept().native() + "\n" + FormatSettings(filed));
    ++run.Versus;
    ++run.Lose;
    running.Note(run);
    ASSERT_TRUE(running.SaveNoted(run, std::nullopt));
    const GameSettings file = Loaded(Ini());
    EXPECT_EQ(file.Versus, 2);
    EXPECT_EQ(file.Win, 1);
    EXPECT_EQ(file.Lose, 1);
    EXPECT_EQ(file.Score[0][0].Human, 50);
    // SaveNoted was given nullopt, so the path to remove came from the note's Remove line.
    EXPECT_FALSE(fs::exists(Kept()));
}

TEST_F(RecordsFileTest, ANoteThatIsNotOursIsDroppedAndNothingElseChanges) {
    RecordsFile records(Ini(), Ini());
    Write(Ini(), FormatSettings(GameSettings{}));
    Write(Kept(), "a game\n");
    // The first line differs from the expected heading, so the Remove line below it must not be
    // obeyed, though it names a file that exists.
    Write(records.GameEndNote(), "something else\nRemove=" + Kept().native() + "\n");
    GameSettings run;
    records.Load(run);
    EXPECT_EQ(run, GameSettings{});
    EXPECT_TRUE(fs::exists(Kept()));
    EXPECT_FALSE(fs::exists(records.GameEndNote()));
}

TEST_F(RecordsFileTest, AnUnreadableFileIsNotReplacedAndTheGamesWait) {
    RecordsFile records(Ini(), Ini());
    GameSettings run;
    records.Load(run);
    fs::create_directory(Ini());  // opens, cannot be read
    Win(run, 40);
    records.Note(run);
    EXPECT_FALSE(records.SaveNoted(run, std::nullopt));
    fs::remove(Ini());
    // There is no second Note here: the failed save must have kept the game pending for this one
    // to write.
    ASSERT_TRUE(records.SaveNoted(run, std::nullopt));
    EXPECT_EQ(Loaded(Ini()).Versus, 1) << "the game waited for the next save";
}

// A FIFO would hold the reader for ever, at start or at a save's merge; none is opened, and
// nothing is written over it.
TEST_F(RecordsFileTest, NoFileButARegularOneIsReadOrReplaced) {
    struct Case {
        const char* What;
        void (*Make)(const fs::path& path);
        bool (*Stays)(const fs::path& path);
    };
    const Case cases[] = {
        {"a FIFO", [](const fs::path& path) { ::mkfifo(path.c_str(), 0600); },
         [](const fs::path& path) { return fs::is_fifo(path); }},
        {"a link to a FIFO",
         [](const fs::path& path) {
             ::mkfifo((path.native() + ".pipe").c_str(), 0600);
             // The target is a bare file name, which resolves against the link's own folder.
             fs::create_symlink(path.filename().native() + ".pipe", path);
         },
         [](const fs::path& path) { return fs::is_symlink(path) && fs::is_fifo(path); }},
        {"a folder", [](const fs::path& path) { fs::create_directory(path); },
         [](const fs::path& path) { return fs::is_directory(path); }},
    };
    for (const Case& c : cases) {
        // The last case's entry may be a folder, hence remove_all. Removing a link leaves its
        // target, so the pipe is removed separately.
        fs::remove_all(Ini());
        fs::remove(Ini().native() + ".pipe");
        c.Make(Ini());
        RecordsFile records(Ini(), Ini());
        GameSettings run;
        bool notRegular = false;
        EXPECT_EQ(records.Load(run, &notRegular), SettingsRead::Unreadable) << c.What;
        EXPECT_TRUE(notRegular) << c.What;
        Win(run, 40);
        records.Note(run);
        // Cleared so that the EEXIST checked below can come from this save and not from an earlier
        // call.
        errno = 0;
        EXPECT_FALSE(records.SaveNoted(run, std::nullopt)) << c.What;
        EXPECT_EQ(errno, EEXIST) << c.What;
        EXPECT_TRUE(c.Stays(Ini())) << c.What;
    }
}

// Records read from beside the program and kept in the user's folder: with no regular file
// where they were read, this run began from none, and its first save starts the new file.
TEST_F(RecordsFileTest, ARunThatFoundNoRegularFileToReadSavesItsOwnGames) {
    const fs::path load = Folder() / "beside-the-program.INI";
    ::mkfifo(load.c_str(), 0600);
    // The first path is read and the second is written. Here the FIFO is at the read path alone,
    // so the save goes ahead, unlike the cases above where it stood in the way of the file to be
    // written.
    RecordsFile records(load, Ini());
    GameSettings run;
    bool notRegular = false;
    EXPECT_EQ(records.Load(run, &notRegular), SettingsRead::Unreadable);
    EXPECT_TRUE(notRegular);
    Win(run, 70);
    records.Note(run);
    ASSERT_TRUE(records.SaveNoted(run, std::nullopt));
    EXPECT_EQ(Loaded(Ini()).Versus, 1);
    EXPECT_EQ(Loaded(Ini()).Score[0][0].Human, 70);
    EXPECT_TRUE(fs::is_fifo(load));
}

TEST(FileLock, OneHolderAtATimeAndTheLockGoesWithIt) {
    QTemporaryDir scratch;
    const fs::path file = fs::path(scratch.path().toStdString()) / "shared.txt";
    {
        // The test never creates shared.txt, so the lock can be taken before the file it guards
        // exists.
        const FileLock held(file, FileLock::Wait::No);
        ASSERT_TRUE(held.Held());
        EXPECT_TRUE(fs::exists(LockFileOf(file)));
        // flock locks belong to the open file: a second open, even in this process, waits.
        const FileLock other(file, FileLock::Wait::No);
        EXPECT_FALSE(other.Held());
    }
    // The block's end destroyed the first holder, and that alone must free the lock: with Wait::No
    // this attempt does not wait for it.
    const FileLock afterwards(file, FileLock::Wait::No);
    EXPECT_TRUE(afterwards.Held());
}

}  // namespace
}  // namespace morva
