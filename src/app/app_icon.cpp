// app_icon.cpp: icon 128 from the game's own pixel art.
#include "app/app_icon.h"

#include <QPixmap>

#include "window/face_art.h"

namespace morva {

QImage AppIconImage(int size) {
    const PixelArt art = DrawAppIcon(size);
    QImage image(art.Width, art.Height, QImage::Format_ARGB32);
    for (int y = 0; y < art.Height; ++y) {
        for (int x = 0; x < art.Width; ++x) {
            image.setPixel(x, y, art.IsClear(x, y) ? qRgba(0, 0, 0, 0) : art.At(x, y));
        }
    }
    return image;
}

QIcon AppIcon() {
    QIcon icon;
    for (int size : AppIconSizes) icon.addPixmap(QPixmap::fromImage(AppIconImage(size)));
    return icon;
}

}  // namespace morva
