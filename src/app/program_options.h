// program_options.h: the player's choices that MORVA.INI has no place for, kept in an
// options file of their own written with Qt's QSettings; MORVA.INI keeps its format.
#pragma once

#include <QString>
#include <string>

#include "app/language.h"
#include "computer/expert_player.h"
#include "window/players.h"

namespace morva {

// Every choice is off, or as the game has always been, on a fresh start.
struct ProgramOptions {
    int ZoomChoice = 0;                // 0 follows the screen, 1 to 3 the player's zoom
    bool ShowAcceptedCells = false;    // 置ける場所を表示
    bool ShowCapturePreview = false;   // 返せるサイコロを表示
    bool KeepUnfinishedGame = false;   // 終了時のゲームを続ける
    bool FastAnimation = false;        // 速い: a quarter of the capture and blink pauses
    bool ShowProgress = false;         // 対局の経過を表示
    bool KeepFinalBoard = false;       // 終局の盤面を残す
    bool AskBeforeAbandoning = false;  // 対局を捨てる前に確認する
    Language TextLanguage = Language::Japanese;  // 言語 / Language
    int LessonsFinished = 0;      // はじめての方へ: the lessons finished, from the first on
    bool OutlineRedDice = false;  // 赤いサイコロを縁取る
    int ExpertGrade = HighestGrade;  // 段位 of 最強
    int Opponent = 0;    // 対戦相手: 0 the computer, 1 two people, 2 the computer itself
    int WhiteLevel = 1;  // 白の強さ when the computer plays itself, 0 to 3

    bool operator==(const ProgramOptions&) const = default;
};

// Who plays each colour, as the options choose.
Players PlayersOf(const ProgramOptions& options);

// options.ini in the user's configuration folder ($XDG_CONFIG_HOME/morva/), where QSettings
// keeps it; named without reading it.
QString DefaultOptionsFile();

// The defaults for a missing file, a missing key or a value out of range. A file that is no
// regular file or cannot be read is not read, and *leftAlone says why, for the caller to
// say: this run must not write it.
ProgramOptions LoadProgramOptions(const QString& file, std::string* leftAlone = nullptr);
// Writes the keys in which options differ from before, the options as this run last read
// or wrote them; every other key stays as the file has it now, perhaps another window's
// choice. False when the file could not be written; a file that is no regular file is not
// touched.
bool SaveProgramOptions(const QString& file, const ProgramOptions& options,
                        const ProgramOptions& before);

}  // namespace morva
