// side_panels.cpp: the check panel, which shows the six faces of a die on the board while
// the button is held on it, and the info panel with the game's options, the record, the
// computer's wait bar and the mark of a game in which a hint was taken.
#include <cstdio>

#include "window/board_view.h"

namespace morva {
namespace {

// The net of the next-dice panel, 136 pixels lower, in face order.
constexpr int CheckFacePos[6][2] = {{49, 198}, {49, 158}, {9, 198},
                                    {49, 238}, {89, 198}, {89, 238}};
constexpr Rect CheckClearing{8, 157, 123, 272};

constexpr Rect WaitBarOuter{4, 85, 4 + 122, 85 + 14};
constexpr Rect WaitBarInner{5, 86, 5 + 120, 86 + 12};
constexpr int WaitBarLeft = 6;
constexpr int WaitBarTop = 87;
constexpr int WaitBarHeight = 10;
constexpr int WaitBarFull = 118;

// The assisted game's mark ends where the record's lines end, on the wait's row, which
// leaves room for it right of "待ち時間".
constexpr int AssistedRight = 124;
constexpr int AssistedTop = 70;

const char* ComputerLevelText(int level) {
    switch (level) {
        case 0:
            return " ｺﾝﾋﾟｭｰﾀｰ：弱い";
        case 2:
            return " ｺﾝﾋﾟｭｰﾀｰ：強い";
        case 3:
            return " ｺﾝﾋﾟｭｰﾀｰ：最強";
        default:
            return " ｺﾝﾋﾟｭｰﾀｰ：普通";
    }
}

}  // namespace

void CBoardView::ShowCheckPanel(int x, int y) {
    if (CheckPanelOpen) return;
    const Die& die = State().At(x, y);
    for (int i = 0; i < FaceCount; ++i) {
        const Surface& image = FaceImages[FaceImageIndex(die.Owner, die.Value[i], die.Dir[i])];
        NextPanelSurface.Copy(image, image.Bounds(), CheckFacePos[i][0], CheckFacePos[i][1]);
    }
    PresentNextPanel();
    CheckPanelOpen = true;
}

void CBoardView::HideCheckPanel() {
    if (!CheckPanelOpen) return;
    NextPanelSurface.Fill(CheckClearing, ColourBackground);
    PresentNextPanel();
    CheckPanelOpen = false;
}

void CBoardView::DrawInfoPanel() {
    InfoSurface.Fill({0, 0, SideWidth, Screen.Height}, ColourBackground);
    char line[96];
    std::snprintf(line, sizeof line, "あなたは %s で %s",
                  State().HumanColour == White ? "白" : "赤",
                  State().ComputerFirst != 0 ? "後攻" : "先攻");
    InfoSurface.DrawText(4, 6, line, InfoFont, ColourWhite);
    std::snprintf(line, sizeof line, " 　　連鎖：%s", Settings.AutoTurn == 1 ? "する" : "しない");
    InfoSurface.DrawText(12, 24, line, InfoFont, ColourWhite);
    std::snprintf(line, sizeof line, " ｻｲｺﾛ回転：%s",
                  Settings.SetDiceTurn == 1 ? "する" : "しない");
    InfoSurface.DrawText(12, 38, line, InfoFont, ColourWhite);
    InfoSurface.DrawText(12, 52, ComputerLevelText(Settings.ComputerLevel), InfoFont, ColourWhite);
    std::snprintf(line, sizeof line, "対戦成績      %3d 戦", Settings.Versus);
    InfoSurface.DrawText(4, 104, line, InfoFont, ColourWhite);
    std::snprintf(line, sizeof line, "%3d 勝 %3d 敗 %3d 分", Settings.Win, Settings.Lose,
                  Settings.Even);
    InfoSurface.DrawText(4, 118, line, InfoFont, ColourWhite);
    if (Preview) {
        DrawPreviewText();
    } else {
        DrawWaitRows();
    }
}

void CBoardView::DrawWaitRows() {
    if (Controller.Assisted()) {
        // A move taken back is the larger help; "待った" is the board games' own word.
        const char* mark = Controller.UndoUsed() ? "待った" : "ﾋﾝﾄ使用";
        InfoSurface.DrawText(AssistedRight - InfoFont.TextWidth(mark), AssistedTop, mark, InfoFont,
                             ColourWhite);
    }
    if (Settings.WaitTime != 0) {
        InfoSurface.DrawText(4, 70, "待ち時間", InfoFont, ColourWhite);
        // The bar is drawn empty, after the texts, whose boxes take the background.
        InfoSurface.Fill(WaitBarOuter, ColourYellow);
        InfoSurface.Fill(WaitBarInner, ColourNavy);
    }
}

void CBoardView::UpdateWaitBar(int elapsed, int total) {
    if (Settings.WaitTime < 1) return;
    if (elapsed > total) {
        InfoSurface.Fill(WaitBarInner, ColourNavy);
        return;
    }
    // The whole-pixel step is taken first, so the last second jumps to the full width.
    const int width = elapsed == total ? WaitBarFull : WaitBarFull / total * elapsed;
    InfoSurface.Fill({WaitBarLeft, WaitBarTop, WaitBarLeft + width, WaitBarTop + WaitBarHeight},
                     ColourYellow);
}

}  // namespace morva
