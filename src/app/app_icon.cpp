// app_icon.cpp: icon 128 from the game's own pixel art.
#include "app/app_icon.h"

#include <QPixmap>
#include <cstring>

#include "window/face_art.h"

namespace morva {

QImage AppIconImage(int size) {
    const PixelArt art = DrawAppIcon(size);
    QImage image(art.Width, art.Height, QImage::Format_RGB32);
    for (int y = 0; y < art.Height; ++y) {
        std::memcpy(image.scanLine(y), &art.Pixels[static_cast<std::size_t>(y) * art.Width],
                    static_cast<std::size_t>(art.Width) * sizeof(uint32_t));
    }
    return image;
}

QIcon AppIcon() {
    QIcon icon;
    for (int size : {32, 16}) icon.addPixmap(QPixmap::fromImage(AppIconImage(size)));
    return icon;
}

}  // namespace morva
