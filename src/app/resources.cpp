// resources.cpp: the tables behind resources.h. Positions and sizes of dialog controls are
// in dialog units; controls are listed in tab order.
#include "app/resources.h"

#include <array>

namespace morva {

namespace {

constexpr MenuItem OptionsMenu[] = {
    {"ﾋﾝﾄ(&T)", IdShowHint, {}, "Ctrl+T"},
    {"元に戻す(&U)", IdUndo, {}, "Ctrl+Z"},
    {"詳細設定(&P)...", IdShowOptions},
};

constexpr MenuItem MenuTable[] = {
    {"終了(&X)", IdAppExit},
    {"新しいｹﾞｰﾑ(&N)", IdNewGame},
    {"スコア(&R)", IdShowScores},
    {"設定(&S)", IdApplySettings},
    {"ﾊﾞｰｼﾞｮﾝ情報(&A)", IdAppAbout},
    {"ﾍﾙﾌﾟ(&H)", IdHelpFinder},
    {"ｵﾌﾟｼｮﾝ(&O)", IdOptionsMenu, OptionsMenu},
};

constexpr AcceleratorEntry AcceleratorTable[] = {
    {"Alt+A", IdAppAbout},       {"Alt+H", IdHelpFinder},    {"Alt+N", IdNewGame},
    {"Alt+R", IdShowScores},     {"Alt+S", IdApplySettings}, {"F1", IdHelp},
    {"Shift+F1", IdContextHelp}, {"Alt+X", IdAppExit},       {"Alt+O", IdOptionsMenu},
    {"Ctrl+T", IdShowHint},
};

constexpr AcceleratorEntry ZoomAcceleratorTable[] = {
    {"Ctrl++", IdZoomIn},
    {"Ctrl+=", IdZoomIn},
    {"Ctrl+-", IdZoomOut},
    {"Ctrl+0", IdZoomAutomatic},
};

constexpr AcceleratorEntry UndoAcceleratorTable[] = {
    {"Ctrl+Z", IdUndo},
};

struct StringEntry {
    int Id;
    const char* Text;
};

constexpr StringEntry StringTable[] = {
    {IdrMainFrame, "MORVA"},
    {IdsAppName, "MORVA"},
};

constexpr const char* DialogFont = "ＭＳ Ｐゴシック";
constexpr int DialogFontPoints = 9;

using enum ControlKind;

constexpr unsigned FirstRadio = GroupStart | TabStop;

constexpr DialogControl SettingsControls[] = {
    {GroupBox, NoControlId, " スタイル ", 8, 8, 280, 76},
    {RadioButton, 1000, "１２ｘ１２", 68, 20, 36, 10, FirstRadio},
    {RadioButton, 1001, "１６ｘ１６", 128, 20, 36, 10},
    {RadioButton, 1002, "２０ｘ２０", 184, 20, 36, 10},
    {Label, NoControlId, "ﾏｽ目の数", 16, 20, 30, 8},
    {RadioButton, 1008, "標準", 68, 36, 30, 10, FirstRadio},
    {RadioButton, 1014, "ﾌﾘｰｽﾀｲﾙ", 128, 36, 45, 10},
    {Label, NoControlId, "ｹﾞｰﾑの開始", 16, 36, 37, 8},
    {RadioButton, 1017, "先攻", 68, 52, 30, 10, FirstRadio},
    {RadioButton, 1018, "後攻", 128, 52, 30, 10},
    {RadioButton, 1019, "ﾗﾝﾀﾞﾑ", 184, 52, 34, 10},
    {Label, NoControlId, "先攻・後攻", 16, 52, 32, 8},
    {RadioButton, 1015, "白", 68, 68, 23, 10, FirstRadio},
    {RadioButton, 1016, "赤", 128, 68, 23, 10},
    {Label, NoControlId, "人間のｻｲｺﾛ", 16, 68, 38, 8},
    {GroupBox, NoControlId, " 難易度 ", 8, 92, 280, 44},
    {RadioButton, 1004, "弱い", 68, 104, 29, 10, FirstRadio},
    {RadioButton, 1005, "普通", 128, 104, 30, 10},
    {RadioButton, 1006, "強い", 184, 104, 29, 10},
    {RadioButton, IdcComputerLevelExpert, "最強", 240, 104, 29, 10},
    {Label, NoControlId, "ｺﾝﾋﾟｭｰﾀの強さ", 16, 104, 44, 8},
    {RadioButton, 1011, "回転なし", 68, 120, 41, 10, FirstRadio},
    {RadioButton, 1012, "左右回転のみ", 128, 120, 52, 10},
    {RadioButton, 1013, "自由", 184, 120, 30, 10},
    {Label, NoControlId, "次ｻｲｺﾛの回転", 16, 120, 44, 8},
    {GroupBox, NoControlId, " ルール ", 8, 144, 280, 44},
    {RadioButton, 1003, "回転しない", 68, 156, 47, 10, FirstRadio},
    {RadioButton, 1007, "回転する", 128, 156, 42, 10},
    {Label, NoControlId, "取ったｻｲｺﾛ", 16, 156, 36, 8},
    {RadioButton, 1009, "連鎖しない", 68, 172, 47, 10, FirstRadio},
    {RadioButton, 1010, "連鎖する", 128, 172, 42, 10},
    {Label, NoControlId, "連鎖", 16, 172, 15, 8},
    {DefaultPushButton, IdOk, "新しい設定でNew Game", 152, 236, 80, 16, TabStop},
    {PushButton, IdCancel, "ｷｬﾝｾﾙ", 240, 236, 48, 16, TabStop},
    {Label, NoControlId, "ｺﾝﾋﾟｭｰﾀがｻｲｺﾛを置くまでの時間", 16, 208, 98, 12, CentreVertically},
    {GroupBox, NoControlId, "その他", 8, 196, 280, 32},
    {Edit, IdcWaitTime, "", 128, 208, 24, 12, TabStop | AlignRight},
    {SpinControl, IdcWaitSpin, "", 148, 208, 8, 14},
    {Label, NoControlId, "秒", 160, 208, 8, 12, CentreVertically},
};

constexpr DialogControl OptionsControls[] = {
    {GroupBox, NoControlId, " 表示 ", 8, 8, 184, 44},
    {CheckBox, IdcShowAcceptedCells, "置ける場所を表示", 16, 20, 100, 10, TabStop},
    {CheckBox, IdcShowCapturePreview, "返せるサイコロを表示", 16, 34, 100, 10, TabStop},
    {GroupBox, NoControlId, " 速さ ", 8, 58, 184, 28},
    {Label, NoControlId, "返す動きと点滅", 16, 70, 52, 8},
    {RadioButton, IdcAnimationSpeed, "標準", 84, 70, 30, 10, FirstRadio},
    {RadioButton, IdcAnimationSpeed + 1, "速い", 132, 70, 30, 10},
    {GroupBox, NoControlId, " その他 ", 8, 92, 184, 30},
    {CheckBox, IdcKeepUnfinishedGame, "終了時のゲームを続ける", 16, 105, 110, 10, TabStop},
    {DefaultPushButton, IdOk, "OK", 88, 130, 48, 16, TabStop},
    {PushButton, IdCancel, "ｷｬﾝｾﾙ", 144, 130, 48, 16, TabStop},
};

constexpr const char* RankTexts[] = {"１", "２", "３", "４", "５", "６", "７", "８", "９", "１０"};
constexpr const char* TableCaptions[] = {"１２×１２マス", "１６×１６マス", "２０×２０マス"};

constexpr unsigned ScoreField = AlignCentre | CentreVertically | SunkenBorder;
constexpr unsigned RankLabel = AlignRight | CentreVertically;
constexpr unsigned CounterLabel = CentreVertically;

constexpr std::size_t ScoreControlCount = 8 + 3 * (2 + 2 * 10) + 2;

constexpr auto ScoreControls = [] {
    std::array<DialogControl, ScoreControlCount> controls{};
    std::size_t n = 0;
    controls[n++] = {Label, NoControlId, "対戦数", 16, 9, 22, 11, CounterLabel};
    controls[n++] = {Label, IdcVersus, "", 43, 8, 27, 11, ScoreField};
    controls[n++] = {Label, NoControlId, "勝ち", 79, 8, 16, 11, CounterLabel};
    controls[n++] = {Label, IdcWin, "", 99, 8, 27, 11, ScoreField};
    controls[n++] = {Label, NoControlId, "負け", 131, 8, 16, 11, CounterLabel};
    controls[n++] = {Label, IdcLose, "", 151, 8, 27, 11, ScoreField};
    controls[n++] = {Label, NoControlId, "引き分け", 183, 8, 28, 11, CounterLabel};
    controls[n++] = {Label, IdcEven, "", 215, 8, 27, 11, ScoreField};
    constexpr int tableLeft[] = {8, 92, 176};
    for (int t = 0; t < 3; ++t) {
        const int x = tableLeft[t];
        controls[n++] = {GroupBox, NoControlId, TableCaptions[t], x, 28, 80, 188};
        controls[n++] = {Label, NoControlId, "人間 / ｺﾝﾋﾟｭｰﾀ", x + 24, 40, 47, 8};
        for (int r = 0; r < 10; ++r) {
            const int y = 52 + 16 * r;
            controls[n++] = {Label, NoControlId, RankTexts[r], x + 8, y, 10, 12, RankLabel};
            controls[n++] = {Label, IdcScoreEntry + 10 * t + r, "", x + 24, y, 48, 12, ScoreField};
        }
    }
    controls[n++] = {DefaultPushButton, IdCancel, "閉じる", 208, 224, 48, 16, TabStop};
    controls[n++] = {PushButton, IdOk, "クリアする", 152, 224, 48, 16, TabStop};
    return controls;
}();

constexpr DialogControl AboutControls[] = {
    {Icon, NoControlId, "", 11, 17, 20, 20, StyleNone, IdrMainFrame},
    {Label, NoControlId, "MORVA Ver. " MORVA_VERSION, 40, 10, 64, 8},  // from CMake's project()
    {Label, NoControlId, "Copyright (C) MORVA 開発チーム", 40, 22, 140, 8},
    {Label, NoControlId,
     "ご意見・不具合のご報告は\nMORVA 開発チームの\n課題一覧までお寄せください。", 48, 36, 132, 28},
    {DefaultPushButton, IdOk, "OK", 70, 68, 48, 16, TabStop},
};

constexpr DialogTemplate DialogTable[] = {
    {IddSettings, "ｹﾞｰﾑの設定", 295, 261, DialogFont, DialogFontPoints, SettingsControls},
    {IddOptions, "詳細設定", 200, 154, DialogFont, DialogFontPoints, OptionsControls},
    {IddScore, "MORVAのスコア", 267, 249, DialogFont, DialogFontPoints, ScoreControls},
    {IddAboutBox, "MORVAのﾊﾞｰｼﾞｮﾝ情報", 190, 93, DialogFont, DialogFontPoints, AboutControls},
};

}  // namespace

std::span<const MenuItem> MainMenu() { return MenuTable; }

std::span<const AcceleratorEntry> MainAccelerators() { return AcceleratorTable; }

std::span<const AcceleratorEntry> ZoomAccelerators() { return ZoomAcceleratorTable; }

std::span<const AcceleratorEntry> UndoAccelerators() { return UndoAcceleratorTable; }

const char* LoadResourceString(int id) {
    for (const StringEntry& entry : StringTable) {
        if (entry.Id == id) return entry.Text;
    }
    return "";
}

const DialogTemplate* FindDialogTemplate(int id) {
    for (const DialogTemplate& dialog : DialogTable) {
        if (dialog.Id == id) return &dialog;
    }
    return nullptr;
}

}  // namespace morva
