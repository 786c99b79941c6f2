// game_app.cpp: start-up and shutdown of the program.
#include "app/game_app.h"

#include <QApplication>

#include "app/app_icon.h"
#include "app/resources.h"
#include "platform/file_replace.h"
#include "settings/settings_file.h"

namespace morva {

CGameApp::CGameApp(std::filesystem::path settingsPath, ScreenSizeSource screenSize)
    : SettingsPath(std::move(settingsPath)), ScreenSize(std::move(screenSize)) {}

CGameApp::~CGameApp() = default;

bool CGameApp::InitInstance() {
    // Message boxes of the dialogs carry the application's name as their caption.
    QApplication::setApplicationName(QString::fromUtf8(LoadResourceString(IdsAppName)));
    QApplication::setWindowIcon(AppIcon());
    LoadSettings(Settings, SettingsPath);

    Frame = std::make_unique<CMainFrame>(Settings, Generator, Time, ScreenSize);
    Frame->OnSettingsChanged = [this] { SaveNow(); };
    Frame->PreCreateWindow();
    Frame->OnCreate();

    Frame->show();
    Frame->raise();
    Frame->activateWindow();
    return true;
}

int CGameApp::ExitInstance() {
    SaveNow();
    return 0;
}

int CGameApp::Run() {
    if (!InitInstance()) return 1;
    QApplication::exec();
    return ExitInstance();
}

void CGameApp::SaveNow() { ReplaceFile(SettingsPath, FormatSettings(Settings)); }

}  // namespace morva
