// settings_location.cpp: the choice of MORVA.INI's folder on a Linux desktop, after the
// XDG base directory rules, and the POSIX permission check it rests on.
#include "platform/settings_location.h"

#include <unistd.h>

#include <cstdlib>
#include <system_error>

namespace morva {
namespace {

namespace fs = std::filesystem;

// Chooses which settings file to load and which to save to. ResolveSettingsPlaces passes the
// process environment and the real file checks to ChooseSettingsPlaces, which prefers the
// executable's folder and otherwise turns to a folder of the user's. When neither can be written,
// the result still names a file to load, but has no save path and carries the reason as text.
fs::path DirectoryOf(const fs::path& file) {
    const fs::path directory = file.parent_path();
    return directory.empty() ? fs::path(".") : directory;
}

}  // namespace

std::filesystem::path SettingsFilePath(const std::filesystem::path& executablePath) {
    const std::string& full = executablePath.native();
    // "/opt/game/morva" is cut to "/opt/game" before the file name is added. A path without a
    // slash gives the bare file name, which is relative to the current directory.
    const size_t cut = full.rfind('/');
    if (cut == std::string::npos) return SettingsFileName;
    return full.substr(0, cut) + "/" + SettingsFileName;
}

bool IsDirectoryWritable(const std::filesystem::path& directory) {
    // Creating and renaming a file needs search permission as well as write permission.
    return ::access(directory.c_str(), W_OK | X_OK) == 0;
}

bool CanBeMadeWritable(const std::filesystem::path& directory) {
    fs::path existing = directory;
    std::error_code error;
    // Climbs to the nearest ancestor that exists, as missing folders can be created below it. For
    // "/home/u/.config/morva" where only "/home/u" exists, the permissions of "/home/u" decide.
    while (!fs::exists(existing, error)) {
        // The root is its own parent, so without the second test the climb would never end there;
        // it also stops a relative path that has run out of parts.
        if (error || !existing.has_relative_path()) return false;
        existing = existing.parent_path();
    }
    // A plain file in the place of a folder also ends the climb, and nothing can be created below
    // it.
    return fs::is_directory(existing, error) && IsDirectoryWritable(existing);
}

SettingsPlaces ChooseSettingsPlaces(const std::filesystem::path& executablePath,
                                    const EnvironmentLookup& environment,
                                    const PathCheck& canBeWritten, const PathCheck& exists) {
    const fs::path besideExecutable = SettingsFilePath(executablePath);
    const fs::path executableFolder = DirectoryOf(besideExecutable);
    // This comes before any look at the environment, so a writable executable folder wins even
    // when the user's folder already holds a settings file.
    if (canBeWritten(executableFolder)) return {besideExecutable, besideExecutable, {}};

    // Relative values are ignored, as the XDG base directory rules ask.
    auto absoluteDirectory = [&](const char* name) -> std::optional<fs::path> {
        const std::optional<std::string> value = environment(name);
        if (!value || value->empty() || !fs::path(*value).is_absolute()) return std::nullopt;
        return fs::path(*value);
    };
    std::optional<fs::path> userFolder;
    // An unset, empty or relative XDG_CONFIG_HOME falls through to HOME.
    if (const auto config = absoluteDirectory("XDG_CONFIG_HOME")) {
        userFolder = *config / "morva";
    } else if (const auto home = absoluteDirectory("HOME")) {
        userFolder = *home / ".config" / "morva";
    }
    const std::string unwritable = executableFolder.native() + " cannot be written and ";
    if (!userFolder) {
        return {besideExecutable, std::nullopt, unwritable + "HOME is not set to a folder"};
    }
    const fs::path userFile = *userFolder / SettingsFileName;
    // Until a user file exists, settings are read from beside the executable, though saves go to
    // the user's folder.
    const fs::path load = exists(userFile) ? userFile : besideExecutable;
    if (!canBeWritten(*userFolder)) {
        return {load, std::nullopt, unwritable + userFolder->native() + " cannot be made"};
    }
    return {load, userFile, {}};
}

SettingsPlaces ResolveSettingsPlaces(const std::filesystem::path& executablePath) {
    const EnvironmentLookup processEnvironment =
        [](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        if (value == nullptr) return std::nullopt;
        return std::string(value);
    };
    const PathCheck exists = [](const fs::path& path) {
        std::error_code error;
        // A dangling link is a file of ours too: saving follows it.
        return fs::exists(fs::symlink_status(path, error));
    };
    return ChooseSettingsPlaces(executablePath, processEnvironment, CanBeMadeWritable, exists);
}

}  // namespace morva
