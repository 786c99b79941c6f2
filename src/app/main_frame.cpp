// main_frame.cpp: the main window's menu, keys, geometry and command handlers.
#include "app/main_frame.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeySequence>
#include <QTimer>
#include <algorithm>
#include <vector>

#include "app/about_dlg.h"
#include "app/command_bar.h"
#include "app/help_window.h"
#include "app/options_dlg.h"
#include "app/resources.h"
#include "app/score_dlg.h"
#include "app/settings_dlg.h"
#include "app/tutorial.h"
#include "window/saved_game.h"

namespace morva {
namespace {

constexpr Qt::WindowStates Enlarged = Qt::WindowMaximized | Qt::WindowFullScreen;

// Within [low, high], low winning where the range is empty.
int ClampLowFirst(int value, int low, int high) { return std::max(std::min(value, high), low); }

}  // namespace

QPoint PlacedOrigin(const ScreenArea& screen, QSize window) {
    const QRect& area = screen.Available;
    const int x = (screen.Size.width() - window.width()) / 2;
    const int y = (screen.Size.height() - window.height()) / 2;
    return {ClampLowFirst(x, area.left(), area.right() + 1 - window.width()),
            ClampLowFirst(y, area.top(), area.bottom() + 1 - window.height())};
}

QSize ClientSizeFor(QSize outer, const QMargins& frame, QSize needed) {
    return outer.shrunkBy(frame).expandedTo(needed);
}

CMainFrame::CMainFrame(GameSettings& settings, Random& random, const Clock& clock,
                       ScreenAreaSource screen)
    : Settings(settings),
      Screen(std::move(screen)),
      ViewWidget(new BoardWidget),
      GameView(settings, random, clock, *ViewWidget),
      CommandMenuBar(new CommandBar) {
    setWindowTitle(QString::fromUtf8(LoadResourceString(IdrMainFrame)));
    setMenuWidget(CommandMenuBar);
    setCentralWidget(ViewWidget);
    // Whenever the frame gets the keyboard, the board takes it.
    setFocusProxy(ViewWidget);
    ViewWidget->SetClient(&GameView);
    ViewWidget->SetFacts(&GameView);
    GameView.SetFactsListener(ViewWidget);
    ViewWidget->SetSurroundColour(ColourBackground);
    GameView.OnRecordsChanged = [this] { NotifySettingsChanged(); };
    BuildMenuAndAccelerators();
    Tutorial = std::make_unique<CTutorial>(*this, GameView, Settings, *ViewWidget);
    Tutorial->OnLessonFinished = [this](int finished) {
        if (finished <= PlayOptions.LessonsFinished) return;
        PlayOptions.LessonsFinished = finished;
        if (OnOptionsChanged) OnOptionsChanged(PlayOptions);
    };
    Tutorial->OnAidsChosen = [this] {
        ProgramOptions options = PlayOptions;
        options.ShowAcceptedCells = true;
        options.ShowCapturePreview = true;
        SetProgramOptions(options);
        if (OnOptionsChanged) OnOptionsChanged(PlayOptions);
    };
    // The game set aside is kept again, as after any new position.
    Tutorial->OnLeft = [this] {
        if (GameView.OnPositionSettled) GameView.OnPositionSettled();
    };
}

CMainFrame::~CMainFrame() {
    GameView.SetFactsListener(nullptr);
    ViewWidget->SetFacts(nullptr);
    ViewWidget->SetClient(nullptr);
}

namespace {

QString MenuText(const MenuItem& item) {
    QString text = QCoreApplication::translate("Menu", item.Text);
    // The key shows after a tab, in the drop-down's column of keys; the accelerator table
    // alone registers it.
    if (item.KeyText != nullptr) text += '\t' + QString::fromUtf8(item.KeyText);
    return text;
}

}  // namespace

void CMainFrame::BuildMenuAndAccelerators() {
    for (const MenuItem& item : MainMenu()) {
        auto* action = new QAction(MenuText(item), CommandMenuBar);
        const int id = item.CommandId;
        connect(action, &QAction::triggered, this, [this, id] { OnCommand(id); });
        CommandMenuBar->addAction(action);
        if (item.DropDown.empty()) continue;
        DropDownItems[id] = action;
        QMenu* menu = CommandMenuBar->AddDropDown(action);
        for (const MenuItem& entry : item.DropDown) {
            const int entryId = entry.CommandId;
            connect(menu->addAction(MenuText(entry)), &QAction::triggered, this,
                    [this, entryId] { OnCommand(entryId); });
        }
    }
    // The only owner of each key: the bar registers none, so no key is ever ambiguous.
    for (const AcceleratorEntry& entry : MainAccelerators()) AddAccelerator(entry);
    // A zoom is a resize of the window: a held key takes one step, not a run of resizes
    // that a slow repaint would let pile up.
    for (const AcceleratorEntry& entry : ZoomAccelerators()) AddAccelerator(entry, false);
    for (const AcceleratorEntry& entry : UndoAccelerators()) AddAccelerator(entry);
    // F10, the desktop's key for the menu bar, hands it the keyboard, and takes it back.
    auto* menuKey = new QAction(this);
    menuKey->setShortcut(QKeySequence(Qt::Key_F10));
    menuKey->setShortcutContext(Qt::WindowShortcut);
    connect(menuKey, &QAction::triggered, this, [this] {
        if (CommandMenuBar->hasFocus()) {
            ViewWidget->setFocus(Qt::ShortcutFocusReason);
        } else {
            CommandMenuBar->TakeKeyboard();
        }
    });
    addAction(menuKey);
}

void CMainFrame::AddAccelerator(const AcceleratorEntry& entry, bool repeats) {
    auto* action = new QAction(this);
    action->setAutoRepeat(repeats);
    action->setShortcut(
        QKeySequence::fromString(QString::fromUtf8(entry.Key), QKeySequence::PortableText));
    action->setShortcutContext(Qt::WindowShortcut);
    const int id = entry.CommandId;
    connect(action, &QAction::triggered, this, [this, id] { OnCommand(id); });
    addAction(action);
}

void CMainFrame::PreCreateWindow(int zoomChoice) {
    PlacedPanelSize = Settings.PanelSize;
    // A kept zoom that this screen cannot hold gives way to the screen's own.
    if (zoomChoice == 0 || !SetZoomChoice(zoomChoice)) SetZoomChoice(0);
}

void CMainFrame::OnCreate() {
    GameView.CreateSurfaces();
    ViewWidget->setFocus(Qt::OtherFocusReason);
}

bool CMainFrame::OnCommand(int commandId) {
    // The computer playing itself stops for the menu's commands.
    GameView.PauseWatching();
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
        case IdZoomIn:
            SetZoomChoice(ViewWidget->RequestedZoom() + 1);
            return true;
        case IdZoomOut:
            SetZoomChoice(std::max(ViewWidget->RequestedZoom() - 1, MinZoom));
            return true;
        case IdZoomAutomatic:
            SetZoomChoice(0);
            return true;
        case IdOptionsMenu:
            CommandMenuBar->OpenDropDown(DropDownItems.at(commandId));
            return true;
        case IdShowHint:
            ShowHint();
            return true;
        case IdUndo:
            Undo();
            return true;
        case IdShowOptions:
            ShowOptions();
            return true;
        case IdTutorial:
            ShowTutorial();
            return true;
        case IdShowHistory:
            if (OnShowHistory) OnShowHistory();
            return true;
        default:
            return false;
    }
}

void CMainFrame::NewGame() {
    // Leaving the lessons gives back the player's game, which is the one to ask about.
    Tutorial->Leave();
    if (MayAbandonGame(Question::NewGame)) GameView.NewGame();
}

void CMainFrame::ShowHint() { GameView.ShowHint(); }

void CMainFrame::Undo() { GameView.Undo(); }

void CMainFrame::ShowScores() {
    CScoreDlg dialog(this);
    dialog.Fill(Settings);
    if (RunModal(dialog) != IdOk || !AskOverTheBoard(Question::ClearRecords)) return;
    // The records are saved with the player's rules, not a lesson's.
    Tutorial->Leave();
    ClearRecords(Settings);
    // The info panel's counts change with the records, not at the next game.
    GameView.RedrawAll();
    NotifySettingsChanged();
}

void CMainFrame::ApplySettings() {
    // The dialog shows the player's rules, not a lesson's.
    Tutorial->Leave();
    CSettingsDlg dialog(this);
    dialog.Values = Settings;
    dialog.Grade = PlayOptions.ExpertGrade;
    if (RunModal(dialog) != IdOk || !MayAbandonGame(Question::NewSettings)) return;
    if (dialog.Grade != PlayOptions.ExpertGrade) {
        ProgramOptions options = PlayOptions;
        options.ExpertGrade = dialog.Grade;
        SetProgramOptions(options);
        if (OnOptionsChanged) OnOptionsChanged(PlayOptions);
    }
    const int newSize = dialog.Values.PanelSize;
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

void CMainFrame::ShowOptions() {
    COptionsDlg dialog(this);
    dialog.Values = PlayOptions;
    if (RunModal(dialog) != IdOk) return;
    const bool newPlayers = PlayersOf(dialog.Values) != PlayersOf(PlayOptions);
    SetProgramOptions(dialog.Values);
    if (OnOptionsChanged) OnOptionsChanged(PlayOptions);
    // Other players begin a game of their own.
    if (newPlayers && MayAbandonGame(Question::NewSettings)) GameView.NewGame();
}

void CMainFrame::SetProgramOptions(const ProgramOptions& options) {
    PlayOptions = options;
    GameView.SetPlayAids({options.ShowAcceptedCells, options.ShowCapturePreview,
                          options.FastAnimation, options.ShowProgress, options.KeepFinalBoard,
                          options.OutlineRedDice});
    GameView.SetExpertGrade(options.ExpertGrade);
    GameView.SetPlayers(PlayersOf(options));
}

int CMainFrame::RunModal(TemplateDialog& dialog) {
    const int result = dialog.DoModal();
    // Without a window manager nobody hands the keyboard back once the dialog is gone.
    activateWindow();
    return result;
}

void CMainFrame::ShowTextsAgain() {
    const QList<QAction*> items = CommandMenuBar->actions();
    qsizetype index = 0;
    for (const MenuItem& item : MainMenu()) {
        QAction* action = items[index++];
        action->setText(MenuText(item));
        if (action->menu() == nullptr) continue;
        const QList<QAction*> entries = action->menu()->actions();
        for (qsizetype i = 0; i < entries.size(); ++i) {
            entries[i]->setText(MenuText(item.DropDown[static_cast<std::size_t>(i)]));
        }
    }
    // The bar's width has changed with its words.
    setMinimumSize(NeededClientSize(PlacedPanelSize, ViewWidget->RequestedZoom()));
    if (HelpDialog != nullptr) HelpDialog->ShowText();
    GameView.RedrawAll();
}

void CMainFrame::ShowTutorial() { Tutorial->Open(PlayOptions.LessonsFinished); }

SavedGame CMainFrame::GameToKeep() const {
    return Tutorial->Running() ? Tutorial->SetAside() : GameView.Turns().Save();
}

void CMainFrame::ShowHelp() {
    if (HelpDialog == nullptr) HelpDialog = new HelpWindow(this);
    HelpDialog->SetFigureZoom(ViewWidget->RequestedZoom());
    HelpDialog->Open();
}

bool CMainFrame::SetZoomChoice(int choice) {
    if (choice < 0 || choice > MaxZoom) return false;
    int zoom = choice;
    if (choice == 0) {
        // The screen's zoom, or the largest below it whose window the screen holds.
        zoom = AutomaticZoom(devicePixelRatioF());
        while (zoom > MinZoom && !FitsTheScreen(zoom)) --zoom;
    } else if (zoom > ViewWidget->RequestedZoom() && !FitsTheScreen(zoom)) {
        return false;
    }
    const bool changed = choice != ZoomChoice;
    ZoomChoice = choice;
    ViewWidget->SetZoomChoice(zoom);
    if (HelpDialog != nullptr) HelpDialog->SetFigureZoom(ViewWidget->RequestedZoom());
    PlaceWindow(PlacedPanelSize);
    if (changed && OnZoomChanged) OnZoomChanged(choice);
    return true;
}

bool CMainFrame::FitsTheScreen(int zoom) const {
    const ScreenArea screen = Screen();
    QSize outer = ClientSizeAt(PlacedPanelSize, zoom);
    if (!screen.WindowsMove) {
        // The compositor places the window, title and all, only on the output; nothing
        // moves a frame a little beyond it back. The frame Qt draws itself is known; a
        // title bar the compositor draws is not, and is taken as tall as the menu bar.
        const QMargins frame = FrameMargins();
        outer = frame.isNull() ? outer + QSize(0, CommandMenuBar->sizeHint().height())
                               : outer.grownBy(frame);
    }
    // Elsewhere the client area alone: the frame's margins as the window system reports
    // them can be stale while a move is under way, and a frame a little beyond the screen
    // costs less than a zoom refused for nothing.
    const QSize available = screen.Available.size();
    return outer.width() <= available.width() && outer.height() <= available.height();
}

QSize CMainFrame::ClientSizeShowing(QSize picture, int zoom) const {
    return ViewWidget->SizeFor(picture, zoom) + QSize(0, CommandMenuBar->sizeHint().height());
}

QSize CMainFrame::PictureSizeFor(int panelSize) const {
    // The view takes what the unzoomed window leaves below the menu bar, and at least what
    // the board needs.
    const QSize unzoomed = QSize(FrameWidth(panelSize), FrameHeight(panelSize)) -
                           ClientSizeShowing(QSize(0, 0), MinZoom);
    const Size needed = ContentSizeNeeded(panelSize);
    return unzoomed.expandedTo(QSize(needed.Width, needed.Height));
}

QSize CMainFrame::NeededClientSize(int panelSize, int zoom) const {
    const Size content = ContentSizeNeeded(panelSize);
    // On a scaled screen at a small zoom the menu bar may be the wider of the two.
    return ClientSizeShowing(QSize(content.Width, content.Height), zoom)
        .expandedTo(QSize(CommandMenuBar->sizeHint().width(), 0));
}

QSize CMainFrame::ClientSizeAt(int panelSize, int zoom) const {
    return ClientSizeFor(ClientSizeShowing(PictureSizeFor(panelSize), zoom), FrameMargins(),
                         NeededClientSize(panelSize, zoom));
}

void CMainFrame::PlaceWindow(int panelSize) {
    PlacedPanelSize = panelSize;
    ViewWidget->SetPictureSize(PictureSizeFor(panelSize));
    const int zoom = ViewWidget->RequestedZoom();
    setMinimumSize(NeededClientSize(panelSize, zoom));
    if (windowState() & Enlarged) {
        PlacementPending = true;
        return;
    }
    PlacementPending = false;
    const QMargins margins = FrameMargins();
    const QSize client = ClientSizeAt(panelSize, zoom);
    const bool grows = isVisible() && (client.width() > width() || client.height() > height());
    resize(client);
    PlacedMargins = margins;
    AwaitingFrame = margins.isNull();
    if (Screen().WindowsMove) {
        // move() places the outer frame.
        move(PlacedOrigin(Screen(), client.grownBy(margins)));
    } else if (grows) {
        // A window grows from its corner, maybe past the output's edge; shown anew, it is
        // placed whole on the output by the compositor.
        hide();
        show();
    }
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
    if (AwaitingFrame && (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show)) {
        const QMargins margins = FrameMargins();
        if (!margins.isNull() && margins != PlacedMargins) {
            // The window manager has just framed the window: place it once more, now that
            // the frame is known, unless the player has already enlarged it.
            AwaitingFrame = false;
            if (!(windowState() & Enlarged)) PlaceWindow(PlacedPanelSize);
        }
    }
    return handled;
}

void CMainFrame::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || !PlacementPending) return;
    if (windowState() & Enlarged) return;
    // The window manager restores the old size first; the board's size follows it.
    QTimer::singleShot(0, this, [this] {
        if (PlacementPending && !(windowState() & Enlarged)) PlaceWindow(PlacedPanelSize);
    });
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    const bool kept = ExitKeepsTheGame ? ExitKeepsTheGame() : PlayOptions.KeepUnfinishedGame;
    if (!kept && !MayAbandonGame(Question::Exit)) {
        event->ignore();
        return;
    }
    if (HelpDialog != nullptr) HelpDialog->close();
    // What is saved at exit is the player's game and rules.
    Tutorial->Leave();
    event->accept();
}

void CMainFrame::NotifySettingsChanged() {
    if (OnSettingsChanged) OnSettingsChanged();
}

bool CMainFrame::GameInProgress() const {
    // The game as it would be kept: a placement being shown that fills the board is kept
    // undone, for its verdict is still to come; a finished game has made way for the next,
    // or is the final board kept on screen, its records filed.
    if (GameView.Turns().ShowingFinalBoard()) return false;
    const std::vector<KeptMove> moves = GameView.Turns().Save().Moves;
    return std::ranges::any_of(moves, [](const KeptMove& move) { return !move.ByComputer; });
}

bool CMainFrame::MayAbandonGame(Question question) {
    return !PlayOptions.AskBeforeAbandoning || !GameInProgress() || AskOverTheBoard(question);
}

bool CMainFrame::AskOverTheBoard(Question question) {
    const bool goOn = Ask(this, question);
    // Without a window manager nobody hands the keyboard back once the box is gone.
    activateWindow();
    return goOn;
}

}  // namespace morva
