// qt_internals.h: the Qt objects behind surfaces and fonts, for the platform's own Qt code.
#pragma once

#include <QFont>
#include <QImage>
#include <string>
#include <unordered_map>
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
    // Each text's width once measured: the panels measure the same few texts, and their
    // breaking the starts of each, on every move of the pointer.
    mutable std::unordered_map<std::string, int> Widths;
};

}  // namespace morva
