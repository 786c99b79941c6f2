// settings_location.cpp: the choice of MORVA.INI's folder on a Linux desktop, after the
// XDG base directory rules, and the POSIX permission check it rests on.
#include "platform/settings_location.h"

#include <unistd.h>

#include <cstdlib>

namespace morva {
namespace {

namespace fs = std::filesystem;

fs::path DirectoryOf(const fs::path& file) {
    const fs::path directory = file.parent_path();
    return directory.empty() ? fs::path(".") : directory;
}

}  // namespace

std::filesystem::path SettingsFilePath(const std::filesystem::path& executablePath) {
    const std::string& full = executablePath.native();
    const size_t cut = full.rfind('/');
    if (cut == std::string::npos) return SettingsFileName;
    return full.substr(0, cut) + "/" + SettingsFileName;
}

bool IsDirectoryWritable(const std::filesystem::path& directory) {
    // Creating and renaming a file needs search permission as well as write permission.
    return ::access(directory.c_str(), W_OK | X_OK) == 0;
}

std::filesystem::path ChooseSettingsLocation(const std::filesystem::path& executablePath,
                                             const EnvironmentLookup& environment,
                                             const DirectoryCheck& isWritable) {
    const fs::path besideExecutable = SettingsFilePath(executablePath);
    if (isWritable(DirectoryOf(besideExecutable))) return besideExecutable;

    // Relative values are ignored, as the XDG base directory rules ask.
    auto absoluteDirectory = [&](const char* name) -> std::optional<fs::path> {
        const std::optional<std::string> value = environment(name);
        if (!value || value->empty() || !fs::path(*value).is_absolute()) return std::nullopt;
        return fs::path(*value);
    };
    if (const auto config = absoluteDirectory("XDG_CONFIG_HOME")) {
        return *config / "morva" / SettingsFileName;
    }
    if (const auto home = absoluteDirectory("HOME")) {
        return *home / ".config" / "morva" / SettingsFileName;
    }
    return besideExecutable;
}

std::filesystem::path ResolveSettingsPath(const std::filesystem::path& executablePath) {
    const EnvironmentLookup processEnvironment =
        [](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        if (value == nullptr) return std::nullopt;
        return std::string(value);
    };
    return ChooseSettingsLocation(executablePath, processEnvironment, IsDirectoryWritable);
}

}  // namespace morva
