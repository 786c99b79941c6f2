// command_line.h: the morva program's own command line — --help, --version and --lang —
// read before anything opens the display, and what each asks the program to print and to
// exit with. Plain C++, so that --help and --version answer where Qt could not start.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "app/language.h"

namespace morva {

enum class CommandAction {
    Play,     // go on and open the window
    Help,     // the help on standard output, status 0
    Version,  // the version line on standard output, status 0
    Misuse,   // the error and the usage on standard error, status 2
};

constexpr int MisuseStatus = 2;

struct CommandLine {
    CommandAction Action = CommandAction::Play;
    std::optional<Language> Lang;  // --lang: the texts' language for this run only
    std::string Error;             // for Misuse: one line that names the bad word
};

// Reads argv[1..argc-1]. Qt's -display NAME and -platform NAME (also with two dashes) are
// accepted and left in argv for Qt; every other word is a misuse, which wins over --help
// and --version anywhere on the line. Of several --lang, the last counts.
CommandLine ParseCommandLine(int argc, const char* const* argv);

// The files that --help names, where this run of the game would keep them.
struct HelpFiles {
    std::filesystem::path Settings;  // MORVA.INI
    std::filesystem::path Options;   // options.ini
};

// What the program prints on each stream before it exits with Status; nothing for Play,
// after which the program goes on.
struct CommandReply {
    std::string Out;
    std::string Err;
    int Status = 0;
};

CommandReply ReplyTo(const CommandLine& line, const HelpFiles& files);

// The synopsis and the options, as a misuse prints them after its error.
std::string UsageText();
// The usage with the files and the exit statuses.
std::string HelpText(const HelpFiles& files);
// "MORVA <version>" and a newline, the version of CMake's project().
std::string VersionLine();

}  // namespace morva
