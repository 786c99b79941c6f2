// rule_figures.cpp: the rules' pictures as positions and the words that go with them.
#include "window/rule_figures.h"

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <stdexcept>

#include "engine/game_text.h"

namespace morva {
namespace {

// Holds the rules' example positions as rows of text tokens and turns them into settings, a board,
// a next die and a move. A token is "." for an empty cell, "*" for the move's cell, or a die such
// as "R2>": colour, top number and an optional arrow. ForEachToken walks the rows for the
// position, the move and the width, so these agree on where each cell lies. Titles and captions
// stay untranslated in the list and are looked up on each call.
constexpr char Arrows[4] = {'^', '<', 'v', '>'};

// The four numbers after a caption are the two rule switches FigureSettings copies, then the board
// cell of the first token. Captions quote numbers and colours from the rows, so the two must
// change together.
std::vector<RuleFigure> MakeFigures() {
    std::vector<RuleFigure> figures;
    figures.push_back(
        {"net", FigureKind::DieNet, MORVA_TEXT("RuleFigure", "サイコロの展開図"),
         MORVA_TEXT("RuleFigure",
                    "次のサイコロは、6 つの面を開いた図で表示されます。中央の黄色い枠が"
                    "上の面で、盤に置いたときに見えるのはこの面だけです。その上が北、"
                    "左が西、下が南、右が東の面で、上の面から開いたように並びます。"
                    "右下の 6 つ目は底の面（盤に着いている面）です。向かい合う面"
                    "（上と底、北と南、西と東）の数を足すと、どのサイコロも 7 です。")});
    figures.push_back({"turns", FigureKind::Turns,
                       MORVA_TEXT("RuleFigure", "次のサイコロを回す・倒す"),
                       MORVA_TEXT("RuleFigure",
                                  "左のボタンは上から見て反時計回りに、右のボタンは時計回りに"
                                  "サイコロを回します。回しても上と底の面の数は変わりません。"
                                  "赤い枠の側面をクリックすると、その面が上に来るようにサイコロが"
                                  "倒れ、元の上の面は反対側の側面に移ります。")});
    // The move is at (3, 3). To its right, red 2 and red 6 end at a white 4, so both turn; below,
    // red 3 ends at a white 5, which does not match.
    figures.push_back({"capture",
                       FigureKind::Placement,
                       MORVA_TEXT("RuleFigure", "取る"),
                       MORVA_TEXT("RuleFigure",
                                  "白の 4 を黄色い枠のマスに置きます。右の列では赤が 2 個並び、"
                                  "その先の白の上の面が置いたサイコロと同じ 4 なので、間の 2 個が"
                                  "白になります。下の列の先の白は 5 で、置いたサイコロの 4 と違う"
                                  "ので取れません。ふさぐ側の自分のサイコロの上の面の数は、置いた"
                                  "サイコロの上の面の数と同じでなければなりません。"),
                       0,
                       0,
                       3,
                       3,
                       {"*  R2 R6 W4 .",  //
                        "R3 .  .  .  .",  //
                        "W5 .  .  .  ."},
                       "W4"});
    // The caption needs the orientation FigureDie picks for a 2 to have 3 on its west face, since
    // the roll to the right brings that face up.
    figures.push_back({"roll",
                       FigureKind::Placement,
                       MORVA_TEXT("RuleFigure", "取ったサイコロが転がる"),
                       MORVA_TEXT("RuleFigure",
                                  "「取ったｻｲｺﾛ」が「回転する」のとき、取ったサイコロは上の面の"
                                  "矢印の向きに 4 分の 1 回転転がります。この赤の 2 は矢印が右を"
                                  "向いているので右へ転がり、西の面にあった 3 が上になります。"
                                  "下の展開図は、取られる前と後のそのサイコロです。"),
                       0,
                       1,
                       3,
                       3,
                       {"* R2> W3"},
                       "W3"});
    // The move at (4, 5) takes the red 2 at (5, 5) against the white 3 at (6, 5). Now a white 2,
    // that die takes the red 4 at (5, 4) against the white 2 at (5, 3). The red 1 at (6, 4) stays,
    // because a die taken by the chain takes nothing itself.
    figures.push_back(
        {"chain",
         FigureKind::Placement,
         MORVA_TEXT("RuleFigure", "連鎖"),
         MORVA_TEXT("RuleFigure",
                    "「連鎖」が「連鎖する」のとき、取ったサイコロはそれぞれ、取られた"
                    "列と直角の 2 方向で、新しい色と上の面の数で相手を取ります。白の 3 "
                    "で取った赤の 2 は白の 2 になり、上の白の 2 との間の赤の 4 を"
                    "取ります。連鎖は 1 段だけで、連鎖で取ったサイコロはもう取り"
                    "ません。白になった 4 の右の赤の 1 は、その先に白の 4 があっても"
                    "赤のままです。"),
         1,
         0,
         3,
         3,
         {".  .  W2 .  .",   //
          ".  .  R4 R1 W4",  //
          ".  *  R2 W3 ."},
         "W3"});
    // The origin must be (0, 0) here: one such as (3, 3) would move the star off the board's
    // corner.
    figures.push_back({"corner-first",
                       FigureKind::Refusal,
                       MORVA_TEXT("RuleFigure", "置けないマス：最初の 1 個"),
                       MORVA_TEXT("RuleFigure",
                                  "盤が空のとき、最初の 1 個は四隅に置けません。四隅のほかなら、"
                                  "どこにでも置けます。"),
                       0,
                       0,
                       0,
                       0,
                       {"* . .",  //
                        ". . .",  //
                        ". . ."},
                       "W1",
                       Placement::CornerRefused});
    // The move at (6, 4) is two columns from the nearest die, the red 1 at (4, 4).
    figures.push_back({"contact",
                       FigureKind::Refusal,
                       MORVA_TEXT("RuleFigure", "置けないマス：離れたマス"),
                       MORVA_TEXT("RuleFigure",
                                  "盤にサイコロがあるときは、どちらかの色のサイコロに縦・横・斜めの"
                                  "どれかで隣り合うマスにしか置けません。水色の点のマスが置ける"
                                  "マスです。"),
                       0,
                       0,
                       2,
                       2,
                       {". .  .  . .",  //
                        ". R3 W2 . .",  //
                        ". W5 R1 . *",  //
                        ". .  .  . ."},
                       "W4",
                       Placement::ContactRefused});
    // The move at (3, 4) touches dice, so contact is not what refuses it. It takes nothing, while
    // (3, 3) would take the red 3 at (4, 3) against the white 3 at (5, 3).
    figures.push_back(
        {"must-capture",
         FigureKind::Refusal,
         MORVA_TEXT("RuleFigure", "置けないマス：取れるマスがあるとき"),
         MORVA_TEXT("RuleFigure",
                    "次のサイコロを今の向きのまま置いて相手のサイコロを取れるマスが"
                    "あるときは、取れないマスには置けません。この白の 3 は水色の点の"
                    "マスに置けば赤の 3 を取れるので、黄色い枠のマスには置けません。"),
         0,
         0,
         3,
         3,
         {". R3 W3 .",  //
          "* W2 .  ."},
         "W3",
         Placement::MustCaptureRefused});
    figures.push_back({"corner",
                       FigureKind::Placement,
                       MORVA_TEXT("RuleFigure", "角のサイコロ"),
                       MORVA_TEXT("RuleFigure",
                                  "角のサイコロは、縦の列でも横の列でも盤の端にあり、その外側に"
                                  "ふさぐサイコロを置くマスがないので、決して取られません。白の 2 "
                                  "は右の赤の 2 を取りますが、角の赤の 5 は取れません。"),
                       0,
                       0,
                       0,
                       0,
                       {"R5 * R2 W2",  //
                        ".  . .  ."},
                       "W2"});
    return figures;
}

// An arrow's place in Arrows is its direction number, so '>' gives 3; the order there must match
// the engine's directions.
int DirOfArrow(char arrow) {
    for (int dir = 0; dir < 4; ++dir) {
        if (Arrows[dir] == arrow) return dir;
    }
    throw std::invalid_argument(std::string("unknown arrow ") + arrow);
}

// Calls `cell` for each token of the rows with its board cell.
template <class CellVisitor>
void ForEachToken(const RuleFigure& figure, CellVisitor cell) {
    int y = figure.OriginY;
    for (const char* row : figure.Rows) {
        std::istringstream tokens(row);
        std::string token;
        // Splitting at white space lets the rows be padded into columns without moving a cell.
        for (int x = figure.OriginX; tokens >> token; ++x) cell(x, y, token);
        ++y;
    }
}

}  // namespace

const std::vector<RuleFigure>& RuleFigures() {
    // Built on the first call and kept, so references from here and from FigureNamed stay good
    // while the program runs.
    static const std::vector<RuleFigure> figures = MakeFigures();
    return figures;
}

const RuleFigure& FigureNamed(const std::string& name) {
    for (const RuleFigure& figure : RuleFigures()) {
        if (figure.Name == name) return figure;
    }
    throw std::invalid_argument("no figure " + name);
}

GameSettings FigureSettings(const RuleFigure& figure) {
    GameSettings settings;
    settings.PanelSize = FigureBoardSide;
    settings.AutoTurn = figure.AutoTurn;
    settings.SetDiceTurn = figure.SetDiceTurn;
    settings.NextDiceTurn = 2;
    settings.UserColor = White;
    return settings;
}

Die FigureDie(const std::string& token) {
    if (token.size() < 2 || token.size() > 3 || (token[0] != 'W' && token[0] != 'R') ||
        token[1] < '1' || token[1] > '6') {
        throw std::invalid_argument("bad die " + token);
    }
    Die die;
    die.Owner = token[0] == 'W' ? White : Red;
    // The table is read in fours by top number, and the first row of the four is used: a 2 gives
    // row 4 * 1 = 4.
    const int row = 4 * (token[1] - '1');
    for (int face = 0; face < FaceCount; ++face) die.Value[face] = OrientationTable[row][face];
    // Only the top face's direction is set here; an unknown third character throws in DirOfArrow.
    die.Dir[FaceTop] = token.size() == 3 ? DirOfArrow(token[2]) : DirUp;
    return die;
}

GameState FigurePosition(const RuleFigure& figure) {
    GameState state;
    state.HumanColour = White;
    state.ComputerColour = Red;
    ForEachToken(figure, [&](int x, int y, const std::string& token) {
        // Checked before At is reached, and for empty cells too, so the whole figure must fit the
        // board.
        if (!InsideBoard(x, y, FigureBoardSide)) throw std::out_of_range("figure off the board");
        if (token == "." || token == "*") return;
        state.At(x, y) = FigureDie(token);
        ++state.DiceCount;
    });
    // FigureDie throws on an empty token, so a figure without a next die keeps the state's default
    // one.
    if (figure.NextDie[0] != '\0') state.NextDie = FigureDie(figure.NextDie);
    return state;
}

Cell FigureMove(const RuleFigure& figure) {
    // Stays (-1, -1) when the rows hold no star. Otherwise the origin is included: the chain's
    // star in column 1, row 2 gives (4, 5).
    Cell move{-1, -1};
    ForEachToken(figure, [&](int x, int y, const std::string& token) {
        if (token == "*") move = {x, y};
    });
    return move;
}

int FigureWidth(const RuleFigure& figure) {
    int width = 0;
    ForEachToken(figure, [&](int x, int, const std::string&) {
        // The longest row decides. The chain's last token is at x 7, so 7 - 3 + 1 = 5; no rows
        // give 0.
        width = std::max(width, x - figure.OriginX + 1);
    });
    return width;
}

int FigureHeight(const RuleFigure& figure) { return static_cast<int>(figure.Rows.size()); }

Die FigureNetDie() {
    // Every face's arrows point their own way, so that each turn shows in them too.
    Die die;
    die.Owner = White;
    constexpr int Row = 9;
    constexpr int32_t Dirs[FaceCount] = {DirRight, DirUp, DirDown, DirLeft, DirUp, DirLeft};
    for (int face = 0; face < FaceCount; ++face) {
        die.Value[face] = OrientationTable[Row][face];
        die.Dir[face] = Dirs[face];
    }
    return die;
}

std::vector<FigureTurn> FigureTurns(const Die& die) {
    // Each side face is paired with the roll that brings it to the top: the north face comes up
    // when the die rolls south.
    return {
        {MORVA_TEXT("RuleFigure", "左ボタン"), SpinDie(die, SpinCounterClockwise)},
        {MORVA_TEXT("RuleFigure", "右ボタン"), SpinDie(die, SpinClockwise)},
        {MORVA_TEXT("RuleFigure", "北の面"), RollDie(die, RollSouth)},
        {MORVA_TEXT("RuleFigure", "西の面"), RollDie(die, RollEast)},
        {MORVA_TEXT("RuleFigure", "南の面"), RollDie(die, RollNorth)},
        {MORVA_TEXT("RuleFigure", "東の面"), RollDie(die, RollWest)},
    };
}

const char* NetPlaceName(int face) {
    // The names stand in the order of the face numbers, since face picks one directly; it must be
    // from 0 to FaceCount - 1.
    static const char* const names[FaceCount] = {
        MORVA_TEXT("RuleFigure", "上"), MORVA_TEXT("RuleFigure", "北"),
        MORVA_TEXT("RuleFigure", "西"), MORVA_TEXT("RuleFigure", "南"),
        MORVA_TEXT("RuleFigure", "東"), MORVA_TEXT("RuleFigure", "底"),
    };
    return Translated("RuleFigure", names[face]);
}

std::string FigureTitleText(const RuleFigure& figure) {
    return Translated("RuleFigure", figure.Title);
}

std::string FigureCaptionText(const RuleFigure& figure) {
    std::string text = Translated("RuleFigure", figure.Caption);
    if (figure.Kind != FigureKind::Refusal) return text;
    char quoted[256];
    // The message's temporary string lives until the call ends, so its c_str can be read here. The
    // quoted line keeps at most 255 bytes.
    std::snprintf(quoted, sizeof quoted, Translated("RuleFigure", "表示されるメッセージ：「%s」"),
                  RefusalMessage(figure.Outcome).Text.c_str());
    return text + quoted;
}

}  // namespace morva
