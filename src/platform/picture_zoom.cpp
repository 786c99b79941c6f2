// picture_zoom.cpp: the zoom, offset and point mapping of the window's picture.
#include "platform/picture_zoom.h"

#include <algorithm>
#include <cmath>

namespace morva {
namespace {

// Rounds toward minus infinity, so that points left of or above the picture stay outside.
int FloorDivide(int value, int divisor) {
    const int quotient = value / divisor;
    // Division in C++ truncates toward zero: -1 / 3 gives 0 with remainder -1, so one is taken off
    // to give -1, while -3 / 3 leaves no remainder and stays -1.
    return value % divisor != 0 && value < 0 ? quotient - 1 : quotient;
}

int CeilDivide(int value, int divisor) { return -FloorDivide(-value, divisor); }

}  // namespace

int AutomaticZoom(double devicePixelRatio) {
    return std::clamp(static_cast<int>(std::floor(devicePixelRatio)), MinZoom, MaxZoom);
}

PictureLayout LayOutPicture(QSize contents, QSize picture, int requestedZoom) {
    int zoom = std::clamp(requestedZoom, MinZoom, MaxZoom);
    if (!picture.isEmpty()) {
        // The requested zoom is kept even where the picture does not fit; only larger ones are
        // tested. With contents of 1300x1000, a 640x480 picture and a request of 1, zoom 2 needs
        // 1280x960 and fits, 3 needs 1920 across and ends the search.
        for (int larger = zoom + 1; larger <= MaxZoom; ++larger) {
            if (picture.width() * larger > contents.width() ||
                picture.height() * larger > contents.height()) {
                break;
            }
            zoom = larger;
        }
    }
    const int spareWidth = contents.width() - picture.width() * zoom;
    const int spareHeight = contents.height() - picture.height() * zoom;
    return {zoom, {std::max(spareWidth, 0) / 2, std::max(spareHeight, 0) / 2}};
}

QPoint PicturePoint(const PictureLayout& layout, QPoint contentsPoint) {
    const QPoint shifted = contentsPoint - layout.Offset;
    return {FloorDivide(shifted.x(), layout.Zoom), FloorDivide(shifted.y(), layout.Zoom)};
}

QRect ContentsRect(const PictureLayout& layout, const QRect& pictureRect) {
    return {layout.Offset + pictureRect.topLeft() * layout.Zoom, pictureRect.size() * layout.Zoom};
}

QRect PictureRectCovering(const PictureLayout& layout, const QRect& contentsRect, QSize picture) {
    const QPoint topLeft = PicturePoint(layout, contentsRect.topLeft());
    // QRect's bottomRight is the last pixel inside, so one is added for an exclusive end that can
    // be rounded up. At zoom 2 without offset, contents columns 3 to 4 end at 5, which rounds up
    // to 3, giving picture columns 1 to 2.
    const QPoint shiftedEnd = contentsRect.bottomRight() + QPoint(1, 1) - layout.Offset;
    const QPoint end(CeilDivide(shiftedEnd.x(), layout.Zoom),
                     CeilDivide(shiftedEnd.y(), layout.Zoom));
    return QRect(topLeft, end - QPoint(1, 1)).intersected(QRect(QPoint(0, 0), picture));
}

}  // namespace morva
