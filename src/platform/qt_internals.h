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
    QFont Japanese;
    QFont Latin;
    int CellHeight = 0;
    // The Latin face's baseline below the cell's top, where every printable ASCII
    // character stays inside the cell.
    int LatinBaseline = 0;
    // Each text's width once measured: the panels measure the same few texts, and their
    // breaking the starts of each, on every move of the pointer.
    mutable std::unordered_map<std::string, int> Widths;

    // The Latin face for a text in Latin letters alone, the Japanese face for any other.
    bool IsLatin(const QString& text) const;
    const QFont& FaceFor(const QString& text) const { return IsLatin(text) ? Latin : Japanese; }
};

}  // namespace morva
