// screen_area.h: the screen the game is shown on — its whole size and the part a window
// may take (without the desktop's panels) — as one injectable source, so that tests
// choose the screen.
#pragma once

#include <QRect>
#include <QSize>
#include <functional>

namespace morva {

struct ScreenArea {
    QSize Size;
    QRect Available;
    // False where the window system places windows itself, as on Wayland: a window cannot
    // move there, and the compositor places it only when it is shown.
    bool WindowsMove = true;
};

using ScreenAreaSource = std::function<ScreenArea()>;

// The primary screen; empty when there is none.
ScreenArea PrimaryScreenArea();

// A screen with nothing of it taken by panels.
inline ScreenArea WholeScreen(QSize size) { return {size, QRect(QPoint(0, 0), size)}; }

// The same on Wayland, where the compositor places the windows.
inline ScreenArea WaylandOutput(QSize size) { return {size, QRect(QPoint(0, 0), size), false}; }

}  // namespace morva
