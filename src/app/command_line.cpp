// command_line.cpp: reading the command line word by word, and the usage and help texts.
#include "app/command_line.h"

#include <algorithm>
#include <iterator>
#include <string_view>
#include <utility>

namespace morva {
namespace {

// Turns the words after the program's name into a CommandLine, and that into a CommandReply of
// texts and exit status; nothing here prints or exits. ParseCommandLine stops at the first word it
// cannot accept and returns a misuse, while help and version only set flags until every word has
// been read, so a bad word wins over --help wherever it stands. Qt's options are checked for a
// value and left in argv for Qt. The usage and help texts share the synopsis and options below.
constexpr std::string_view LangOption = "--lang";

// Qt's own options that morva lets through to Qt, each with its value in the next word;
// the display check reads them too. Qt takes them with one dash or two.
constexpr std::string_view QtOptions[] = {"-display", "-platform"};

// ParseCommandLine does not read these texts: an option added there needs its line here and in
// Options.
constexpr const char* Synopsis =
    "usage: morva [--lang ja|en] [-display NAME] [-platform NAME]\n"
    "       morva --help | --version\n";

constexpr const char* Options =
    "Options:\n"
    "  -h, --help      print this help and exit\n"
    "  --version       print the version and exit\n"
    "  --lang ja|en    the language of the game's texts for this run only: ja\n"
    "                  Japanese, en English; also written --lang=ja or --lang=en\n"
    "Qt's options, passed on to Qt (also written with two dashes):\n"
    "  -display NAME   the X display to open instead of $DISPLAY\n"
    "  -platform NAME  the Qt platform to start instead of $QT_QPA_PLATFORM:\n"
    "                  wayland (with Qt's Wayland plugin, Debian's qt6-wayland) or\n"
    "                  xcb (X: an X server or XWayland)\n";

// Control characters in a word would break the error's single line or steer the
// terminal: C0, DEL, and the C1 controls that UTF-8 writes as C2 80..C2 9F (C2 9B is a CSI).
std::string Printable(std::string_view word) {
    std::string text;
    for (size_t i = 0; i < word.size(); ++i) {
        // As a signed char, bytes from 80 up would be negative and pass the test for less than 20,
        // turning all UTF-8 text beyond ASCII into "?".
        const auto byte = static_cast<unsigned char>(word[i]);
        // The mask E0 keeps the top three bits, so 80..9F match: C2 9B is a control, while C2 A9
        // (A9 masks to A0) is an ordinary character and stays.
        const bool c1 = byte == 0xC2 && i + 1 < word.size() &&
                        (static_cast<unsigned char>(word[i + 1]) & 0xE0) == 0x80;
        // Steps over the second byte, so that the pair leaves one "?".
        if (c1) ++i;
        text += byte < 0x20 || byte == 0x7f || c1 ? '?' : word[i];
    }
    return text;
}

bool IsQtOption(std::string_view word) {
    // --platform becomes -platform, as in the table. The whole word must match: -platform=xcb is
    // not found and ends as an unknown option.
    if (word.starts_with("--")) word.remove_prefix(1);
    return std::find(std::begin(QtOptions), std::end(QtOptions), word) != std::end(QtOptions);
}

CommandLine Misuse(std::string error) {
    return {CommandAction::Misuse, std::nullopt, std::move(error)};
}

}  // namespace

CommandLine ParseCommandLine(int argc, const char* const* argv) {
    CommandLine line;
    bool help = false;
    bool version = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view word = argv[i];
        if (word == "-h" || word == "--help") {
            help = true;
        } else if (word == "--version") {
            version = true;
        } else if (word == LangOption || word.starts_with("--lang=")) {
            // LangOption has 6 characters, so --lang=ja is cut at 7 and leaves ja. The bare --lang
            // is cut at 6, its end, since substr throws beyond that; its value comes from the next
            // word.
            std::string_view value = word.substr(std::min(word.size(), LangOption.size() + 1));
            if (word == LangOption) {
                if (i + 1 == argc) return Misuse("--lang needs a value: ja or en");
                value = argv[++i];
            }
            // A later --lang replaces an earlier one.
            line.Lang = LanguageFromCode(value);
            if (!line.Lang)
                return Misuse("--lang must be ja or en, not '" + Printable(value) + "'");
        } else if (IsQtOption(word)) {
            if (i + 1 == argc) return Misuse(Printable(word) + " needs a value");
            // The value is skipped unread, so one that starts with a dash is not taken for an
            // option.
            ++i;
        } else if (word.starts_with('-')) {
            return Misuse("unknown option '" + Printable(word) + "'");
        } else {
            return Misuse("unexpected argument '" + Printable(word) + "'");
        }
    }
    // With both flags set, help wins.
    if (help) {
        line.Action = CommandAction::Help;
    } else if (version) {
        line.Action = CommandAction::Version;
    }
    return line;
}

CommandReply ReplyTo(const CommandLine& line, const HelpFiles& files) {
    switch (line.Action) {
        case CommandAction::Help:
            return {HelpText(files), "", 0};
        case CommandAction::Version:
            return {VersionLine(), "", 0};
        case CommandAction::Misuse:
            return {"", "morva: " + line.Error + "\n" + UsageText(), MisuseStatus};
        case CommandAction::Play:
            break;
    }
    return {};
}

std::string UsageText() { return std::string(Synopsis) + "\n" + Options; }

std::string HelpText(const HelpFiles& files) {
    // The leftmost operand must be a std::string: two plain C strings cannot be added.
    return std::string(Synopsis) +
           "\n"
           "MORVA, a board game of dice against the computer, in a window of its own.\n"
           "\n" +
           Options +
           "\n"
           "Files:\n"
           "  " +
           files.Settings.string() +
           "\n"
           "      MORVA.INI, the settings, the records and the high scores: beside the\n"
           "      program when its folder can be written, otherwise in\n"
           "      $XDG_CONFIG_HOME/morva/ (by default ~/.config/morva/)\n"
           "  " +
           files.Options.string() +
           "\n"
           "      options.ini, the choices of the ｵﾌﾟｼｮﾝ menu and the zoom; a game kept\n"
           "      unfinished for the next start is in unfinished-game.txt beside it\n"
           "\n"
           "Display: the window opens on Wayland where the session asks for it\n"
           "(XDG_SESSION_TYPE=wayland) and Qt's Wayland plugin is installed, otherwise\n"
           "on X ($DISPLAY); when neither can be had, one line says what to do.\n"
           "\n"
           "Exit status: 0; 1 when no window can be shown; 2 for a bad command line.\n";
}

std::string VersionLine() { return std::string("MORVA ") + MORVA_VERSION + "\n"; }

}  // namespace morva
