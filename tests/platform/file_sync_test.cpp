// file_sync_test.cpp: a replaced file survives a power cut — its new contents reach the disk
// before the rename puts them in place, and the folder after it. A kill cannot show this,
// for the kernel's cache outlives the process; the test sees the order of the calls, which
// this program takes over from the C library and passes on.
#include <dlfcn.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/file_replace.h"
#include "scratch_directory.h"

namespace {

// One call that matters to a power cut: a sync of a file or folder, or a rename of one.
struct FileCall {
    enum Kind { Sync, Rename } What;
    dev_t Device;
    ino_t Inode;
};

bool Recording = false;
std::vector<FileCall> Calls;

template <typename Function>
Function Next(const char* name) {
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

void NoteSync(int fd) {
    struct stat status {};
    if (Recording && ::fstat(fd, &status) == 0) {
        Calls.push_back({FileCall::Sync, status.st_dev, status.st_ino});
    }
}

// The file renamed, looked at before it moves.
void NoteRename(int directory, const char* from) {
    struct stat status {};
    if (Recording && ::fstatat(directory, from, &status, AT_SYMLINK_NOFOLLOW) == 0) {
        Calls.push_back({FileCall::Rename, status.st_dev, status.st_ino});
    }
}

}  // namespace

extern "C" {

int fsync(int fd) {
    NoteSync(fd);
    return Next<int (*)(int)>("fsync")(fd);
}

int fdatasync(int fd) {
    NoteSync(fd);
    return Next<int (*)(int)>("fdatasync")(fd);
}

int rename(const char* from, const char* to) noexcept {
    NoteRename(AT_FDCWD, from);
    return Next<int (*)(const char*, const char*)>("rename")(from, to);
}

int renameat(int fromDirectory, const char* from, int toDirectory, const char* to) noexcept {
    NoteRename(fromDirectory, from);
    return Next<int (*)(int, const char*, int, const char*)>("renameat")(fromDirectory, from,
                                                                         toDirectory, to);
}

int renameat2(int fromDirectory, const char* from, int toDirectory, const char* to,
              unsigned int flags) noexcept {
    NoteRename(fromDirectory, from);
    return Next<int (*)(int, const char*, int, const char*, unsigned int)>("renameat2")(
        fromDirectory, from, toDirectory, to, flags);
}

}  // extern "C"

namespace morva {
namespace {

namespace fs = std::filesystem;

using FileSync = test::ScratchDirectoryTest;

// Where among the calls the file or folder at path was synced and renamed.
struct Seen {
    std::vector<int> Syncs;
    std::vector<int> Renames;
};

Seen CallsOn(const fs::path& path) {
    struct stat status {};
    Seen seen;
    if (::stat(path.c_str(), &status) != 0) return seen;
    for (int i = 0; i < static_cast<int>(Calls.size()); ++i) {
        const FileCall& call = Calls[i];
        if (call.Device != status.st_dev || call.Inode != status.st_ino) continue;
        (call.What == FileCall::Sync ? seen.Syncs : seen.Renames).push_back(i);
    }
    return seen;
}

TEST_F(FileSync, TheNewContentsAreOnTheDiskBeforeTheRenameAndTheFolderAfterIt) {
    struct Case {
        const char* Name;
        fs::path Saved;     // the path a save is given
        fs::path Replaced;  // the file that holds the contents afterwards
    };
    const fs::path elsewhere = Dir / "elsewhere";
    fs::create_directories(elsewhere);
    test::WriteBytes(Dir / "old.ini", "[Environ]\nPanelSize=16\n");
    fs::create_symlink(elsewhere / "target.ini", Dir / "link.ini");
    const Case cases[] = {
        {"a new file", Dir / "new.ini", Dir / "new.ini"},
        {"over an old file", Dir / "old.ini", Dir / "old.ini"},
        {"in folders it makes", Dir / "a" / "b" / "MORVA.INI", Dir / "a" / "b" / "MORVA.INI"},
        {"through a symbolic link", Dir / "link.ini", elsewhere / "target.ini"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Calls.clear();
        Recording = true;
        const bool replaced = ReplaceFile(c.Saved, "[Environ]\nPanelSize=20\n");
        Recording = false;
        ASSERT_TRUE(replaced);
        const Seen file = CallsOn(c.Replaced);
        const Seen folder = CallsOn(c.Replaced.parent_path());
        // The file that now holds the contents is the one renamed into place.
        ASSERT_EQ(file.Renames.size(), 1u);
        const int rename = file.Renames.front();
        EXPECT_TRUE(std::any_of(file.Syncs.begin(), file.Syncs.end(), [&](int sync) {
            return sync < rename;
        })) << "the contents are not synced before the rename";
        EXPECT_TRUE(std::any_of(folder.Syncs.begin(), folder.Syncs.end(), [&](int sync) {
            return sync > rename;
        })) << "the folder is not synced after the rename";
    }
}

}  // namespace
}  // namespace morva
