// main.cpp: the morva program — one window, settings in MORVA.INI beside the executable
// (or in the user's configuration directory when that cannot be written), the program's
// own options in the user's configuration directory.
#include <QApplication>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

#include "app/application_start.h"
#include "app/command_line.h"
#include "app/game_app.h"
#include "app/program_options.h"
#include "platform/history_location.h"
#include "platform/settings_location.h"

namespace {

// The running program, as Qt's applicationFilePath() finds it once Qt has started.
std::filesystem::path ThisExecutable(int argc, char** argv) {
    std::error_code error;
    std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error && argc > 0) executable = argv[0];
    return executable;
}

// Prints what the command line asks for; QSettings names the options file without a
// display or an application.
int Answer(const morva::CommandLine& line, int argc, char** argv) {
    const morva::SettingsPlaces places = morva::ResolveSettingsPlaces(ThisExecutable(argc, argv));
    const morva::HelpFiles files{places.Save.value_or(places.Load),
                                 morva::DefaultOptionsFile().toStdString()};
    const morva::CommandReply reply = morva::ReplyTo(line, files);
    std::fputs(reply.Out.c_str(), stdout);
    std::fputs(reply.Err.c_str(), stderr);
    return std::fflush(stdout) == 0 && !std::ferror(stdout) ? reply.Status : 1;
}

}  // namespace

int main(int argc, char** argv) {
    // Read before the display is checked, so that --help and --version answer without one.
    const morva::CommandLine line = morva::ParseCommandLine(argc, argv);
    if (line.Action != morva::CommandAction::Play) return Answer(line, argc, argv);

    // Without a usable display this says what is wrong in one line instead of Qt's abort.
    const std::unique_ptr<QApplication> application = morva::StartApplication(argc, argv);
    if (!application) return 1;
    const std::filesystem::path executable = QCoreApplication::applicationFilePath().toStdString();
    morva::CGameApp game(morva::ResolveSettingsPlaces(executable), morva::PrimaryScreenArea,
                         morva::DefaultOptionsFile());
    if (line.Lang) game.SetLanguageForThisRun(*line.Lang);
    if (const auto history = morva::ResolveHistoryPath()) game.SetHistoryPath(*history);
    return game.Run();
}
