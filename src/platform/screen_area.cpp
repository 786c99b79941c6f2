// screen_area.cpp: the primary screen as Qt reports it.
#include "platform/screen_area.h"

#include <QGuiApplication>
#include <QScreen>

namespace morva {

ScreenArea PrimaryScreenArea() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return {};
    return {screen->size(), screen->availableGeometry()};
}

}  // namespace morva
