// board_view.h: CBoardView, the board window — the turn controller that runs each game
// from mouse and timer messages, the board picture, the next-dice panel, the check panel
// and the info panel, all drawn into off-screen surfaces and shown through a Host.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "computer/computer_player.h"
#include "engine/board_display.h"
#include "engine/game_state.h"
#include "engine/placement_rules.h"
#include "engine/random.h"
#include "platform/host.h"
#include "platform/surface.h"
#include "platform/window_message.h"
#include "settings/game_settings.h"

namespace morva {

constexpr Rgb ColourBackground = MakeRgb(0, 80, 0);
constexpr Rgb ColourGrid = MakeRgb(0, 255, 0);
constexpr Rgb ColourYellow = MakeRgb(255, 255, 0);
constexpr Rgb ColourWhite = MakeRgb(255, 255, 255);
constexpr Rgb ColourRed = MakeRgb(255, 0, 0);
constexpr Rgb ColourNavy = MakeRgb(0, 0, 128);

constexpr int WaitTimer = 0;   // one tick a second of the computer's wait
constexpr int BlinkTimer = 1;  // one tick a blink step of the computer's chosen cell
constexpr int WaitTimerPeriod = 1000;
constexpr int BlinkTimerPeriod = 300;
constexpr int SpinPressMilliseconds = 50;

// Window layout: the side column (next-dice panel above the info panel) left of the board.
constexpr int SideWidth = 128;
constexpr int NextPanelHeight = 280;

// Using the view from the shell:
//   BoardWidget widget;                                  // or any Host
//   CBoardView view(settings, random, clock, widget);    // loads the 52 images
//   widget.SetClient(&view);                             // messages and paints reach it
//   view.CreateSurfaces();                               // ends with the first game
//   view.OnRecordsChanged = [&] { SaveNow(); };         // after each finished game
// The New Game command and the settings dialog's OK call view.NewGame(). The settings,
// the generator, the clock and the host must outlive the view.
class CBoardView final : public BoardDisplay, public WindowClient {
public:
    CBoardView(GameSettings& settings, Random& random, const Clock& clock, Host& host);

    // Creates the three surfaces, sized to the screen once, and starts the first game.
    void CreateSurfaces();
    // Drops the game in progress uncounted and sets up the next. A pending computer turn
    // ends first: both timers stopped, Busy and the tick counters 0, so that its die
    // never lands on the new board.
    void NewGame();
    // Called after the records have changed at the end of a game, before the next game.
    std::function<void()> OnRecordsChanged;

    // Turn controller. Acts on mouse moves, left presses and releases and timer ticks;
    // every message then goes on to dispatch (the result is always 0).
    int PreTranslateMessage(const WindowMessage& message) override;
    // Chooses the computer's move and starts blinking its cell.
    void StartComputerTurn() override;
    void FinishComputerTurn(int timerId);
    // click 1 for a left press, 0 for a move; 1 only when a press placed the human's die.
    int HandleBoardMouse(int click, int mx, int my);

    // Board display.
    void PaintWindow() override;  // the three surfaces, nothing else
    void ClearBoardSurface() override;
    void DrawGrid() override;
    void DrawCellImage(int x, int y) override;
    void ShowBoard() override;
    void Pause(int milliseconds) override;
    void RequestRepaint() override;
    void ShowVerdict(const Verdict& verdict) override;
    void BlinkCell(int x, int y, bool on);
    // on 1: the frame moves to the empty cell (x, y); on 0: it goes (x, y ignored).
    void HoverCell(int on, int x, int y);
    // The cell under a window point, none off the cells (side column, grid lines, the
    // gap at each cell's right and bottom, beyond the board).
    std::optional<Cell> CellAtPoint(int mx, int my) const;

    // Next-dice panel.
    void DrawNextPanelFrame() override;
    void DrawNextDieFaces() override;
    // 1 when a left press at (mx, my) hit a control that NextDiceTurn offers.
    int HandlePanelClick(int mx, int my);
    void PressSpinButton(int j);  // 0 left (counter-clockwise), 1 right (clockwise)
    void ClickSideFace(int k);    // 0 north, 1 west, 2 south, 3 east

    // Check and info panels.
    void ShowCheckPanel(int x, int y);
    void HideCheckPanel();
    void DrawInfoPanel() override;
    void UpdateWaitBar(int elapsed, int total);

    // The window's state, open for the shell and tests to read; the operations above
    // are what change it.
    GameState State;
    int Busy = 0;  // 1 while a computer turn is pending: no moves, no presses
    int WaitTicks = 0;
    int BlinkTicks = 0;
    int HoverX = -1;
    int HoverY = -1;
    int CheckPanelShown = 0;
    const int ScreenWidth;
    const int ScreenHeight;

    Surface FaceImages[48];  // colour * 24 + value * 4 + direction
    Surface SpinImages[4];   // left normal, left pressed, right normal, right pressed
    Surface BoardSurface;
    Surface NextPanelSurface;
    Surface InfoSurface;

    Rect CellRect[MaxBoardSide][MaxBoardSide];  // [x][y], set for the cells in play
    Rect FaceRect[6];                           // of the next die's net, in face order
    Rect SpinButtonRect[2];

private:
    void HandleLeftButtonDown(int mx, int my);
    void HandleWaitTick();
    void BlinkStep(int timerId);
    void EndPendingComputerTurn();
    void EndGameAndStartNext();
    void EraseHoverFrame();
    void PresentNextPanel();
    void ShowMessage(std::string_view caption, std::string_view text, MessageIcon icon);

    GameSettings& Settings;
    Random& Generator;
    const Clock& Time;
    Host& Platform;
    ComputerPlayer Computer;
    Font CaptionFont;
    Font InfoFont;
};

// The inner 30 x 30 of a cell rectangle, which the hover frame outlines and a blink fills.
inline Rect InnerRect(const Rect& cell) {
    return {cell.Left + 1, cell.Top + 1, cell.Right, cell.Bottom};
}

inline int FaceImageIndex(int colour, int value, int dir) { return colour * 24 + value * 4 + dir; }

}  // namespace morva
