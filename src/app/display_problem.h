// display_problem.h: what keeps the program from showing its window — no display named,
// an X display that cannot be opened, a Wayland session without X — as one line for the
// user. Plain C++: it reads the settings Qt chooses its platform from, without Qt.
#pragma once

#include <optional>
#include <string>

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
};

// The settings of this process: its environment and its command line.
DisplaySettings ReadDisplaySettings(int argc, const char* const* argv);

// True when nothing names a display or a Qt platform, so Qt cannot even try one.
bool NamesNoDisplay(const DisplaySettings& settings);

// The line, "morva: " and a newline included, that tells why Qt could not open the
// platform these settings ask for and how to run the program instead.
std::string DisplayProblem(const DisplaySettings& settings);

}  // namespace morva
