// rule_figures.h: the positions the help's pictures of the rules show, each written as
// board text, with the move it plays and what its caption states; plain C++, so that a
// test plays every one through the engine.
#pragma once

#include <string>
#include <vector>

#include "engine/game_state.h"
#include "engine/placement_rules.h"
#include "settings/game_settings.h"

namespace morva {

enum class FigureKind {
    DieNet,     // the six places of the unfolded die
    Turns,      // the die after each spin button and each tipped side face
    Placement,  // a position, the human's move, and the board after it
    Refusal,    // a position and a move the rules refuse, with the message
};

// A figure's board is a cut-out of a 12 x 12 board, written in rows from its first cell:
//   '.'  an empty cell          '*'  the empty cell the next die is placed on
//   W3   a White die showing three pips on top (R for Red); an arrow may follow for the
//        top face's direction: ^ up (the default), < left, v down, > right.
// The other faces of such a die come from the first orientation row with that top value,
// their arrows up.
struct RuleFigure {
    const char* Name;  // a word for its image and its file, "capture"
    FigureKind Kind;
    const char* Title;    // marked for translation in context "RuleFigure"
    const char* Caption;  // likewise
    int AutoTurn = 0;
    int SetDiceTurn = 0;
    int OriginX = 0;  // the cut-out's first cell on the board
    int OriginY = 0;
    std::vector<const char*> Rows = {};
    const char* NextDie = "";  // the human's next die, as a board token
    Placement Outcome = Placement::Placed;
};

constexpr int FigureBoardSide = 12;

// In the order the help shows them.
const std::vector<RuleFigure>& RuleFigures();
const RuleFigure& FigureNamed(const std::string& name);

// The rules a figure is played under: its chain and roll rules, every turn of the next
// die allowed, the human White.
GameSettings FigureSettings(const RuleFigure& figure);
// Its position before the move, the human to move with its next die.
GameState FigurePosition(const RuleFigure& figure);
// The cell marked '*'.
Cell FigureMove(const RuleFigure& figure);
// The cut-out's width and height in cells.
int FigureWidth(const RuleFigure& figure);
int FigureHeight(const RuleFigure& figure);

// A die written as a board token, "R2>".
Die FigureDie(const std::string& token);

// The die the unfolded-die and turns figures show.
Die FigureNetDie();

// The die after one of the next-dice panel's six controls.
struct FigureTurn {
    const char* Label;  // marked for translation in context "RuleFigure"
    Die After;
};
// The left and right spin buttons, then the north, west, south and east faces tipped.
std::vector<FigureTurn> FigureTurns(const Die& die);

// The six places of the net in face order, as the names figure writes them.
const char* NetPlaceName(int face);

// The figure's caption in the player's language, a refusal's message quoted after it.
std::string FigureCaptionText(const RuleFigure& figure);
std::string FigureTitleText(const RuleFigure& figure);

}  // namespace morva
