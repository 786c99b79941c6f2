// app_icon.h: icon 128, the application's icon, as Qt pictures.
#pragma once

#include <QIcon>
#include <QImage>

namespace morva {

// The icon drawn at one of AppIconSizes (window/face_art.h), its background transparent.
QImage AppIconImage(int size);
// The sizes a window hands the window manager, for title bars, task bars and switchers;
// the desktop's menus take the larger ones from the icon theme. Each size goes to the
// X server with the window, so the 256-pixel one, as large as all the others together
// four times over, stays out.
constexpr int WindowIconLargest = 128;
// Every size up to WindowIconLargest.
QIcon AppIcon();
// Gives the application its icon once `shown` has painted its first picture, or after a
// quarter of a second if it has not by then (a window started minimized paints nothing):
// drawing the icon and handing it to the window system never hold up that picture.
void SetApplicationIconAfterFirstPaint(QWidget& shown);

}  // namespace morva
