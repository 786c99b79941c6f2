// surface_image.h: a surface's picture as a QImage, for the shell's own Qt windows that show
// what the window layer draws (the help's figures, the replay's board).
#pragma once

#include <QImage>

#include "platform/surface.h"

namespace morva {

QImage SurfaceImage(const Surface& surface);

}  // namespace morva
