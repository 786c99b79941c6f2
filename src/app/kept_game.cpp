// kept_game.cpp: the kept game's file read, checked and set aside, or replaced.
#include "app/kept_game.h"

#include <QFileInfo>
#include <cstdio>

#include "platform/file_aside.h"
#include "platform/file_replace.h"

namespace morva {
namespace {

// Far beyond the text of a 20 x 20 board, some 6 KB, with all its moves to take back.
constexpr size_t MaxKeptGameBytes = 1024 * 1024;

}  // namespace

std::filesystem::path KeptGameFileBeside(const QString& optionsFile) {
    return std::filesystem::path(QFileInfo(optionsFile).absolutePath().toStdString()) /
           KeptGameFileName;
}

std::optional<SavedGame> LoadKeptGame(const std::filesystem::path& path,
                                      const GameSettings& rules) {
    const std::optional<std::string> text = ReadSmallFile(path, MaxKeptGameBytes);
    if (!text) return std::nullopt;
    ParsedGame parsed = text->size() > MaxKeptGameBytes ? ParsedGame{std::nullopt, "too long"}
                                                        : ParseSavedGame(*text);
    if (parsed.Game && !SameRules(parsed.Game->Rules, rules)) {
        parsed = {std::nullopt, "played under other settings than MORVA.INI's"};
    }
    if (parsed.Game) return parsed.Game;
    const bool aside = SetFileAside(path);
    std::fprintf(stderr, "morva: the unfinished game in %s is not resumed (%s)%s\n", path.c_str(),
                 parsed.Problem.c_str(), aside ? "; it is kept with the suffix .bad" : "");
    return std::nullopt;
}

bool KeepGame(const std::filesystem::path& path, const SavedGame& game) {
    return ReplaceFile(path, FormatSavedGame(game));
}

}  // namespace morva
