// picture_zoom.h: where the window's picture stands in its widget — the integer zoom of
// its pixels and its offset — and how a point of the widget maps back to the picture.
// Everything here is in device pixels, so that a zoomed pixel always covers whole pixels
// of the screen, whatever scale the desktop sets.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace morva {

constexpr int MinZoom = 1;
constexpr int MaxZoom = 3;

// The zoom that follows the screen: the whole part of its device pixel ratio, so that a
// fractional scale never blurs the picture.
int AutomaticZoom(double devicePixelRatio);

struct PictureLayout {
    int Zoom = 1;
    QPoint Offset;  // of the picture's top-left corner in the contents

    bool operator==(const PictureLayout&) const = default;
};

// The picture at `requestedZoom`, or at the largest zoom up to MaxZoom that fits the
// contents when that is larger; centred on each axis where it fits, at the top-left
// where it does not (the cropped part is then the picture's own margin).
PictureLayout LayOutPicture(QSize contents, QSize picture, int requestedZoom);

// The picture pixel under a contents point; outside the picture it lies beyond its edges
// (negative to the left and above).
QPoint PicturePoint(const PictureLayout& layout, QPoint contentsPoint);

// The contents rectangle that shows `pictureRect`.
QRect ContentsRect(const PictureLayout& layout, const QRect& pictureRect);

// The picture pixels that cover any part of `contentsRect`, within the picture.
QRect PictureRectCovering(const PictureLayout& layout, const QRect& contentsRect, QSize picture);

}  // namespace morva
