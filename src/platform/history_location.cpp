// history_location.cpp: the history's folder after the XDG base directory rules.
#include "platform/history_location.h"

#include <cstdlib>
#include <string>

namespace morva {

std::optional<std::filesystem::path> ChooseHistoryPath(const EnvironmentLookup& environment) {
    // Relative values are ignored, as the XDG base directory rules ask.
    auto absolute = [&](const char* name) -> std::optional<std::filesystem::path> {
        const std::optional<std::string> value = environment(name);
        if (!value || value->empty() || !std::filesystem::path(*value).is_absolute()) {
            return std::nullopt;
        }
        return std::filesystem::path(*value);
    };
    if (const auto data = absolute("XDG_DATA_HOME")) return *data / "morva" / HistoryFileName;
    if (const auto home = absolute("HOME")) {
        return *home / ".local" / "share" / "morva" / HistoryFileName;
    }
    return std::nullopt;
}

std::optional<std::filesystem::path> ResolveHistoryPath() {
    return ChooseHistoryPath([](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        if (value == nullptr) return std::nullopt;
        return std::string(value);
    });
}

}  // namespace morva
