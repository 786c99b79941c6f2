// board_facts.h: what the board window tells an assistive technology — each cell's name,
// the key cursor, and the side panels' texts — and how it hears of their changes. Plain
// C++: the window layer answers, the Qt board widget reads and announces.
#pragma once

#include <string>

#include "platform/surface.h"

namespace morva {

// The texts beside the board: the next die, the info panel, and the game's course (whose
// turn, the latest move, the verdict).
enum class BoardPanel { NextDie, Info, Course };
constexpr int BoardPanelCount = 3;

class BoardFacts {
public:
    // The side of the board in play, in cells.
    virtual int FactsBoardSide() const = 0;
    // A cell's place and what stands on it, in the player's language.
    virtual std::string CellName(int x, int y) const = 0;
    // Where a cell and a panel stand, in picture pixels.
    virtual Rect CellArea(int x, int y) const = 0;
    virtual Rect PanelArea(BoardPanel panel) const = 0;
    // The key cursor's cell.
    virtual int CursorColumn() const = 0;
    virtual int CursorRow() const = 0;
    virtual std::string PanelName(BoardPanel panel) const = 0;
    virtual std::string PanelText(BoardPanel panel) const = 0;

protected:
    ~BoardFacts() = default;
};

enum class FactsChange {
    Board,   // the board's side or every cell: a new game or position
    Cell,    // the cell (x, y)
    Cursor,  // the key cursor moved
    Panel,   // a panel's text, the panel's index in x
};

class BoardFactsListener {
public:
    // Whether anyone hears the changes now: while nobody does, the facts are not compared.
    virtual bool Listening() const = 0;
    virtual void FactsChanged(FactsChange change, int x, int y) = 0;

protected:
    ~BoardFactsListener() = default;
};

}  // namespace morva
