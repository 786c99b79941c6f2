// board_display.h: the narrow seam through which the engine has the board window draw a
// new game, in the order its steps run. Everything else comes back as values. The window
// implements it; tests record it; the arena implements it with no drawing.
#pragma once

namespace morva {

struct Die;

class BoardDisplay {
public:
    virtual ~BoardDisplay() = default;

    // Fills the board surface with the background and forgets the hover frame; the
    // engine has already emptied the cells.
    virtual void ClearBoardSurface() = 0;
    virtual void DrawGrid() = 0;
    // Draws the top face of `die`, which now stands on (x, y), into the board surface.
    virtual void DrawCellImage(int x, int y, const Die& die) = 0;
    virtual void DrawNextPanelFrame() = 0;
    virtual void DrawNextDieFaces() = 0;
    virtual void DrawInfoPanel() = 0;
    virtual void RequestRepaint() = 0;
};

// The drawing steps of a display that draws nothing, on top of Display:
// BoardDisplay itself or an interface built on it, for games that nobody watches.
template <class Display>
class DrawingNothing : public Display {
public:
    void ClearBoardSurface() override {}
    void DrawGrid() override {}
    void DrawCellImage(int, int, const Die&) override {}
    void DrawNextPanelFrame() override {}
    void DrawNextDieFaces() override {}
    void DrawInfoPanel() override {}
    void RequestRepaint() override {}
};

// A display that draws nothing: for games that nobody watches, in tools and tests.
class SilentDisplay final : public DrawingNothing<BoardDisplay> {};

}  // namespace morva
