// panel_texts.cpp: the side panels' words and their boxes.
#include "window/panel_texts.h"

#include <algorithm>
#include <cstdio>

#include "engine/game_text.h"
#include "platform/line_breaks.h"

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

// A level in the fewest words, for a line that names both sides'.
const char* ShortLevelText(int level) {
    switch (level) {
        case 0:
            return Translated("InfoPanel", "弱い");
        case 2:
            return Translated("InfoPanel", "強い");
        case 3:
            return Translated("InfoPanel", "最強");
        default:
            return Translated("InfoPanel", "普通");
    }
}

const char* OnOff(int setting) {
    return setting == 1 ? Translated("InfoPanel", "する") : Translated("InfoPanel", "しない");
}

}  // namespace

const char* ColourToMoveText(int32_t colour) {
    return colour == White ? Translated("InfoPanel", "白の番です")
                           : Translated("InfoPanel", "赤の番です");
}

std::vector<PanelLine> InfoPanelLines(const GameState& state, const GameSettings& settings,
                                      const PanelPlayers& players) {
    char line[128];
    std::vector<PanelLine> lines;
    const Players& play = players.Play;
    if (play.AgainstComputer()) {
        std::snprintf(line, sizeof line, Translated("InfoPanel", "あなたは %s で %s"),
                      state.HumanColour == White ? Translated("InfoPanel", "白")
                                                 : Translated("InfoPanel", "赤"),
                      state.ComputerFirst != 0 ? Translated("InfoPanel", "後攻")
                                               : Translated("InfoPanel", "先攻"));
        lines.push_back({4, 6, line, InfoRight});
    } else if (players.Paused) {
        lines.push_back({4, 6, Translated("InfoPanel", "一時停止中"), InfoRight});
    } else {
        lines.push_back({4, 6, ColourToMoveText(players.ToMove), InfoRight});
    }
    std::snprintf(line, sizeof line, Translated("InfoPanel", " 　　連鎖：%s"),
                  OnOff(settings.AutoTurn));
    lines.push_back({12, 24, line, InfoRight});
    std::snprintf(line, sizeof line, Translated("InfoPanel", " ｻｲｺﾛ回転：%s"),
                  OnOff(settings.SetDiceTurn));
    lines.push_back({12, 38, line, InfoRight});
    if (play.BothPeople) {
        lines.push_back({12, 52, Translated("InfoPanel", " 二人で対戦"), InfoRight});
    } else if (play.BothComputers) {
        std::snprintf(line, sizeof line, Translated("InfoPanel", " 白:%s 赤:%s"),
                      ShortLevelText(play.WhiteLevel), ShortLevelText(settings.ComputerLevel));
        lines.push_back({12, 52, line, InfoRight});
    } else {
        lines.push_back({12, 52, ComputerLevelText(settings.ComputerLevel), InfoRight});
    }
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

namespace {

// The line from `start` to `end`, without the spaces it ends in, which hang past the edge.
std::string LineBetween(const std::string& text, std::size_t start, std::size_t end) {
    while (end > start && text[end - 1] == ' ') --end;
    return text.substr(start, end - start);
}

// Where each UTF-8 character after `start` ends, but the last: the breaks of last resort.
std::vector<LineBreak> CharacterBreaks(const std::string& text, std::size_t start) {
    std::vector<LineBreak> breaks;
    for (std::size_t i = start + 1; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) breaks.push_back({i, false});
    }
    return breaks;
}

// The end of the longest line from `start` that fits, among the breaks after it; 0 when
// none does.
std::size_t LastFitting(const std::string& text, std::size_t start,
                        const std::vector<LineBreak>& breaks, bool betweenWordsOnly,
                        const Font& font, int width) {
    std::size_t fitting = 0;
    for (const LineBreak& at : breaks) {
        if (at.Offset <= start || (betweenWordsOnly && !at.BetweenWords)) continue;
        if (font.TextWidth(LineBetween(text, start, at.Offset)) > width) break;
        fitting = at.Offset;
    }
    return fitting;
}

}  // namespace

std::vector<std::string> WrapText(const std::string& text, const Font& font, int width) {
    const std::vector<LineBreak> breaks = LineBreaks(text);
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        if (font.TextWidth(LineBetween(text, start, text.size())) <= width) {
            lines.push_back(LineBetween(text, start, text.size()));
            return lines;
        }
        // Between words where one fits; else inside a word where the rules let it part;
        // else, for a word longer than the line, between any two of its characters.
        std::size_t end = LastFitting(text, start, breaks, true, font, width);
        if (end == 0) end = LastFitting(text, start, breaks, false, font, width);
        if (end == 0) {
            const std::vector<LineBreak> characters = CharacterBreaks(text, start);
            end = LastFitting(text, start, characters, false, font, width);
            // A line holds one character however narrow it is.
            if (end == 0) end = characters.empty() ? text.size() : characters.front().Offset;
        }
        lines.push_back(LineBetween(text, start, end));
        start = end;
        // A space where the line is full starts no line.
        while (start < text.size() && text[start] == ' ') ++start;
        if (start == text.size()) return lines;
    }
}

int PreviewLinesTop(std::size_t lines) {
    // Three lines stand higher, and so still above the record.
    const int height = static_cast<int>(lines - 1) * RefusalLinePitch + CaptionCellHeight;
    return std::min(PreviewTop, PreviewRowsBottom - height);
}

PanelLine NextDieCaption() {
    return {12, 7, Translated("NextPanel", "< 次のサイコロ >"), CaptionRight};
}

PanelLine CheckCaption() {
    return {12, 143, Translated("NextPanel", "< チェック >"), CaptionRight};
}

}  // namespace morva
