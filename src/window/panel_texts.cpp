// panel_texts.cpp: the side panels' words and their boxes.
#include "window/panel_texts.h"

#include <cstdio>

#include "engine/game_text.h"

namespace morva {
namespace {

// The panels are 128 pixels wide; a line keeps clear of the right edge by as much as the
// record's lines, the widest, leave.
constexpr int InfoRight = 124;
// The captions stay inside their frames, whose right edge is at 126.
constexpr int CaptionRight = 125;

const char* ComputerLevelText(int level) {
    switch (level) {
        case 0:
            return Translated("InfoPanel", " ｺﾝﾋﾟｭｰﾀｰ：弱い");
        case 2:
            return Translated("InfoPanel", " ｺﾝﾋﾟｭｰﾀｰ：強い");
        case 3:
            return Translated("InfoPanel", " ｺﾝﾋﾟｭｰﾀｰ：最強");
        default:
            return Translated("InfoPanel", " ｺﾝﾋﾟｭｰﾀｰ：普通");
    }
}

const char* OnOff(int setting) {
    return setting == 1 ? Translated("InfoPanel", "する") : Translated("InfoPanel", "しない");
}

}  // namespace

std::vector<PanelLine> InfoPanelLines(const GameState& state, const GameSettings& settings) {
    char line[128];
    std::vector<PanelLine> lines;
    std::snprintf(
        line, sizeof line, Translated("InfoPanel", "あなたは %s で %s"),
        state.HumanColour == White ? Translated("InfoPanel", "白") : Translated("InfoPanel", "赤"),
        state.ComputerFirst != 0 ? Translated("InfoPanel", "後攻")
                                 : Translated("InfoPanel", "先攻"));
    lines.push_back({4, 6, line, InfoRight});
    std::snprintf(line, sizeof line, Translated("InfoPanel", " 　　連鎖：%s"),
                  OnOff(settings.AutoTurn));
    lines.push_back({12, 24, line, InfoRight});
    std::snprintf(line, sizeof line, Translated("InfoPanel", " ｻｲｺﾛ回転：%s"),
                  OnOff(settings.SetDiceTurn));
    lines.push_back({12, 38, line, InfoRight});
    lines.push_back({12, 52, ComputerLevelText(settings.ComputerLevel), InfoRight});
    std::snprintf(line, sizeof line, Translated("InfoPanel", "対戦成績      %3d 戦"),
                  settings.Versus);
    lines.push_back({4, 104, line, InfoRight});
    std::snprintf(line, sizeof line, Translated("InfoPanel", "%3d 勝 %3d 敗 %3d 分"), settings.Win,
                  settings.Lose, settings.Even);
    lines.push_back({4, 118, line, InfoRight});
    return lines;
}

PanelLine WaitCaption() { return {4, 70, Translated("InfoPanel", "待ち時間"), InfoRight}; }

const char* AssistedMark(bool undoUsed) {
    // A move taken back is the larger help; "待った" is the board games' own word.
    return undoUsed ? Translated("InfoPanel", "待った") : Translated("InfoPanel", "ﾋﾝﾄ使用");
}

PanelLine PreviewLine(int turned) {
    char line[64];
    std::snprintf(line, sizeof line, Translated("InfoPanel", "返せるｻｲｺﾛ：%d個"), turned);
    return {PreviewLeft, PreviewTop, line, PreviewLeft + PreviewWidth};
}

std::vector<std::string> WrapText(const std::string& text, const Font& font, int width) {
    std::vector<std::string> lines(1);
    std::size_t i = 0;
    while (i < text.size()) {
        // One UTF-8 character: its lead byte and the continuation bytes after it.
        std::size_t next = i + 1;
        while (next < text.size() && (static_cast<unsigned char>(text[next]) & 0xC0) == 0x80) {
            ++next;
        }
        const std::string character = text.substr(i, next - i);
        i = next;
        std::string& last = lines.back();
        if (last.empty() && character == " " && lines.size() > 1) continue;
        if (last.empty() || font.TextWidth(last + character) <= width) {
            last += character;
            continue;
        }
        // The words of a line that would overflow move down whole when a space is before
        // them on it.
        const std::size_t space = last.rfind(' ');
        std::string carried;
        if (character != " " && space != std::string::npos && space > 0) {
            carried = last.substr(space + 1);
            last.erase(space);
        }
        if (character != " ") carried += character;
        lines.push_back(carried);
    }
    return lines;
}

PanelLine NextDieCaption() {
    return {12, 7, Translated("NextPanel", "< 次のサイコロ >"), CaptionRight};
}

PanelLine CheckCaption() {
    return {12, 143, Translated("NextPanel", "< チェック >"), CaptionRight};
}

}  // namespace morva
