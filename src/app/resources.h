// resources.h: the shell's resources as data — command and control ids, menu 128,
// accelerator table 128, the string table and dialog templates 131, 130 and 100.
#pragma once

#include <span>

#include "platform/dialog_template.h"

namespace morva {

constexpr int IdrMainFrame = 128;  // menu, accelerators, title and icon
constexpr int IdsAppName = 57344;  // caption of the shell's own message boxes

// Commands.
constexpr int IdAppExit = 57665;
constexpr int IdNewGame = 32771;
constexpr int IdShowScores = 32772;
constexpr int IdApplySettings = 65535;
constexpr int IdAppAbout = 57664;
constexpr int IdHelpFinder = 57667;
constexpr int IdHelp = 57670;
constexpr int IdContextHelp = 57669;
constexpr int IdDefaultHelp = 57671;

// The zoom of the board window: keys only, beside the menu's commands.
constexpr int IdZoomIn = 33001;
constexpr int IdZoomOut = 33002;
constexpr int IdZoomAutomatic = 33003;

// The ｵﾌﾟｼｮﾝ drop-down, which its command opens, and its entries.
constexpr int IdOptionsMenu = 33010;
constexpr int IdShowHint = 33011;
constexpr int IdUndo = 33012;
constexpr int IdShowOptions = 33013;
constexpr int IdTutorial = 33014;     // はじめての方へ: the lessons
constexpr int IdShowHistory = 33015;  // 対局の記録: the kept games

// Dialog templates.
constexpr int IddAboutBox = 100;
constexpr int IddScore = 130;
constexpr int IddSettings = 131;
constexpr int IddOptions = 132;

// Controls of the settings dialog: the first button of each radio group, the wait field.
constexpr int IdcBoardSize = 1000;
constexpr int IdcSetDiceTurn = 1003;
constexpr int IdcComputerLevel = 1004;
constexpr int IdcStartType = 1008;
constexpr int IdcAutoTurn = 1009;
constexpr int IdcNextDiceTurn = 1011;
constexpr int IdcUserColor = 1015;
constexpr int IdcGameStart = 1017;
constexpr int IdcWaitTime = 1021;
constexpr int IdcWaitSpin = 1022;

// Controls of the score dialog: entry e of table t is IdcScoreEntry + 10 * t + e.
constexpr int IdcScoreEntry = 1023;
constexpr int IdcVersus = 1053;
constexpr int IdcWin = 1054;
constexpr int IdcLose = 1055;
constexpr int IdcEven = 1056;

// The settings dialog's fourth strength, 最強, numbered after the score dialog's controls.
constexpr int IdcComputerLevelExpert = 1057;

// The settings dialog's grade of 最強, shown while 最強 is chosen: its caption, its number
// field and the field's spin buttons.
constexpr int IdcExpertGradeLabel = 1080;
constexpr int IdcExpertGrade = 1081;
constexpr int IdcExpertGradeSpin = 1082;

// Controls of the options dialog: the check boxes, the speed's and the language's radio
// groups.
constexpr int IdcShowAcceptedCells = 1060;
constexpr int IdcShowCapturePreview = 1061;
constexpr int IdcKeepUnfinishedGame = 1062;
constexpr int IdcAnimationSpeed = 1063;  // 標準; 速い is the next button
constexpr int IdcLanguage = 1065;        // 日本語; English is the next button
constexpr int IdcShowProgress = 1067;
constexpr int IdcKeepFinalBoard = 1068;
constexpr int IdcAskBeforeAbandoning = 1070;
constexpr int IdcOutlineRedDice = 1071;
// Who plays: コンピュータ, 人間 (二人で対戦), コンピュータ同士; then White's level when the
// computer plays itself, 弱い to 最強.
constexpr int IdcOpponent = 1090;
constexpr int IdcWhiteLevel = 1094;

struct MenuItem {
    const char* Text;  // UTF-8; "&" marks the mnemonic letter
    int CommandId;
    // The entries of the item's drop-down, none for an item that is a command of its own.
    std::span<const MenuItem> DropDown = {};
    // The key of an entry, as its drop-down shows it beside the text.
    const char* KeyText = nullptr;
};

struct AcceleratorEntry {
    const char* Key;  // in QKeySequence's portable text form
    int CommandId;
};

// Left to right along the menu bar; each item is a command of its own, but for the last,
// whose command opens its drop-down.
std::span<const MenuItem> MainMenu();
std::span<const AcceleratorEntry> MainAccelerators();
// The zoom keys: Ctrl+Plus (also Ctrl+= without Shift), Ctrl+Minus and Ctrl+0.
std::span<const AcceleratorEntry> ZoomAccelerators();
// Ctrl+Z, which takes back the human's last move, beside the menu's commands as the zoom's.
std::span<const AcceleratorEntry> UndoAccelerators();

// The string with that id, UTF-8; empty for an unknown id.
const char* LoadResourceString(int id);

// The template with that id, or nullptr.
const DialogTemplate* FindDialogTemplate(int id);

}  // namespace morva
