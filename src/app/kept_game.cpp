// kept_game.cpp: the kept game's file read, checked and set aside, or replaced.
#include "app/kept_game.h"

#include <QFileInfo>
#include <cstdio>

#include "platform/file_aside.h"

namespace morva {
namespace {

// Far beyond the text of a whole 20 x 20 game, some 15 KB.
constexpr size_t MaxKeptGameBytes = 1024 * 1024;

}  // namespace

std::filesystem::path KeptGameFileBeside(const QString& optionsFile) {
    // Only the folder of the options file counts, made absolute first: /home/u/a.ini gives
    // /home/u/unfinished-game.txt.
    return std::filesystem::path(QFileInfo(optionsFile).absolutePath().toStdString()) /
           KeptGameFileName;
}

KeptGameRead LoadKeptGame(const std::filesystem::path& path, const GameSettings& rules) {
    KeptGameRead read;
    const SmallFile file = ReadSmallFile(path, MaxKeptGameBytes);
    if (file.Result != FileOpening::Opened) {
        read.LeftAlone = OpeningProblem(file.Result, file.Error);
        return read;
    }
    const std::string& text = file.Text;
    // A text of exactly 1048576 bytes is still parsed; one byte more is refused unparsed and then
    // treated like a damaged file.
    ParsedGame parsed = text.size() > MaxKeptGameBytes ? ParsedGame{std::nullopt, "too long"}
                                                       : ParseSavedGame(text);
    // Overwriting the parsed game with a problem sends a readable game under other rules down the
    // same path as a damaged one.
    if (parsed.Game && !SameRules(parsed.Game->Rules, rules)) {
        parsed = {std::nullopt, "played under other settings than MORVA.INI's"};
    }
    if (parsed.Game) {
        read.Game = std::move(parsed.Game);
        return read;
    }
    std::filesystem::path aside = path;
    // += extends the file name itself, where /= would add a path component.
    aside += FileAsideSuffix;
    if (SetFileAside(path)) {
        read.SetAside = aside;
    } else {
        // The file still sits at its path, so the caller must not write over it.
        read.LeftAlone = "it could not be set aside";
    }
    std::fprintf(stderr, "morva: the unfinished game in %s is not resumed (%s)%s\n", path.c_str(),
                 parsed.Problem.c_str(), read.SetAside ? "; it is kept with the suffix .bad" : "");
    return read;
}

void KeepGame(FileWriter& writer, const std::filesystem::path& path, SavedGame game,
              FileWriter::Failure failed) {
    // The closure owns the game, so the writer's thread formats it while the caller plays on.
    writer.Write(
        path, [game = std::move(game)] { return FormatSavedGame(game); }, std::move(failed));
}

}  // namespace morva
