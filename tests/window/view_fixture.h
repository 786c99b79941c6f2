// view_fixture.h: a CBoardView on the virtual-time host, with helpers to put a text board
// on it, point at cells and read back pixels and image blocks of the window as the host
// presents it, which is what the player sees.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>

#include "engine/placement_rules.h"
#include "platform/fake_host.h"
#include "support/board_text.h"
#include "window/board_view.h"

namespace morva::testing {

struct Point {
    int X;
    int Y;
};

// Plays the placement being shown to its end in virtual time, a step a period, so that
// what follows it (the turn passed on, or the verdict) has come.
inline void FinishShowing(FakeHost& host, const CBoardView& view) {
    while (view.Turns().ShowingPlacement() && host.TimerRunning(StepTimer)) {
        host.AdvanceTime(host.TimerPeriod(StepTimer));
    }
    EXPECT_FALSE(view.Turns().ShowingPlacement()) << "a placement shown without its timer";
}

class ViewTest : public ::testing::Test {
protected:
    ViewTest() {
        // Tests change these before Start() as they need; the human opens by default.
        Settings.GameStart = 0;
        Settings.WaitTime = 0;
    }

    // Constructs the view and starts the first game.
    void Start() {
        View = std::make_unique<CBoardView>(Settings, Generator, Time, Host);
        Host.Attach(*View);
        View->CreateSurfaces();
        Host.Idle();
    }

    // The window's face that the turn controller draws and times through.
    TurnWindow& Window() { return *View; }

    // Replaces the game's board by a text board and shows the window redrawn from it.
    void PutBoard(std::initializer_list<const char*> rows, int originX = 0, int originY = 0) {
        GameState state = View->State();
        LoadBoard(state, rows, Settings.PanelSize, originX, originY);
        View->SetPosition(state);
        Host.Idle();
    }

    void SetNextDie(const Die& die) {
        GameState state = View->State();
        state.NextDie = die;
        View->SetPosition(state);
        Host.Idle();
    }

    // A command that starts a new game, and the paint that follows it.
    void NewGame() {
        View->NewGame();
        Host.Idle();
    }

    void FinishShowing() { ::morva::testing::FinishShowing(Host, *View); }

    // Paints the window, as the event loop does after a drawing call made directly.
    void Repaint() {
        Window().RequestRepaint();
        Host.Idle();
    }

    // The parts of the window as shown, each in its own coordinates: the board right of
    // the side column, the next-dice panel at the top of it, the info panel below that.
    Surface ShownBoard() const {
        return Part({SideWidth, 0, Host.Window().Width(), WindowBottom()});
    }
    const Surface& ShownNextPanel() const { return Host.Window(); }
    Surface ShownInfo() const { return Part({0, NextPanelHeight, SideWidth, WindowBottom()}); }

    // Window points of a cell: its top-left pixel and a pixel well inside it.
    static Point CellCorner(int x, int y) { return {SideWidth + 5 + 33 * x, 13 + 33 * y}; }
    static Point CellCentre(int x, int y) { return {SideWidth + 20 + 33 * x, 28 + 33 * y}; }

    void Press(Point at) { Host.LeftButtonDown(at.X, at.Y); }
    void Release(Point at) { Host.LeftButtonUp(at.X, at.Y); }
    void Move(Point at) { Host.MouseMove(at.X, at.Y); }
    void Click(Point at) {
        Press(at);
        Release(at);
    }

    // The first cell, in board order, where the human's next die would be accepted.
    std::optional<Cell> FirstAcceptedCell() const {
        return ::morva::FirstAcceptedCell(View->State(), Settings);
    }

    // The same, for a test that needs one.
    Cell AcceptedCell() const {
        const std::optional<Cell> cell = FirstAcceptedCell();
        EXPECT_TRUE(cell.has_value()) << "no cell accepts the next die";
        return cell.value_or(Cell{0, 0});
    }

    // Board pixel in board coordinates, as shown.
    Rgb BoardPixel(int x, int y) const { return Host.Window().Pixel(SideWidth + x, y); }

    // The colour at the middle of a cell's inner rectangle.
    Rgb CellMiddle(Cell cell) const {
        return BoardPixel(5 + 33 * cell.X + 15, 13 + 33 * cell.Y + 15);
    }

    GameSettings Settings;
    Random Generator;
    FixedClock Time{1'000'000};
    // A window as large as the view's surfaces, which is what the largest board needs.
    FakeHost Host{ContentSizeNeeded(MaxBoardSide)};
    std::unique_ptr<CBoardView> View;

private:
    int WindowBottom() const { return Host.Window().Height(); }
    Surface Part(const Rect& rect) const {
        Surface part(rect.Width(), rect.Height());
        part.Copy(Host.Window(), rect, 0, 0);
        return part;
    }
};

// Whether the 32 x 32 block of `surface` at (x, y) is exactly `image`.
inline ::testing::AssertionResult ShowsImage(const Surface& surface, int x, int y,
                                             const Surface& image) {
    for (int dy = 0; dy < image.Height(); ++dy) {
        for (int dx = 0; dx < image.Width(); ++dx) {
            if (surface.Pixel(x + dx, y + dy) != image.Pixel(dx, dy)) {
                return ::testing::AssertionFailure() << "differs at " << x + dx << "," << y + dy;
            }
        }
    }
    return ::testing::AssertionSuccess();
}

// Whether every pixel of the rectangle has the colour.
inline ::testing::AssertionResult FilledWith(const Surface& surface, const Rect& rect, Rgb colour) {
    for (int y = rect.Top; y < rect.Bottom; ++y) {
        for (int x = rect.Left; x < rect.Right; ++x) {
            if (surface.Pixel(x, y) != colour) {
                return ::testing::AssertionFailure()
                       << "pixel " << x << "," << y << " is " << std::hex << surface.Pixel(x, y);
            }
        }
    }
    return ::testing::AssertionSuccess();
}

// Whether `surface` shows exactly the text over the background where it is drawn, white
// strokes on the board's colour.
inline ::testing::AssertionResult ShowsText(const Surface& surface, int x, int y, const char* text,
                                            int cellHeight) {
    const Font font(cellHeight);
    Surface expected(surface.Width(), surface.Height());
    expected.Fill(expected.Bounds(), ColourBackground);
    expected.DrawText(x, y, text, font, ColourWhite);
    const Rect box{x, y, x + font.TextWidth(text), y + cellHeight};
    int background = 0;
    for (int py = box.Top; py < box.Bottom; ++py) {
        for (int px = box.Left; px < box.Right; ++px) {
            if (surface.Pixel(px, py) != expected.Pixel(px, py)) {
                return ::testing::AssertionFailure()
                       << "\"" << text << "\" differs at " << px << "," << py;
            }
            background += surface.Pixel(px, py) == ColourBackground;
        }
    }
    // Most of a line of text is the space between its strokes; without the board's colour
    // there the white text cannot be read.
    if (2 * background < box.Width() * box.Height()) {
        return ::testing::AssertionFailure()
               << "\"" << text << "\" does not stand on the board's colour";
    }
    return ::testing::AssertionSuccess();
}

// Whether two surfaces agree on every pixel of the rectangle.
inline ::testing::AssertionResult SameIn(const Surface& actual, const Surface& expected,
                                         const Rect& rect) {
    for (int y = rect.Top; y < rect.Bottom; ++y) {
        for (int x = rect.Left; x < rect.Right; ++x) {
            if (actual.Pixel(x, y) != expected.Pixel(x, y)) {
                return ::testing::AssertionFailure() << "differs at " << x << "," << y;
            }
        }
    }
    return ::testing::AssertionSuccess();
}

}  // namespace morva::testing
