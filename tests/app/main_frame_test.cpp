// main_frame_test.cpp: the main window and the application — size and place for each
// board, the menu bar and its drop-down, every key reaching its command on its first
// press, the hint, the settings
// and score commands, and the settings file at start-up, after changes and at exit, each
// change already in the file at the moment it is written.
#include "app/main_frame.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <fstream>
#include <sstream>

#include "app/command_bar.h"
#include "app/game_app.h"
#include "app/help_window.h"
#include "app/program_options.h"
#include "app/resources.h"
#include "computer/expert_player.h"
#include "engine/placement_rules.h"
#include "modal_helpers.h"
#include "platform/dialog_builder.h"
#include "settings/settings_file.h"
#include "support/board_text.h"

namespace morva {
namespace {

using test::ModalDriver;

// The window grows by 32 pixels a cell both ways: 16 cells against 12 add 4 x 32 = 128, so 556 x
// 468 becomes 684 x 596. The origin is half of what the screen has left over, (1280 - 556) / 2 =
// 362 and (1024 - 468) / 2 = 278, and it never goes below 0.
TEST(FrameGeometry, OuterSizeFollowsTheBoardAndIsCentredWithinTheScreen) {
    struct Case {
        int PanelSize;
        QSize Screen;
        QSize Outer;
        QPoint Origin;
    };
    const Case cases[] = {
        {12, {1280, 1024}, {556, 468}, {362, 278}},
        {16, {1280, 1024}, {684, 596}, {298, 214}},
        {20, {1280, 1024}, {812, 724}, {234, 150}},
        {20, {1024, 768}, {812, 724}, {106, 22}},
        // Larger than the screen: the top-left corner stays on it, the menu bar in reach.
        {20, {800, 600}, {812, 724}, {0, 0}},
        {16, {683, 595}, {684, 596}, {0, 0}},
    };
    for (const Case& c : cases) {
        GameSettings settings;
        settings.PanelSize = c.PanelSize;
        Random random;
        SystemClock clock;
        // The frame gets its screen from a callback, so each case can name a screen of its own
        // whatever display the tests run on. The window is never shown here: PreCreateWindow alone
        // settles its place and size.
        CMainFrame frame(settings, random, clock, [&] { return WholeScreen(c.Screen); });
        frame.PreCreateWindow();
        EXPECT_EQ(frame.frameGeometry(), QRect(c.Origin, c.Outer)) << c.PanelSize;
        // The free functions and the real window must agree on the outer size; this ties both to
        // the same expected number.
        EXPECT_EQ(QSize(FrameWidth(c.PanelSize), FrameHeight(c.PanelSize)), c.Outer);
    }
}

// PlacedOrigin works in two steps: it centres the window on the whole screen, then pushes it into
// the area that panels leave free. Centring within the free area instead would fail the second
// case, which expects 278 with or without the panel.
TEST(FrameGeometry, PlacedOriginCentresOnTheScreenAndKeepsTheWindowInItsAvailableArea) {
    struct Case {
        const char* Name;
        ScreenArea Screen;
        QSize Window;
        QPoint Origin;
    };
    // Two cases worked through: 684 x 1000 centres at (298, 12), and the 12 is raised to the
    // area's top at 40. With the panel below, 400 x 540 centres at (200, 30), but the area ends at
    // 560, so the window moves up to 560 - 540 = 20. A window larger than the area keeps the
    // area's top-left corner.
    const Case cases[] = {
        {"whole screen", WholeScreen({1280, 1024}), {556, 468}, {362, 278}},
        {"panel above, room to centre", {{1280, 1024}, {0, 32, 1280, 992}}, {556, 468}, {362, 278}},
        {"panel above, window too tall",
         {{1280, 1024}, {0, 40, 1280, 984}},
         {684, 1000},
         {298, 40}},
        {"panel on the left, too wide", {{1024, 768}, {48, 0, 976, 768}}, {1000, 500}, {48, 134}},
        {"panel below, pushed up", {{800, 600}, {0, 0, 800, 560}}, {400, 540}, {200, 20}},
        {"larger than the area", {{800, 600}, {0, 24, 800, 576}}, {812, 724}, {0, 24}},
        {"a wide screen", {{1920, 1080}, {0, 0, 1920, 1080}}, {812, 724}, {554, 178}},
        // Pushed in, the window's last column is the area's last column.
        {"panel on the right, pushed left",
         {{1280, 1024}, {0, 0, 1200, 1024}},
         {1150, 500},
         {50, 262}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PlacedOrigin(c.Screen, c.Window), c.Origin) << c.Name;
    }
}

// The client area is the outer size less the frame's margins, but never less than the board needs,
// and width and height are decided apart. A title bar of 37 with borders of 4 leaves 812 - 8 = 804
// columns, which is enough, but 724 - 41 = 683 rows, which is raised to 701; only then does the
// window outgrow its outer size.
TEST(FrameGeometry, AThinFrameKeepsTheOuterSizeAndATallOneGrowsTheWindow) {
    struct Case {
        const char* Name;
        QMargins Frame;
        QSize Client;
    };
    // The 20 x 20 board needs at least 801 x 701 of client area here.
    const QSize outer(812, 724);
    const QSize needed(801, 701);
    const Case cases[] = {
        {"no frame", {}, {812, 724}},
        {"thin frame", {1, 20, 1, 1}, {810, 703}},
        {"title bar of 37", {4, 37, 4, 4}, {804, 701}},
        {"wide borders", {8, 30, 8, 8}, {801, 701}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ClientSizeFor(outer, c.Frame, needed), c.Client) << c.Name;
    }
}

// A shown main window on a 1280 x 1024 screen, its first game started.
class FrameTest : public ::testing::Test {
protected:
    // The order matters: PreCreateWindow gives the window its place and size, OnCreate makes what
    // the tests then use, and only after that is it shown. The wait for activation is an ASSERT
    // because the tests send keys to the frame's focus widget and check where the application's
    // focus is.
    void SetUp() override {
        frame.OnSettingsChanged = [this] { ++saves; };
        frame.PreCreateWindow();
        frame.OnCreate();
        frame.show();
        frame.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    }

    // Marks the game in progress, so that a new game shows by the mark's absence.
    void MarkGame() {
        // Only the count is altered and the cells stay as they were, so the position is a mark and
        // not one that play could reach.
        GameState marked = frame.View().State();
        marked.DiceCount = 77;
        frame.View().SetPosition(marked);
    }
    // A new game starts from four dice, so the count of 77 left by MarkGame can't be mistaken for
    // one.
    bool NewGameStarted() { return frame.View().State().DiceCount == 4; }

    GameSettings settings;
    Random random;
    SystemClock clock;
    // Declared after the settings, random source and clock it is given, so that it is destroyed
    // before them. The settings are shared and not copied: tests write to them and the frame's
    // next game follows, and what the settings dialog stores is read back from them.
    CMainFrame frame{settings, random, clock, [] { return WholeScreen({1280, 1024}); }};
    int saves = 0;
};

// The bar's order is a rule that other tests lean on: ClickItem picks commands by position, and
// OpenDropDown takes the last item to be the one with the drop-down.
TEST_F(FrameTest, MenuBarHoldsTheSixCommandsInOrderAndThenTheOptionsDropDown) {
    const QList<QAction*> items = frame.MenuBar().actions();
    const QStringList texts = {"終了(&X)",        "新しいｹﾞｰﾑ(&N)", "スコア(&R)", "設定(&S)",
                               "ﾊﾞｰｼﾞｮﾝ情報(&A)", "ﾍﾙﾌﾟ(&H)",       "ｵﾌﾟｼｮﾝ(&O)"};
    ASSERT_EQ(items.size(), texts.size());
    for (qsizetype i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i]->text(), texts[i]);
        const bool last = i + 1 == items.size();
        EXPECT_EQ(items[i]->menu() != nullptr, last) << "only the last opens a drop-down";
        // Each item must begin to the right of the one before. QRect::right() is the last column
        // inside the rectangle, so items that touch without overlapping pass.
        if (i > 0) {
            EXPECT_GT(frame.MenuBar().ItemRect(items[i]).left(),
                      frame.MenuBar().ItemRect(items[i - 1]).right());
        }
    }
    // The whole bar fits the 12 x 12 board's window, which keeps its size.
    EXPECT_LT(frame.MenuBar().ItemRect(items.last()).right(), frame.MenuBar().width());
    EXPECT_LE(frame.MenuBar().sizeHint().width(), frame.width());
    EXPECT_EQ(frame.frameGeometry().size(), QSize(556, 468));
    QMenu* dropDown = items.last()->menu();
    ASSERT_NE(dropDown, nullptr);
    // The part after the tab is what QMenu draws in its column of keys; it is text only and makes
    // no key work.
    const QStringList entries = {"ﾋﾝﾄ(&T)\tCtrl+T", "元に戻す(&U)\tCtrl+Z", "はじめての方へ(&L)",
                                 "詳細設定(&P)...", "対局の記録(&G)..."};
    ASSERT_EQ(dropDown->actions().size(), entries.size());
    for (qsizetype i = 0; i < entries.size(); ++i) {
        // The key shows in the drop-down's column of keys and is registered nowhere there.
        EXPECT_EQ(dropDown->actions()[i]->text(), entries[i]);
        EXPECT_TRUE(dropDown->actions()[i]->shortcut().isEmpty());
    }
}

// The drop-down of ｵﾌﾟｼｮﾝ, when it is open.
QMenu* OpenDropDown(CMainFrame& frame) {
    // The menu object exists whether or not it is open, so visibility decides. Callers get null
    // both for a closed drop-down and for a last item without one.
    QMenu* menu = frame.MenuBar().actions().last()->menu();
    return menu != nullptr && menu->isVisible() ? menu : nullptr;
}

// Opening and closing are paired so that both ways in and both ways out are covered. The cases
// share one frame, so each must leave the drop-down closed and the focus on the board for the
// next.
TEST_F(FrameTest, AltOAndAPressOnTheItemOpenTheDropDownJustBelowIt) {
    struct Case {
        const char* Name;
        std::function<void(CMainFrame&)> Open;
        std::function<void(CMainFrame&, QMenu&)> Close;
    };
    const auto altO = [](CMainFrame& f) {
        QTest::keyClick(f.focusWidget(), Qt::Key_O, Qt::AltModifier);
    };
    // A press without its release: the drop-down has to be open already at the press, before the
    // button comes up.
    const auto press = [](CMainFrame& f) {
        CommandBar& bar = f.MenuBar();
        QTest::mousePress(&bar, Qt::LeftButton, {}, bar.ItemRect(bar.actions().last()).center());
    };
    const auto escape = [](CMainFrame&, QMenu& menu) { QTest::keyClick(&menu, Qt::Key_Escape); };
    // Clicks the item while its drop-down is open. The click has to close it and do no more; a bar
    // that took the same press as a request to open would leave it showing.
    const auto pressAgain = [](CMainFrame& f, QMenu&) {
        CommandBar& bar = f.MenuBar();
        QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.ItemRect(bar.actions().last()).center());
    };
    const Case cases[] = {
        {"Alt+O, Escape", altO, escape},
        {"press, Escape", press, escape},
        {"Alt+O, a click on the item", altO, pressAgain},
    };
    // Where the drop-down fits the screen beside it.
    frame.move(0, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        frame.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
        MarkGame();
        c.Open(frame);
        QMenu* menu = OpenDropDown(frame);
        ASSERT_NE(menu, nullptr);
        // The drop-down must be Qt's active popup, not merely visible, since that is what sends it
        // the keyboard and the clicks outside it.
        EXPECT_EQ(QApplication::activePopupWidget(), menu);
        CommandBar& bar = frame.MenuBar();
        const QRect item = bar.ItemRect(bar.actions().last());
        // QRect::bottomLeft() is still inside the item, on its last row, so one more row down is
        // the first pixel below it.
        EXPECT_EQ(menu->geometry().topLeft(), bar.mapToGlobal(item.bottomLeft() + QPoint(0, 1)));
        c.Close(frame, *menu);
        EXPECT_EQ(OpenDropDown(frame), nullptr) << "closed, and not opened again";
        EXPECT_FALSE(NewGameStarted());
        EXPECT_EQ(QApplication::focusWidget(), &frame.ViewWindow());
    }
}

// What a command visibly did.
enum class Outcome { NewGame, Scores, Settings, About, Help, DropDown, Hint, Closed };

// One way of giving a command, and the one effect it must have. Keys and menu items for the same
// command share an Outcome, so they are held to the same result.
struct CommandCase {
    const char* Name;
    std::function<void(CMainFrame&)> Press;
    Outcome Expected;
};

// The key goes to the widget that holds the frame's focus, normally the board, as it would for a
// player. Sending it to the frame or the menu bar would not show that the key works from where the
// focus rests.
void PressKey(CMainFrame& frame, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(frame.focusWidget(), key, modifiers);
}

// The index counts from 0 along the bar: 0 is 終了 and 6 is ｵﾌﾟｼｮﾝ.
void ClickItem(CMainFrame& frame, int index) {
    CommandBar& bar = frame.MenuBar();
    QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.ItemRect(bar.actions()[index]).center());
}

// The cases run one after another on a single frame, so every command must leave it ready for the
// next. That is why drop-downs and help windows are closed again, and why Alt+X, which closes the
// frame, stands last.
TEST_F(FrameTest, EveryKeyAndMenuItemReachesItsCommandOnTheFirstPress) {
    // The key and modifiers are captured by value, because the returned function is called long
    // after this lambda's parameters are gone. Alt is the default as most of the keys use it.
    const auto key = [](Qt::Key k, Qt::KeyboardModifiers m = Qt::AltModifier) {
        return [=](CMainFrame& f) { PressKey(f, k, m); };
    };
    const auto item = [](int index) { return [=](CMainFrame& f) { ClickItem(f, index); }; };
    const CommandCase cases[] = {
        {"Alt+N", key(Qt::Key_N), Outcome::NewGame},
        {"Alt+R", key(Qt::Key_R), Outcome::Scores},
        {"Alt+S", key(Qt::Key_S), Outcome::Settings},
        {"Alt+A", key(Qt::Key_A), Outcome::About},
        {"Alt+H", key(Qt::Key_H), Outcome::Help},
        {"F1", key(Qt::Key_F1, Qt::NoModifier), Outcome::Help},
        {"Shift+F1", key(Qt::Key_F1, Qt::ShiftModifier), Outcome::Help},
        {"menu new game", item(1), Outcome::NewGame},
        {"menu score", item(2), Outcome::Scores},
        {"menu settings", item(3), Outcome::Settings},
        {"menu about", item(4), Outcome::About},
        {"menu help", item(5), Outcome::Help},
        {"Alt+O", key(Qt::Key_O), Outcome::DropDown},
        {"menu options", item(6), Outcome::DropDown},
        {"Ctrl+T", key(Qt::Key_T, Qt::ControlModifier), Outcome::Hint},
        {"Alt+X", key(Qt::Key_X), Outcome::Closed},
    };
    // Only the commands that open a modal dialog have an entry, so the switch may look one up with
    // at() in just those three cases.
    const std::map<Outcome, QString> captions = {{Outcome::Scores, "MORVAのスコア"},
                                                 {Outcome::Settings, "ｹﾞｰﾑの設定"},
                                                 {Outcome::About, "MORVAのﾊﾞｰｼﾞｮﾝ情報"}};
    for (const CommandCase& c : cases) {
        SCOPED_TRACE(c.Name);
        frame.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
        MarkGame();
        QString modalCaption;
        // Set up before the command is given, because a command with a modal dialog does not
        // return until the dialog is closed. For the other commands it never runs, and
        // modalCaption stays empty.
        ModalDriver answer([&](QWidget* modal) {
            modalCaption = modal->windowTitle();
            // A dialog may have no focus widget of its own, and then Escape goes to the dialog
            // itself.
            QTest::keyClick(modal->focusWidget() ? modal->focusWidget() : modal, Qt::Key_Escape);
        });
        c.Press(frame);
        // Help is not modal, so it is still open when the command returns and can be looked at
        // directly. Help() may be null while no help window has been made.
        const bool helpShown = frame.Help() != nullptr && frame.Help()->isVisible();
        switch (c.Expected) {
            case Outcome::NewGame:
                EXPECT_TRUE(NewGameStarted());
                EXPECT_TRUE(modalCaption.isEmpty());
                break;
            case Outcome::Scores:
            case Outcome::Settings:
            case Outcome::About:
                EXPECT_EQ(modalCaption, captions.at(c.Expected));
                // Escaped: nothing changed, the game goes on.
                EXPECT_FALSE(NewGameStarted());
                break;
            case Outcome::Help:
                EXPECT_TRUE(helpShown);
                EXPECT_FALSE(NewGameStarted());
                break;
            case Outcome::DropDown:
                ASSERT_NE(OpenDropDown(frame), nullptr);
                // The popup has to go before the next case, whose key or click is meant for the
                // board or the bar.
                QTest::keyClick(OpenDropDown(frame), Qt::Key_Escape);
                EXPECT_EQ(OpenDropDown(frame), nullptr);
                EXPECT_FALSE(NewGameStarted());
                break;
            case Outcome::Hint:
                EXPECT_TRUE(frame.View().Turns().HintCell().has_value());
                EXPECT_FALSE(NewGameStarted());
                break;
            case Outcome::Closed:
                EXPECT_FALSE(frame.isVisible());
                break;
        }
        // Without this, the help window opened by Alt+H would still be visible when F1 is tried,
        // and F1 would pass without doing anything.
        if (frame.Help() != nullptr) frame.Help()->close();
        // After every command the keyboard is back with the board.
        if (c.Expected != Outcome::Closed) {
            EXPECT_EQ(frame.focusWidget(), &frame.ViewWindow());
        }
    }
    // Looking at a dialog and escaping from it, starting a game or asking for a hint must not
    // report changed settings.
    EXPECT_EQ(saves, 0);
}

// A frame that records the ids its menu and keys dispatch instead of running them.
class RecordingFrame : public CMainFrame {
public:
    using CMainFrame::CMainFrame;
    // Returns true, as for a command that was handled, but does nothing else. No dialog opens and
    // 57665 closes nothing, so the exit key can stand in the middle of the key list below.
    bool OnCommand(int commandId) override {
        Dispatched.push_back(commandId);
        return true;
    }
    std::vector<int> Dispatched;
};

// The earlier test sees only effects; this one pins the ids. Alt+H, F1 and Shift+F1 all open help
// there, yet each of them dispatches an id of its own.
TEST(FrameCommands, EachKeyAndMenuItemDispatchesItsOwnCommandId) {
    GameSettings settings;
    Random random;
    SystemClock clock;
    RecordingFrame frame(settings, random, clock, [] { return WholeScreen({1280, 1024}); });
    frame.PreCreateWindow();
    frame.OnCreate();
    frame.show();
    frame.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));

    struct KeyCase {
        const char* Name;
        Qt::Key Key;
        Qt::KeyboardModifiers Modifiers;
        int CommandId;
    };
    const KeyCase keys[] = {
        {"Alt+A", Qt::Key_A, Qt::AltModifier, 57664},
        {"Alt+H", Qt::Key_H, Qt::AltModifier, 57667},
        {"Alt+N", Qt::Key_N, Qt::AltModifier, 32771},
        {"Alt+R", Qt::Key_R, Qt::AltModifier, 32772},
        {"Alt+S", Qt::Key_S, Qt::AltModifier, 65535},
        {"F1", Qt::Key_F1, Qt::NoModifier, 57670},
        {"Shift+F1", Qt::Key_F1, Qt::ShiftModifier, 57669},
        {"Alt+X", Qt::Key_X, Qt::AltModifier, 57665},
        {"Alt+O", Qt::Key_O, Qt::AltModifier, 33010},
        {"Ctrl+T", Qt::Key_T, Qt::ControlModifier, 33011},
        {"Ctrl+Z", Qt::Key_Z, Qt::ControlModifier, 33012},
    };
    for (const KeyCase& c : keys) {
        // Emptied before each key, so that the comparison with a list of one catches a key that
        // dispatches twice as well as one that dispatches the wrong id or none.
        frame.Dispatched.clear();
        PressKey(frame, c.Key, c.Modifiers);
        EXPECT_EQ(frame.Dispatched, std::vector<int>{c.CommandId}) << c.Name;
    }
    // Ordered by position in the bar, since the loop's index picks both the item and its expected
    // id. Item 0 dispatches the same 57665 as Alt+X.
    const int menuIds[] = {57665, 32771, 32772, 65535, 57664, 57667, 33010};
    for (int index = 0; index < int(std::size(menuIds)); ++index) {
        frame.Dispatched.clear();
        ClickItem(frame, index);
        EXPECT_EQ(frame.Dispatched, std::vector<int>{menuIds[index]}) << "menu item " << index;
    }
    frame.Dispatched.clear();
    // trigger() fires the entry without opening the drop-down, so only the link from entry to id
    // is tested. The ids do not follow the order of the entries: the third is 33014 and the fourth
    // 33013.
    frame.MenuBar().actions().last()->menu()->actions()[0]->trigger();
    EXPECT_EQ(frame.Dispatched, std::vector<int>{33011}) << "the drop-down's hint";
    frame.Dispatched.clear();
    frame.MenuBar().actions().last()->menu()->actions()[1]->trigger();
    EXPECT_EQ(frame.Dispatched, std::vector<int>{33012}) << "the drop-down's undo";
    frame.Dispatched.clear();
    frame.MenuBar().actions().last()->menu()->actions()[2]->trigger();
    EXPECT_EQ(frame.Dispatched, std::vector<int>{33014}) << "the drop-down's tutorial";
    frame.Dispatched.clear();
    frame.MenuBar().actions().last()->menu()->actions()[3]->trigger();
    EXPECT_EQ(frame.Dispatched, std::vector<int>{33013}) << "the drop-down's options";
    frame.Dispatched.clear();
    frame.MenuBar().actions().last()->menu()->actions()[4]->trigger();
    EXPECT_EQ(frame.Dispatched, std::vector<int>{33015}) << "the drop-down's history";
}

// A hint changes the die to be placed and marks a cell, but plays nothing: the count of dice stays
// the same and no turn gets under way. It does mark the game as assisted.
TEST_F(FrameTest, CtrlTOrTheDropDownsHintTurnsTheNextDieAsSuggested) {
    struct Case {
        const char* Name;
        std::function<void(CMainFrame&)> Ask;
    };
    const Case cases[] = {
        {"Ctrl+T", [](CMainFrame& f) { PressKey(f, Qt::Key_T, Qt::ControlModifier); }},
        {"ｵﾌﾟｼｮﾝ, then T",
         [](CMainFrame& f) {
             PressKey(f, Qt::Key_O, Qt::AltModifier);
             // An ASSERT inside the lambda leaves only the lambda. The caller wraps the call in
             // ASSERT_NO_FATAL_FAILURE so that the test stops as well.
             ASSERT_NE(OpenDropDown(f), nullptr);
             QTest::keyClick(OpenDropDown(f), Qt::Key_T);
             EXPECT_EQ(OpenDropDown(f), nullptr);
         }},
    };
    // Written to the shared settings before NewGame, so that each case's game is played under
    // them.
    settings.GameStart = 0;
    settings.NextDiceTurn = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // A fresh game for each case, so that a hint or an assisted mark left by the case before
        // cannot satisfy the checks.
        frame.NewGame();
        // The expected hint is worked out before the key is pressed, from the same position and
        // settings, because the hint itself changes NextDie. It relies on SuggestHumanMove giving
        // the same answer for the same position.
        const std::optional<ExpertMove> hint = SuggestHumanMove(frame.View().State(), settings);
        ASSERT_TRUE(hint.has_value());
        const int dice = frame.View().State().DiceCount;
        ASSERT_NO_FATAL_FAILURE(c.Ask(frame));
        EXPECT_EQ(frame.View().State().NextDie, hint->Placed);
        EXPECT_EQ(frame.View().Turns().HintCell(), hint->Target);
        EXPECT_TRUE(frame.View().Turns().Assisted());
        EXPECT_FALSE(frame.View().Turns().Busy());
        EXPECT_EQ(frame.View().State().DiceCount, dice);
        EXPECT_EQ(QApplication::focusWidget(), &frame.ViewWindow());
    }
}

// One undo takes back two dice, the player's and the computer's. With a single move played, the
// position must be the one before it, and nothing is left to undo.
TEST_F(FrameTest, CtrlZOrTheDropDownsUndoTakesBackTheMoveAndTheReply) {
    struct Case {
        const char* Name;
        std::function<void(CMainFrame&)> Ask;
    };
    const Case cases[] = {
        {"Ctrl+Z", [](CMainFrame& f) { PressKey(f, Qt::Key_Z, Qt::ControlModifier); }},
        {"ｵﾌﾟｼｮﾝ, then U",
         [](CMainFrame& f) {
             PressKey(f, Qt::Key_O, Qt::AltModifier);
             ASSERT_NE(OpenDropDown(f), nullptr);
             QTest::keyClick(OpenDropDown(f), Qt::Key_U);
             EXPECT_EQ(OpenDropDown(f), nullptr);
         }},
    };
    settings.GameStart = 0;
    settings.WaitTime = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        frame.NewGame();
        CBoardView& view = frame.View();
        // A copy, not a reference: the view's state moves on while this one stays as the measure
        // for the undo.
        const GameState before = view.State();
        const Cell cell = FirstAcceptedCell(before, settings).value();
        // Cells are 33 pixels apart, and the middle of cell (0, 0) is at (SideWidth + 20, 28). For
        // cell (2, 3) that gives x = SideWidth + 86 and y = 127.
        const int x = SideWidth + 20 + 33 * cell.X;
        const int y = 28 + 33 * cell.Y;
        // The messages go straight to the view in the coordinates of the unscaled picture, past
        // the widget and its zoom.
        view.PreTranslateMessage({MessageKind::LeftButtonDown, x, y, 0});
        view.PreTranslateMessage({MessageKind::LeftButtonUp, x, y, 0});
        // The reply is played after the click has returned, so the undo has to wait for it. The
        // ten seconds are only a limit; the wait ends as soon as the turn is over.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !view.Turns().Busy(); }, 10000));
        // The player's die and the reply must both be on the board first, otherwise the undo would
        // be tested on half a round.
        ASSERT_EQ(view.State().DiceCount, before.DiceCount + 2);
        ASSERT_NO_FATAL_FAILURE(c.Ask(frame));
        EXPECT_EQ(view.State().DiceCount, before.DiceCount);
        EXPECT_EQ(view.State().At(cell.X, cell.Y).Owner, NoOwner);
        EXPECT_EQ(view.State().NextDie, before.NextDie);
        // Taking a move back counts as help, just as a hint does, and the mark stays although the
        // position is as it was.
        EXPECT_TRUE(view.Turns().Assisted());
        EXPECT_FALSE(view.Turns().CanUndo());
        EXPECT_EQ(QApplication::focusWidget(), &frame.ViewWindow());
    }
}

// If the bar took the focus on a click, the next key would go to it and not to the board.
TEST_F(FrameTest, ClickingTheMenuBarLeavesTheFocusWithTheBoard) {
    ASSERT_EQ(QApplication::focusWidget(), &frame.ViewWindow());
    CommandBar& bar = frame.MenuBar();
    QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(bar.width() - 2, bar.height() / 2));
    EXPECT_EQ(QApplication::focusWidget(), &frame.ViewWindow());
}

// Runs the settings command and lets act work on the open dialog.
void RunSettings(CMainFrame& frame, const std::function<void(TemplateDialog&)>& act) {
    // The callback has to close the dialog, since ApplySettings returns only after that. The modal
    // must be a TemplateDialog, as the result of the cast is used unchecked.
    ModalDriver drive([&](QWidget* modal) { act(*dynamic_cast<TemplateDialog*>(modal)); });
    frame.ApplySettings();
}

// The id must belong to a button, because the cast does not check it.
void Click(TemplateDialog& dialog, int id) {
    QTest::mouseClick(static_cast<QAbstractButton*>(dialog.Control(id)), Qt::LeftButton);
}

// OK always starts a new game and reports one change, whether or not a value differs. The window
// keeps the place the player gave it, (40, 30), as long as the board size stays the same.
TEST_F(FrameTest, SettingsOkStoresTheValuesStartsANewGameAndKeepsThePlace) {
    frame.move(40, 30);
    const QRect before = frame.frameGeometry();
    MarkGame();
    RunSettings(frame, [](TemplateDialog& d) {
        Click(d, 1006);
        Click(d, 1014);
        static_cast<QLineEdit*>(d.Control(IdcWaitTime))->setText("7");
        Click(d, IdOk);
    });
    EXPECT_EQ(settings.ComputerLevel, 2);
    EXPECT_EQ(settings.StartType, 1);
    EXPECT_EQ(settings.WaitTime, 7);
    EXPECT_EQ(settings.PanelSize, 12);
    EXPECT_EQ(frame.frameGeometry(), before);
    // Asks only that the mark is gone and not for exactly four dice, since the start settings have
    // just been changed in the dialog.
    EXPECT_NE(frame.View().State().DiceCount, 77) << "a new game";
    EXPECT_EQ(saves, 1);

    // OK with nothing changed still starts a new game.
    MarkGame();
    RunSettings(frame, [](TemplateDialog& d) { Click(d, IdOk); });
    EXPECT_NE(frame.View().State().DiceCount, 77);
    EXPECT_EQ(saves, 2);
}

// The steps build on each other, each starting from the zoom the last one left. A refused step
// changes neither the window nor the list of kept choices.
TEST_F(FrameTest, ZoomKeysResizeAndRecentreTheWindowAndRefuseWhatTheScreenCannotHold) {
    std::vector<int> kept;
    frame.OnZoomChanged = [&](int choice) { kept.push_back(choice); };
    // Read once at zoom 1; the sizes below multiply it. It is 552 wide, so zoom 2 gives 2 x 552 +
    // 4 = 1108 columns, which fit in 1280, and zoom 3 gives 1660, which do not.
    const QSize picture = frame.ViewWindow().PictureSize();
    const int menuBar = frame.MenuBar().height();
    struct Step {
        const char* Name;
        Qt::Key Key;
        Qt::KeyboardModifiers Modifiers;
        int Zoom;
        std::vector<int> Kept;
    };
    // Kept is the whole list of reported choices so far, so an extra report shows up as well as a
    // missing one. Ctrl+0 reports the choice 0, not the zoom of 1 that it leads to on this screen.
    const Step steps[] = {
        {"Ctrl+Plus", Qt::Key_Plus, Qt::ControlModifier, 2, {2}},
        // Three times 552 is wider than the screen.
        {"Ctrl+Plus refused", Qt::Key_Plus, Qt::ControlModifier, 2, {2}},
        {"Ctrl+Minus", Qt::Key_Minus, Qt::ControlModifier, 1, {2, 1}},
        {"Ctrl+Minus at one", Qt::Key_Minus, Qt::ControlModifier, 1, {2, 1}},
        {"Ctrl+= as Plus", Qt::Key_Equal, Qt::ControlModifier, 2, {2, 1, 2}},
        {"Ctrl+0", Qt::Key_0, Qt::ControlModifier, 1, {2, 1, 2, 0}},
    };
    for (const Step& step : steps) {
        PressKey(frame, step.Key, step.Modifiers);
        // The outer size is the zoomed picture's, whatever the frame takes.
        const QSize outer(picture.width() * step.Zoom + 4,
                          picture.height() * step.Zoom + 4 + menuBar);
        EXPECT_EQ(frame.frameGeometry(),
                  QRect(PlacedOrigin(WholeScreen({1280, 1024}), outer), outer))
            << step.Name;
        EXPECT_EQ(frame.ViewWindow().Layout(), (PictureLayout{step.Zoom, {0, 0}})) << step.Name;
        EXPECT_EQ(kept, step.Kept) << step.Name;
    }
    EXPECT_EQ(frame.frameGeometry(), QRect(362, 278, 556, 468)) << "unzoomed as it always was";
}

// Only the first press of a held key may act. If the repeats counted, the first hold would jump
// from 1 to 3 and the hold on Minus would fall below 2.
TEST(FrameZoom, AHeldZoomKeyTakesOneStep) {
    GameSettings settings;
    Random random;
    SystemClock clock;
    // A screen that holds zooms 1 to 3, so that a repeated press would have room to act.
    CMainFrame frame(settings, random, clock, [] { return WholeScreen({2560, 1600}); });
    // The starting zoom is given outright, so that the steps are counted from 1 and don't depend
    // on what the screen would suggest.
    frame.PreCreateWindow(1);
    frame.OnCreate();
    frame.show();
    frame.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    ASSERT_EQ(frame.ViewWindow().Layout().Zoom, 1);
    // A press and the presses a held key repeats, as the desktop sends them.
    const auto hold = [&](Qt::Key key) {
        QWidget* focus = frame.focusWidget();
        // The last argument marks a press as an automatic repeat: one real press, two repeats,
        // then the release that lets the next hold count afresh.
        QTest::simulateEvent(focus, true, key, Qt::ControlModifier, QString(), false);
        QTest::simulateEvent(focus, true, key, Qt::ControlModifier, QString(), true);
        QTest::simulateEvent(focus, true, key, Qt::ControlModifier, QString(), true);
        QTest::simulateEvent(focus, false, key, Qt::ControlModifier, QString(), false);
    };
    hold(Qt::Key_Plus);
    EXPECT_EQ(frame.ViewWindow().Layout().Zoom, 2);
    hold(Qt::Key_Plus);
    EXPECT_EQ(frame.ViewWindow().Layout().Zoom, 3);
    hold(Qt::Key_Minus);
    EXPECT_EQ(frame.ViewWindow().Layout().Zoom, 2);
}

// The limit is inclusive: a window exactly as large as the free area is accepted, and one pixel
// missing either way is enough to refuse it.
TEST(FrameZoom, AZoomWhoseWindowExactlyFillsTheAreaIsTakenAndAPixelLessIsNot) {
    GameSettings settings;
    Random random;
    SystemClock clock;
    QRect area(0, 0, 4000, 4000);
    // The area is captured by reference, so that the loop can shrink it under a frame that already
    // exists. The screen itself stays 4000 x 4000.
    CMainFrame frame(settings, random, clock, [&] { return ScreenArea{{4000, 4000}, area}; });
    frame.PreCreateWindow();
    frame.OnCreate();
    // Taken first on an area with ample room, to measure the window at zoom 2. The cases are built
    // from that size and not from fixed numbers, so they hold whatever the menu bar's height.
    ASSERT_TRUE(frame.SetZoomChoice(2));
    const QSize zoomTwo = frame.size();
    struct Case {
        const char* Name;
        QSize Area;
        bool Taken;
    };
    const Case cases[] = {
        {"exactly the window", zoomTwo, true},
        {"a column less", zoomTwo - QSize(1, 0), false},
        {"a row less", zoomTwo - QSize(0, 1), false},
    };
    for (const Case& c : cases) {
        // A panel above the area, as on most desktops.
        area = QRect(QPoint(0, 32), c.Area);
        // Every case starts again from zoom 1, so that the zoom of 2 seen afterwards comes from
        // the call under test.
        ASSERT_TRUE(frame.SetZoomChoice(1)) << c.Name;
        // The return value tells whether the choice was taken. After a refusal the zoom in use
        // stays.
        EXPECT_EQ(frame.SetZoomChoice(2), c.Taken) << c.Name;
        EXPECT_EQ(frame.ViewWindow().Layout().Zoom, c.Taken ? 2 : 1) << c.Name;
        if (c.Taken) {
            // Centred on the 4000 x 4000 screen the window would start at column (4000 - 1108) / 2
            // = 1446, outside the area. It is pushed in until it covers the area exactly,
            // beginning at (0, 32) below the panel.
            EXPECT_EQ(frame.frameGeometry(), area) << c.Name;
        }
        // The zoom that follows the screen comes down to one the screen holds.
        ASSERT_TRUE(frame.SetZoomChoice(0)) << c.Name;
        EXPECT_EQ(frame.ViewWindow().Layout().Zoom, 1) << c.Name << ": an unscaled screen";
    }
}

// Counts the times the watched widget is hidden.
class HideCounter : public QObject {
public:
    int Hides = 0;

protected:
    // Returns false so that the event still reaches the window: this only counts, and the hiding
    // goes on as usual.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Hide) ++Hides;
        return false;
    }
};

// Under Wayland a window cannot set its own position. So a zoom is accepted only if the window and
// its title bar fit the whole output, and a window that grows is hidden and shown again; one that
// shrinks is left alone.
TEST(FrameZoom, OnAWaylandOutputTheWholeWindowMustFitAndAGrownWindowIsShownAnewNotMoved) {
    struct Case {
        const char* Name;
        bool Framed;  // Qt draws the frame, and knows it; else the compositor may add a title
        QSize Spare;  // the output beyond the window at zoom 2 and its frame
        bool Taken;
    };
    const Case cases[] = {
        {"Qt's frame: room for the window and its frame", true, {0, 0}, true},
        {"Qt's frame: a row too few", true, {0, -1}, false},
        {"Qt's frame: a column too few", true, {-1, 0}, false},
        {"no frame known: room for a title bar", false, {0, 0}, true},
        {"no frame known: a row too few for the title bar", false, {0, -1}, false},
        {"no frame known: a column too few", false, {-1, 0}, false},
    };
    // Each case has a frame of its own, because whether the window has a frame is set before it is
    // first shown.
    for (const Case& c : cases) {
        GameSettings settings;
        Random random;
        SystemClock clock;
        // Roomy at first so that zoom 2 can be measured, then cut down to the size under test. The
        // frame sees the change because its callback reads this variable.
        QSize output(4000, 4000);
        CMainFrame frame(settings, random, clock, [&] { return WaylandOutput(output); });
        if (!c.Framed) frame.setWindowFlag(Qt::FramelessWindowHint);
        frame.PreCreateWindow();
        frame.OnCreate();
        frame.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame)) << c.Name;
        // Checks that the case is set up as meant: with a frame that Qt knows, the outer and inner
        // rectangles differ, and without one they are equal.
        ASSERT_EQ(frame.frameGeometry() != frame.geometry(), c.Framed) << c.Name;
        const QPoint corner = frame.pos();
        ASSERT_TRUE(frame.SetZoomChoice(2)) << c.Name;
        // The title bar a compositor may draw is taken as tall as the menu bar.
        const int title = c.Framed ? 0 : frame.MenuBar().sizeHint().height();
        // The output is set to just what the window needs, and Spare takes a row or a column away.
        // Without a known frame the title bar's height is added, so {0, 0} means an exact fit in
        // both kinds of case.
        output = frame.frameGeometry().size() + c.Spare + QSize(0, title);
        ASSERT_TRUE(frame.SetZoomChoice(1)) << c.Name;
        // Watches only from here on, after the zooms used for measuring, so that their hiding is
        // not counted. Declared after the frame, it is destroyed first, and Qt drops a filter that
        // is gone.
        HideCounter counter;
        frame.installEventFilter(&counter);
        EXPECT_EQ(frame.SetZoomChoice(2), c.Taken) << c.Name;
        EXPECT_EQ(frame.ViewWindow().Layout().Zoom, c.Taken ? 2 : 1) << c.Name;
        // Grown, the window is shown anew for the compositor to place whole on the output.
        EXPECT_EQ(counter.Hides, c.Taken ? 1 : 0) << c.Name;
        EXPECT_TRUE(frame.isVisible()) << c.Name;
        ASSERT_TRUE(frame.SetZoomChoice(1)) << c.Name;
        EXPECT_EQ(counter.Hides, c.Taken ? 1 : 0) << c.Name << ": shrunk, it stays as it is";
        EXPECT_EQ(frame.pos(), corner) << c.Name << ": a window cannot move itself there";
    }
}

// While the window is maximised, a change of board or zoom may alter only the size it will return
// to. It must neither end the maximised state nor be forgotten on restoring.
TEST_F(FrameTest, ABoardSizeOrZoomChosenWhileMaximisedIsTheRestoredWindowsSize) {
    struct Case {
        const char* Name;
        std::function<void()> Change;
        QRect Restored;
    };
    const QSize picture = frame.ViewWindow().PictureSize();
    const int menuBar = frame.MenuBar().height();
    const QSize zoomTwo(picture.width() * 2 + 4, picture.height() * 2 + 4 + menuBar);
    const Case cases[] = {
        {"a 16 x 16 board",
         [&] {
             RunSettings(frame, [](TemplateDialog& d) {
                 Click(d, 1001);
                 Click(d, IdOk);
             });
         },
         {298, 214, 684, 596}},
        {"zoom two",
         [&] { PressKey(frame, Qt::Key_Plus, Qt::ControlModifier); },
         {PlacedOrigin(WholeScreen({1280, 1024}), zoomTwo), zoomTwo}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ASSERT_EQ(frame.frameGeometry(), QRect(362, 278, 556, 468)) << "the 12 x 12 board";
        frame.showMaximized();
        // The real screen of the platform the test runs on, not the 1280 x 1024 the frame is told
        // of: maximising is done by the window system, which knows only the former.
        const QRect maximised = frame.screen()->availableGeometry();
        // Maximising may take effect some time after the call, so both the state and the geometry
        // are waited for before anything is changed.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return frame.isMaximized() && frame.frameGeometry() == maximised; }));
        c.Change();
        EXPECT_TRUE(frame.isMaximized()) << "the change undid the maximise";
        frame.showNormal();
        EXPECT_TRUE(QTest::qWaitFor([&] { return frame.frameGeometry() == c.Restored; }))
            << "restored to " << frame.frameGeometry().x() << "," << frame.frameGeometry().y()
            << " " << frame.frameGeometry().width() << " x " << frame.frameGeometry().height();
        // Back to the small board at zoom one for the next case.
        settings.PanelSize = 12;
        // Called again on the living window, it takes the board size from the settings just
        // written and, without an argument, goes back to zoom 1. The check at the head of the loop
        // confirms it for the next case.
        frame.PreCreateWindow();
    }
}

// A click must be mapped from the enlarged picture back to the board's own coordinates. Without
// the division by the zoom, the click would count for a place twice as far from the corner.
TEST_F(FrameTest, AtZoomTwoAClickOnACellsZoomedPlacePlacesTheDieThere) {
    settings.GameStart = 0;
    frame.NewGame();
    ASSERT_TRUE(frame.SetZoomChoice(2));
    const Cell cell = FirstAcceptedCell(frame.View().State(), settings).value();
    BoardWidget& view = frame.ViewWindow();
    // The cell's middle in the unscaled picture. For cell (3, 2) it is (SideWidth + 119, 94), and
    // at zoom 2 the click goes to twice that, counted from the picture's corner inside the widget.
    const QPoint centre(SideWidth + 20 + 33 * cell.X, 28 + 33 * cell.Y);
    const QPoint at = view.contentsRect().topLeft() + view.Layout().Offset + centre * 2;
    QTest::mouseClick(&view, Qt::LeftButton, {}, at);
    EXPECT_EQ(frame.View().State().At(cell.X, cell.Y).Owner, frame.View().State().HumanColour);
}

// Unlike an OK that keeps the board size, this one gives up the place at (40, 30): the larger
// window is centred anew, at (1280 - 684) / 2 = 298 and (1024 - 596) / 2 = 214.
TEST_F(FrameTest, SettingsOkWithANewBoardSizeResizesAndRecentres) {
    frame.move(40, 30);
    MarkGame();
    RunSettings(frame, [](TemplateDialog& d) {
        Click(d, 1001);
        Click(d, IdOk);
    });
    EXPECT_EQ(settings.PanelSize, 16);
    EXPECT_EQ(frame.frameGeometry(), QRect(298, 214, 684, 596));
    EXPECT_TRUE(NewGameStarted());
}

TEST_F(FrameTest, SettingsCancelEscapeAndRefusedOkChangeNothing) {
    struct Case {
        const char* Name;
        std::function<void(TemplateDialog&)> Act;
    };
    // Every case first makes a choice in the dialog, so a dialog that wrote its choices through
    // before OK would be caught.
    const Case cases[] = {
        {"cancel",
         [](TemplateDialog& d) {
             Click(d, 1002);
             Click(d, 1004);
             Click(d, IdCancel);
         }},
        {"escape",
         [](TemplateDialog& d) {
             Click(d, 1002);
             QTest::keyClick(d.focusWidget(), Qt::Key_Escape);
         }},
        {"refused, then cancel",
         [](TemplateDialog& d) {
             Click(d, 1002);
             static_cast<QLineEdit*>(d.Control(IdcWaitTime))->setText("100");
             // Must exist before the click on OK, which puts up the message box and waits for its
             // answer. The dialog stays open after the refusal, so Cancel is still needed to close
             // it.
             test::MessageBoxAnswerer answer;
             Click(d, IdOk);
             EXPECT_TRUE(answer.Seen.Shown);
             Click(d, IdCancel);
         }},
    };
    for (const Case& c : cases) {
        // Copied anew for every case, since the frame works on the shared settings themselves.
        const GameSettings before = settings;
        const QRect place = frame.frameGeometry();
        MarkGame();
        RunSettings(frame, c.Act);
        EXPECT_EQ(settings, before) << c.Name;
        EXPECT_EQ(frame.frameGeometry(), place) << c.Name;
        EXPECT_FALSE(NewGameStarted()) << c.Name;
    }
    EXPECT_EQ(saves, 0);
}

// The two ways out of the score dialog differ in one thing: only clearing changes the settings and
// reports a change, and closing does neither.
TEST_F(FrameTest, ScoreClearEmptiesTheRecordsAndCloseKeepsThem) {
    settings.Versus = 2;
    settings.Win = 2;
    InsertHighScore(settings, 80);
    InsertHighScore(settings, 90);
    const GameSettings withRecords = settings;
    {
        // The inner block ends this driver before the next one is set up, so that each dialog has
        // just one to answer it.
        ModalDriver drive([](QWidget* m) { Click(*dynamic_cast<TemplateDialog*>(m), IdCancel); });
        frame.ShowScores();
    }
    EXPECT_EQ(settings, withRecords);
    EXPECT_EQ(saves, 0);
    {
        ModalDriver drive([](QWidget* m) { Click(*dynamic_cast<TemplateDialog*>(m), IdOk); });
        // クリアする asks first; its answer that goes on clears.
        const test::QuestionAnswerer answer(true);
        frame.ShowScores();
    }
    // The expected value comes from the copy made beforehand, cleared by the same function.
    // Comparing whole settings also shows that clearing leaves everything but the records alone.
    GameSettings cleared = withRecords;
    ClearRecords(cleared);
    EXPECT_EQ(settings, cleared);
    EXPECT_EQ(saves, 1);
}

// A missing file gives an empty string, as nothing can be read from it.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Every test has a temporary directory of its own, so it starts without a settings file and leaves
// nothing behind. The screen is 1024 x 768 unless a test gives another.
class AppTest : public ::testing::Test {
protected:
    std::filesystem::path IniPath() const {
        return std::filesystem::path(directory.path().toStdString()) / "MORVA.INI";
    }
    // The stream is a temporary and closes at the end of the statement, so the text is in the file
    // before the application reads it. Existing contents are replaced.
    void WriteIni(const std::string& text) const { std::ofstream(IniPath()) << text; }

    QTemporaryDir directory;
    ScreenAreaSource screen = [] { return WholeScreen({1024, 768}); };
};

TEST_F(AppTest, StartsWithTheWindowOfTheSavedBoardSize) {
    struct Case {
        const char* File;
        QRect Frame;
    };
    // Without a file the board is the default 12 x 12. Its window is centred on 1024 x 768 at
    // (1024 - 556) / 2 = 234 and (768 - 468) / 2 = 150.
    const Case cases[] = {
        {nullptr, {234, 150, 556, 468}},
        {"[Environ]\nPanelSize=20\n", {106, 22, 812, 724}},
        {"[Environ]\nPanelSize=16\n", {170, 86, 684, 596}},
    };
    for (const Case& c : cases) {
        // The cases share the directory, so a file from the case before has to go, or "no file"
        // would not be true.
        std::filesystem::remove(IniPath());
        if (c.File != nullptr) WriteIni(c.File);
        CGameApp app(IniPath(), screen);
        app.InitInstance();
        EXPECT_EQ(app.MainFrame()->frameGeometry(), c.Frame) << (c.File ? c.File : "no file");
        EXPECT_TRUE(app.MainFrame()->isVisible());
        EXPECT_EQ(app.MainFrame()->windowTitle(), "MORVA");
        EXPECT_EQ(app.MainFrame()->View().State().DiceCount, 4) << "the first game has begun";
    }
}

TEST_F(AppTest, TheZoomIsKeptInTheOptionsFileAndUsedWhereTheScreenHoldsIt) {
    const QString options = directory.filePath("options.ini");
    struct Case {
        const char* Name;
        const char* File;  // nullptr: no options file
        QSize Screen;
        int Zoom;
    };
    // Zoom 2 needs 1108 columns, so a screen of 1024 falls back to 1. A value out of range or not
    // a number counts as no choice and also gives 1, without an error.
    const Case cases[] = {
        {"no file", nullptr, {1280, 1024}, 1},
        {"zoom two", "[Window]\nZoom=2\n", {1280, 1024}, 2},
        {"zoom two on a small screen", "[Window]\nZoom=2\n", {1024, 768}, 1},
        {"out of range", "[Window]\nZoom=9\n", {1280, 1024}, 1},
        {"not a number", "[Window]\nZoom=big\n", {1280, 1024}, 1},
    };
    for (const Case& c : cases) {
        QFile::remove(options);
        if (c.File != nullptr) {
            // The block ends the QFile and thereby closes it, so that the text is on disk before
            // the application loads it.
            QFile file(options);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.File);
        }
        CGameApp app(
            IniPath(), [&] { return WholeScreen(c.Screen); }, options);
        app.InitInstance();
        EXPECT_EQ(app.MainFrame()->ViewWindow().Layout().Zoom, c.Zoom) << c.Name;
        if (c.File != nullptr) {
            // What the screen could not hold stays kept for another screen.
            QFile file(options);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            // Compared byte for byte: starting up must not write the options back, not even to
            // correct a value it could not use.
            EXPECT_EQ(file.readAll(), QByteArray(c.File)) << c.Name;
        }
    }
    // The player's change reaches the file at once; MORVA.INI has no part in it.
    QFile::remove(options);
    CGameApp app(
        IniPath(),
        [] {
            return WholeScreen({1280, 1024});
        },
        options);
    app.InitInstance();
    app.MainFrame()->OnCommand(IdZoomIn);
    EXPECT_EQ(LoadProgramOptions(options).ZoomChoice, 2);
    // A change of zoom goes to the options file alone. Had it passed through the settings' own
    // saving, MORVA.INI would exist by now.
    EXPECT_FALSE(std::filesystem::exists(IniPath())) << "nothing else was saved";
}

TEST_F(AppTest, ExitByAltXSavesTheRecordsAsTheyStand) {
    WriteIni("[Environ]\nPanelSize=16\nWaitTime=5\n[Records]\nVersus=4\nWin=1\nScore201=200\n");
    CGameApp app(IniPath(), screen);
    // Run does not return until the program ends, so the work is queued first and done by its
    // event loop. The main window is asked for only in there, because InitInstance has not been
    // called before this point.
    QTimer::singleShot(0, [&] {
        CMainFrame& frame = *app.MainFrame();
        // A game ends while the program runs, and the next one is left unfinished.
        app.Settings.Versus += 1;
        app.Settings.Lose += 1;
        frame.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&frame));
        QTest::keyClick(frame.focusWidget(), Qt::Key_X, Qt::AltModifier);
        // If Alt+X failed, Run would never return and the test would hang, so the window is closed
        // here and the failure noted.
        if (frame.isVisible()) {
            ADD_FAILURE() << "Alt+X left the window open";
            frame.close();
        }
    });
    EXPECT_EQ(app.Run(), 0);
    // No WaitForFiles here: once Run has returned, the file must be complete. Versus was 4 in the
    // file and one game was added in memory, hence the 5 expected below.
    const std::string saved = ReadFile(IniPath());
    for (const char* line : {"PanelSize=16\n", "WaitTime=5\n", "Versus=5\n", "Win=1\n", "Lose=1\n",
                             "Score201=200\n"}) {
        EXPECT_NE(saved.find(line), std::string::npos) << line << " in\n" << saved;
    }
}

TEST_F(AppTest, RecordsReachTheFileAsSoonAsTheyChange) {
    CGameApp app(IniPath(), screen);
    app.InitInstance();
    EXPECT_FALSE(std::filesystem::exists(IniPath())) << "nothing to keep yet";

    // The end of a game: the view reports new records.
    app.Settings.Versus = 1;
    app.Settings.Win = 1;
    InsertHighScore(app.Settings, 100);
    // Calls the view's callback by hand, as at the end of a game, so that saving is tested without
    // playing one.
    app.MainFrame()->View().OnRecordsChanged();
    // Handed to the writer's thread at once; read once it is done.
    app.WaitForFiles();
    GameSettings loaded;
    LoadSettings(loaded, IniPath());
    EXPECT_EQ(loaded, app.Settings);

    // Settings changed in the dialog.
    ModalDriver drive([](QWidget* m) {
        auto& dialog = *dynamic_cast<TemplateDialog*>(m);
        Click(dialog, 1016);
        Click(dialog, IdOk);
    });
    // Returns once the dialog has been answered, but the saving goes on in the writer's thread, so
    // the file may be read only after the wait.
    app.MainFrame()->ApplySettings();
    app.WaitForFiles();
    LoadSettings(loaded, IniPath());
    EXPECT_EQ(loaded.UserColor, 1);
}

// The one place that reaches into the view's game state. Puts a 12 x 12 board of topRow
// above eleven rows of 66 White and 66 Red dice, gives the human (White) a six, which the
// one empty cell of topRow takes without a capture, and returns that cell's centre in the
// board widget's coordinates.
QPoint PutLastMove(CMainFrame& frame, const char* topRow) {
    // Each row has six dice of either colour, and the eleven rows alternate between the two
    // patterns, which gives 11 x 6 = 66 of each.
    const char* odd = "R2 W1 R2 W1 R2 W1 R2 W1 R2 W1 R2 W1";
    const char* even = "W1 R2 W1 R2 W1 R2 W1 R2 W1 R2 W1 R2";
    CBoardView& view = frame.View();
    GameState state = view.State();
    testing::LoadBoard(state, {topRow, odd, even, odd, even, odd, even, odd, even, odd, even, odd});
    // The die takes the human's colour from the state, so the last move belongs to the player and
    // the click can place it.
    state.NextDie = testing::MakeDie(state.HumanColour, 6);
    view.SetPosition(state);
    for (int x = 0; x < 12; ++x) {
        // Looks for the hole in the top row only, since the other rows are full. The first empty
        // cell is the one returned.
        if (state.At(x, 0).Owner != NoOwner) continue;
        // The middle of the cell on the board picture, which stands right of the side column.
        return frame.ViewWindow().contentsRect().topLeft() + QPoint(SideWidth + 20 + 33 * x, 28);
    }
    ADD_FAILURE() << "the top row has no empty cell";
    return {};
}

// The board is full after one more die, so the top row decides the result. Win: six White and five
// Red make 66 + 6 + 1 = 73 against 71. Loss: four and seven make 71 against 73. Draw: five and six
// make 72 each.
TEST_F(AppTest, AFinishedGameIsInTheFileOnceItsVerdictIsClosed) {
    struct Case {
        const char* Name;
        const char* TopRow;
        const char* Verdict;
        int Win, Lose, Even;
        int BestHuman;  // the first high score of 12 x 12 afterwards, 0 for none
    };
    const Case cases[] = {
        {"win", "W1 .  W1 R2 W1 R2 W1 R2 W1 R2 W1 R2",
         "あなたの勝ちです\nあなた 73 個 / コンピューター 71 個", 1, 0, 0, 73},
        {"loss", "R2 .  R2 R2 R2 W1 R2 W1 R2 W1 R2 W1",
         "あなたの負けです\nあなた 71 個 / コンピューター 73 個", 0, 1, 0, 0},
        {"draw", ".  R2 W1 R2 W1 R2 W1 R2 W1 R2 W1 R2", "引き分けです", 0, 0, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Rewritten for every case, because the case before has saved its own result. The counts
        // start at 6 = 3 + 2 + 1, so each total must grow by exactly one and no other may move.
        WriteIni("[Environ]\nGameStart=0\n[Records]\nVersus=6\nWin=3\nLose=2\nEven=1\n");
        CGameApp app(IniPath(), screen);
        app.InitInstance();
        CMainFrame& frame = *app.MainFrame();
        const QPoint lastCell = PutLastMove(frame, c.TopRow);
        // In place before the click, as the verdict's box opens while the click is still being
        // handled and has to be answered for it to return.
        test::MessageBoxAnswerer verdict;
        QTest::mouseClick(&frame.ViewWindow(), Qt::LeftButton, {}, lastCell);
        ASSERT_TRUE(verdict.Seen.Shown) << "the press on the last empty cell ends the game";
        EXPECT_EQ(verdict.Seen.Text, QString::fromUtf8(c.Verdict));

        // Read while the program still runs, once the writer's thread is done: its exit
        // saves again and would hide a save that came too early.
        app.WaitForFiles();
        const std::string text = ReadFile(IniPath());
        GameSettings saved;
        LoadSettings(saved, IniPath());
        EXPECT_EQ(saved.Versus, 7) << "MORVA.INI is written after the finished game is "
                                      "entered in the records\n"
                                   << text;
        EXPECT_EQ(saved.Win, 3 + c.Win);
        EXPECT_EQ(saved.Lose, 2 + c.Lose);
        EXPECT_EQ(saved.Even, 1 + c.Even);
        // Only the win enters a high score, the winner's 73 dice; a loss or a draw leaves the
        // first place at 0.
        EXPECT_EQ(saved.Score[0][0].Human, c.BestHuman);
        EXPECT_EQ(text, FormatSettings(app.Settings)) << "the file holds the records as they stand";
    }
}

TEST_F(AppTest, ClearedRecordsAreInTheFileOnceTheScoreDialogCloses) {
    WriteIni(
        "[Environ]\nPanelSize=16\nWaitTime=5\n[Records]\nVersus=4\nWin=3\nLose=1\n"
        "Score201=200\nScore202=150\n");
    CGameApp app(IniPath(), screen);
    app.InitInstance();
    // Two answers are needed: this one presses the clear button in the score dialog, and the next
    // one agrees to the question that follows. Both must be ready before ShowScores, which returns
    // only when the dialog is closed.
    ModalDriver clear([](QWidget* m) { Click(*dynamic_cast<TemplateDialog*>(m), IdOk); });
    const test::QuestionAnswerer answer(true);
    app.MainFrame()->ShowScores();

    // Read while the program still runs, as after a crash, once the writer's thread is done.
    app.WaitForFiles();
    // Built from the defaults plus the two settings in the file, so its records are empty. The
    // text must match in full, which shows that the records are gone and that the board size and
    // waiting time are kept.
    GameSettings expected;
    expected.PanelSize = 16;
    expected.WaitTime = 5;
    EXPECT_EQ(ReadFile(IniPath()), FormatSettings(expected))
        << "MORVA.INI is written after the records are cleared, so that cleared records "
           "never come back";
}

}  // namespace
}  // namespace morva
