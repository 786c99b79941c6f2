// save_problems.h: a file of the game's that could not be kept, said once a run for each
// file: a line on standard error, and a message box over the main window, since the player
// would otherwise believe the records, the options or the game kept. The game goes on.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <array>
#include <atomic>
#include <filesystem>
#include <string>

namespace morva {

enum class KeptFile { Records, Options, Game, History };

class SaveProblems {
public:
    // On the window's thread, which shows the boxes.
    SaveProblems() = default;
    SaveProblems(const SaveProblems&) = delete;
    SaveProblems& operator=(const SaveProblems&) = delete;

    // The window the boxes open over; none are shown without one.
    void SetWindow(QWidget* window) { Window = window; }

    // The line on standard error, unless said before for this file. From any thread.
    void SayLine(KeptFile file, const std::filesystem::path& path, const std::string& problem);
    // The line, and the box once the window's thread next handles its events, each unless
    // said before for this file. From any thread; a box asked for after the event loop has
    // ended is never shown.
    void Report(KeptFile file, const std::filesystem::path& path, const std::string& problem);

private:
    static constexpr int FileCount = 4;
    std::array<std::atomic<bool>, FileCount> LineSaid{};
    std::array<std::atomic<bool>, FileCount> BoxShown{};
    QPointer<QWidget> Window;
    // Lives on the window's thread: boxes are posted to it, and those still waiting die
    // with it.
    QObject WindowThread;
};

}  // namespace morva
