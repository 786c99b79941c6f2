// main_frame.h: CMainFrame, the main window — menu bar, accelerator keys, the board view
// as its whole client area, its size and place by the board size and zoom, and the
// commands.
#pragma once

#include <QMainWindow>
#include <QSize>
#include <functional>
#include <map>
#include <memory>

#include "app/program_options.h"
#include "app/questions.h"
#include "engine/random.h"
#include "platform/board_widget.h"
#include "platform/screen_area.h"
#include "settings/game_settings.h"
#include "window/board_view.h"

namespace morva {

struct AcceleratorEntry;
class CommandBar;
class TemplateDialog;
class HelpWindow;
class CTutorial;

// The window's outer size, frame and caption included, for a board side, unzoomed: the
// window has this size wherever the frame leaves room for the board inside it.
constexpr int FrameWidth(int panelSize) { return panelSize <= 12 ? 556 : panelSize * 32 + 172; }
constexpr int FrameHeight(int panelSize) { return panelSize <= 12 ? 468 : panelSize * 32 + 84; }

// The top-left corner that centres a window on the screen, moved where needed so that
// the window lies within the screen's available area, its top-left corner first: the
// menu bar is never out of reach.
QPoint PlacedOrigin(const ScreenArea& screen, QSize window);

// The client area inside a frame of these margins when the outer size should be `outer`,
// but never smaller than `needed`: a taller frame grows the window instead.
QSize ClientSizeFor(QSize outer, const QMargins& frame, QSize needed);

class CMainFrame : public QMainWindow {
public:
    CMainFrame(GameSettings& settings, Random& random, const Clock& clock,
               ScreenAreaSource screen = PrimaryScreenArea);
    ~CMainFrame() override;

    // Sizes and centres the window for the current board size, at the kept zoom choice
    // where the screen holds it.
    void PreCreateWindow(int zoomChoice = 0);
    // Starts the first game; the window is not shown yet.
    void OnCreate();

    // Runs a command by its id; false for an id that is not a command of the window. Every
    // menu item and accelerator key reaches its command through here.
    virtual bool OnCommand(int commandId);
    // With AskBeforeAbandoning on, New Game, Exit and the settings dialog's OK ask before
    // they drop a game in progress, and do nothing when the player keeps it.
    void NewGame();
    // On the human's turn, the hint's cell blinks and the next die turns as it suggests.
    void ShowHint();
    // On the human's turn, the human's last move and the computer's reply are taken back.
    void Undo();
    // クリアする asks before the records go; once they have, the info panel shows them.
    void ShowScores();
    void ApplySettings();
    void ShowAbout();
    // The options dialog; its OK applies the choices at once and reports them.
    void ShowOptions();
    // The options the window plays by: the aids and the speed reach the board at once.
    void SetProgramOptions(const ProgramOptions& options);
    const ProgramOptions& Options() const { return PlayOptions; }
    void ShowHelp();
    // はじめての方へ: the lessons, from the first one not finished; chosen again during a
    // lesson, the way back to the game.
    void ShowTutorial();
    // The game to keep now: the one in progress, or during the tutorial the one it set aside.
    SavedGame GameToKeep() const;
    // Shows the menu, the panels and an open help window again in the language installed
    // now; dialogs take it when they next open.
    void ShowTextsAgain();
    // 0 follows the screen, 1 to 3 is the player's. A larger zoom whose window would not
    // fit the screen's available area is refused (false); following the screen takes the
    // largest zoom up to the screen's that fits. The window is resized and recentred.
    // Where windows cannot move (Wayland) the whole window, its frame too, must fit.
    bool SetZoomChoice(int choice);
    int CurrentZoomChoice() const { return ZoomChoice; }

    // Called whenever the records or settings changed and should be kept: after each
    // finished game, after the records are cleared and after the settings dialog's OK.
    std::function<void()> OnSettingsChanged;
    // Called after the player changed the zoom, with the new choice.
    std::function<void(int)> OnZoomChanged;
    // Called after the options dialog's OK, with what it stores.
    std::function<void(const ProgramOptions&)> OnOptionsChanged;

    // Whether a game would be lost by a new one: the human has placed a die in it, and it
    // has not ended (a placement that fills the board, while it is shown, has not).
    bool GameInProgress() const;
    // Whether Exit keeps the game to resume it; the option alone, unless the application
    // knows better (another window may keep the games).
    std::function<bool()> ExitKeepsTheGame;
    // Opens the history of kept games (対局の記録); the application's.
    std::function<void()> OnShowHistory;

    CBoardView& View() { return GameView; }
    BoardWidget& ViewWindow() { return *ViewWidget; }
    CommandBar& MenuBar() { return *CommandMenuBar; }
    HelpWindow* Help() const { return HelpDialog; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;

private:
    void BuildMenuAndAccelerators();
    // `repeats` false for a key that takes one step a press, however long it is held.
    void AddAccelerator(const AcceleratorEntry& entry, bool repeats = true);
    // The view's picture for the board size, and the window's size and place for it at
    // the requested zoom: outer size FrameWidth x FrameHeight (at zoom 1) or what the
    // frame and the board need, centred. Where windows cannot move (Wayland) a window
    // that grows is shown anew for the compositor to place. A maximised or full-screen
    // window keeps its size; the size for the board comes when it is restored.
    void PlaceWindow(int panelSize);
    // The client area that shows a view picture of that size at that zoom.
    QSize ClientSizeShowing(QSize picture, int zoom) const;
    QSize PictureSizeFor(int panelSize) const;
    // The client area that shows the whole board at that zoom, the window's minimum.
    QSize NeededClientSize(int panelSize, int zoom) const;
    // The client area the window takes for the board at that zoom in the current frame.
    QSize ClientSizeAt(int panelSize, int zoom) const;
    bool FitsTheScreen(int zoom) const;
    // What the window manager's frame adds around the client area; none before it is known.
    QMargins FrameMargins() const;
    void NotifySettingsChanged();
    // True when the game may go: no question is due, or the player chose to go on.
    bool MayAbandonGame(Question question);
    bool AskOverTheBoard(Question question);
    int RunModal(TemplateDialog& dialog);

    GameSettings& Settings;
    ScreenAreaSource Screen;
    BoardWidget* ViewWidget;
    CBoardView GameView;
    CommandBar* CommandMenuBar;
    std::map<int, QAction*> DropDownItems;  // the bar's items with a drop-down, by command
    HelpWindow* HelpDialog = nullptr;
    // The lessons play on the view; the game comes back before any command that needs it.
    std::unique_ptr<CTutorial> Tutorial;
    ProgramOptions PlayOptions;
    int PlacedPanelSize = 0;
    int ZoomChoice = 0;
    // The frame's margins when the window was placed; until the window manager has framed
    // the window they are unknown, and the first known ones place it once more.
    QMargins PlacedMargins;
    bool AwaitingFrame = false;
    // Placing waits while the window is maximised or full screen.
    bool PlacementPending = false;
};

}  // namespace morva
