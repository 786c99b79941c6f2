// board_view.h: CBoardView, the board window — the turn controller that runs each game
// from mouse and timer messages, the board picture, the next-dice panel, the check panel
// and the info panel, all drawn into off-screen surfaces and shown through a Host.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/game_state.h"
#include "engine/random.h"
#include "platform/board_facts.h"
#include "platform/host.h"
#include "platform/surface.h"
#include "platform/window_message.h"
#include "settings/game_settings.h"
#include "window/capture_preview.h"
#include "window/die_net.h"
#include "window/face_art.h"
#include "window/turn_controller.h"

namespace morva {

constexpr Rgb ColourBackground = MakeRgb(0, 80, 0);
constexpr Rgb ColourGrid = MakeRgb(0, 255, 0);
constexpr Rgb ColourYellow = MakeRgb(255, 255, 0);
constexpr Rgb ColourWhite = MakeRgb(255, 255, 255);
constexpr Rgb ColourRed = MakeRgb(255, 0, 0);
constexpr Rgb ColourNavy = MakeRgb(0, 0, 128);
constexpr Rgb ColourBlack = MakeRgb(0, 0, 0);

constexpr Rgb ColourAcceptedMark = MakeRgb(0, 200, 255);
// The marks of the latest placement, on dice of either colour; no die face holds it.
constexpr Rgb ColourProgressMark = MakeRgb(0, 0, 255);

// Where the progress marks stand on a die's image, in the plain face between the rows of
// pips: the placed die has a bar at the top and the bottom, each die it turned a square.
constexpr Rect PlacedMarkRects[2] = {{11, 3, 21, 7}, {11, 25, 21, 29}};
constexpr Rect TurnedMarkRects[2] = {{14, 3, 18, 7}, {14, 25, 18, 29}};

constexpr int SpinPressMilliseconds = 50;

// The player's aids and the animation's speed; all off is the game as it has always been.
struct PlayAids {
    bool ShowAcceptedCells = false;   // a mark on every cell that takes the next die
    bool ShowCapturePreview = false;  // the dice the next die would turn where it hovers
    bool FastAnimation = false;       // a quarter of the capture steps and blink period
    bool ShowProgress = false;        // the latest placement marked, the dice counted, the turn
    bool KeepFinalBoard = false;      // the finished board stays until a press or a key
    bool OutlineRedDice = false;      // each red die ringed in white, clear of the board's green

    bool operator==(const PlayAids&) const = default;
};

// Window layout: the side column (next-dice panel above the info panel) left of the board.
constexpr int SideWidth = 128;
constexpr int NextPanelHeight = 280;

// The window area that shows the whole board and both side panels, with a margin of
// the board's own left margin right of the grid and below it.
Size ContentSizeNeeded(int panelSize);

// Hears of each settled position while a lesson is on the board.
class LessonListener {
public:
    virtual void LessonPositionSettled() = 0;

protected:
    ~LessonListener() = default;
};

// Using the view from the shell:
//   BoardWidget widget;                                  // or any Host
//   CBoardView view(settings, random, clock, widget);    // its images are drawn on first use
//   widget.SetClient(&view);                             // messages and paints reach it
//   view.CreateSurfaces();                               // ends with the first game
//   view.OnRecordsChanged = [&] { SaveNow(); };         // after each finished game
// The New Game command and the settings dialog's OK call view.NewGame(). The settings,
// the generator, the clock and the host must outlive the view.
class CBoardView final : public TurnWindow,
                         private TurnObserver,
                         public WindowClient,
                         public FaceImageSource,
                         public BoardFacts {
public:
    CBoardView(GameSettings& settings, Random& random, const Clock& clock, Host& host);

    // Creates the three surfaces, sized for the largest board once, and starts the first
    // game.
    void CreateSurfaces();
    // Drops the game in progress uncounted and sets up the next; see TurnController.
    void NewGame();
    // The hint's cell blinks and the next die turns as it suggests, on the human's turn;
    // see TurnController::ShowHint.
    void ShowHint();
    // Takes effect at once: marks and preview appear or go, and the red dice are drawn
    // with their ring or without it (once a placement being shown has ended), the speed
    // from the next placement and the next computer turn.
    void SetPlayAids(const PlayAids& aids);
    // The grade 最強 plays at from its next turn; see TurnController::SetExpertGrade.
    void SetExpertGrade(int grade) { Controller.SetExpertGrade(grade); }
    int ExpertGrade() const { return Controller.ExpertGrade(); }
    const PlayAids& Aids() const { return PlayerAids; }
    // Replaces the position, the human to move, and redraws the board and the panels.
    void SetPosition(const GameState& state);
    // Takes back the human's last move and the computer's reply, and redraws; see
    // TurnController::Undo.
    void Undo();
    // Replaces the game by a kept one and redraws; see TurnController::Resume.
    void Resume(const SavedGame& game);
    // Draws the board and the panels anew from the game, as after a change of language.
    void RedrawAll();
    // Called after the records have changed at the end of a game, before the next game.
    std::function<void()> OnRecordsChanged;
    // Called with the finished game's record just before OnRecordsChanged.
    std::function<void(const GameRecord&)> OnGameRecorded;
    // With OnReplayAsked set, the verdict's box offers to replay the game; when the player
    // takes the offer it is called with the game's record, after OnGameRecorded.
    std::function<void(const GameRecord&)> OnReplayAsked;
    // Called whenever the game has come to a point worth keeping; see
    // TurnObserver::PositionSettled.
    std::function<void()> OnPositionSettled;
    // While a lesson is set the computer makes no move, and each settled position goes to
    // the lesson in place of OnPositionSettled, so a lesson is never kept; nullptr ends it.
    void SetLesson(LessonListener* lesson);
    // Where and with what the searching level searches; see TurnController.
    void SetSearchMode(SearchMode mode) { Controller.SetSearchMode(mode); }
    // Who plays each colour from the next new game on.
    void SetPlayers(const Players& players) { Controller.SetPlayers(players); }
    // The computer playing itself stops until a key or a press lets it go on.
    void PauseWatching() { Controller.Pause(); }
    void SetComputerSearch(ComputerSearch search) {
        Controller.SetComputerSearch(std::move(search));
    }

    // Hears of every change of the facts below from now on; nullptr stops it.
    void SetFactsListener(BoardFactsListener* listener);
    // The board and the panels in words, as a screen reader reads them.
    int FactsBoardSide() const override;
    std::string CellName(int x, int y) const override;
    Rect CellArea(int x, int y) const override;
    Rect PanelArea(BoardPanel panel) const override;
    int CursorColumn() const override { return Cursor.X; }
    int CursorRow() const override { return Cursor.Y; }
    std::string PanelName(BoardPanel panel) const override;
    std::string PanelText(BoardPanel panel) const override;

    // Every message goes to the turn controller, then on to dispatch.
    void PreTranslateMessage(const WindowMessage& message) override;
    // What changed on the three surfaces, nothing else.
    void PaintWindow() override;

    const TurnController& Turns() const { return Controller; }
    const GameState& State() const { return Controller.State(); }
    // The empty cell the hover frame outlines, if any.
    std::optional<Cell> HoveredCell() const { return Hover; }
    // The keyboard's cell, which the arrow keys move and the mouse's hover sets.
    Cell CursorCell() const { return Cursor; }
    // The cells that carry an accepted-cell mark now, in board order.
    const std::vector<Cell>& MarkedCells() const { return Marked; }
    // What the progress marks show now: the cell of each, the placed die's first.
    struct ProgressMark {
        Cell At;
        bool Placed = false;
        bool operator==(const ProgressMark&) const = default;
    };
    const std::vector<ProgressMark>& ProgressMarks() const { return ProgressShown; }
    // The dice of the human and of the computer as the board shows them, a placement being
    // shown counted as far as it has been.
    std::pair<int, int> ShownCounts() const;
    // The preview shown for the hovered cell, if any.
    const std::optional<CapturePreview>& ShownPreview() const { return Preview; }
    bool CheckPanelShown() const { return CheckPanelOpen; }
    // The cell under a window point, none off the cells (side column, grid lines, the
    // gap at each cell's right and bottom, beyond the board).
    std::optional<Cell> CellAtPoint(int mx, int my) const override;
    // The 48 die faces by colour * 24 + value * 4 + direction, and the four spin-button
    // states: left normal, left pressed, right normal, right pressed.
    // Each is drawn when it is first asked for: the first picture needs a dozen of them.
    const Surface& FaceImage(int index) const override;
    const Surface& SpinImage(int index) const;

private:
    // What the turn controller asks of its window; reached through TurnWindow only.
    // Board display.
    void ClearBoardSurface() override;
    void DrawGrid() override;
    void DrawCellImage(int x, int y, const Die& die) override;
    void ShowBoard() override;
    void RequestRepaint() override;
    void BlinkCell(int x, int y, bool on) override;
    void HoverCell(std::optional<Cell> cell) override;
    void EraseHoverFrame();

    // The player's aids: marks and preview follow every message, keys play the board.
    void RefreshPlayAids();
    // Draws the faces and the window again with the red dice's edge.
    void ChangeFacesEdge(RedDieEdge edge);
    void RefreshMarks();
    void RefreshPreview();
    void DrawMark(Cell cell, Rgb colour);
    void DrawOutlines(const CapturePreview& preview);
    void EraseOutlines(const CapturePreview& preview);
    // Where a die's image lies on the board surface.
    Rect ImageRect(Cell cell) const;
    // The preview's words as the rows of the wait show them: its count, or the refusal's
    // words broken into lines in the smaller face.
    struct PreviewWords {
        std::vector<std::string> Lines;
        bool Refusal = false;
        bool operator==(const PreviewWords&) const = default;
    };
    PreviewWords WordsOf(const CapturePreview& preview) const;
    void DrawPreviewText(const PreviewWords& words);
    // The progress: the latest placement's marks and the line above the board, after every
    // message and before every box.
    void RefreshProgress();
    void RefreshProgressMarks();
    void RefreshProgressLine();
    void DrawProgressMark(const ProgressMark& mark);
    // The mark's part of the die's image as it shows, in plain face of its colour.
    void EraseProgressMark(const ProgressMark& mark);
    // The hint's cell, which stays marked once its blinking is over.
    void DrawHintRing(Cell cell);
    // The rows of the wait and the hint's mark, which the preview's text takes.
    void DrawWaitRows();
    void PresentInfoPanel();
    // Tells the facts' listener what changed since it last heard, after every message and
    // before every box: the one place the board's facts are announced from.
    void RefreshFacts();
    void HandleKey(BoardKey key);
    void MoveCursor(int dx, int dy);
    // The key cursor on a die, which the hover frame never outlines, is framed on its image.
    void FrameCursorDie(std::optional<Cell> cell);
    // A message at the centre of the cursor's cell, as the mouse would give it there.
    WindowMessage AtCursor(MessageKind kind) const;

    // Next-dice panel.
    void DrawNextPanelFrame() override;
    void DrawNextDieFaces() override;
    bool HandlePanelClick(int mx, int my) override;
    // 0 left (counter-clockwise), 1 right (clockwise): the button shows pressed, the
    // die turns, and the button comes back up with the turned faces a press's time later.
    void PressSpinButton(int j);
    // The pressed button back up with the turned faces, if one is down: at the end of the
    // press, or before the next input or command, which acts after the press.
    void ReleaseSpinButton();
    void ClickSideFace(int k);  // 0 north, 1 west, 2 south, 3 east
    void PresentNextPanel();
    // Presents the surface's changes since it was last presented, where it stands.
    void PresentChanges(Surface& surface, int x, int y);

    // Check and info panels.
    void ShowCheckPanel(int x, int y) override;
    void HideCheckPanel() override;
    void DrawInfoPanel() override;
    void UpdateWaitBar(int elapsed, int total) override;

    // Timers and boxes, from the host.
    void StartTimer(int id, int periodMilliseconds) override;
    void StopTimer(int id) override;
    void ShowMessage(const MessageText& message) override;

    void GameRecorded(const GameRecord& record) override;
    void GameEnded(const Verdict&) override;
    void PositionSettled(const TurnController&) override;

    GameSettings& Settings;
    Host& Platform;
    // The verdict's offer was taken; the record that follows goes to OnReplayAsked.
    bool ReplayAsked = false;
    Font CaptionFont;
    Font InfoFont;
    TurnController Controller;

    std::optional<Cell> Hover;
    bool CheckPanelOpen = false;
    std::optional<int> PressedSpinButton;

    LessonListener* LessonShown = nullptr;

    PlayAids PlayerAids;
    Cell Cursor;
    std::optional<Cell> CursorDie;
    std::vector<Cell> Marked;
    std::optional<Cell> PreviewCell;
    std::optional<CapturePreview> Preview;
    std::vector<ProgressMark> ProgressShown;
    // The progress line as drawn above the board, none when the margin is empty.
    std::optional<std::string> ProgressLineShown;
    // What the rows of the wait show of the preview, none when they show anything else:
    // a pointer moving from cell to cell with the same words leaves them standing.
    std::optional<PreviewWords> WordsShown;

    // The facts as the listener last heard them: each cell's die, the cursor, the texts.
    BoardFactsListener* FactsHeard = nullptr;
    int FactsSide = 0;
    std::vector<Die> FactsDice;
    Cell FactsCursor;
    std::string FactsTexts[BoardPanelCount];

    mutable Surface FaceImages[48];  // empty until drawn
    // The red dice's edge on the surfaces and in FaceImages; it follows the aids once no
    // placement is being shown, so that the dice of one board never differ in it.
    RedDieEdge FacesEdge = RedDieEdge::Plain;
    mutable Surface SpinImages[4];
    Surface BoardSurface;
    Rect BoardDrawn;  // the part of BoardSurface drawn on since it was last cleared
    Surface NextPanelSurface;
    Surface InfoSurface;

    Rect CellRect[MaxBoardSide][MaxBoardSide];  // [x][y], set for the cells in play
};

// The inner 30 x 30 of a cell rectangle, which the hover frame outlines and a blink fills.
inline Rect InnerRect(const Rect& cell) {
    return {cell.Left + 1, cell.Top + 1, cell.Right, cell.Bottom};
}

inline int FaceImageIndex(int colour, int value, int dir) { return colour * 24 + value * 4 + dir; }

}  // namespace morva
