// app_icon.h: icon 128, the application's icon, as Qt pictures.
#pragma once

#include <QIcon>
#include <QImage>

namespace morva {

// The icon drawn at size 32 or 16.
QImage AppIconImage(int size);
// Both sizes, for windows.
QIcon AppIcon();

}  // namespace morva
