// die_net.cpp: the frames and faces of the unfolded die.
#include "window/die_net.h"

#include "window/board_view.h"

namespace morva {
namespace {

// A face's Right and Bottom name its last pixel, and the + 1 turns them into ends one past it. The
// top face {49, 62, 80, 93} widened by 4 becomes {45, 58, 85, 98}, a 40-pixel square round a
// 32-pixel image.
Rect Widened(const Rect& face, int by) {
    return {face.Left - by, face.Top - by, face.Right + by + 1, face.Bottom + by + 1};
}

Rect Moved(const Rect& rect, int dx, int dy) {
    return {rect.Left + dx, rect.Top + dy, rect.Right + dx, rect.Bottom + dy};
}

}  // namespace

Rect NetTopFrame() { return Widened(NetFaceRect[FaceTop], 4); }

Rect NetSideFrame(int face) { return Widened(NetFaceRect[face], 2); }

void DrawNetFrames(Surface& target, int dx, int dy, int nextDiceTurn) {
    target.Frame(Moved(NetTopFrame(), dx, dy), ColourYellow);
    // Any value but 2 leaves just the yellow frame.
    if (nextDiceTurn != 2) return;
    for (const int face : NetSideFaces) target.Frame(Moved(NetSideFrame(face), dx, dy), ColourRed);
}

void DrawNetFaces(Surface& target, int dx, int dy, const Die& die, int colour,
                  const FaceImageSource& images) {
    // Value, Dir and NetFaceRect share the face order, so one index serves all three.
    for (int i = 0; i < FaceCount; ++i) {
        const Surface& image = images.FaceImage(FaceImageIndex(colour, die.Value[i], die.Dir[i]));
        target.Copy(image, image.Bounds(), NetFaceRect[i].Left + dx, NetFaceRect[i].Top + dy);
    }
}

}  // namespace morva
