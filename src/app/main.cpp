// main.cpp: the morva program — one window, settings in MORVA.INI beside the executable
// (or in the user's configuration directory when that cannot be written), the program's
// own options in the user's configuration directory.
#include <QApplication>
#include <memory>

#include "app/application_start.h"
#include "app/game_app.h"
#include "app/program_options.h"
#include "platform/settings_location.h"

int main(int argc, char** argv) {
    // Without a usable display this says what is wrong in one line instead of Qt's abort.
    const std::unique_ptr<QApplication> application = morva::StartApplication(argc, argv);
    if (!application) return 1;
    const std::filesystem::path executable = QCoreApplication::applicationFilePath().toStdString();
    morva::CGameApp game(morva::ResolveSettingsPath(executable), morva::PrimaryScreenArea,
                         morva::DefaultOptionsFile());
    return game.Run();
}
