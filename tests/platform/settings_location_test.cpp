// settings_location_test.cpp: where MORVA.INI lives — beside the executable, else in the
// user's configuration directory — with an injected environment and directory check, and
// with the real ones on a temporary directory.
#include "platform/settings_location.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "scratch_directory.h"

namespace morva {
namespace {

namespace fs = std::filesystem;

TEST(SettingsFilePath, IsMorvaIniBesideTheExecutable) {
    struct Case {
        const char* Executable;
        const char* Expected;
    };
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

TEST(ChooseSettingsLocation, FallsBackToTheUserConfigurationDirectory) {
    using Environment = std::map<std::string, std::string>;
    struct Case {
        const char* Name;
        bool ExecutableDirWritable;
        Environment Variables;
        const char* Expected;
    };
    const Case cases[] = {
        {"writable executable directory",
         true,
         {{"XDG_CONFIG_HOME", "/home/u/.cfg"}, {"HOME", "/home/u"}},
         "/opt/morva/MORVA.INI"},
        {"XDG_CONFIG_HOME set",
         false,
         {{"XDG_CONFIG_HOME", "/home/u/.cfg"}, {"HOME", "/home/u"}},
         "/home/u/.cfg/morva/MORVA.INI"},
        {"XDG_CONFIG_HOME unset", false, {{"HOME", "/home/u"}}, "/home/u/.config/morva/MORVA.INI"},
        {"XDG_CONFIG_HOME empty",
         false,
         {{"XDG_CONFIG_HOME", ""}, {"HOME", "/home/u"}},
         "/home/u/.config/morva/MORVA.INI"},
        {"XDG_CONFIG_HOME relative",
         false,
         {{"XDG_CONFIG_HOME", "cfg"}, {"HOME", "/home/u"}},
         "/home/u/.config/morva/MORVA.INI"},
        {"no usable HOME", false, {{"HOME", "relative"}}, "/opt/morva/MORVA.INI"},
        {"empty environment", false, {}, "/opt/morva/MORVA.INI"},
    };
    for (const Case& c : cases) {
        std::vector<fs::path> checked;
        const EnvironmentLookup environment = [&](const char* name) -> std::optional<std::string> {
            const auto found = c.Variables.find(name);
            if (found == c.Variables.end()) return std::nullopt;
            return found->second;
        };
        const DirectoryCheck isWritable = [&](const fs::path& directory) {
            checked.push_back(directory);
            return c.ExecutableDirWritable;
        };
        EXPECT_EQ(ChooseSettingsLocation("/opt/morva/morva", environment, isWritable),
                  fs::path(c.Expected))
            << c.Name;
        EXPECT_EQ(checked, std::vector<fs::path>{"/opt/morva"}) << c.Name;
    }
}

using SettingsLocation = test::ScratchDirectoryTest;

TEST_F(SettingsLocation, TheRealChecksSeeTheActualDirectory) {
    EXPECT_TRUE(IsDirectoryWritable(Dir));
    EXPECT_FALSE(IsDirectoryWritable(Dir / "absent"));
    EXPECT_EQ(ResolveSettingsPath(Dir / "morva"), File);
    if (::geteuid() == 0) {
        GTEST_SKIP() << "running as root, for whom every directory is writable; the fallback "
                        "itself is covered through an injected check";
    }
    ASSERT_EQ(::chmod(Dir.c_str(), 0555), 0);
    EXPECT_FALSE(IsDirectoryWritable(Dir));
}

}  // namespace
}  // namespace morva
