// game_app.cpp: start-up and shutdown of the program.
#include "app/game_app.h"

#include <QApplication>

#include "app/app_icon.h"
#include "app/kept_game.h"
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
    ShownLanguage = RunLanguage.value_or(Options.TextLanguage);
    InstallLanguage(ShownLanguage);

    Frame = std::make_unique<CMainFrame>(Settings, Generator, Time, Screen);
    Frame->OnSettingsChanged = [this] { SaveNow(); };
    // A kept zoom too large for this screen is not used, and stays kept for another.
    Frame->PreCreateWindow(Options.ZoomChoice);
    Frame->OnZoomChanged = [this](int choice) {
        Options.ZoomChoice = choice;
        if (!OptionsFile.isEmpty()) SaveProgramOptions(OptionsFile, Options);
    };
    ProgramOptions shown = Options;
    shown.TextLanguage = ShownLanguage;
    Frame->SetProgramOptions(shown);
    Frame->OnOptionsChanged = [this](const ProgramOptions& chosen) {
        // The zoom is the frame's own to report; the dialog's copy of it may be old.
        const int zoom = Options.ZoomChoice;
        const Language kept = Options.TextLanguage;
        Options = chosen;
        Options.ZoomChoice = zoom;
        if (chosen.TextLanguage == ShownLanguage) {
            // Only a language chosen in the dialog is kept, not the one of this run.
            Options.TextLanguage = kept;
        } else {
            ShownLanguage = chosen.TextLanguage;
            InstallLanguage(ShownLanguage);
            Frame->ShowTextsAgain();
        }
        if (!OptionsFile.isEmpty()) SaveProgramOptions(OptionsFile, Options);
    };
    Frame->OnCreate();
    ResumeKeptGame();

    Frame->show();
    Frame->raise();
    Frame->activateWindow();
}

void CGameApp::ExitInstance() {
    KeepGameNow();
    SaveNow();
}

int CGameApp::Run() {
    InitInstance();
    QApplication::exec();
    ExitInstance();
    return 0;
}

void CGameApp::SaveNow() { ReplaceFile(SettingsPath, FormatSettings(Settings)); }

bool CGameApp::KeepsGames() const { return Options.KeepUnfinishedGame && !OptionsFile.isEmpty(); }

void CGameApp::ResumeKeptGame() {
    // Only once the kept game has been read may the game in progress replace it.
    if (KeepsGames()) {
        const std::optional<SavedGame> kept =
            LoadKeptGame(KeptGameFileBeside(OptionsFile), Settings);
        if (kept) Frame->View().Resume(*kept);
    }
    Frame->View().OnPositionSettled = [this] { KeepGameNow(); };
}

void CGameApp::KeepGameNow() {
    if (!KeepsGames() || !Frame) return;
    KeepGame(KeptGameFileBeside(OptionsFile), Frame->View().Turns().Save());
}

}  // namespace morva
