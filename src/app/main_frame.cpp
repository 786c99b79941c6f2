// main_frame.cpp: the main window's menu, keys, geometry and command handlers.
#include "app/main_frame.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeySequence>
#include <QScreen>

#include "app/about_dlg.h"
#include "app/app_icon.h"
#include "app/command_bar.h"
#include "app/help_window.h"
#include "app/resources.h"
#include "app/score_dlg.h"
#include "app/settings_dlg.h"

namespace morva {

QSize PrimaryScreenSize() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->size() : QSize();
}

CMainFrame::CMainFrame(GameSettings& settings, Random& random, const Clock& clock,
                       ScreenSizeSource screenSize)
    : settings_(settings),
      screenSize_(std::move(screenSize)),
      viewWindow_(new BoardWidget),
      view_(settings, random, clock, *viewWindow_),
      commandBar_(new CommandBar) {
    setWindowTitle(QString::fromUtf8(LoadResourceString(IdrMainFrame)));
    setWindowIcon(AppIcon());
    setMenuWidget(commandBar_);
    setCentralWidget(viewWindow_);
    // Whenever the frame gets the keyboard, the board takes it.
    setFocusProxy(viewWindow_);
    viewWindow_->SetClient(&view_);
    view_.OnRecordsChanged = [this] { NotifySettingsChanged(); };
    BuildMenuAndAccelerators();
}

CMainFrame::~CMainFrame() { viewWindow_->SetClient(nullptr); }

void CMainFrame::BuildMenuAndAccelerators() {
    for (const MenuItem& item : MainMenu()) {
        auto* action = new QAction(QString::fromUtf8(item.Text), commandBar_);
        const int id = item.CommandId;
        connect(action, &QAction::triggered, this, [this, id] { OnCommand(id); });
        commandBar_->addAction(action);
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

void CMainFrame::PreCreateWindow() { PlaceWindow(settings_.PanelSize); }

void CMainFrame::OnCreate() {
    view_.CreateSurfaces();
    viewWindow_->setFocus(Qt::OtherFocusReason);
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

void CMainFrame::NewGame() { view_.NewGame(); }

void CMainFrame::ShowScores() {
    CScoreDlg dialog(this);
    dialog.Fill(settings_);
    if (RunModal(dialog) == IdOk) {
        ClearRecords(settings_);
        NotifySettingsChanged();
    }
}

void CMainFrame::ApplySettings() {
    CSettingsDlg dialog(this);
    dialog.Values = ValuesFromSettings(settings_);
    if (RunModal(dialog) != IdOk) return;
    const int newSize = BoardSizeOfChoice(dialog.Values.BoardChoice, settings_.PanelSize);
    StorePlaySettings(dialog.Values, settings_);
    // The window moves only for a new board size; otherwise it stays where the user left it.
    if (newSize != settings_.PanelSize) PlaceWindow(newSize);
    settings_.PanelSize = newSize;
    view_.NewGame();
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
    if (help_ == nullptr) help_ = new HelpWindow(this);
    help_->Open();
}

void CMainFrame::PlaceWindow(int panelSize) {
    const QSize outer(FrameWidth(panelSize), FrameHeight(panelSize));
    const QMargins margins = FrameMargins();
    resize(outer.width() - margins.left() - margins.right(),
           outer.height() - margins.top() - margins.bottom());
    // move() places the outer frame.
    move(CentredOrigin(screenSize_(), outer));
    placedPanelSize_ = panelSize;
    placedMargins_ = margins;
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
    if (placedPanelSize_ != 0 &&
        (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show)) {
        const QMargins margins = FrameMargins();
        if (margins != placedMargins_) {
            // The window manager has just framed the window: shrink the client area so
            // that the outer size stays as placed.
            PlaceWindow(placedPanelSize_);
        } else if (!margins.isNull()) {
            placedPanelSize_ = 0;
        }
    }
    return handled;
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    if (help_ != nullptr) help_->close();
    event->accept();
}

void CMainFrame::NotifySettingsChanged() {
    if (OnSettingsChanged) OnSettingsChanged();
}

}  // namespace morva
