// settings_location_test.cpp: where MORVA.INI lives — beside the executable, else in the
// user's configuration directory — with an injected environment and directory check, and
// with the real ones on a temporary directory.
#include "platform/settings_location.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "scratch_directory.h"
#include "unprivileged_rerun.h"

namespace morva {
namespace {

namespace fs = std::filesystem;

TEST(SettingsFilePath, IsMorvaIniBesideTheExecutable) {
    struct Case {
        const char* Executable;
        const char* Expected;
    };
    // The program's whole file name is replaced, extension included. A bare "morva" has no folder
    // part, so the result is a bare relative name too.
    const Case cases[] = {
        {"/usr/games/morva", "/usr/games/MORVA.INI"},
        {"/opt/my games/morva.bin", "/opt/my games/MORVA.INI"},
        {"/morva", "/MORVA.INI"},
        {"bin/morva", "bin/MORVA.INI"},
        {"morva", "MORVA.INI"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SettingsFilePath(c.Executable), fs::path(c.Expected)) << c.Executable;
    }
}

TEST(ChooseSettingsPlaces, ReadsTheNewestRecordsAndKeepsThemInTheFirstWritablePlace) {
    using Environment = std::map<std::string, std::string>;
    // The folder is called .cfg and not .config so that a path built from XDG_CONFIG_HOME can be
    // told from one built from HOME.
    const Environment both = {{"XDG_CONFIG_HOME", "/home/u/.cfg"}, {"HOME", "/home/u"}};
    const Environment homeOnly = {{"HOME", "/home/u"}};
    constexpr const char* Beside = "/opt/morva/MORVA.INI";
    constexpr const char* Xdg = "/home/u/.cfg/morva/MORVA.INI";
    constexpr const char* Home = "/home/u/.config/morva/MORVA.INI";
    struct Case {
        const char* Name;
        bool ProgramFolderWritable;
        bool UserFolderWritable;
        bool UserFileExists;
        Environment Variables;
        const char* Load;
        const char* Save;  // nullptr: nowhere
    };
    // A writable program folder wins even when a user file exists. Otherwise the user path comes
    // from XDG_CONFIG_HOME if that is absolute, else from an absolute HOME. Load takes the user
    // file only if it exists and falls back to the one beside the program; Save takes the user
    // path only if its folder can be written. The two are decided apart, so an existing user file
    // in an unwritable folder is loaded with nowhere to save.
    const Case cases[] = {
        {"writable program folder", true, true, true, both, Beside, Beside},
        {"writable program folder, no HOME", true, false, false, {}, Beside, Beside},
        {"XDG file exists", false, true, true, both, Xdg, Xdg},
        {"XDG file missing: the file beside the program", false, true, false, both, Beside, Xdg},
        {"HOME file exists", false, true, true, homeOnly, Home, Home},
        {"HOME file missing", false, true, false, homeOnly, Beside, Home},
        {"XDG empty",
         false,
         true,
         true,
         {{"XDG_CONFIG_HOME", ""}, {"HOME", "/home/u"}},
         Home,
         Home},
        {"XDG relative",
         false,
         true,
         true,
         {{"XDG_CONFIG_HOME", "c"}, {"HOME", "/home/u"}},
         Home,
         Home},
        {"user folder cannot be made, file exists", false, false, true, both, Xdg, nullptr},
        {"user folder cannot be made, no file", false, false, false, both, Beside, nullptr},
        {"HOME relative", false, true, false, {{"HOME", "relative"}}, Beside, nullptr},
        {"empty environment", false, true, false, {}, Beside, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // A variable that is not set gives nullopt, while one set to nothing gives an empty
        // string; the "XDG empty" case needs that difference to reach the code under test.
        const EnvironmentLookup environment = [&](const char* name) -> std::optional<std::string> {
            const auto found = c.Variables.find(name);
            if (found == c.Variables.end()) return std::nullopt;
            return found->second;
        };
        const PathCheck canBeWritten = [&](const fs::path& directory) {
            // Any directory other than the program's gets the user folder's answer, whichever path
            // is asked about.
            return directory == "/opt/morva" ? c.ProgramFolderWritable : c.UserFolderWritable;
        };
        const PathCheck exists = [&](const fs::path& file) {
            // The file beside the program exists in every case, so only the user file's presence
            // varies.
            return file == Beside || (c.UserFileExists && file != Beside);
        };
        const SettingsPlaces places =
            ChooseSettingsPlaces("/opt/morva/morva", environment, canBeWritten, exists);
        EXPECT_EQ(places.Load, fs::path(c.Load));
        // A null Save is turned into nullopt first, since a path cannot be built from a null
        // pointer.
        EXPECT_EQ(places.Save, c.Save ? std::optional<fs::path>(c.Save) : std::nullopt);
        // Nowhere to keep the records is said; anywhere is not.
        EXPECT_EQ(places.Problem.empty(), c.Save != nullptr) << places.Problem;
    }
}

using SettingsLocation = test::ScratchDirectoryTest;

TEST_F(SettingsLocation, TheRealChecksSeeTheActualDirectory) {
    // For root every directory is writable.
    if (test::RunningAsRoot()) {
        // Root would still pass the writable check after the chmod to 0555, so the last
        // expectation below could not hold.
        EXPECT_TRUE(test::PassesAsUnprivilegedUser());
        return;
    }
    EXPECT_TRUE(IsDirectoryWritable(Dir));
    EXPECT_FALSE(IsDirectoryWritable(Dir / "absent"));
    // The executable need not exist: only its folder counts, and as Dir is writable the answer
    // does not depend on the real HOME or XDG_CONFIG_HOME.
    EXPECT_EQ(ResolveSettingsPlaces(Dir / "morva").Save, File);
    // Neither folder exists yet, unlike in the plain writable check above, which says no for a
    // missing directory; here it is enough that they could be created under Dir.
    EXPECT_TRUE(CanBeMadeWritable(Dir / "absent" / "deeper"));
    // This step comes last because the checks above need Dir writable.
    ASSERT_EQ(::chmod(Dir.c_str(), 0555), 0);
    EXPECT_FALSE(IsDirectoryWritable(Dir));
}

}  // namespace
}  // namespace morva
