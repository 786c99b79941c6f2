// main_frame.h: CMainFrame, the main window — menu bar, accelerator keys, the board view
// as its whole client area, its size and place by the board size, and the commands.
#pragma once

#include <QMainWindow>
#include <QSize>
#include <functional>
#include <memory>

#include "engine/random.h"
#include "platform/board_widget.h"
#include "settings/game_settings.h"
#include "window/board_view.h"

namespace morva {

class CommandBar;
class TemplateDialog;
class HelpWindow;

// The window's outer size, frame and caption included, for a board side.
constexpr int FrameWidth(int panelSize) { return panelSize <= 12 ? 556 : panelSize * 32 + 172; }
constexpr int FrameHeight(int panelSize) { return panelSize <= 12 ? 468 : panelSize * 32 + 84; }

// The top-left corner that centres a window on the screen. Nothing clamps it: a window
// larger than the screen starts at negative coordinates.
constexpr QPoint CentredOrigin(QSize screen, QSize window) {
    return {(screen.width() - window.width()) / 2, (screen.height() - window.height()) / 2};
}

class CMainFrame : public QMainWindow {
public:
    CMainFrame(GameSettings& settings, Random& random, const Clock& clock,
               ScreenSizeSource screenSize = PrimaryScreenSize);
    ~CMainFrame() override;

    // Sizes and centres the window for the current board size.
    void PreCreateWindow();
    // Starts the first game; the window is not shown yet.
    void OnCreate();

    // Runs a command by its id; false for an id that is not a command of the window. Every
    // menu item and accelerator key reaches its command through here.
    virtual bool OnCommand(int commandId);
    void NewGame();
    void ShowScores();
    void ApplySettings();
    void ShowAbout();
    void ShowHelp();

    // Called whenever the records or settings changed and should be kept: after each
    // finished game, after the records are cleared and after the settings dialog's OK.
    std::function<void()> OnSettingsChanged;

    CBoardView& View() { return GameView; }
    BoardWidget& ViewWindow() { return *ViewWidget; }
    CommandBar& MenuBar() { return *CommandMenuBar; }
    HelpWindow* Help() const { return HelpDialog; }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    void BuildMenuAndAccelerators();
    // Outer size FrameWidth x FrameHeight, centred; the frame's own margins are taken
    // from the window manager once it reports them.
    void PlaceWindow(int panelSize);
    // What the window manager's frame adds around the client area; none before it is known.
    QMargins FrameMargins() const;
    void NotifySettingsChanged();
    int RunModal(TemplateDialog& dialog);

    GameSettings& Settings;
    ScreenSizeSource ScreenSize;
    BoardWidget* ViewWidget;
    CBoardView GameView;
    CommandBar* CommandMenuBar;
    HelpWindow* HelpDialog = nullptr;
    // Set by PlaceWindow until the decorations are known and the size is corrected.
    int PlacedPanelSize = 0;
    QMargins PlacedMargins;
};

}  // namespace morva
