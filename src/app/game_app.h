// game_app.h: CGameApp, the application — it owns the settings for the whole run, loads
// them before the main window exists, and keeps them in the settings file.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/call_after_paint.h"
#include "app/main_frame.h"
#include "app/program_options.h"
#include "app/records_file.h"
#include "app/save_problems.h"
#include "engine/random.h"
#include "history/game_record.h"
#include "platform/file_lock.h"
#include "platform/file_writer.h"
#include "platform/settings_location.h"
#include "settings/game_settings.h"

namespace morva {

class CGameApp {
public:
    // places say where MORVA.INI is read and where it is kept, optionsFile the program's
    // own options (none kept when empty). Needs a QApplication.
    explicit CGameApp(SettingsPlaces places, ScreenAreaSource screen = PrimaryScreenArea,
                      QString optionsFile = {});
    // MORVA.INI read and kept at settingsPath.
    explicit CGameApp(const std::filesystem::path& settingsPath,
                      ScreenAreaSource screen = PrimaryScreenArea, QString optionsFile = {});
    // A game kept after the last paint is kept now, and every file asked for is written.
    ~CGameApp();

    // Loads the settings and options, builds the main window for the loaded board size and
    // zoom, starts the first game and shows the window.
    void InitInstance();
    // Keeps the unfinished game, when the options say so, and saves the settings; returns
    // once both, and everything asked before them, are written.
    void ExitInstance();
    // InitInstance, the event loop until the main window has closed, ExitInstance; the
    // program's exit code, 0: a failed save is never reported.
    int Run();

    // Hands the settings file's text as it stands now to the writer's thread, behind the
    // files asked before; it is replaced atomically, so a crash during the save never costs
    // the last good records. A file that could not be read at start, is no regular file or
    // may not be written, is left as it is; one line on standard error says so at start, or
    // the first time a save fails, and the first save refused or failed during play is
    // told in a message box too. The game goes on.
    void SaveNow();
    // SaveNow at a game's end: with the game kept, the finished game leaves its file in the
    // same step as it enters the records (records_file.h).
    void SaveAtGameEnd();
    // With KeepUnfinishedGame on, hands the game in progress to the writer's thread, which
    // replaces its file beside the options file atomically; otherwise does nothing. During
    // play this follows each settled position once its frame has been painted. A kept file
    // that was left alone at start is not replaced; that, or a failed replace, is said
    // once, as for the records.
    void KeepGameNow();
    // Hands the finished game's record to the writer's thread, which appends it to the
    // history; nothing without a history path. A failed append is said once, as for the
    // records.
    void KeepInHistory(const GameRecord& record);
    // The history's list (対局の記録) in a window over the board.
    void ShowHistory();
    // A finished game in a replay window of its own, which it returns.
    QWidget* ShowReplay(const GameRecord& record);
    // Where finished games are kept; none keeps no history (the tests' default).
    void SetHistoryPath(std::filesystem::path path) { HistoryPath = std::move(path); }
    const std::optional<std::filesystem::path>& History() const { return HistoryPath; }

    // Returns once every file asked for so far is written.
    void WaitForFiles() { Writer.Drain(); }

    CMainFrame* MainFrame() const { return Frame.get(); }

    // The language of this run whatever the options file keeps; the options dialog still
    // shows it and keeps only a language chosen there. Before InitInstance.
    void SetLanguageForThisRun(Language language) { RunLanguage = language; }

    GameSettings Settings;

private:
    void SaveOptions();
    // Whether this run keeps its games: the option is on and no other running window owns
    // the kept game (a lock on it, held from the first look to the run's end).
    bool KeepsGames();
    void SayKeptGameOwnedElsewhere();
    void ResumeKeptGame();
    // An information box over the board, once it shows (or at once when it does already).
    void SayOnceBoardShows(const QString& text);

    // On the writer's thread.
    void SaveRecords(const GameSettings& play,
                     const std::optional<std::filesystem::path>& endedGame);
    const std::filesystem::path& RecordsPath() const;

    SettingsPlaces Places;
    RecordsFile Records;
    std::optional<std::filesystem::path> HistoryPath;
    // Each append is a task of its own on the writer, never dropped for a later one.
    int64_t HistoryAppends = 0;
    // Empty while the records may be kept; otherwise why not.
    std::string SaveRefusal;
    // Likewise for the options file and the kept game's file.
    std::string OptionsRefusal;
    std::string KeptGameRefusal;
    // Said once a run for each file; the writer's thread reports through it too.
    SaveProblems Problems;
    QString OptionsFile;
    ProgramOptions Options;
    // The options as this run last read or wrote them: a save writes only what differs.
    ProgramOptions SavedOptions;
    std::unique_ptr<FileLock> KeptGameLock;
    std::optional<Language> RunLanguage;
    Language ShownLanguage = Language::Japanese;
    ScreenAreaSource Screen;
    Random Generator;
    SystemClock Time;
    std::unique_ptr<CMainFrame> Frame;
    // Every file is written on its thread; the window's thread only hands over.
    FileWriter Writer;
    CallAfterPaint KeepAfterPaint{[this] { KeepGameNow(); }};
};

}  // namespace morva
