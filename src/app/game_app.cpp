// game_app.cpp: start-up and shutdown of the program.
#include "app/game_app.h"

#include <QApplication>

#include "app/app_icon.h"
#include "app/resources.h"
#include "platform/file_replace.h"
#include "settings/settings_file.h"

namespace morva {

CGameApp::CGameApp(std::filesystem::path settingsPath, ScreenAreaSource screen, QString optionsFile)
    : SettingsPath(std::move(settingsPath)),
      OptionsFile(std::move(optionsFile)),
      Screen(std::move(screen)) {}

CGameApp::~CGameApp() = default;

void CGameApp::InitInstance() {
    // Message boxes of the dialogs carry the application's name as their caption.
    QApplication::setApplicationName(QString::fromUtf8(LoadResourceString(IdsAppName)));
    QApplication::setWindowIcon(AppIcon());
    LoadSettings(Settings, SettingsPath);
    if (!OptionsFile.isEmpty()) Options = LoadProgramOptions(OptionsFile);

    Frame = std::make_unique<CMainFrame>(Settings, Generator, Time, Screen);
    Frame->OnSettingsChanged = [this] { SaveNow(); };
    // A kept zoom too large for this screen is not used, and stays kept for another.
    Frame->PreCreateWindow(Options.ZoomChoice);
    Frame->OnZoomChanged = [this](int choice) {
        Options.ZoomChoice = choice;
        if (!OptionsFile.isEmpty()) SaveProgramOptions(OptionsFile, Options);
    };
    Frame->SetProgramOptions(Options);
    Frame->OnOptionsChanged = [this](const ProgramOptions& chosen) {
        // The zoom is the frame's own to report; the dialog's copy of it may be old.
        const int zoom = Options.ZoomChoice;
        Options = chosen;
        Options.ZoomChoice = zoom;
        if (!OptionsFile.isEmpty()) SaveProgramOptions(OptionsFile, Options);
    };
    Frame->OnCreate();

    Frame->show();
    Frame->raise();
    Frame->activateWindow();
}

void CGameApp::ExitInstance() { SaveNow(); }

int CGameApp::Run() {
    InitInstance();
    QApplication::exec();
    ExitInstance();
    return 0;
}

void CGameApp::SaveNow() { ReplaceFile(SettingsPath, FormatSettings(Settings)); }

}  // namespace morva
