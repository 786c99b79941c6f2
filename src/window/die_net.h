// die_net.h: the unfolded die as the next-dice panel shows it — where each of its six
// faces and the two spin buttons stand, and the frames and faces drawn there — shared by
// the panel and the rules' pictures in the help.
#pragma once

#include "engine/dice.h"
#include "platform/surface.h"

namespace morva {

// In face order, in the panel's pixels: the top in the middle, north above it, west to
// its left, south below it, east to its right, and the bottom below the east face.
constexpr Rect NetFaceRect[FaceCount] = {
    {49, 62, 80, 93},   {49, 22, 80, 53},  {9, 62, 40, 93},
    {49, 102, 80, 133}, {89, 62, 120, 93}, {89, 102, 120, 133},
};
// Left (counter-clockwise) and right (clockwise).
constexpr Rect NetSpinButtonRect[2] = {{9, 22, 40, 53}, {89, 22, 120, 53}};
// The four faces a click tips to the top, in the order of their roll kinds.
constexpr int NetSideFaces[4] = {FaceNorth, FaceWest, FaceSouth, FaceEast};

// The top face's yellow frame, which leaves a 3-pixel gap around its image.
Rect NetTopFrame();
// A side face's red frame, which leaves 1 pixel.
Rect NetSideFrame(int face);

// The faces' images: colour * 24 + value * 4 + direction.
class FaceImageSource {
public:
    virtual const Surface& FaceImage(int index) const = 0;

protected:
    ~FaceImageSource() = default;
};

// The frames as `nextDiceTurn` shows them (the top's always, the sides' red ones when
// they can be clicked), with (dx, dy) the panel's origin on `target`.
void DrawNetFrames(Surface& target, int dx, int dy, int nextDiceTurn);
// The six faces of `die` in `colour`.
void DrawNetFaces(Surface& target, int dx, int dy, const Die& die, int colour,
                  const FaceImageSource& images);

}  // namespace morva
