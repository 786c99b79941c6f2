// options_dlg_test.cpp: the options dialog from the ｵﾌﾟｼｮﾝ drop-down — what it shows, what
// its OK stores in the window, the board and the options file, and a Cancel that changes
// nothing.
#include "app/options_dlg.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "app/command_bar.h"
#include "app/game_app.h"
#include "app/main_frame.h"
#include "app/resources.h"
#include "modal_helpers.h"

namespace morva {
namespace {

using test::ModalDriver;

// The cast checks nothing at run time, so id must name a tick box or radio button of this dialog.
bool Checked(TemplateDialog& dialog, int id) {
    return static_cast<QAbstractButton*>(dialog.Control(id))->isChecked();
}

// A real press and release, so a tick box flips from the state it is in: the same call ticks it in
// one run of the dialog and unticks it in the next. The test has to know where the box stood.
void Click(TemplateDialog& dialog, int id) {
    QTest::mouseClick(static_cast<QAbstractButton*>(dialog.Control(id)), Qt::LeftButton);
}

// Runs the command and lets act work on the dialog it opens.
void RunOptions(CMainFrame& frame, const std::function<void(TemplateDialog&)>& act) {
    // The driver has to be in place before the command, because OnCommand comes back only when the
    // dialog is closed and the driver's timer fires inside the dialog's own event loop. So act
    // must end by closing the dialog, with OK, Cancel or Escape, or the test hangs here.
    ModalDriver drive([&](QWidget* modal) { act(*dynamic_cast<TemplateDialog*>(modal)); });
    frame.OnCommand(IdShowOptions);
}

class OptionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Each report is kept, so a test can check how many came as well as what the last one
        // held.
        frame.OnOptionsChanged = [this](const ProgramOptions& o) { reported.push_back(o); };
        frame.PreCreateWindow();
        frame.OnCreate();
        frame.show();
        frame.activateWindow();
        // A shown window becomes active only after the event loop has run. If that never happens,
        // the failed assertion in SetUp keeps the test body from running at all.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    }

    GameSettings settings;
    Random random;
    SystemClock clock;
    // Declared after the settings, random and clock it is built from, so it is made after them and
    // destroyed before them. The fixed 1280 by 1024 screen takes the machine's own monitor out of
    // the test.
    CMainFrame frame{settings, random, clock, [] { return WholeScreen({1280, 1024}); }};
    std::vector<ProgramOptions> reported;
};

TEST_F(OptionsTest, TheDropDownsEntryOpensTheDialogShowingTheOptionsAsTheyStand) {
    struct Case {
        const char* Name;
        ProgramOptions Options;
    };
    // The positional values follow the order of the members in ProgramOptions: the zoom choice,
    // then marks, preview, keep and fast. {0, true, false, false, true} is therefore marks and the
    // fast speed. A member inserted among them would shift the values, so such a change has to be
    // followed here.
    const Case cases[] = {
        {"all off", {}},
        {"marks and fast", {0, true, false, false, true}},
        {"preview and keep", {0, false, true, true, false}},
        {"ask", {0, false, false, false, false, true}},
        {"outline", {.OutlineRedDice = true}},
    };
    for (const Case& c : cases) {
        frame.SetProgramOptions(c.Options);
        QString caption;
        bool marks = false, preview = false, keep = false, ask = false, outline = false;
        bool standard = false;
        bool fast = false;
        // Armed before the drop-down opens: a popup menu is not a modal widget, so the driver
        // passes over it and waits for the dialog. It copies the states out while the dialog is
        // up, and the comparisons come after trigger() has returned.
        ModalDriver look([&](QWidget* modal) {
            auto& d = *dynamic_cast<TemplateDialog*>(modal);
            caption = d.windowTitle();
            marks = Checked(d, IdcShowAcceptedCells);
            preview = Checked(d, IdcShowCapturePreview);
            keep = Checked(d, IdcKeepUnfinishedGame);
            ask = Checked(d, IdcAskBeforeAbandoning);
            outline = Checked(d, IdcOutlineRedDice);
            // The two speeds are radio buttons with neighbouring ids, the standard one at
            // IdcAnimationSpeed and the fast one at the next. Both are read, so that two ticked at
            // once or none would show.
            standard = Checked(d, IdcAnimationSpeed);
            fast = Checked(d, IdcAnimationSpeed + 1);
            Click(d, IdCancel);
        });
        // Through the drop-down, as the player opens it.
        frame.OnCommand(IdOptionsMenu);
        // Found by position: the options menu is the last on the bar and the entry has index 3.
        // Adding a menu after it or an entry before the fourth means changing these lines.
        QMenu* menu = frame.MenuBar().actions().last()->menu();
        ASSERT_NE(menu, nullptr);
        ASSERT_TRUE(menu->isVisible()) << c.Name;
        // 詳細設定, the fourth entry.
        menu->actions()[3]->trigger();
        EXPECT_EQ(caption, "詳細設定") << c.Name;
        EXPECT_EQ(marks, c.Options.ShowAcceptedCells) << c.Name;
        EXPECT_EQ(preview, c.Options.ShowCapturePreview) << c.Name;
        EXPECT_EQ(keep, c.Options.KeepUnfinishedGame) << c.Name;
        EXPECT_EQ(ask, c.Options.AskBeforeAbandoning) << c.Name;
        EXPECT_EQ(outline, c.Options.OutlineRedDice) << c.Name;
        EXPECT_EQ(standard, !c.Options.FastAnimation) << c.Name;
        EXPECT_EQ(fast, c.Options.FastAnimation) << c.Name;
        // Triggering the entry from code skips the mouse handling that would close the menu, so
        // one still up is closed here and the next case opens it afresh.
        if (menu->isVisible()) menu->close();
    }
    // Neither SetProgramOptions nor a cancelled dialog counts as a change to report, over all five
    // cases.
    EXPECT_TRUE(reported.empty());
}

TEST_F(OptionsTest, OkStoresTheChoicesInTheWindowAndTheBoardAndReportsThem) {
    // The frame starts with every option off, so each click on a tick box here turns it on.
    RunOptions(frame, [](TemplateDialog& d) {
        Click(d, IdcShowAcceptedCells);
        Click(d, IdcKeepUnfinishedGame);
        Click(d, IdcAnimationSpeed + 1);
        Click(d, IdcAskBeforeAbandoning);
        Click(d, IdcOutlineRedDice);
        Click(d, IdOk);
    });
    const ProgramOptions chosen{.ShowAcceptedCells = true,
                                .KeepUnfinishedGame = true,
                                .FastAnimation = true,
                                .AskBeforeAbandoning = true,
                                .OutlineRedDice = true};
    EXPECT_EQ(frame.Options(), chosen);
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0], chosen);
    // The aids are marks, preview and fast, then the pair for progress and the final board, then
    // the outline. Keeping the unfinished game and asking before abandoning have no place among
    // them: they concern the frame, not the board.
    EXPECT_EQ(frame.View().Aids(), (PlayAids{true, false, true, false, false, true}));

    // Each can be taken back: unticked, and the speed back to 標準; the game's two boxes
    // reach the board as well.
    RunOptions(frame, [](TemplateDialog& d) {
        Click(d, IdcShowAcceptedCells);
        Click(d, IdcShowCapturePreview);
        Click(d, IdcAnimationSpeed);
        Click(d, IdcShowProgress);
        Click(d, IdcKeepFinalBoard);
        Click(d, IdcAskBeforeAbandoning);
        Click(d, IdcOutlineRedDice);
        Click(d, IdOk);
    });
    // KeepUnfinishedGame was not clicked in the second run and is still true, which shows that the
    // dialog opened with the stored choices and that OK wrote back the untouched ones too.
    const ProgramOptions second{.ShowCapturePreview = true,
                                .KeepUnfinishedGame = true,
                                .ShowProgress = true,
                                .KeepFinalBoard = true};
    EXPECT_EQ(frame.Options(), second);
    ASSERT_EQ(reported.size(), 2u);
    EXPECT_EQ(reported[1], second);
    EXPECT_EQ(frame.View().Aids(), (PlayAids{false, true, false, true, true}));
}

TEST_F(OptionsTest, CancelAndEscapeChangeNothing) {
    // Preview and fast on. Each act below clicks something that would really alter this, marks and
    // the standard speed in one, keep in the other, so an ignored Cancel or Escape cannot pass
    // unseen.
    const ProgramOptions before{0, false, true, false, true};
    frame.SetProgramOptions(before);
    const std::function<void(TemplateDialog&)> acts[] = {
        [](TemplateDialog& d) {
            Click(d, IdcShowAcceptedCells);
            Click(d, IdcAnimationSpeed);
            Click(d, IdCancel);
        },
        [](TemplateDialog& d) {
            Click(d, IdcKeepUnfinishedGame);
            // Sent to the widget that has the focus, as a typed key would be, so it has to find
            // its way from there up to the dialog.
            QTest::keyClick(d.focusWidget(), Qt::Key_Escape);
        },
    };
    for (const auto& act : acts) {
        RunOptions(frame, act);
        EXPECT_EQ(frame.Options(), before);
        EXPECT_EQ(frame.View().Aids(), (PlayAids{false, true, true}));
    }
    EXPECT_TRUE(reported.empty());
}

TEST(OptionsFile, OkWritesTheChoicesAtOnceBesideTheKeptZoomAndTheNextStartReadsThem) {
    QTemporaryDir directory;
    const std::filesystem::path ini = directory.filePath("MORVA.INI").toStdString();
    const QString options = directory.filePath("options.ini");
    const ScreenAreaSource screen = [] { return WholeScreen({1280, 1024}); };
    {
        // The first application lives in a block of its own and is gone before the next one
        // starts, so whatever the next one shows must have come from the files in the directory.
        CGameApp app(ini, screen, options);
        app.InitInstance();
        app.MainFrame()->OnCommand(IdZoomIn);
        RunOptions(*app.MainFrame(), [](TemplateDialog& d) {
            Click(d, IdcShowCapturePreview);
            Click(d, IdcKeepUnfinishedGame);
            Click(d, IdOk);
        });
        // Read while the application is still running, so the choices were written by OK and not
        // at exit. The leading 2 is the zoom choice left by the one zoom step above; OK must not
        // put it back to 0.
        EXPECT_EQ(LoadProgramOptions(options), (ProgramOptions{2, false, true, true, false}));
        // A Cancel leaves the file as it is.
        RunOptions(*app.MainFrame(), [](TemplateDialog& d) {
            Click(d, IdcShowAcceptedCells);
            Click(d, IdCancel);
        });
        EXPECT_EQ(LoadProgramOptions(options), (ProgramOptions{2, false, true, true, false}));
        EXPECT_FALSE(std::filesystem::exists(ini)) << "MORVA.INI has no part in it";
    }
    CGameApp next(ini, screen, options);
    next.InitInstance();
    EXPECT_EQ(next.MainFrame()->Options(), (ProgramOptions{2, false, true, true, false}));
    EXPECT_EQ(next.MainFrame()->View().Aids(), (PlayAids{false, true, false}));
}

// The grade chosen beside 最強 in the settings dialog is played from the next game and kept
// in the options file, not in MORVA.INI; a fresh start plays at the highest grade.
TEST(OptionsFile, TheSettingsDialogsGradeIsKeptThereAndPlayedFromTheNextStart) {
    QTemporaryDir directory;
    const std::filesystem::path ini = directory.filePath("MORVA.INI").toStdString();
    const QString options = directory.filePath("options.ini");
    const ScreenAreaSource screen = [] { return WholeScreen({1280, 1024}); };
    {
        CGameApp app(ini, screen, options);
        app.InitInstance();
        EXPECT_EQ(app.MainFrame()->View().ExpertGrade(), HighestGrade);
        // Grade 2 differs from the highest grade checked just before, so finding it later cannot
        // be the default showing through.
        ModalDriver drive([](QWidget* m) {
            auto& dialog = *dynamic_cast<TemplateDialog*>(m);
            Click(dialog, IdcComputerLevelExpert);
            qobject_cast<QLineEdit*>(dialog.Control(IdcExpertGrade))->setText("2");
            Click(dialog, IdOk);
        });
        app.MainFrame()->ApplySettings();
        // The wait must come before the checks below, which read both files from disk.
        app.WaitForFiles();
        EXPECT_EQ(app.MainFrame()->View().ExpertGrade(), 2);
        EXPECT_EQ(LoadProgramOptions(options).ExpertGrade, 2);
        std::ifstream saved(ini);
        // A file that cannot be opened gives an empty text. The search for ComputerLevel=3 then
        // fails, which keeps the search for a missing "Grade" from passing on nothing.
        const std::string text{std::istreambuf_iterator<char>(saved), {}};
        EXPECT_NE(text.find("ComputerLevel=3"), std::string::npos) << text;
        EXPECT_EQ(text.find("Grade"), std::string::npos) << "MORVA.INI keeps no grade:\n" << text;
    }
    CGameApp next(ini, screen, options);
    next.InitInstance();
    EXPECT_EQ(next.MainFrame()->Options().ExpertGrade, 2);
    EXPECT_EQ(next.MainFrame()->View().ExpertGrade(), 2);
}

TEST(OptionsFile, EachChoiceReadsOnFromTrueOrOneAndOffFromAnythingElse) {
    const struct {
        const char* Key;
        // A pointer to member ties each key to its field, so one loop can set the expected value
        // of any of them.
        bool ProgramOptions::*Choice;
    } choices[] = {
        {"ShowAcceptedCells", &ProgramOptions::ShowAcceptedCells},
        {"ShowCapturePreview", &ProgramOptions::ShowCapturePreview},
        {"KeepUnfinishedGame", &ProgramOptions::KeepUnfinishedGame},
        {"FastAnimation", &ProgramOptions::FastAnimation},
        {"ShowProgress", &ProgramOptions::ShowProgress},
        {"KeepFinalBoard", &ProgramOptions::KeepFinalBoard},
        {"AskBeforeAbandoning", &ProgramOptions::AskBeforeAbandoning},
        {"OutlineRedDice", &ProgramOptions::OutlineRedDice},
    };
    // Only 1 and the word true switch an option on, the word with a capital as well. The value is
    // not read as a number: 2 and even 01 are off.
    const struct {
        const char* Value;
        bool On;
    } values[] = {
        {"1", true},      {"true", true}, {"True", true},   {"0", false},
        {"false", false}, {"yes", false}, {"2", false},     {"", false},
        {"01", false},    {"on", false},  {"truex", false},
    };
    QTemporaryDir directory;
    const QString options = directory.filePath("options.ini");
    for (const auto& choice : choices) {
        for (const auto& value : values) {
            const std::string line = std::string(choice.Key) + "=" + value.Value;
            SCOPED_TRACE(line);
            QFile file(options);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(("[Play]\n" + line + "\n").c_str());
            file.close();
            // Starts from the defaults and changes the one field named by the key. Comparing whole
            // structs also shows that the key touches no other option.
            ProgramOptions expected;
            expected.*choice.Choice = value.On;
            EXPECT_EQ(LoadProgramOptions(options), expected);
        }
    }
}

}  // namespace
}  // namespace morva
