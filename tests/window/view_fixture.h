// view_fixture.h: a CBoardView on the virtual-time host, with helpers to put a text board
// on it, point at cells and read back pixels and image blocks.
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

    // Replaces the game's board by a text board and redraws the board picture from it.
    void PutBoard(std::initializer_list<const char*> rows, int originX = 0, int originY = 0) {
        LoadBoard(View->State, rows, Settings.PanelSize, originX, originY);
        View->ClearBoardSurface();
        View->DrawGrid();
        for (int y = 0; y < Settings.PanelSize; ++y) {
            for (int x = 0; x < Settings.PanelSize; ++x) {
                if (View->State.At(x, y).Owner != NoOwner) View->DrawCellImage(x, y);
            }
        }
    }

    void SetNextDie(const Die& die) {
        View->State.NextDie = die;
        View->DrawNextDieFaces();
    }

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
        for (int y = 0; y < Settings.PanelSize; ++y) {
            for (int x = 0; x < Settings.PanelSize; ++x) {
                if (View->State.At(x, y).Owner == NoOwner &&
                    CheckHumanPlacement(View->State, Settings, x, y) == Placement::Placed) {
                    return Cell{x, y};
                }
            }
        }
        return std::nullopt;
    }

    // The same, for a test that needs one.
    Cell AcceptedCell() const {
        const std::optional<Cell> cell = FirstAcceptedCell();
        EXPECT_TRUE(cell.has_value()) << "no cell accepts the next die";
        return cell.value_or(Cell{0, 0});
    }

    // Board pixel in board coordinates.
    Rgb BoardPixel(int x, int y) const { return View->BoardSurface.Pixel(x, y); }

    // The colour at the middle of a cell's inner rectangle.
    Rgb CellMiddle(Cell cell) const {
        return BoardPixel(5 + 33 * cell.X + 15, 13 + 33 * cell.Y + 15);
    }

    GameSettings Settings;
    Random Generator;
    FixedClock Time{1'000'000};
    FakeHost Host;
    std::unique_ptr<CBoardView> View;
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

// Whether `surface` shows exactly the text over the background where it is drawn.
inline ::testing::AssertionResult ShowsText(const Surface& surface, int x, int y, const char* text,
                                            int cellHeight) {
    const Font font(cellHeight);
    Surface expected(surface.Width(), surface.Height());
    expected.Fill(expected.Bounds(), ColourBackground);
    expected.DrawText(x, y, text, font, ColourWhite);
    const Rect box{x, y, x + font.TextWidth(text), y + cellHeight};
    for (int py = box.Top; py < box.Bottom; ++py) {
        for (int px = box.Left; px < box.Right; ++px) {
            if (surface.Pixel(px, py) != expected.Pixel(px, py)) {
                return ::testing::AssertionFailure()
                       << "\"" << text << "\" differs at " << px << "," << py;
            }
        }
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
