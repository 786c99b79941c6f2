// file_replace_test.cpp: the atomic file replace — new contents in full or the old file
// untouched, permissions kept, directories created. Each test has its own directory.
#include "platform/file_replace.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "scratch_directory.h"
#include "support/file_size_limit.h"
#include "unprivileged_rerun.h"

namespace morva {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using test::NamesIn;
using test::ReadBytes;
using test::WriteBytes;
using FileReplace = test::ScratchDirectoryTest;

// Longer than the few bytes a full disk lets through in the failed-write test.
const std::string Contents =
    "[Environ]\n"
    "PanelSize=16\n"
    "WaitTime=5\n"
    "\n"
    "[Records]\n"
    "Versus=3\n"
    "Win=2\n";

// Mode 0640 differs from the 0644 that a first save gets, so a match shows that the mode came from
// the old file and not from a default.
TEST_F(FileReplace, ReplacesThePreviousFileAndKeepsItsPermissions) {
    ASSERT_TRUE(WriteBytes(File, "old contents\n"));
    ASSERT_EQ(::chmod(File.c_str(), 0640), 0);
    ASSERT_TRUE(ReplaceFile(File, Contents));
    EXPECT_EQ(ReadBytes(File), Contents);
    struct stat status {};
    ASSERT_EQ(::stat(File.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0640u);
    // NamesIn lists the whole directory, so a temporary file left beside the target would show up
    // as a second name.
    EXPECT_EQ(NamesIn(Dir), std::vector<std::string>{"MORVA.INI"});
}

TEST_F(FileReplace, WritesTheContentsByteForByte) {
    struct Case {
        const char* Name;
        std::string Contents;
    };
    // The s suffix keeps all eight bytes of the second text; built from a plain char pointer it
    // would stop at the first NUL and hold only "a". The third text is 3,145,728 bytes plus "end",
    // so a save cut short would lose its tail.
    const Case cases[] = {
        {"empty", ""},
        {"NUL bytes inside", "a\0b\0\0c\r\n"s},
        {"three megabytes", std::string(3 << 20, 'x') + "end"},
    };
    for (const Case& c : cases) {
        // The old file is written anew for each case and is longer than the first two texts, so
        // writing over it without truncating would leave old bytes behind.
        ASSERT_TRUE(
            WriteBytes(File, "previous contents that are longer than some of the new ones\n"));
        ASSERT_TRUE(ReplaceFile(File, c.Contents)) << c.Name;
        EXPECT_EQ(ReadBytes(File), c.Contents) << c.Name;
    }
}

TEST_F(FileReplace, AFirstReplaceCreatesTheDirectories) {
    const fs::path nested = Dir / "config" / "morva" / "MORVA.INI";
    ASSERT_TRUE(ReplaceFile(nested, Contents));
    EXPECT_EQ(ReadBytes(nested), Contents);
    struct stat status {};
    ASSERT_EQ(::stat(nested.c_str(), &status), 0);
    // With no previous file to take a mode from, the result must be 0644.
    EXPECT_EQ(status.st_mode & 0777, 0644u);
}

TEST_F(FileReplace, AReplaceThatCannotReplaceTheTargetLeavesItAlone) {
    // The target is a directory holding a file: the rename must fail.
    fs::create_directory(File);
    ASSERT_TRUE(WriteBytes(File / "inside", "keep me"));
    EXPECT_FALSE(ReplaceFile(File, Contents));
    EXPECT_TRUE(fs::is_directory(File));
    EXPECT_EQ(ReadBytes(File / "inside"), "keep me");
    // The listing does not descend, so it names only the directory that stands at the target; the
    // temporary file must be gone after the failed rename too.
    EXPECT_EQ(NamesIn(Dir), std::vector<std::string>{"MORVA.INI"});

    // A path through a regular file cannot even hold the temporary file.
    ASSERT_TRUE(WriteBytes(Dir / "plain", "not a directory"));
    EXPECT_FALSE(ReplaceFile(Dir / "plain" / "MORVA.INI", Contents));
    EXPECT_EQ(ReadBytes(Dir / "plain"), "not a directory");
}

TEST_F(FileReplace, AFailedWriteLeavesThePreviousFileByteForByte) {
    const std::string previous = "[Environ]\nPanelSize=12\n\n[Records]\nScore101=99\n";
    ASSERT_TRUE(WriteBytes(File, previous));
    bool replaced = true;
    {
        // Contents is 60 bytes long, so a limit of 20 stops the write inside its second line,
        // after some bytes could already have gone out. The limit object lives only in this block,
        // so the answer is carried out in a variable declared before it.
        const testing::FileSizeLimit limit(20);
        ASSERT_TRUE(limit.Applied);
        replaced = ReplaceFile(File, Contents);
    }
    EXPECT_FALSE(replaced);
    EXPECT_EQ(ReadBytes(File), previous);
    EXPECT_EQ(NamesIn(Dir), std::vector<std::string>{"MORVA.INI"});
}

TEST_F(FileReplace, AReplaceInAnUnwritableDirectoryFails) {
    // Root may write into any directory.
    if (test::RunningAsRoot()) {
        // The early return matters: as root the chmod below would not stop the save, and the
        // checks after it would fail.
        EXPECT_TRUE(test::PassesAsUnprivilegedUser());
        return;
    }
    ASSERT_TRUE(WriteBytes(File, "previous\n"));
    // Creating and renaming names needs write permission on the directory, not on the file, so
    // 0555 blocks the replace although MORVA.INI itself stays writable. The listing below still
    // works, and TearDown gives the permission back.
    ASSERT_EQ(::chmod(Dir.c_str(), 0555), 0);
    EXPECT_FALSE(ReplaceFile(File, Contents));
    EXPECT_EQ(ReadBytes(File), "previous\n");
    EXPECT_EQ(NamesIn(Dir), std::vector<std::string>{"MORVA.INI"});
}

TEST_F(FileReplace, UnderAFileSizeLimitTheSaveFailsInsteadOfKillingTheProgram) {
    const std::string previous = "[Environ]\nPanelSize=12\n";
    ASSERT_TRUE(WriteBytes(File, previous));
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The signal setting and the limit are changed only in the child, so the test program keeps
    // its own. The child answers through its exit code, 0 when the save failed as it must and 3
    // when it claimed success, and leaves by _exit so that it does not run the parent's exit
    // handlers.
    if (child == 0) {
        // A fresh process with the kernel's default: the limit's signal would end it.
        ::signal(SIGXFSZ, SIG_DFL);
        rlimit limited{};
        ::getrlimit(RLIMIT_FSIZE, &limited);
        // Only the soft limit drops; the hard limit stays as getrlimit returned it.
        limited.rlim_cur = 20;
        ::setrlimit(RLIMIT_FSIZE, &limited);
        ::_exit(ReplaceFile(File, Contents) ? 3 : 0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Had SIGXFSZ taken its default action, the child would have ended by signal and WIFEXITED
    // would be false.
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the save reported success";
    EXPECT_EQ(ReadBytes(File), previous);
    EXPECT_EQ(NamesIn(Dir), std::vector<std::string>{"MORVA.INI"});
}

TEST_F(FileReplace, AModeThatShutsTheOwnerOutIsNotPassedOn) {
    struct Case {
        mode_t Old;
        mode_t New;
    };
    // The old mode survives only when the owner has both read and write: 0600 and 0664 stay, while
    // 0444 (no write), 0200 (no read) and 0000 become 0644.
    const Case cases[] = {{0000, 0644}, {0444, 0644}, {0200, 0644}, {0600, 0600}, {0664, 0664}};
    for (const Case& c : cases) {
        ASSERT_TRUE(WriteBytes(File, "old\n"));
        ASSERT_EQ(::chmod(File.c_str(), c.Old), 0);
        ASSERT_TRUE(ReplaceFile(File, Contents));
        struct stat status {};
        ASSERT_EQ(::stat(File.c_str(), &status), 0);
        // This check does not stop the loop, and the chmod after it lets the next WriteBytes open
        // the file even when the mode came out wrong.
        EXPECT_EQ(status.st_mode & 0777, c.New) << std::oct << c.Old;
        ::chmod(File.c_str(), 0644);
    }
}

TEST_F(FileReplace, LeftoversOfKilledSavesGoButASaveUnderWayAndOtherFilesStay) {
    // A leftover is the target's full name, ".tmp-" and exactly six characters. These names miss
    // that by three characters, by seven, by another file's name and by another ending, so they
    // must stay.
    const std::vector<std::string> others = {"MORVA.INI.tmp-abc", "MORVA.INI.tmp-abcdefg",
                                             "OTHER.INI.tmp-abc123", "MORVA.INI.bak"};
    ASSERT_TRUE(WriteBytes(Dir / "MORVA.INI.tmp-abc123", "killed half way"));
    ASSERT_TRUE(WriteBytes(Dir / "MORVA.INI.tmp-Zz9Qq0", ""));
    for (const std::string& name : others) ASSERT_TRUE(WriteBytes(Dir / name, "not ours"));
    // Another save of the same file, still writing, holds its lock.
    ASSERT_TRUE(WriteBytes(Dir / "MORVA.INI.tmp-held00", "under way"));
    const int held = ::open((Dir / "MORVA.INI.tmp-held00").c_str(), O_RDONLY);
    ASSERT_GE(held, 0);
    // An flock lock belongs to the open file description, not to the process, so this one
    // conflicts with a lock tried through another open even in the same program. The name "held00"
    // fits the leftover pattern, so only the lock protects it.
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    ASSERT_TRUE(ReplaceFile(File, Contents));
    ::close(held);
    std::vector<std::string> expected = others;
    expected.push_back("MORVA.INI");
    expected.push_back("MORVA.INI.tmp-held00");
    // NamesIn returns sorted names, so the expected list must be sorted as well.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(NamesIn(Dir), expected);
    EXPECT_EQ(ReadBytes(File), Contents);
}

TEST_F(FileReplace, ASymbolicLinkIsFollowedAndItsTargetReplacedInItsOwnFolder) {
    const fs::path elsewhere = Dir / "elsewhere";
    fs::create_directories(elsewhere);
    struct Case {
        const char* Name;
        fs::path LinkTo;  // as written in the link
        fs::path Target;  // the file it names
        bool TargetExists;
    };
    // The relative link counts from the folder that holds it, Dir, not from the working directory.
    // In the chain, MORVA.INI points to chain.ini beside it, which points to end.ini in the other
    // folder, so both steps must be followed.
    const Case cases[] = {
        {"absolute", elsewhere / "real.ini", elsewhere / "real.ini", true},
        {"relative", "elsewhere/rel.ini", elsewhere / "rel.ini", true},
        {"dangling", elsewhere / "new.ini", elsewhere / "new.ini", false},
        {"a chain", "chain.ini", elsewhere / "end.ini", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Removing a link deletes the link and not the file it names, and a name that is absent is
        // no error, so the first round passes here as well.
        fs::remove(File);
        fs::remove(Dir / "chain.ini");
        if (c.TargetExists) {
            ASSERT_TRUE(WriteBytes(c.Target, "old records\n"));
        }
        if (std::string(c.Name) == "a chain") {
            fs::create_symlink(elsewhere / "end.ini", Dir / "chain.ini");
        }
        fs::create_symlink(c.LinkTo, File);
        EXPECT_EQ(ReplacedTarget(File),
                  std::string(c.Name) == "relative" ? Dir / "elsewhere/rel.ini" : c.Target);
        ASSERT_TRUE(ReplaceFile(File, Contents));
        // is_symlink looks at the name itself; a rename onto the link instead of its target would
        // have left a regular file here.
        EXPECT_TRUE(fs::is_symlink(File));
        EXPECT_EQ(ReadBytes(c.Target), Contents);
        for (const std::string& name : NamesIn(elsewhere)) {
            EXPECT_EQ(name.find(".tmp-"), std::string::npos) << name;
        }
        fs::remove(c.Target);
    }
}

}  // namespace
}  // namespace morva
