// resources.cpp: the tables behind resources.h. Positions and sizes of dialog controls are
// in dialog units; controls are listed in tab order.
#include "app/resources.h"

#include <array>

#include "engine/game_text.h"

namespace morva {

namespace {

// Holds the shell's menus, keys, strings and dialog layouts as constant tables, and hands them out
// through small lookups. The tables are tied together by command and control ids alone, so an id
// used here has to match the one its dialog class or command handler uses. OptionsMenu stands
// before MenuTable because the last item there refers to it as its drop-down. The KeyText of an
// entry only shows a key; the binding is in AcceleratorTable or UndoAcceleratorTable, and the two
// are kept alike by hand.
constexpr MenuItem OptionsMenu[] = {
    {MORVA_TEXT("Menu", "ﾋﾝﾄ(&T)"), IdShowHint, {}, "Ctrl+T"},
    {MORVA_TEXT("Menu", "元に戻す(&U)"), IdUndo, {}, "Ctrl+Z"},
    {MORVA_TEXT("Menu", "はじめての方へ(&L)"), IdTutorial},
    {MORVA_TEXT("Menu", "詳細設定(&P)..."), IdShowOptions},
    {MORVA_TEXT("Menu", "対局の記録(&G)..."), IdShowHistory},
};

// Only the last item carries a drop-down. The letters after "&" are the ones AcceleratorTable
// binds with Alt, so a changed mnemonic needs its key changed there too.
constexpr MenuItem MenuTable[] = {
    {MORVA_TEXT("Menu", "終了(&X)"), IdAppExit},
    {MORVA_TEXT("Menu", "新しいｹﾞｰﾑ(&N)"), IdNewGame},
    {MORVA_TEXT("Menu", "スコア(&R)"), IdShowScores},
    {MORVA_TEXT("Menu", "設定(&S)"), IdApplySettings},
    {MORVA_TEXT("Menu", "ﾊﾞｰｼﾞｮﾝ情報(&A)"), IdAppAbout},
    {MORVA_TEXT("Menu", "ﾍﾙﾌﾟ(&H)"), IdHelpFinder},
    {MORVA_TEXT("Menu", "ｵﾌﾟｼｮﾝ(&O)"), IdOptionsMenu, OptionsMenu},
};

// The Alt keys repeat the menu bar's mnemonics. F1 and Shift+F1 have no menu item, and Ctrl+T is
// the key OptionsMenu shows for the hint.
constexpr AcceleratorEntry AcceleratorTable[] = {
    {"Alt+A", IdAppAbout},       {"Alt+H", IdHelpFinder},    {"Alt+N", IdNewGame},
    {"Alt+R", IdShowScores},     {"Alt+S", IdApplySettings}, {"F1", IdHelp},
    {"Shift+F1", IdContextHelp}, {"Alt+X", IdAppExit},       {"Alt+O", IdOptionsMenu},
    {"Ctrl+T", IdShowHint},
};

// None of these commands has a menu entry, so no KeyText has to follow when a key changes here.
constexpr AcceleratorEntry ZoomAcceleratorTable[] = {
    {"Ctrl++", IdZoomIn},
    {"Ctrl+=", IdZoomIn},
    {"Ctrl+-", IdZoomOut},
    {"Ctrl+0", IdZoomAutomatic},
};

// A table of its own, so a caller of MainAccelerators does not get this key with the rest;
// OptionsMenu shows it as the KeyText of IdUndo.
constexpr AcceleratorEntry UndoAcceleratorTable[] = {
    {"Ctrl+Z", IdUndo},
};

// One string of the table; the text is a literal, so a pointer to it stays valid for the whole
// run.
struct StringEntry {
    int Id;
    const char* Text;
};

// Ids have to be unique, since the lookup stops at the first match. IdrMainFrame is also the
// icon's id in AboutControls.
constexpr StringEntry StringTable[] = {
    {IdrMainFrame, "MORVA"},
    {IdsAppName, "MORVA"},
};

// All four templates share this font and size. Dialog units are by definition fractions of a
// font's average character size, so the layouts below are drawn up for this pair.
constexpr const char* DialogFont = "ＭＳ Ｐゴシック";
constexpr int DialogFontPoints = 9;

using enum ControlKind;

// Put on the first button of a radio group only. The buttons after it carry neither flag, so Tab
// stops once at a group, and the next FirstRadio begins another.
constexpr unsigned FirstRadio = GroupStart | TabStop;

// CSettingsDlg names a group by its first button's id and exchanges the index of a choice. Ids
// within a group can jump, as from 1008 to 1014 or from 1006 to IdcComputerLevelExpert, so the
// order of the buttons here is what has to match the order of the rule's choices. The list does
// not follow the screen from top to bottom (OK comes before the wait field), which is why this
// dialog also has SettingsTabOrder.
constexpr DialogControl SettingsControls[] = {
    {GroupBox, NoControlId, MORVA_TEXT("SettingsDialog", " スタイル "), 8, 8, 280, 76},
    {RadioButton, 1000, MORVA_TEXT("SettingsDialog", "１２ｘ１２"), 68, 20, 36, 10, FirstRadio},
    {RadioButton, 1001, MORVA_TEXT("SettingsDialog", "１６ｘ１６"), 128, 20, 36, 10},
    {RadioButton, 1002, MORVA_TEXT("SettingsDialog", "２０ｘ２０"), 184, 20, 36, 10},
    {Label, NoControlId, MORVA_TEXT("SettingsDialog", "ﾏｽ目の数"), 16, 20, 30, 8},
    {RadioButton, 1008, MORVA_TEXT("SettingsDialog", "標準"), 68, 36, 30, 10, FirstRadio},
    {RadioButton, 1014, MORVA_TEXT("SettingsDialog", "ﾌﾘｰｽﾀｲﾙ"), 128, 36, 45, 10},
    {Label, NoControlId, MORVA_TEXT("SettingsDialog", "ｹﾞｰﾑの開始"), 16, 36, 37, 8},
    {RadioButton, 1017, MORVA_TEXT("SettingsDialog", "先攻"), 68, 52, 30, 10, FirstRadio},
    {RadioButton, 1018, MORVA_TEXT("SettingsDialog", "後攻"), 128, 52, 30, 10},
    {RadioButton, 1019, MORVA_TEXT("SettingsDialog", "ﾗﾝﾀﾞﾑ"), 184, 52, 34, 10},
    {Label, NoControlId, MORVA_TEXT("SettingsDialog", "先攻・後攻"), 16, 52, 32, 8},
    {RadioButton, 1015, MORVA_TEXT("SettingsDialog", "白"), 68, 68, 23, 10, FirstRadio},
    {RadioButton, 1016, MORVA_TEXT("SettingsDialog", "赤"), 128, 68, 23, 10},
    {Label, NoControlId, MORVA_TEXT("SettingsDialog", "人間のｻｲｺﾛ"), 16, 68, 38, 8},
    {GroupBox, NoControlId, MORVA_TEXT("SettingsDialog", " 難易度 "), 8, 92, 280, 44},
    {RadioButton, 1004, MORVA_TEXT("SettingsDialog", "弱い"), 68, 104, 29, 10, FirstRadio},
    {RadioButton, 1005, MORVA_TEXT("SettingsDialog", "普通"), 128, 104, 30, 10},
    {RadioButton, 1006, MORVA_TEXT("SettingsDialog", "強い"), 184, 104, 29, 10},
    {RadioButton, IdcComputerLevelExpert, MORVA_TEXT("SettingsDialog", "最強"), 240, 104, 29, 10},
    {Label, NoControlId, MORVA_TEXT("SettingsDialog", "ｺﾝﾋﾟｭｰﾀの強さ"), 16, 104, 44, 8},
    {Label, IdcExpertGradeLabel, MORVA_TEXT("SettingsDialog", "段位"), 240, 120, 22, 12,
     CentreVertically},
    {Edit, IdcExpertGrade, "", 262, 120, 16, 12, TabStop | AlignRight},
    {SpinControl, IdcExpertGradeSpin, "", 278, 119, 8, 14},
    {RadioButton, 1011, MORVA_TEXT("SettingsDialog", "回転なし"), 68, 120, 41, 10, FirstRadio},
    {RadioButton, 1012, MORVA_TEXT("SettingsDialog", "左右回転のみ"), 128, 120, 52, 10},
    {RadioButton, 1013, MORVA_TEXT("SettingsDialog", "自由"), 184, 120, 30, 10},
    {Label, NoControlId, MORVA_TEXT("SettingsDialog", "次ｻｲｺﾛの回転"), 16, 120, 44, 8},
    {GroupBox, NoControlId, MORVA_TEXT("SettingsDialog", " ルール "), 8, 144, 280, 44},
    {RadioButton, 1003, MORVA_TEXT("SettingsDialog", "回転しない"), 68, 156, 47, 10, FirstRadio},
    {RadioButton, 1007, MORVA_TEXT("SettingsDialog", "回転する"), 128, 156, 42, 10},
    {Label, NoControlId, MORVA_TEXT("SettingsDialog", "取ったｻｲｺﾛ"), 16, 156, 36, 8},
    {RadioButton, 1009, MORVA_TEXT("SettingsDialog", "連鎖しない"), 68, 172, 47, 10, FirstRadio},
    {RadioButton, 1010, MORVA_TEXT("SettingsDialog", "連鎖する"), 128, 172, 42, 10},
    {Label, NoControlId, MORVA_TEXT("SettingsDialog", "連鎖"), 16, 172, 15, 8},
    {DefaultPushButton, IdOk, MORVA_TEXT("SettingsDialog", "新しい設定でNew Game"), 152, 236, 80,
     16, TabStop},
    {PushButton, IdCancel, MORVA_TEXT("SettingsDialog", "ｷｬﾝｾﾙ"), 240, 236, 48, 16, TabStop},
    {Label, NoControlId, MORVA_TEXT("SettingsDialog", "ｺﾝﾋﾟｭｰﾀがｻｲｺﾛを置くまでの時間"), 16, 208, 98,
     12, CentreVertically},
    {GroupBox, NoControlId, MORVA_TEXT("SettingsDialog", "その他"), 8, 196, 280, 32},
    {Edit, IdcWaitTime, "", 128, 208, 24, 12, TabStop | AlignRight},
    {SpinControl, IdcWaitSpin, "", 148, 208, 8, 14},
    {Label, NoControlId, MORVA_TEXT("SettingsDialog", "秒"), 160, 208, 8, 12, CentreVertically},
};

// Buttons of a group are numbered on from its first id: IdcWhiteLevel + 3 is 1097, and IdcLanguage
// + 1 is 1066, just below IdcShowProgress at 1067. A choice added to a group therefore needs a
// free number after its last one.
constexpr DialogControl OptionsControls[] = {
    {GroupBox, NoControlId, MORVA_TEXT("OptionsDialog", " 表示 "), 8, 8, 184, 58},
    {CheckBox, IdcShowAcceptedCells, MORVA_TEXT("OptionsDialog", "置ける場所を表示"), 16, 20, 100,
     10, TabStop},
    {CheckBox, IdcShowCapturePreview, MORVA_TEXT("OptionsDialog", "返せるサイコロを表示"), 16, 34,
     100, 10, TabStop},
    {CheckBox, IdcOutlineRedDice, MORVA_TEXT("OptionsDialog", "赤いサイコロを縁取る"), 16, 48, 100,
     10, TabStop},
    {GroupBox, NoControlId, MORVA_TEXT("OptionsDialog", " 速さ "), 8, 72, 184, 28},
    {Label, NoControlId, MORVA_TEXT("OptionsDialog", "返す動きと点滅"), 16, 84, 52, 8},
    {RadioButton, IdcAnimationSpeed, MORVA_TEXT("OptionsDialog", "標準"), 84, 84, 30, 10,
     FirstRadio},
    {RadioButton, IdcAnimationSpeed + 1, MORVA_TEXT("OptionsDialog", "速い"), 132, 84, 30, 10},
    {GroupBox, NoControlId, MORVA_TEXT("OptionsDialog", " その他 "), 8, 106, 184, 44},
    {CheckBox, IdcKeepUnfinishedGame, MORVA_TEXT("OptionsDialog", "終了時のゲームを続ける"), 16,
     119, 110, 10, TabStop},
    {CheckBox, IdcAskBeforeAbandoning, MORVA_TEXT("OptionsDialog", "対局を捨てる前に確認する"), 16,
     133, 120, 10, TabStop},
    // Each language is named in its own words, for a player who reads only that one.
    {GroupBox, NoControlId, " 言語 / Language ", 8, 156, 184, 28},
    {RadioButton, IdcLanguage, "日本語", 16, 169, 40, 10, FirstRadio},
    {RadioButton, IdcLanguage + 1, "English", 84, 169, 40, 10},
    {GroupBox, NoControlId, MORVA_TEXT("OptionsDialog", " 対局 "), 8, 190, 184, 44},
    {CheckBox, IdcShowProgress, MORVA_TEXT("OptionsDialog", "対局の経過を表示"), 16, 202, 110, 10,
     TabStop},
    {CheckBox, IdcKeepFinalBoard, MORVA_TEXT("OptionsDialog", "終局の盤面を残す"), 16, 216, 110, 10,
     TabStop},
    {GroupBox, NoControlId, MORVA_TEXT("OptionsDialog", " 対戦相手 "), 8, 240, 184, 70},
    {RadioButton, IdcOpponent, MORVA_TEXT("OptionsDialog", "コンピュータ"), 16, 252, 60, 10,
     FirstRadio},
    {RadioButton, IdcOpponent + 1, MORVA_TEXT("OptionsDialog", "人間 (二人で対戦)"), 84, 252, 100,
     10},
    {RadioButton, IdcOpponent + 2, MORVA_TEXT("OptionsDialog", "コンピュータ同士"), 16, 266, 100,
     10},
    {Label, NoControlId, MORVA_TEXT("OptionsDialog", "白の強さ"), 16, 281, 60, 8},
    {RadioButton, IdcWhiteLevel, MORVA_TEXT("OptionsDialog", "弱い"), 16, 294, 40, 10, FirstRadio},
    {RadioButton, IdcWhiteLevel + 1, MORVA_TEXT("OptionsDialog", "普通"), 60, 294, 42, 10},
    {RadioButton, IdcWhiteLevel + 2, MORVA_TEXT("OptionsDialog", "強い"), 104, 294, 42, 10},
    {RadioButton, IdcWhiteLevel + 3, MORVA_TEXT("OptionsDialog", "最強"), 148, 294, 40, 10},
    {DefaultPushButton, IdOk, "OK", 88, 316, 48, 16, TabStop},
    {PushButton, IdCancel, MORVA_TEXT("OptionsDialog", "ｷｬﾝｾﾙ"), 144, 316, 48, 16, TabStop},
};

// Indexed by the row of a score table, so entry r is the rank r + 1; the ten texts match the ten
// rows laid out in ScoreControls.
constexpr const char* RankTexts[] = {
    MORVA_TEXT("ScoreDialog", "１"), MORVA_TEXT("ScoreDialog", "２"),
    MORVA_TEXT("ScoreDialog", "３"), MORVA_TEXT("ScoreDialog", "４"),
    MORVA_TEXT("ScoreDialog", "５"), MORVA_TEXT("ScoreDialog", "６"),
    MORVA_TEXT("ScoreDialog", "７"), MORVA_TEXT("ScoreDialog", "８"),
    MORVA_TEXT("ScoreDialog", "９"), MORVA_TEXT("ScoreDialog", "１０")};
// Caption t heads the fields that CScoreDlg fills from settings.Score[t]. Reordering the captions
// alone would show scores under the wrong board size.
constexpr const char* TableCaptions[] = {MORVA_TEXT("ScoreDialog", "１２×１２マス"),
                                         MORVA_TEXT("ScoreDialog", "１６×１６マス"),
                                         MORVA_TEXT("ScoreDialog", "２０×２０マス")};

// The sunken border sets the values, which are filled in at run time, apart from the fixed labels
// around them.
constexpr unsigned ScoreField = AlignCentre | CentreVertically | SunkenBorder;
// Aligned right, so that the two-digit rank 10 ends in line with the others.
constexpr unsigned RankLabel = AlignRight | CentreVertically;
constexpr unsigned CounterLabel = CentreVertically;

// Four counters of a label and a field make 8; each of three tables has a box, a heading and ten
// rows of rank and entry, 22 in all; two buttons close the list: 8 + 66 + 2 = 76. A count too
// small fails to compile, as the constant initialiser would write past the array; one too large
// would leave blank controls at the end.
constexpr std::size_t ScoreControlCount = 8 + 3 * (2 + 2 * 10) + 2;

// Built at compile time by a lambda called on the spot, because the 60 rank and entry controls
// follow a regular grid. The order of the writes through n is the order of the controls.
constexpr auto ScoreControls = [] {
    std::array<DialogControl, ScoreControlCount> controls{};
    std::size_t n = 0;
    controls[n++] = {Label, NoControlId, MORVA_TEXT("ScoreDialog", "対戦数"), 16, 9, 22,
                     11,    CounterLabel};
    controls[n++] = {Label, IdcVersus, "", 43, 8, 27, 11, ScoreField};
    controls[n++] = {Label, NoControlId, MORVA_TEXT("ScoreDialog", "勝ち"), 79, 8, 16,
                     11,    CounterLabel};
    controls[n++] = {Label, IdcWin, "", 99, 8, 27, 11, ScoreField};
    controls[n++] = {Label, NoControlId, MORVA_TEXT("ScoreDialog", "負け"), 131, 8, 16,
                     11,    CounterLabel};
    controls[n++] = {Label, IdcLose, "", 151, 8, 27, 11, ScoreField};
    controls[n++] = {Label, NoControlId, MORVA_TEXT("ScoreDialog", "引き分け"), 183, 8, 28,
                     11,    CounterLabel};
    controls[n++] = {Label, IdcEven, "", 215, 8, 27, 11, ScoreField};
    // The boxes are 80 units wide and start 84 apart, which leaves a gap of 4 between them.
    constexpr int tableLeft[] = {8, 92, 176};
    for (int t = 0; t < 3; ++t) {
        const int x = tableLeft[t];
        controls[n++] = {GroupBox, NoControlId, TableCaptions[t], x, 28, 80, 188};
        controls[n++] = {
            Label, NoControlId, MORVA_TEXT("ScoreDialog", "人間 / ｺﾝﾋﾟｭｰﾀ"), x + 24, 40, 47, 8};
        for (int r = 0; r < 10; ++r) {
            // Row 0 starts at 52 and row 9 at 196; with a height of 12 the last row ends at 208,
            // inside the box that ends at 28 + 188 = 216.
            const int y = 52 + 16 * r;
            controls[n++] = {Label, NoControlId, RankTexts[r], x + 8, y, 10, 12, RankLabel};
            // The last entry, table 2 and row 9, gets 1023 + 20 + 9 = 1052, and IdcVersus follows
            // at 1053. CScoreDlg relies on this unbroken run to reach entries and counters by one
            // offset.
            controls[n++] = {Label, IdcScoreEntry + 10 * t + r, "", x + 24, y, 48, 12, ScoreField};
        }
    }
    // Closing is the default button and carries IdCancel, so Enter does not clear the scores.
    controls[n++] = {DefaultPushButton,
                     IdCancel,
                     MORVA_TEXT("ScoreDialog", "閉じる"),
                     208,
                     224,
                     48,
                     16,
                     TabStop};
    // Clearing answers with IdOk, which is how the dialog's caller tells it from closing. It is
    // drawn to the left of the close button but comes after it in the list.
    controls[n++] = {PushButton, IdOk,   MORVA_TEXT("ScoreDialog", "クリアする"), 152, 224, 48,
                     16,         TabStop};
    return controls;
}();

// The icon entry gives StyleNone only to reach the field after it, the icon's id. MORVA_VERSION
// has to be a string literal, since it is joined to the text before it by the compiler. The label
// with line breaks is 28 high to hold its three lines.
constexpr DialogControl AboutControls[] = {
    {Icon, NoControlId, "", 11, 17, 20, 20, StyleNone, IdrMainFrame},
    {Label, NoControlId, "MORVA Ver. " MORVA_VERSION, 40, 10, 64, 8},  // from CMake's project()
    {Label, NoControlId, MORVA_TEXT("AboutDialog", "Copyright (C) MORVA 開発チーム"), 40, 22, 140,
     8},
    {Label, NoControlId,
     MORVA_TEXT("AboutDialog",
                "ご意見・不具合のご報告は\nMORVA 開発チームの\n課題一覧までお寄せください。"),
     48, 36, 132, 28},
    {DefaultPushButton, IdOk, "OK", 70, 68, 48, 16, TabStop},
};

// Tab follows the dialog as it is seen: row by row down its groups (the grade of 最強 with its
// level), the wait, the buttons.
constexpr int SettingsTabOrder[] = {
    IdcBoardSize,   IdcStartType,    IdcGameStart,   IdcUserColor, IdcComputerLevel,
    IdcExpertGrade, IdcNextDiceTurn, IdcSetDiceTurn, IdcAutoTurn,  IdcWaitTime,
    IdOk,           IdCancel,
};

// The second field is the translation context and repeats the one in the MORVA_TEXT entries of
// that dialog's controls. Only the settings dialog gives a tab order of its own; the others go by
// the order of their controls.
constexpr DialogTemplate DialogTable[] = {
    {IddSettings, "SettingsDialog", MORVA_TEXT("SettingsDialog", "ｹﾞｰﾑの設定"), 295, 261,
     DialogFont, DialogFontPoints, SettingsControls, SettingsTabOrder},
    {IddOptions, "OptionsDialog", MORVA_TEXT("OptionsDialog", "詳細設定"), 200, 340, DialogFont,
     DialogFontPoints, OptionsControls},
    {IddScore, "ScoreDialog", MORVA_TEXT("ScoreDialog", "MORVAのスコア"), 267, 249, DialogFont,
     DialogFontPoints, ScoreControls},
    {IddAboutBox, "AboutDialog", MORVA_TEXT("AboutDialog", "MORVAのﾊﾞｰｼﾞｮﾝ情報"), 190, 93,
     DialogFont, DialogFontPoints, AboutControls},
};

}  // namespace

// This and the three functions below return views of constant tables that live as long as the
// program, so a caller may keep them and has nothing to free.
std::span<const MenuItem> MainMenu() { return MenuTable; }

std::span<const AcceleratorEntry> MainAccelerators() { return AcceleratorTable; }

std::span<const AcceleratorEntry> ZoomAccelerators() { return ZoomAcceleratorTable; }

std::span<const AcceleratorEntry> UndoAccelerators() { return UndoAcceleratorTable; }

// An unknown id gives an empty string and not a null pointer, so the result can be used as text
// without a check.
const char* LoadResourceString(int id) {
    for (const StringEntry& entry : StringTable) {
        if (entry.Id == id) return entry.Text;
    }
    return "";
}

// CScoreDlg and CSettingsDlg dereference the result in their constructors, so IddScore and
// IddSettings have to stay in DialogTable.
const DialogTemplate* FindDialogTemplate(int id) {
    for (const DialogTemplate& dialog : DialogTable) {
        if (dialog.Id == id) return &dialog;
    }
    return nullptr;
}

}  // namespace morva
