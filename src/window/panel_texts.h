// panel_texts.h: the words the side panels draw, in the player's language, with where each
// line starts and the box it must end in. The panels are fixed in size, so a translation
// is only good when every line fits its box.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/game_state.h"
#include "platform/surface.h"
#include "settings/game_settings.h"
#include "window/players.h"

namespace morva {

struct PanelLine {
    int X = 0;
    int Y = 0;
    std::string Text;
    int Right = 0;  // the box's right edge, exclusive
};

// Who plays, as the info panel names them: the colour to move and, with the computer on
// both sides, whether the game is paused.
struct PanelPlayers {
    Players Play;
    int32_t ToMove = White;
    bool Paused = false;
};

// The info panel's lines from its top: the human's colour and turn (or, without the
// computer on one side, the colour to move), the two rules, the computer's strength (or
// who plays) and the record.
std::vector<PanelLine> InfoPanelLines(const GameState& state, const GameSettings& settings,
                                      const PanelPlayers& players = {});

// "白の番です" or "赤の番です".
const char* ColourToMoveText(int32_t colour);

// "待ち時間" on its row; the assisted game's mark is drawn right-aligned on the same row and
// must not reach it.
PanelLine WaitCaption();
constexpr int AssistedMarkRight = 124;
constexpr int AssistedMarkTop = 70;
const char* AssistedMark(bool undoUsed);

// The preview's count of the dice the hovered placement would turn, or the refusal's own
// words in the caption's smaller face, on the rows of the wait, which are idle on the
// human's turn.
PanelLine PreviewLine(int turned);
constexpr int PreviewRowsTop = 66;
constexpr int PreviewRowsBottom = 101;
constexpr int PreviewLeft = 4;
constexpr int PreviewTop = 70;
constexpr int PreviewWidth = 120;
constexpr int RefusalLinePitch = 11;
constexpr int CaptionCellHeight = 10;
// The top of the first of so many refusal lines.
int PreviewLinesTop(std::size_t lines);

// The text cut into lines no wider than `width`, each as long as fits: between words (at
// spaces, or where Japanese goes on to a new word), else where the line breaking rules
// let a word part, else between two characters; no line starts with a space, nor with
// what Japanese keeps off a line's start (、。」ー and the like).
std::vector<std::string> WrapText(const std::string& text, const Font& font, int width);

// The next-dice panel's two captions, each cutting the top edge of its frame.
PanelLine NextDieCaption();
PanelLine CheckCaption();

}  // namespace morva
