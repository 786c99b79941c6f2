// display_problem.h: what keeps the program from showing its window — no display named,
// an X display that cannot be opened, a Wayland compositor that cannot be reached, Qt's
// Wayland plugin missing, a Wayland session Qt does not try — as one line for the user
// that names the platform and what to do. Plain C++: it reads the settings Qt
// chooses its platform from, without Qt.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace morva {

// One setting and where it came from: an environment variable such as "DISPLAY", or a
// command-line option such as "-display", which Qt prefers to the variable.
struct DisplaySetting {
    std::string Value;
    std::string Source;
};

// Empty values count as unset, as they do for Qt.
struct DisplaySettings {
    std::optional<DisplaySetting> XDisplay;        // DISPLAY or -display
    std::optional<DisplaySetting> WaylandDisplay;  // WAYLAND_DISPLAY
    std::optional<DisplaySetting> Platform;        // QT_QPA_PLATFORM or -platform
    int PlatformArgument = 0;                      // argv's index of -platform's value, or 0
    std::optional<DisplaySetting> RuntimeFolder;   // XDG_RUNTIME_DIR, the sessions' sockets
    bool WaylandSocketGiven = false;               // WAYLAND_SOCKET, a connection handed down
    bool WaylandSessionFirst = false;              // XDG_SESSION_TYPE=wayland: Qt tries it first
};

// The settings of this process: its environment and its command line.
DisplaySettings ReadDisplaySettings(int argc, const char* const* argv);

// True when nothing names a display or a Qt platform, so Qt cannot even try one.
bool NamesNoDisplay(const DisplaySettings& settings);

// The line, "morva: " and a newline included, that tells why Qt could not open the
// platform these settings ask for and how to run the program instead. `notInstalled`
// names the platforms whose plugin Qt did not find, as Qt said while it tried them.
std::string DisplayProblem(const DisplaySettings& settings,
                           const std::vector<std::string>& notInstalled = {});

// The platform a line of Qt's plugin loader says it could not find, such as "wayland" in
// `Could not find the Qt platform plugin "wayland" in ""`; empty for any other line.
std::string PlatformNotFound(std::string_view qtMessage);

// The platforms Qt tries, in its order, each maybe with ":arguments": -platform or
// QT_QPA_PLATFORM, else X, after Wayland where the session asks for it first.
std::vector<std::string> PlatformsTried(const DisplaySettings& settings);

// Why libwayland would refuse to look for a session at all — without a handed-down
// connection, an absolute XDG_RUNTIME_DIR or an absolute WAYLAND_DISPLAY — writing its own
// line to standard error past any handler; empty when it would look.
std::string WaylandUnreachable(const DisplaySettings& settings);

// The platforms Qt is left to try once the Wayland ones that cannot reach a session are
// taken out, joined as QT_QPA_PLATFORM lists them; nothing when none is taken out.
std::optional<std::string> PlatformsWithoutUnreachableWayland(const DisplaySettings& settings);

}  // namespace morva
