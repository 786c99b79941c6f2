// display_problem.cpp: the settings read the way Qt reads them on Linux, and the line
// that names the one in the way.
#include "app/display_problem.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

namespace morva {
namespace {

constexpr const char* RunElsewhere =
    "run it from a desktop session, or on a machine without a screen under xvfb-run -a morva";

std::optional<DisplaySetting> FromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') return std::nullopt;
    return DisplaySetting{value, name};
}

// Control characters in a value would break the single line.
std::string Printable(std::string text) {
    for (char& c : text) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    }
    return text;
}

bool IsOption(const DisplaySetting& setting) { return setting.Source.starts_with('-'); }

// "DISPLAY=:99" or "-display :99".
std::string Shown(const DisplaySetting& setting) {
    return setting.Source + (IsOption(setting) ? " " : "=") + Printable(setting.Value);
}

// Whether Qt tries its X platform, xcb: by default, or when the list of platforms asked
// for ("wayland;xcb", each maybe with ":arguments") names it.
bool TriesX(const std::optional<DisplaySetting>& platform) {
    if (!platform) return true;
    std::string_view rest = platform->Value;
    while (!rest.empty()) {
        const std::string_view entry = rest.substr(0, rest.find(';'));
        if (entry.substr(0, entry.find(':')) == "xcb") return true;
        rest.remove_prefix(std::min(rest.size(), entry.size() + 1));
    }
    return false;
}

}  // namespace

DisplaySettings ReadDisplaySettings(int argc, const char* const* argv) {
    DisplaySettings settings{FromEnvironment("DISPLAY"), FromEnvironment("WAYLAND_DISPLAY"),
                             FromEnvironment("QT_QPA_PLATFORM")};
    // Qt takes "--platform" for "-platform", and the last of several.
    for (int i = 1; i + 1 < argc; ++i) {
        std::string_view option = argv[i];
        if (option.starts_with("--")) option.remove_prefix(1);
        std::optional<DisplaySetting>* target = option == "-platform"  ? &settings.Platform
                                                : option == "-display" ? &settings.XDisplay
                                                                       : nullptr;
        if (target == nullptr) continue;
        const char* value = argv[++i];
        if (*value != '\0') *target = DisplaySetting{value, std::string(option)};
    }
    return settings;
}

bool NamesNoDisplay(const DisplaySettings& settings) {
    return !settings.XDisplay && !settings.WaylandDisplay && !settings.Platform;
}

std::string DisplayProblem(const DisplaySettings& settings) {
    std::string line = "morva: ";
    if (!TriesX(settings.Platform)) {
        const DisplaySetting& platform = *settings.Platform;
        const std::string drop =
            IsOption(platform) ? "leave out " + Shown(platform) : "unset " + platform.Source;
        line += "the Qt platform " + Shown(platform) +
                " asks for cannot start here; morva needs X (an X server or XWayland): " + drop +
                " and " + RunElsewhere;
    } else if (settings.XDisplay) {
        line += "cannot open the X display " + Printable(settings.XDisplay->Value) + " (" +
                Shown(*settings.XDisplay) + "): no X server there accepts the connection; " +
                RunElsewhere;
    } else if (settings.WaylandDisplay) {
        line += Shown(*settings.WaylandDisplay) +
                " names a Wayland session, but DISPLAY is not set and morva needs X: turn on "
                "XWayland so that DISPLAY is set, or run it under xvfb-run -a morva";
    } else {
        line += "no display to open: DISPLAY is not set";
        if (settings.Platform) line += ", which " + Shown(*settings.Platform) + " needs";
        line += std::string("; ") + RunElsewhere;
    }
    return line + "\n";
}

}  // namespace morva
