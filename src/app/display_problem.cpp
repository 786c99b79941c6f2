// display_problem.cpp: the settings read the way Qt reads them on Linux, and the line
// that names the one in the way.
#include "app/display_problem.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string_view>

namespace morva {
namespace {

// Gathers the display settings from the environment and the command line, works out which Qt
// platforms they lead to, and words a failure to open one as a single line. ReadDisplaySettings
// fills a DisplaySettings, and the later steps only read it. PlatformsTried turns it into a list,
// on which both DisplayProblem and PlatformsWithoutUnreachableWayland rest. WaylandUnreachable
// serves both too: one prints its text, the other only asks whether it is empty. PlatformNotFound
// picks a platform name out of a Qt message, in the form that DisplayProblem takes as
// notInstalled.
constexpr const char* RunElsewhere =
    "run it from a desktop session (Wayland or X), or on a machine without a screen under "
    "xvfb-run -a morva";
constexpr const char* OnX = "X (an X server or XWayland)";
// Where Debian keeps Qt's Wayland platform plugin.
constexpr const char* WaylandPackage = "Debian's package qt6-wayland";

// Copies the value, so the setting stays as it was read even if the environment changes later.
std::optional<DisplaySetting> FromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') return std::nullopt;
    return DisplaySetting{value, name};
}

// Control characters in a value would break the single line.
std::string Printable(std::string text) {
    for (char& c : text) {
        // Without the cast, bytes from 0x80 up, as in UTF-8 text, would be negative where char is
        // signed and would turn into '?' too.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    }
    return text;
}

// Source is either a variable's name or an option, which ReadDisplaySettings stores with its dash,
// so the first character tells them apart.
bool IsOption(const DisplaySetting& setting) { return setting.Source.starts_with('-'); }

// "DISPLAY=:99" or "-display :99".
std::string Shown(const DisplaySetting& setting) {
    return setting.Source + (IsOption(setting) ? " " : "=") + Printable(setting.Value);
}

// A platform list as Qt reads it: "wayland;xcb", each entry maybe with ":arguments".
std::vector<std::string> Entries(std::string_view list) {
    std::vector<std::string> entries;
    while (!list.empty()) {
        const std::string_view entry = list.substr(0, list.find(';'));
        if (!entry.empty()) entries.emplace_back(entry);
        // The 1 takes the semicolon along: "wayland;xcb" loses 8 characters and leaves "xcb". The
        // last entry has no semicolon, so min holds the count at 3 rather than 4, as removing more
        // than the view holds is undefined.
        list.remove_prefix(std::min(list.size(), entry.size() + 1));
    }
    return entries;
}

std::string_view PlatformName(std::string_view entry) { return entry.substr(0, entry.find(':')); }

// wayland, wayland-egl and the like; Qt's plugin names ignore case.
bool IsWayland(std::string_view entry) {
    const std::string_view name = PlatformName(entry);
    constexpr std::string_view Wayland = "wayland";
    // The length is checked first because std::equal reads as many characters of name as Wayland
    // has. This is a prefix match: "Wayland-egl" passes, "way" does not.
    return name.size() >= Wayland.size() &&
           std::equal(Wayland.begin(), Wayland.end(), name.begin(), [](char a, char b) {
               return a == std::tolower(static_cast<unsigned char>(b));
           });
}

// Whether Qt tries its X platform, xcb: by default, or when the list of platforms asked
// for names it.
bool TriesX(const std::optional<DisplaySetting>& platform) {
    if (!platform) return true;
    for (const std::string& entry : Entries(platform->Value)) {
        if (PlatformName(entry) == "xcb") return true;
    }
    return false;
}

}  // namespace

DisplaySettings ReadDisplaySettings(int argc, const char* const* argv) {
    DisplaySettings settings;
    settings.XDisplay = FromEnvironment("DISPLAY");
    settings.WaylandDisplay = FromEnvironment("WAYLAND_DISPLAY");
    settings.Platform = FromEnvironment("QT_QPA_PLATFORM");
    settings.RuntimeFolder = FromEnvironment("XDG_RUNTIME_DIR");
    settings.WaylandSocketGiven = FromEnvironment("WAYLAND_SOCKET").has_value();
    // Later Qt versions than Debian 12's go to X first on GNOME, as leaving out a Wayland
    // that cannot be reached does; so either way Wayland counts as first.
    const std::optional<DisplaySetting> session = FromEnvironment("XDG_SESSION_TYPE");
    settings.WaylandSessionFirst = session && session->Value == "wayland";
    // Qt takes "--platform" for "-platform", and the last of several.
    for (int i = 1; i + 1 < argc; ++i) {
        std::string_view option = argv[i];
        if (option.starts_with("--")) option.remove_prefix(1);
        std::optional<DisplaySetting>* target = option == "-platform"  ? &settings.Platform
                                                : option == "-display" ? &settings.XDisplay
                                                                       : nullptr;
        if (target == nullptr) continue;
        // Stepping i here consumes the value, so a value that looks like an option is not read as
        // one.
        const char* value = argv[++i];
        // An empty value leaves the earlier setting standing, whether it came from the environment
        // or from an earlier option.
        if (*value == '\0') continue;
        *target = DisplaySetting{value, std::string(option)};
        // i already stands on the value: for "morva -platform xcb" this is 2. It cannot be 0,
        // which therefore means that the platform did not come from the command line.
        if (target == &settings.Platform) settings.PlatformArgument = i;
    }
    return settings;
}

// A platform alone makes this false, since one such as offscreen needs no display.
bool NamesNoDisplay(const DisplaySettings& settings) {
    return !settings.XDisplay && !settings.WaylandDisplay && !settings.Platform;
}

std::string DisplayProblem(const DisplaySettings& settings,
                           const std::vector<std::string>& notInstalled) {
    const std::vector<std::string> tried = PlatformsTried(settings);
    const bool waylandTried = std::any_of(tried.begin(), tried.end(), IsWayland);
    const bool waylandMissing = std::any_of(notInstalled.begin(), notInstalled.end(), IsWayland);
    // Why Wayland did not start, where it was tried, and what makes it start.
    std::string waylandWhy;
    std::string waylandFix = "run it from a Wayland session";
    // A missing plugin is named before the session's settings, because correcting those would not
    // help without it.
    if (waylandMissing) {
        waylandWhy = std::string("Qt's Wayland plugin is not installed (") + WaylandPackage + ")";
        waylandFix = "install it";
    } else if (const std::string unreachable = WaylandUnreachable(settings); !unreachable.empty()) {
        waylandWhy = unreachable + ", so no Wayland session can be found";
    } else {
        waylandWhy =
            "no Wayland compositor accepts the connection on " +
            (settings.WaylandDisplay ? Printable(settings.WaylandDisplay->Value) + " (" +
                                           Shown(*settings.WaylandDisplay) + ")"
                                     : std::string("wayland-0 (WAYLAND_DISPLAY is not set)"));
    }

    std::string line = "morva: ";
    if (!TriesX(settings.Platform)) {
        // Safe to dereference: TriesX returns true when no platform is set.
        const DisplaySetting& platform = *settings.Platform;
        const std::string drop =
            IsOption(platform) ? "leave out " + Shown(platform) : "unset " + platform.Source;
        line += "the Qt platform " + Shown(platform) + " asks for cannot start here";
        if (waylandTried) {
            line += ": " + waylandWhy + "; " + waylandFix + ", or " + drop + " to run it on " + OnX;
        } else {
            line += "; morva runs on Wayland or X: " + drop + " and " + RunElsewhere;
        }
    } else if (settings.XDisplay) {
        // From this branch on, X is among the platforms tried, so the cases differ in which
        // display is named and whether Wayland was tried as well.
        line += "cannot open the X display " + Printable(settings.XDisplay->Value) + " (" +
                Shown(*settings.XDisplay) + "): no X server there accepts the connection";
        if (waylandTried) line += ", and Wayland cannot start either: " + waylandWhy;
        line += std::string("; ") + RunElsewhere;
    } else if (settings.WaylandDisplay && waylandTried) {
        line += "Wayland cannot start: " + waylandWhy +
                "; and DISPLAY is not set for X: " + waylandFix +
                ", or turn on XWayland so that DISPLAY is set";
    } else if (settings.WaylandDisplay) {
        // Reached, for example, with only WAYLAND_DISPLAY set and a session type other than
        // wayland, where PlatformsTried gives just "xcb".
        line += Shown(*settings.WaylandDisplay) +
                " names a Wayland session, but Qt tries only X here and DISPLAY is not set: "
                "set QT_QPA_PLATFORM=wayland to open the window there (with Qt's Wayland "
                "plugin, " +
                WaylandPackage + "), or turn on XWayland so that DISPLAY is set";
    } else if (settings.Platform) {
        line += "no display to open: DISPLAY is not set, which " + Shown(*settings.Platform) +
                " needs; " + RunElsewhere;
    } else {
        line += std::string("no display to open: neither WAYLAND_DISPLAY nor DISPLAY is set; ") +
                RunElsewhere;
    }
    return line + "\n";
}

std::string PlatformNotFound(std::string_view qtMessage) {
    constexpr std::string_view Lead = "Could not find the Qt platform plugin \"";
    const std::size_t at = qtMessage.find(Lead);
    if (at == std::string_view::npos) return "";
    qtMessage.remove_prefix(at + Lead.size());
    // What is left begins with the name: from `wayland" in ""` the next quote is at 7, which gives
    // "wayland". Without a closing quote the whole rest is returned.
    return std::string(qtMessage.substr(0, qtMessage.find('"')));
}

std::vector<std::string> PlatformsTried(const DisplaySettings& settings) {
    // A platform asked for outright overrides the session type, and its entries keep their
    // arguments.
    if (settings.Platform) return Entries(settings.Platform->Value);
    if (settings.WaylandSessionFirst) return {"wayland", "xcb"};
    return {"xcb"};
}

std::string WaylandUnreachable(const DisplaySettings& settings) {
    if (settings.WaylandSocketGiven) return "";
    // An absolute socket path does not depend on the runtime folder, so this test has to come
    // before those on XDG_RUNTIME_DIR.
    if (settings.WaylandDisplay && settings.WaylandDisplay->Value.starts_with('/')) return "";
    if (!settings.RuntimeFolder) return "XDG_RUNTIME_DIR is not set";
    if (!settings.RuntimeFolder->Value.starts_with('/')) {
        return Shown(*settings.RuntimeFolder) + " is not an absolute path";
    }
    return "";
}

std::optional<std::string> PlatformsWithoutUnreachableWayland(const DisplaySettings& settings) {
    const std::vector<std::string> tried = PlatformsTried(settings);
    // The list is left alone unless Wayland is both unreachable and among the platforms tried.
    if (WaylandUnreachable(settings).empty() ||
        std::none_of(tried.begin(), tried.end(), IsWayland)) {
        return std::nullopt;
    }
    std::string rest;
    for (const std::string& entry : tried) {
        if (IsWayland(entry)) continue;
        if (!rest.empty()) rest += ';';
        rest += entry;
    }
    // "wayland;xcb" becomes "xcb", while "wayland" alone becomes an empty string. That differs
    // from nullopt: Wayland was taken out and nothing remains to try.
    return rest;
}

}  // namespace morva
