// qt_internals.h: the Qt objects behind surfaces and fonts, for the platform's own Qt code.
#pragma once

#include <QFont>
#include <QImage>
#include <vector>

#include "platform/surface.h"

namespace morva {

struct Surface::Impl {
    QImage Image;
    Rgb BackgroundColour = 0xFFFFFF;  // of the last fill, behind text; white until then
    std::vector<Rect> Changes;        // drawn on since the changes were last taken
};

struct Font::Impl {
    QFont Qt;
    int CellHeight = 0;
};

}  // namespace morva
