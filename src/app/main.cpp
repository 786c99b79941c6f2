// main.cpp: the morva program — one window, settings in MORVA.INI beside the executable
// (or in the user's configuration directory when that cannot be written).
#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "app/game_app.h"
#include "platform/settings_location.h"

int main(int argc, char** argv) {
    // Without a display Qt would abort; say what is missing instead.
    const bool hasDisplay =
        std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY") || std::getenv("QT_QPA_PLATFORM");
    if (!hasDisplay) {
        std::fprintf(stderr,
                     "morva: no display (DISPLAY is not set); run it under xvfb-run to test\n");
        return 1;
    }
    QApplication application(argc, argv);
    const std::filesystem::path executable = QCoreApplication::applicationFilePath().toStdString();
    morva::CGameApp game(morva::ResolveSettingsPath(executable));
    return game.Run();
}
