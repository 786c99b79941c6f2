// screen_area.cpp: the primary screen as Qt reports it, and whether windows may move on it.
#include "platform/screen_area.h"

#include <QGuiApplication>
#include <QScreen>

namespace morva {

ScreenArea PrimaryScreenArea() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return {};
    const bool wayland = QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
    return {screen->size(), screen->availableGeometry(), !wayland};
}

}  // namespace morva
