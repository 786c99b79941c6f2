// board_display.h: the narrow seam through which the engine has the board window draw and
// pause, in the order the game's steps run. Everything else comes back as values. The
// window implements it; tests record it; the arena implements it with no drawing and no
// pause.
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
    // Makes the board surface visible at once, before a pause.
    virtual void ShowBoard() = 0;
    virtual void Pause(int milliseconds) = 0;
    virtual void DrawNextPanelFrame() = 0;
    virtual void DrawNextDieFaces() = 0;
    virtual void DrawInfoPanel() = 0;
    virtual void RequestRepaint() = 0;
};

// The drawing steps of a display that draws nothing and never pauses, on top of Display:
// BoardDisplay itself or an interface built on it, for placements that nobody watches.
template <class Display>
class DrawingNothing : public Display {
public:
    void ClearBoardSurface() override {}
    void DrawGrid() override {}
    void DrawCellImage(int, int, const Die&) override {}
    void ShowBoard() override {}
    void Pause(int) override {}
    void DrawNextPanelFrame() override {}
    void DrawNextDieFaces() override {}
    void DrawInfoPanel() override {}
    void RequestRepaint() override {}
};

// A display that draws nothing and never pauses: for placements that nobody watches,
// in tools and tests.
class SilentDisplay final : public DrawingNothing<BoardDisplay> {};

}  // namespace morva
