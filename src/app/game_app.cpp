// game_app.cpp: start-up and shutdown of the program.
#include "app/game_app.h"

#include <unistd.h>

#include <QApplication>
#include <QCoreApplication>
#include <QTimer>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

#include "app/app_icon.h"
#include "app/history_window.h"
#include "app/kept_game.h"
#include "app/replay_window.h"
#include "app/resources.h"
#include "history/history_file.h"
#include "platform/file_replace.h"
#include "settings/settings_file.h"

namespace morva {

namespace {

// Why a save must leave the settings file alone, or nothing when it may replace it.
std::string SaveRefusalFor(const SettingsPlaces& places, SettingsRead read, bool notRegular) {
    if (!places.Save) return places.Problem;
    const std::filesystem::path target = ReplacedTarget(*places.Save);
    std::error_code error;
    const bool sameFile = ReplacedTarget(places.Load) == target;
    if (notRegular && !sameFile) {
        std::fprintf(stderr, "morva: the records in %s are not read: it is not a regular file\n",
                     places.Load.c_str());
    }
    const std::filesystem::file_status status = std::filesystem::status(target, error);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        return "it is not a regular file";
    }
    if (sameFile && read == SettingsRead::Unreadable) {
        return "it could not be read at start, and may hold records this run never saw";
    }
    if (!std::filesystem::exists(status)) return {};
    if (::access(target.c_str(), W_OK) != 0) return "it may not be written";
    return {};
}

// What the writer's thread heard from a replace that failed.
std::string WriteProblem(int error) {
    if (error == EEXIST) return "it is not a regular file";
    return "writing failed: " + std::error_code(error, std::generic_category()).message();
}

}  // namespace

CGameApp::CGameApp(SettingsPlaces places, ScreenAreaSource screen, QString optionsFile)
    : Places(std::move(places)),
      Records(Places.Load, Places.Save),
      OptionsFile(std::move(optionsFile)),
      Screen(std::move(screen)) {}

CGameApp::CGameApp(const std::filesystem::path& settingsPath, ScreenAreaSource screen,
                   QString optionsFile)
    : CGameApp(SettingsPlaces{settingsPath, settingsPath, {}}, std::move(screen),
               std::move(optionsFile)) {}

CGameApp::~CGameApp() {
    KeepAfterPaint.Flush();
    Writer.Drain();
}

void CGameApp::InitInstance() {
    // Message boxes of the dialogs carry the application's name as their caption.
    QApplication::setApplicationName(QString::fromUtf8(LoadResourceString(IdsAppName)));
    // A Wayland window's app_id, by which the desktop finds the entry's name and icon,
    // whatever the executable is called.
    QGuiApplication::setDesktopFileName(QStringLiteral("morva"));
    bool notRegular = false;
    const SettingsRead read = Records.Load(Settings, &notRegular);
    SaveRefusal = SaveRefusalFor(Places, read, notRegular);
    if (!SaveRefusal.empty()) Problems.SayLine(KeptFile::Records, RecordsPath(), SaveRefusal);
    if (!OptionsFile.isEmpty()) Options = LoadProgramOptions(OptionsFile, &OptionsRefusal);
    if (!OptionsRefusal.empty()) {
        Problems.SayLine(KeptFile::Options, OptionsFile.toStdString(), OptionsRefusal);
    }
    SavedOptions = Options;
    ShownLanguage = RunLanguage.value_or(Options.TextLanguage);
    InstallLanguage(ShownLanguage);

    Frame = std::make_unique<CMainFrame>(Settings, Generator, Time, Screen);
    Problems.SetWindow(Frame.get());
    Frame->OnSettingsChanged = [this] { SaveNow(); };
    // A game that Exit keeps is not lost, so it is not asked about.
    Frame->ExitKeepsTheGame = [this] { return KeepsGames() && KeptGameRefusal.empty(); };
    // In place of the frame's plain save: a game's end also ends the kept game.
    Frame->View().OnRecordsChanged = [this] { SaveAtGameEnd(); };
    Frame->View().OnGameRecorded = [this](const GameRecord& record) { KeepInHistory(record); };
    Frame->OnShowHistory = [this] { ShowHistory(); };
    if (HistoryPath) {
        Frame->View().OnReplayAsked = [this](const GameRecord& record) {
            // Once the controller has set up the next game behind the verdict.
            QTimer::singleShot(0, Frame.get(), [this, record] { ShowReplay(record); });
        };
    }
    // A kept zoom too large for this screen is not used, and stays kept for another.
    Frame->PreCreateWindow(Options.ZoomChoice);
    Frame->OnZoomChanged = [this](int choice) {
        Options.ZoomChoice = choice;
        SaveOptions();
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
            // A language chosen is written even when the file seemed to hold it already.
            SavedOptions.TextLanguage =
                ShownLanguage == Language::Japanese ? Language::English : Language::Japanese;
        }
        SaveOptions();
    };
    Frame->OnCreate();
    ResumeKeptGame();

    SetApplicationIconAfterFirstPaint(Frame->ViewWindow());
    Frame->show();
    Frame->raise();
    Frame->activateWindow();
}

void CGameApp::ExitInstance() {
    // The game as it stands at exit replaces any kept after a paint.
    KeepAfterPaint.Cancel();
    KeepGameNow();
    SaveNow();
    Writer.Drain();
}

int CGameApp::Run() {
    InitInstance();
    QApplication::exec();
    ExitInstance();
    return 0;
}

void CGameApp::SaveNow() {
    if (!SaveRefusal.empty()) {
        Problems.Report(KeptFile::Records, RecordsPath(), SaveRefusal);
        return;
    }
    Records.Note(Settings);
    Writer.Do(*Places.Save, [this, play = Settings] { SaveRecords(play, std::nullopt); });
}

void CGameApp::ShowHistory() {
    // The games just finished are on the disk first.
    Writer.Drain();
    // Not modal, so that the replay windows it opens take the keys while it stays open.
    auto* dialog = new CHistoryDialog(HistoryPath.value_or(std::filesystem::path()), Frame.get());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
}

QWidget* CGameApp::ShowReplay(const GameRecord& record) {
    auto* window = new CReplayWindow(record, Frame.get());
    window->show();
    window->activateWindow();
    return window;
}

void CGameApp::KeepInHistory(const GameRecord& record) {
    if (!HistoryPath) return;
    // The writer drops a waiting task for a path asked again; a name of its own per append
    // keeps every game.
    std::filesystem::path key = *HistoryPath;
    key += '#';
    key += std::to_string(++HistoryAppends);
    Writer.Do(std::move(key), [this, path = *HistoryPath, text = FormatRecord(record)] {
        if (!AppendToHistory(path, text)) {
            Problems.Report(KeptFile::History, path, std::strerror(errno));
        }
    });
}

void CGameApp::SaveAtGameEnd() {
    // A kept file left alone at start is not this run's to remove.
    if (!KeepsGames() || !KeptGameRefusal.empty()) {
        SaveNow();
        return;
    }
    if (!SaveRefusal.empty()) {
        Problems.Report(KeptFile::Records, RecordsPath(), SaveRefusal);
        return;
    }
    Records.Note(Settings);
    // Queued under a name of its own, so that a later save of the records cannot take its
    // place behind the next game's first keep.
    Writer.Do(Records.GameEndNote(),
              [this, play = Settings, kept = KeptGameFileBeside(OptionsFile)] {
                  SaveRecords(play, kept);
              });
}

void CGameApp::SaveRecords(const GameSettings& play,
                           const std::optional<std::filesystem::path>& endedGame) {
    if (Records.SaveNoted(play, endedGame)) return;
    Problems.Report(KeptFile::Records, RecordsPath(), WriteProblem(errno));
}

const std::filesystem::path& CGameApp::RecordsPath() const {
    return Places.Save ? *Places.Save : Places.Load;
}

void CGameApp::SaveOptions() {
    if (OptionsFile.isEmpty()) return;
    // A save that fails leaves SavedOptions as the file has them, so the next one writes
    // this change again.
    if (OptionsRefusal.empty() && SaveProgramOptions(OptionsFile, Options, SavedOptions)) {
        SavedOptions = Options;
        return;
    }
    Problems.Report(KeptFile::Options, OptionsFile.toStdString(),
                    OptionsRefusal.empty() ? "it could not be written" : OptionsRefusal);
}

bool CGameApp::KeepsGames() {
    if (!Options.KeepUnfinishedGame || OptionsFile.isEmpty()) return false;
    if (!KeptGameLock) {
        KeptGameLock =
            std::make_unique<FileLock>(KeptGameFileBeside(OptionsFile), FileLock::Wait::No);
        if (!KeptGameLock->Held()) SayKeptGameOwnedElsewhere();
    }
    return KeptGameLock->Held();
}

void CGameApp::SayKeptGameOwnedElsewhere() {
    std::fprintf(stderr,
                 "morva: another running window keeps the unfinished game in %s; this window's "
                 "games are not kept\n",
                 KeptGameFileBeside(OptionsFile).c_str());
    SayOnceBoardShows(QCoreApplication::translate("GameApp",
                                                  "続きのゲームは別のウィンドウが保存しています。\n"
                                                  "このウィンドウのゲームは保存されません。"));
}

void CGameApp::SayOnceBoardShows(const QString& text) {
    QTimer::singleShot(0, Frame.get(), [this, text] {
        Frame->ViewWindow().ShowMessageBox(LoadResourceString(IdsAppName), text.toStdString(),
                                           MessageBoxIcon::Information);
    });
}

void CGameApp::ResumeKeptGame() {
    // Only once the kept game has been read may the game in progress replace it.
    if (KeepsGames()) {
        const std::filesystem::path path = KeptGameFileBeside(OptionsFile);
        const KeptGameRead kept = LoadKeptGame(path, Settings);
        KeptGameRefusal = kept.LeftAlone;
        if (!KeptGameRefusal.empty()) Problems.SayLine(KeptFile::Game, path, KeptGameRefusal);
        if (kept.Game) Frame->View().Resume(*kept.Game);
        if (kept.SetAside) {
            SayOnceBoardShows(QCoreApplication::translate(
                                  "GameApp",
                                  "続きのゲームは読めなかったので、新しいゲームを始めます。\n"
                                  "ファイルは次の名前で残しました:\n%1")
                                  .arg(QString::fromStdString(kept.SetAside->native())));
        }
    }
    KeepAfterPaint.Watch(Frame->ViewWindow());
    Frame->View().OnPositionSettled = [this] { KeepAfterPaint.Request(); };
}

void CGameApp::KeepGameNow() {
    if (!KeepsGames() || !Frame) return;
    // A finished board waiting for the next game was filed at its verdict, its kept game
    // removed: nothing is left to keep.
    if (Frame->View().Turns().ShowingFinalBoard()) return;
    const std::filesystem::path path = KeptGameFileBeside(OptionsFile);
    if (!KeptGameRefusal.empty()) {
        Problems.Report(KeptFile::Game, path, KeptGameRefusal);
        return;
    }
    KeepGame(Writer, path, Frame->GameToKeep(), [this, path](int error) {
        Problems.Report(KeptFile::Game, path, WriteProblem(error));
    });
}

}  // namespace morva
