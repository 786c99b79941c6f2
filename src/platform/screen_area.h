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
};

using ScreenAreaSource = std::function<ScreenArea()>;

// The primary screen; empty when there is none.
ScreenArea PrimaryScreenArea();

// A screen with nothing of it taken by panels.
inline ScreenArea WholeScreen(QSize size) { return {size, QRect(QPoint(0, 0), size)}; }

}  // namespace morva
