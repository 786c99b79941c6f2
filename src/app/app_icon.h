// app_icon.h: icon 128, the application's icon, as Qt pictures.
#pragma once

#include <QIcon>
#include <QImage>

namespace morva {

// The icon drawn at one of AppIconSizes (window/face_art.h), its background transparent.
QImage AppIconImage(int size);
// Every size, for windows, task bars and the desktop's menus.
QIcon AppIcon();

}  // namespace morva
