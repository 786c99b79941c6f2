// special_files_test.cpp: what is no regular file in a kept file's place — a FIFO, a
// device, a folder, or a link to one — is never read nor replaced, and nothing waits on
// it; a link to a regular file or to no file is still followed.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <string>

#include "platform/file_aside.h"
#include "platform/file_replace.h"
#include "scratch_directory.h"
#include "unprivileged_rerun.h"

namespace morva {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;
using test::WriteBytes;
using SpecialFiles = test::ScratchDirectoryTest;

// A read that waits on a FIFO ends the test program instead of holding it for ever.
class Watchdog {
public:
    // SIGALRM at its default action ends the process after 60 seconds. One object covers the whole
    // loop over the cases, so the limit is for all of them together and not for each.
    Watchdog() { ::alarm(60); }
    // Without the cancel, a pending alarm would kill whichever test of this process ran next.
    ~Watchdog() { ::alarm(0); }
};

// What is in the path's place, links followed and not, as a check afterwards compares it.
std::string Kind(const fs::path& path) {
    struct stat status {};
    std::string kind;
    // lstat looks at the link itself, so a dangling link is not taken for "nothing".
    if (::lstat(path.c_str(), &status) != 0) return "nothing";
    if (S_ISLNK(status.st_mode)) {
        // read_symlink gives the stored target text, one hop only. A link to a link to a FIFO thus
        // reads "link to middle, fifo".
        kind = "link to " + fs::read_symlink(path).string() + ", ";
    }
    // stat follows to the end and fails for a missing target as well as for a loop of links, so a
    // loop also reads as "dangling".
    if (::stat(path.c_str(), &status) != 0) return kind + "dangling";
    if (S_ISFIFO(status.st_mode)) return kind + "fifo";
    if (S_ISCHR(status.st_mode)) return kind + "character device";
    if (S_ISDIR(status.st_mode)) return kind + "folder";
    if (S_ISREG(status.st_mode)) return kind + "file";
    return kind + "other";
}

// Make builds one kind of thing at file and may put helpers beside it in dir, which it finds
// empty.
struct Case {
    const char* Name;
    std::function<void(const fs::path& dir, const fs::path& file)> Make;
};

const Case NotRegularFiles[] = {
    {"a FIFO", [](const fs::path&, const fs::path& file) { ::mkfifo(file.c_str(), 0644); }},
    {"a link to a character device",
     [](const fs::path&, const fs::path& file) { fs::create_symlink("/dev/null", file); }},
    {"a folder", [](const fs::path&, const fs::path& file) { fs::create_directory(file); }},
    {"a link to a FIFO",
     [](const fs::path& dir, const fs::path& file) {
         ::mkfifo((dir / "pipe").c_str(), 0644);
         // A relative target is resolved from the link's own folder, so "pipe" names dir/pipe
         // whatever the working directory is.
         fs::create_symlink("pipe", file);
     }},
    {"a link to a folder",
     [](const fs::path& dir, const fs::path& file) {
         fs::create_directory(dir / "folder");
         fs::create_symlink(dir / "folder", file);
     }},
    {"a link to a link to a FIFO",
     [](const fs::path& dir, const fs::path& file) {
         ::mkfifo((dir / "pipe").c_str(), 0644);
         // Two hops: a check that read just the first link would find another link and not the
         // FIFO.
         fs::create_symlink("pipe", dir / "middle");
         fs::create_symlink("middle", file);
     }},
    {"a loop of links",
     [](const fs::path& dir, const fs::path& file) {
         // The target need not exist when a link is made, which lets the two links name each
         // other. Following them fails with ELOOP.
         fs::create_symlink("other", file);
         fs::create_symlink(file.filename(), dir / "other");
     }},
};

TEST_F(SpecialFiles, NoneIsReadNorReplaced) {
    const Watchdog watchdog;
    for (const Case& c : NotRegularFiles) {
        SCOPED_TRACE(c.Name);
        // Cases reuse names such as "pipe", so each starts from an empty folder. remove_all
        // removes links without following them, so /dev/null stays.
        fs::remove_all(Dir);
        fs::create_directory(Dir);
        c.Make(Dir, File);
        const std::string before = Kind(File);

        const OpenedFile opened(File);
        EXPECT_NE(opened.Result(), FileOpening::Opened);
        const SmallFile read = ReadSmallFile(File, 1024);
        // Missing must not come back here, not even for the loop: a missing file is one that a
        // save may create.
        EXPECT_TRUE(read.Result == FileOpening::NotRegular ||
                    read.Result == FileOpening::Unreadable)
            << static_cast<int>(read.Result);
        EXPECT_EQ(read.Text, "");
        EXPECT_FALSE(OpeningProblem(read.Result, read.Error).empty());

        // Cleared first, so that the EEXIST checked below comes from this call and not from the
        // reads above.
        errno = 0;
        EXPECT_FALSE(ReplaceFile(File, "[Environ]\n"));
        EXPECT_EQ(errno, EEXIST);
        EXPECT_EQ(Kind(File), before);
        // A refused save must not leave its temporary file, known by ".tmp-" in its name, beside
        // the kept one.
        for (const std::string& name : test::NamesIn(Dir)) {
            EXPECT_EQ(name.find(".tmp-"), std::string::npos) << name << " left behind";
        }
    }
    struct stat device {};
    ASSERT_EQ(::stat("/dev/null", &device), 0);
    EXPECT_TRUE(S_ISCHR(device.st_mode)) << "the device behind the link is still a device";
}

// Saving through a link rewrites the target and keeps the link. Kind shows both halves, since a
// save that replaced the link itself would leave a plain "file".
TEST_F(SpecialFiles, ALinkIsFollowedToARegularFileOrToNoFile) {
    fs::create_directory(Dir / "kept");
    ASSERT_TRUE(WriteBytes(Dir / "kept" / "records.ini", "old\n"));
    fs::create_symlink("kept/records.ini", File);
    const SmallFile read = ReadSmallFile(File, 1024);
    EXPECT_EQ(read.Result, FileOpening::Opened);
    EXPECT_EQ(read.Text, "old\n");
    ASSERT_TRUE(ReplaceFile(File, "new\n"));
    EXPECT_EQ(Kind(File), "link to kept/records.ini, file");
    EXPECT_EQ(ReadBytes(Dir / "kept" / "records.ini"), "new\n");

    // A dangling link reads as no file, and the first save creates its target.
    const fs::path dangling = Dir / "dangling.ini";
    // The folder "kept" exists by now, so only the last part of the target is missing and the save
    // can create it.
    fs::create_symlink("kept/new.ini", dangling);
    EXPECT_EQ(ReadSmallFile(dangling, 1024).Result, FileOpening::Missing);
    ASSERT_TRUE(ReplaceFile(dangling, "created\n"));
    EXPECT_EQ(Kind(dangling), "link to kept/new.ini, file");
    EXPECT_EQ(ReadBytes(Dir / "kept" / "new.ini"), "created\n");
}

// With a limit of 4 the ten digits give five bytes, "01234", so a text longer than the limit shows
// that the file was too large. With a limit of 10 the same file fits exactly.
TEST_F(SpecialFiles, AReadStopsOneByteBeyondTheLimit) {
    ASSERT_TRUE(WriteBytes(File, "0123456789"));
    EXPECT_EQ(ReadSmallFile(File, 4).Text, "01234");
    EXPECT_EQ(ReadSmallFile(File, 10).Text, "0123456789");
    EXPECT_EQ(ReadSmallFile(Dir / "absent", 10).Result, FileOpening::Missing);
}

TEST_F(SpecialFiles, AnUnreadableFileIsToldApartFromAMissingOne) {
    // Root reads any file.
    if (test::RunningAsRoot()) {
        // The child runs this same test, finds that it is not root and goes on to the checks
        // below. The root process must return here, as mode 0 would not stop its own read.
        EXPECT_TRUE(test::PassesAsUnprivilegedUser());
        return;
    }
    ASSERT_TRUE(WriteBytes(File, "kept\n"));
    // Mode 0 takes the read right from the owner too, who is the user running the test.
    ASSERT_EQ(::chmod(File.c_str(), 0), 0);
    const SmallFile read = ReadSmallFile(File, 1024);
    EXPECT_EQ(read.Result, FileOpening::Unreadable);
    EXPECT_EQ(read.Error, EACCES);
    EXPECT_NE(OpeningProblem(read.Result, read.Error).find("Permission denied"), std::string::npos);
}

}  // namespace
}  // namespace morva
