// main_frame.cpp: the main window's menu, keys, geometry and command handlers.
#include "app/main_frame.h"

#include <QAction>
#include <QCloseEvent>
#include <QKeySequence>

#include "app/about_dlg.h"
#include "app/app_icon.h"
#include "app/command_bar.h"
#include "app/help_window.h"
#include "app/resources.h"
#include "app/score_dlg.h"
#include "app/settings_dlg.h"

namespace morva {

CMainFrame::CMainFrame(GameSettings& settings, Random& random, const Clock& clock,
                       ScreenSizeSource screenSize)
    : Settings(settings),
      ScreenSize(std::move(screenSize)),
      ViewWidget(new BoardWidget(ScreenSize)),
      GameView(settings, random, clock, *ViewWidget),
      CommandMenuBar(new CommandBar) {
    setWindowTitle(QString::fromUtf8(LoadResourceString(IdrMainFrame)));
    setWindowIcon(AppIcon());
    setMenuWidget(CommandMenuBar);
    setCentralWidget(ViewWidget);
    // Whenever the frame gets the keyboard, the board takes it.
    setFocusProxy(ViewWidget);
    ViewWidget->SetClient(&GameView);
    GameView.OnRecordsChanged = [this] { NotifySettingsChanged(); };
    BuildMenuAndAccelerators();
}

CMainFrame::~CMainFrame() { ViewWidget->SetClient(nullptr); }

void CMainFrame::BuildMenuAndAccelerators() {
    for (const MenuItem& item : MainMenu()) {
        auto* action = new QAction(QString::fromUtf8(item.Text), CommandMenuBar);
        const int id = item.CommandId;
        connect(action, &QAction::triggered, this, [this, id] { OnCommand(id); });
        CommandMenuBar->addAction(action);
    }
    // The only owner of each key: the bar registers none, so no key is ever ambiguous.
    for (const AcceleratorEntry& entry : MainAccelerators()) {
        auto* action = new QAction(this);
        action->setShortcut(
            QKeySequence::fromString(QString::fromUtf8(entry.Key), QKeySequence::PortableText));
        action->setShortcutContext(Qt::WindowShortcut);
        const int id = entry.CommandId;
        connect(action, &QAction::triggered, this, [this, id] { OnCommand(id); });
        addAction(action);
    }
}

void CMainFrame::PreCreateWindow() { PlaceWindow(Settings.PanelSize); }

void CMainFrame::OnCreate() {
    GameView.CreateSurfaces();
    ViewWidget->setFocus(Qt::OtherFocusReason);
}

bool CMainFrame::OnCommand(int commandId) {
    switch (commandId) {
        case IdAppExit:
            close();
            return true;
        case IdNewGame:
            NewGame();
            return true;
        case IdShowScores:
            ShowScores();
            return true;
        case IdApplySettings:
            ApplySettings();
            return true;
        case IdAppAbout:
            ShowAbout();
            return true;
        case IdHelpFinder:
        case IdHelp:
        case IdContextHelp:
        case IdDefaultHelp:
            ShowHelp();
            return true;
        default:
            return false;
    }
}

void CMainFrame::NewGame() { GameView.NewGame(); }

void CMainFrame::ShowScores() {
    CScoreDlg dialog(this);
    dialog.Fill(Settings);
    if (RunModal(dialog) == IdOk) {
        ClearRecords(Settings);
        NotifySettingsChanged();
    }
}

void CMainFrame::ApplySettings() {
    CSettingsDlg dialog(this);
    dialog.Values = ValuesFromSettings(Settings);
    if (RunModal(dialog) != IdOk) return;
    const int newSize = BoardSizeOfChoice(dialog.Values.BoardChoice, Settings.PanelSize);
    StorePlaySettings(dialog.Values, Settings);
    // The window moves only for a new board size; otherwise it stays where the user left it.
    if (newSize != Settings.PanelSize) PlaceWindow(newSize);
    Settings.PanelSize = newSize;
    GameView.NewGame();
    NotifySettingsChanged();
}

void CMainFrame::ShowAbout() {
    CAboutDlg dialog(this);
    RunModal(dialog);
}

int CMainFrame::RunModal(TemplateDialog& dialog) {
    const int result = dialog.DoModal();
    // Without a window manager nobody hands the keyboard back once the dialog is gone.
    activateWindow();
    return result;
}

void CMainFrame::ShowHelp() {
    if (HelpDialog == nullptr) HelpDialog = new HelpWindow(this);
    HelpDialog->Open();
}

void CMainFrame::PlaceWindow(int panelSize) {
    const QSize outer(FrameWidth(panelSize), FrameHeight(panelSize));
    const QMargins margins = FrameMargins();
    resize(outer.width() - margins.left() - margins.right(),
           outer.height() - margins.top() - margins.bottom());
    // move() places the outer frame.
    move(CentredOrigin(ScreenSize(), outer));
    PlacedPanelSize = panelSize;
    PlacedMargins = margins;
}

QMargins CMainFrame::FrameMargins() const {
    const QRect outer = frameGeometry();
    const QRect inner = geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

bool CMainFrame::event(QEvent* event) {
    const bool handled = QMainWindow::event(event);
    const QEvent::Type type = event->type();
    if (PlacedPanelSize != 0 &&
        (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show)) {
        const QMargins margins = FrameMargins();
        if (margins != PlacedMargins) {
            // The window manager has just framed the window: shrink the client area so
            // that the outer size stays as placed.
            PlaceWindow(PlacedPanelSize);
        } else if (!margins.isNull()) {
            PlacedPanelSize = 0;
        }
    }
    return handled;
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    if (HelpDialog != nullptr) HelpDialog->close();
    event->accept();
}

void CMainFrame::NotifySettingsChanged() {
    if (OnSettingsChanged) OnSettingsChanged();
}

}  // namespace morva
