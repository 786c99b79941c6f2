// crash_injection_test.cpp: a saver killed with SIGKILL at random moments, hundreds of
// times — on the disk, under a file-size limit, and on a tiny full tmpfs when the test may
// mount one. After every kill MORVA.INI holds the complete old or the complete new text,
// and the next save leaves no temporary file behind.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "crash_texts.h"
#include "platform/file_replace.h"
#include "scratch_directory.h"

namespace morva {
namespace {

namespace fs = std::filesystem;
using test::NamesIn;
using test::NewText;
using test::OldText;
using test::ReadBytes;
using CrashInjection = test::ScratchDirectoryTest;

struct Tally {
    int Kills = 0;
    int OldSeen = 0;
    int NewSeen = 0;
};

// Whether the saver's first save, the new text, is on the disk within a minute: a saver
// started on a busy machine, or under the sanitizers, may take longer than the kill's
// random few milliseconds to begin.
bool FirstSaveSeen(const fs::path& file) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (ReadBytes(file) != NewText()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::yield();
    }
    return true;
}

// Starts the saver on file, with an optional file-size limit, and kills it after a random
// few milliseconds, counted from its first save when `afterFirstSave`; then checks the
// file and saves once more.
void KillOnce(const fs::path& file, std::mt19937& random, rlim_t sizeLimit, Tally& tally,
              const std::vector<std::string>& names = {"MORVA.INI"}, bool afterFirstSave = false) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (sizeLimit != RLIM_INFINITY) {
            rlimit limit{};
            ::getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = sizeLimit;
            ::setrlimit(RLIMIT_FSIZE, &limit);
        }
        ::signal(SIGXFSZ, SIG_DFL);
        ::execl(MORVA_CRASH_SAVER, MORVA_CRASH_SAVER, file.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    const bool begun = !afterFirstSave || FirstSaveSeen(file);
    std::this_thread::sleep_for(std::chrono::microseconds(500 + random() % 20000));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the saver ended by itself or by signal " << WTERMSIG(status);
    ASSERT_TRUE(begun) << "the saver wrote nothing in a minute";
    ++tally.Kills;
    const std::string now = ReadBytes(file);
    if (now == OldText()) {
        ++tally.OldSeen;
    } else if (now == NewText()) {
        ++tally.NewSeen;
    } else {
        FAIL() << "a torn file of " << now.size() << " bytes after kill " << tally.Kills;
    }
    // The next save clears what the killed one left.
    ASSERT_TRUE(ReplaceFile(file, OldText()));
    ASSERT_EQ(NamesIn(file.parent_path()), names) << "after kill " << tally.Kills;
}

TEST_F(CrashInjection, EveryKillLeavesTheOldOrTheNewTextWhole) {
    ASSERT_TRUE(ReplaceFile(File, OldText()));
    std::mt19937 random(20261220);
    Tally tally;
    for (int i = 0; i < 240; ++i) {
        ASSERT_NO_FATAL_FAILURE(KillOnce(File, random, RLIM_INFINITY, tally, {"MORVA.INI"}, true));
    }
    // Both texts were caught, so the kills fell among whole saves.
    EXPECT_GT(tally.OldSeen, 0);
    EXPECT_GT(tally.NewSeen, 0);
}

TEST_F(CrashInjection, UnderAFileSizeLimitTheSaverIsNeverKilledByItAndTheFileStaysWhole) {
    ASSERT_TRUE(ReplaceFile(File, OldText()));
    std::mt19937 random(1);
    Tally tally;
    // The old text fits under the limit, the new one never does.
    const rlim_t limit = OldText().size() + 100;
    for (int i = 0; i < 200; ++i) ASSERT_NO_FATAL_FAILURE(KillOnce(File, random, limit, tally));
    EXPECT_EQ(tally.NewSeen, 0);
}

TEST_F(CrashInjection, OnAFullTinyFileSystemEveryKillLeavesTheFileWhole) {
    const fs::path mountPoint = Dir / "tiny";
    fs::create_directories(mountPoint);
    if (::geteuid() != 0 ||
        ::mount("tmpfs", mountPoint.c_str(), "tmpfs", 0, "size=128k,mode=0700") != 0) {
        GTEST_SKIP() << "mounting a tmpfs needs root";
    }
    const fs::path file = mountPoint / "MORVA.INI";
    ASSERT_TRUE(ReplaceFile(file, OldText()));
    {
        // Five pages are left beside the filler: the old text and its next save fit, the
        // new text never does, so most saves find the disk full.
        std::ofstream filler(mountPoint / "filler", std::ios::binary);
        filler << std::string(128 * 1024 - 4096 * 5, 'f');
    }
    std::mt19937 random(2);
    Tally tally;
    for (int i = 0; i < 200; ++i) {
        ASSERT_NO_FATAL_FAILURE(
            KillOnce(file, random, RLIM_INFINITY, tally, {"MORVA.INI", "filler"}));
    }
    EXPECT_EQ(tally.NewSeen, 0);
    ::umount(mountPoint.c_str());
}

}  // namespace
}  // namespace morva
