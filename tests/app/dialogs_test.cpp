// dialogs_test.cpp: the settings, score and about dialogs as the user meets them — values
// shown and read back, the wait-time check, Tab order, Enter and Escape — and help.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>
#include <map>

#include "app/about_dlg.h"
#include "app/help_window.h"
#include "app/language.h"
#include "app/options_dlg.h"
#include "app/resources.h"
#include "app/score_dlg.h"
#include "app/settings_dlg.h"
#include "modal_helpers.h"
#include "settings/settings_keys.h"
#include "support/rule_values.h"

// GoogleTest finds PrintTo by argument-dependent lookup, so the overload has to live in the
// namespace of QString itself. The macro opens that namespace when Qt is built inside one and
// expands to nothing otherwise, where QString is global.
QT_BEGIN_NAMESPACE
// Failed comparisons show a QString as its text.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace morva {
namespace {

using test::MessageBoxAnswerer;
using test::ModalDriver;

// The ids of the settings dialog's radio buttons, group by group in template order.
const std::map<int, std::vector<int>> RadioGroups = {
    {IdcBoardSize, {1000, 1001, 1002}},
    {IdcStartType, {1008, 1014}},
    {IdcGameStart, {1017, 1018, 1019}},
    {IdcUserColor, {1015, 1016}},
    {IdcComputerLevel, {1004, 1005, 1006, IdcComputerLevelExpert}},
    {IdcNextDiceTurn, {1011, 1012, 1013}},
    {IdcSetDiceTurn, {1003, 1007}},
    {IdcAutoTurn, {1009, 1010}},
};

// Gives null when the id belongs to a control that is no button. The tests mostly use the result
// unchecked, so an id passed here must name a push button, a check box or a radio button.
QAbstractButton* Button(TemplateDialog& dialog, int id) {
    return qobject_cast<QAbstractButton*>(dialog.Control(id));
}

// The field is fetched anew on each call, so a test can go on using it after clicks and key
// presses without holding a pointer.
QLineEdit* WaitField(TemplateDialog& dialog) {
    return qobject_cast<QLineEdit*>(dialog.Control(IdcWaitTime));
}

// The id of the control that holds the focus, or 0.
int FocusedId(TemplateDialog& dialog) {
    // For a top-level widget, focusWidget() names the child that has the focus or would get it
    // once the window is active. The helper therefore also works on a dialog that was never shown,
    // as the score dialog's tab order test uses it.
    QWidget* focus = dialog.focusWidget();
    // Walks the template, because the widget pointer alone does not tell the id. Controls without
    // an id are passed over, so focus on one of those gives 0, as does no focus at all.
    for (const DialogControl& control : dialog.Template().Controls) {
        if (control.Id != NoControlId && dialog.Control(control.Id) == focus) return control.Id;
    }
    return 0;
}

::testing::AssertionResult ShowActive(QWidget& dialog) {
    // Showing and activating are requests that the window system answers later. Waiting for the
    // answer matters, since clicks, Tab and focus checks sent before it could go astray. The
    // result carries its own message for ASSERT_TRUE to print.
    dialog.show();
    dialog.activateWindow();
    if (QTest::qWaitForWindowActive(&dialog)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the dialog never became the active window";
}

TEST(SettingsDialog, ShowsTheDefaultsSelected) {
    CSettingsDlg dialog;
    // Values has to be set before InitDialog, which carries it into the controls; a later change
    // to Values would not show in them.
    dialog.Values = GameSettings{};
    dialog.InitDialog();

    // One button for each group, in the order board size, start type, first move, colour, level,
    // next dice, taken dice, chain. Seen through the button table further down, the defaults are
    // thus 12, 0, 2, 0, 1, 1, 1, 1.
    const std::vector<int> expectedChecked = {1000, 1008, 1019, 1015, 1005, 1012, 1007, 1010};
    for (int id : expectedChecked) EXPECT_TRUE(Button(dialog, id)->isChecked()) << id;
    // The list above proves that the eight expected buttons are checked; a total of eight over all
    // the groups proves that no further one is.
    int checkedCount = 0;
    for (const auto& [first, ids] : RadioGroups) {
        for (int id : ids) checkedCount += Button(dialog, id)->isChecked() ? 1 : 0;
    }
    EXPECT_EQ(checkedCount, 8);
    EXPECT_EQ(WaitField(dialog)->text(), "0");
    EXPECT_EQ(dialog.windowTitle(), "ｹﾞｰﾑの設定");
    EXPECT_EQ(Button(dialog, IdOk)->text(), "新しい設定でNew Game");
}

// Every rule at -1, which none of them admits, so that a rule the dialog does not read back
// shows.
GameSettings NoRules() {
    GameSettings settings;
    // The member access in rule.Field binds tighter than the pointer-to-member operator, so this
    // reads the pointer out of the rule first and then applies it to settings. Going through
    // RuleSettings() covers a newly added rule without a change here.
    for (const RuleSetting& rule : RuleSettings()) settings.*rule.Field = -1;
    return settings;
}

// Drives the whole path: Values into the controls by InitDialog, then out of the controls by OnOK.
// The cases take first, last and mixed choices so that a rule wired to the wrong group gives a
// different set back.
TEST(SettingsDialog, ValuesRoundTripThroughTheControls) {
    struct Case {
        const char* Name;
        GameSettings Values;
    };
    // Designated initialisers must follow the order in which GameSettings declares its members.
    // PanelSize holds the squares along a side, 12, 16 or 20, while the other radio rules hold the
    // position of their button counted from 0.
    const Case cases[] = {
        {"all first",
         {.PanelSize = 12,
          .ComputerLevel = 0,
          .AutoTurn = 0,
          .NextDiceTurn = 0,
          .SetDiceTurn = 0,
          .StartType = 0,
          .UserColor = 0,
          .GameStart = 0,
          .WaitTime = 0}},
        {"all last",
         {.PanelSize = 20,
          .ComputerLevel = 3,
          .AutoTurn = 1,
          .NextDiceTurn = 2,
          .SetDiceTurn = 1,
          .StartType = 1,
          .UserColor = 1,
          .GameStart = 2,
          .WaitTime = 99}},
        {"mixed",
         {.PanelSize = 16,
          .ComputerLevel = 0,
          .AutoTurn = 1,
          .NextDiceTurn = 2,
          .SetDiceTurn = 0,
          .StartType = 1,
          .UserColor = 0,
          .GameStart = 1,
          .WaitTime = 7}},
        {"strong",
         {.PanelSize = 12,
          .ComputerLevel = 2,
          .AutoTurn = 0,
          .NextDiceTurn = 1,
          .SetDiceTurn = 1,
          .StartType = 0,
          .UserColor = 1,
          .GameStart = 0,
          .WaitTime = 3}},
    };
    for (const Case& c : cases) {
        CSettingsDlg dialog;
        dialog.Values = c.Values;
        dialog.InitDialog();
        // Wipes what InitDialog was given. Without this step the final comparison would pass even
        // if OnOK wrote nothing, since Values would still hold the case.
        dialog.Values = NoRules();
        dialog.OnOK();
        EXPECT_EQ(dialog.result(), IdOk) << c.Name;
        EXPECT_EQ(dialog.Values, c.Values) << c.Name;
    }
}

// Every value a rule admits has its button, or for a range its ends fit the field.
TEST(SettingsDialog, EveryValueOfEveryRuleRoundTripsThroughItsControl) {
    // One rule at a time departs from the defaults, in a fresh dialog, so a failure points at that
    // rule alone. The trace names the rule and the value, which the expectations themselves do not
    // print.
    for (const RuleSetting& rule : RuleSettings()) {
        for (int32_t value : testing::AdmittedValues(rule)) {
            SCOPED_TRACE(std::string(rule.Written) + "=" + std::to_string(value));
            CSettingsDlg dialog;
            dialog.Values.*rule.Field = value;
            dialog.InitDialog();
            dialog.Values = NoRules();
            dialog.OnOK();
            EXPECT_EQ(dialog.result(), IdOk);
            EXPECT_EQ(dialog.Values.*rule.Field, value);
        }
    }
}

// A click on each button sets its own rule to its own value, and no other rule.
TEST(SettingsDialog, EachButtonSetsItsOwnRuleAndNoOther) {
    struct Case {
        int Button;
        int32_t GameSettings::*Field;
        int32_t Value;
    };
    // PanelSize again carries the side length, so button 1001 gives 16 and not 1. For the other
    // rules the value is the button's place in its group: 1019 is the third of the first-move
    // buttons and gives 2.
    const Case cases[] = {
        {1000, &GameSettings::PanelSize, 12},
        {1001, &GameSettings::PanelSize, 16},
        {1002, &GameSettings::PanelSize, 20},
        {1008, &GameSettings::StartType, 0},
        {1014, &GameSettings::StartType, 1},
        {1017, &GameSettings::GameStart, 0},
        {1018, &GameSettings::GameStart, 1},
        {1019, &GameSettings::GameStart, 2},
        {1015, &GameSettings::UserColor, 0},
        {1016, &GameSettings::UserColor, 1},
        {1004, &GameSettings::ComputerLevel, 0},
        {1005, &GameSettings::ComputerLevel, 1},
        {1006, &GameSettings::ComputerLevel, 2},
        {IdcComputerLevelExpert, &GameSettings::ComputerLevel, 3},
        {1011, &GameSettings::NextDiceTurn, 0},
        {1012, &GameSettings::NextDiceTurn, 1},
        {1013, &GameSettings::NextDiceTurn, 2},
        {1003, &GameSettings::SetDiceTurn, 0},
        {1007, &GameSettings::SetDiceTurn, 1},
        {1009, &GameSettings::AutoTurn, 0},
        {1010, &GameSettings::AutoTurn, 1},
    };
    for (const Case& c : cases) {
        CSettingsDlg dialog;
        dialog.InitDialog();
        // Some cases click a button that is already checked by default, such as 1000. An exclusive
        // radio button stays checked then, so the case still expects its value.
        Button(dialog, c.Button)->click();
        dialog.OnOK();
        // Starts from the defaults and changes one field, so comparing the whole struct also
        // catches a click that moved another rule.
        GameSettings expected;
        expected.*c.Field = c.Value;
        EXPECT_EQ(dialog.Values, expected) << c.Button;
    }
}

TEST(SettingsDialog, NoValueSelectsNoButtonAndReadsBackAsMinusOne) {
    CSettingsDlg dialog;
    dialog.Values = GameSettings{};
    // Here -1 stands for no choice. It matches no button, so the group must start with nothing
    // checked, and reading the group back must give -1 again rather than fall to the first level.
    dialog.Values.ComputerLevel = -1;
    dialog.InitDialog();
    for (int id : RadioGroups.at(IdcComputerLevel)) EXPECT_FALSE(Button(dialog, id)->isChecked());
    dialog.OnOK();
    EXPECT_EQ(dialog.Values.ComputerLevel, -1);
}

TEST(SettingsDialog, ClickedChoicesAreReadOnOk) {
    CSettingsDlg dialog;
    dialog.Values = GameSettings{};
    // The dialog is shown and active before InitDialog and the clicks, because this test sends
    // real mouse events at the buttons' positions instead of calling click().
    ASSERT_TRUE(ShowActive(dialog));
    dialog.InitDialog();
    QTest::mouseClick(Button(dialog, 1002), Qt::LeftButton);
    QTest::mouseClick(Button(dialog, 1006), Qt::LeftButton);
    QTest::mouseClick(Button(dialog, 1016), Qt::LeftButton);
    WaitField(dialog)->setText("99");
    // OK is pressed with the mouse, so the test also covers the connection from the button to the
    // reading of the controls and the closing of the dialog, which a direct call of OnOK would
    // skip.
    QTest::mouseClick(Button(dialog, IdOk), Qt::LeftButton);

    EXPECT_EQ(dialog.result(), IdOk);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.Values.PanelSize, 20);
    EXPECT_EQ(dialog.Values.ComputerLevel, 2);
    EXPECT_EQ(dialog.Values.UserColor, 1);
    EXPECT_EQ(dialog.Values.WaitTime, 99);
    // A click moves the choice within its group only.
    EXPECT_FALSE(Button(dialog, 1000)->isChecked());
    // 1008 belongs to the start type group, which was not clicked, so it must still hold the
    // default choice.
    EXPECT_TRUE(Button(dialog, 1008)->isChecked());
}

TEST(SettingsDialog, EachStrengthIsReadAsItsLevelAndTheArrowKeyReachesTheFourth) {
    // The position of a button in this list is the level it stands for, so index 3, the expert
    // button, must be read as level 3. Reordering the list would change what the loop expects.
    const std::vector<int>& buttons = RadioGroups.at(IdcComputerLevel);
    for (int level = 0; level < int(buttons.size()); ++level) {
        CSettingsDlg dialog;
        dialog.Values = GameSettings{};
        ASSERT_TRUE(ShowActive(dialog));
        dialog.InitDialog();
        QTest::mouseClick(Button(dialog, buttons[level]), Qt::LeftButton);
        dialog.OnOK();
        EXPECT_EQ(dialog.Values.ComputerLevel, level) << buttons[level];
    }
    CSettingsDlg dialog;
    dialog.Values = GameSettings{};
    dialog.Values.ComputerLevel = 2;
    ASSERT_TRUE(ShowActive(dialog));
    dialog.InitDialog();
    // The arrow key acts on the button that has the focus, so the focus is put on the third
    // strength first. In an exclusive group Right moves to the next button and checks it, which
    // takes level 2 to level 3.
    Button(dialog, 1006)->setFocus();
    QTest::keyClick(Button(dialog, 1006), Qt::Key_Right);
    EXPECT_TRUE(Button(dialog, IdcComputerLevelExpert)->isChecked());
    dialog.OnOK();
    EXPECT_EQ(dialog.Values.ComputerLevel, 3);
}

// The grade shows beside the level only while 最強 is chosen, follows the choice of the
// level, and is read back on OK.
TEST(SettingsDialog, ShowsTheGradeOnlyBesideTheExpertAndReadsItBack) {
    const int gradeControls[] = {IdcExpertGradeLabel, IdcExpertGrade, IdcExpertGradeSpin};
    // Counts the grade's three controls that are not hidden. isHidden() is used because these
    // dialogs are never shown: isVisible() would be false for every child, while isHidden()
    // reflects whether the control itself was hidden.
    auto gradeShown = [&](const CSettingsDlg& dialog) {
        int shown = 0;
        for (int id : gradeControls) shown += !dialog.Control(id)->isHidden();
        return shown;
    };
    for (int level = 0; level <= ExpertLevel; ++level) {
        CSettingsDlg dialog;
        dialog.Values.ComputerLevel = level;
        dialog.InitDialog();
        // The count must be 3 or 0, so a label, field or spin that is switched without the other
        // two gives 1 or 2 and fails.
        EXPECT_EQ(gradeShown(dialog), level == ExpertLevel ? 3 : 0) << "level " << level;
    }
    CSettingsDlg dialog;
    dialog.Values.ComputerLevel = 2;
    dialog.Grade = 4;
    dialog.InitDialog();
    auto* field = qobject_cast<QLineEdit*>(dialog.Control(IdcExpertGrade));
    ASSERT_NE(field, nullptr);
    // The level is 2 here, so the grade controls are hidden, yet the field is already filled. It
    // has to be, because choosing the expert later merely reveals it.
    EXPECT_EQ(field->text(), QStringLiteral("4"));
    Button(dialog, IdcComputerLevelExpert)->click();
    EXPECT_EQ(gradeShown(dialog), 3);
    field->setText(QStringLiteral("2"));
    // Leaves the expert level after the edit and returns to it, to prove that hiding the field
    // keeps its text. OnOK must then give grade 2, the typed one, and not the 4 set at the start.
    Button(dialog, 1006)->click();
    EXPECT_EQ(gradeShown(dialog), 0);
    Button(dialog, IdcComputerLevelExpert)->click();
    dialog.OnOK();
    EXPECT_EQ(dialog.result(), IdOk);
    EXPECT_EQ(dialog.Values.ComputerLevel, ExpertLevel);
    EXPECT_EQ(dialog.Grade, 2);
}

TEST(SettingsDialog, RefusesAGradeOutsideOneToFiveAndKeepsTheRules) {
    struct Case {
        QString Text;
        QString Message;
    };
    // The first two cases stand just outside the two ends of the range 1 to 5. Empty text is no
    // number at all and gets the other message.
    const Case cases[] = {
        {"0", NumberOutOfRangeMessage(1, 5)},
        {"6", NumberOutOfRangeMessage(1, 5)},
        {"", NotAWholeNumberMessage()},
    };
    for (const Case& c : cases) {
        CSettingsDlg dialog;
        // The grade field is in play at this level, so the dialog is opened with the expert
        // already chosen.
        dialog.Values.ComputerLevel = ExpertLevel;
        ASSERT_TRUE(ShowActive(dialog));
        dialog.InitDialog();
        // Changes a rule in the controls before the refused OK. If OnOK wrote the rules before
        // checking the grade, this click would reach Values and the comparison with before would
        // fail.
        QTest::mouseClick(Button(dialog, 1002), Qt::LeftButton);
        qobject_cast<QLineEdit*>(dialog.Control(IdcExpertGrade))->setText(c.Text);
        const GameSettings before = dialog.Values;
        {
            // The answerer must exist before OnOK, which puts up a message box and does not return
            // until that is answered. The block ends its life before the checks on the dialog
            // itself.
            MessageBoxAnswerer answer;
            dialog.OnOK();
            EXPECT_EQ(answer.Seen.Text, c.Message) << c.Text.toStdString();
        }
        EXPECT_NE(dialog.result(), IdOk);
        EXPECT_EQ(dialog.Values, before) << c.Text.toStdString();
        // The test never sets Grade, so this is the value the dialog starts with, and a refused
        // text must leave it there.
        EXPECT_EQ(dialog.Grade, HighestGrade) << c.Text.toStdString();
        EXPECT_EQ(FocusedId(dialog), IdcExpertGrade) << c.Text.toStdString();
    }
}

TEST(SettingsDialog, RefusesAWaitTimeThatIsNoWholeNumberFromZeroToNinetyNine) {
    struct Case {
        QString Text;
        QString Message;
    };
    // 4294967296 is 2 to the power 32, which cut to 32 bits would become 0 and pass as a valid
    // time; it must count as out of range. A sign, a letter, a leading space or empty text makes
    // the input no whole number, so -1 gets that message and not the one about the range.
    const Case cases[] = {
        {"100", NumberOutOfRangeMessage(0, 99)}, {"4294967296", NumberOutOfRangeMessage(0, 99)},
        {"", NotAWholeNumberMessage()},          {"-1", NotAWholeNumberMessage()},
        {"a", NotAWholeNumberMessage()},         {"5x", NotAWholeNumberMessage()},
        {" 5", NotAWholeNumberMessage()},
    };
    for (const Case& c : cases) {
        CSettingsDlg dialog;
        dialog.Values = GameSettings{};
        ASSERT_TRUE(ShowActive(dialog));
        dialog.InitDialog();
        // Another rule is changed as well, so that a refusal which had already stored part of the
        // controls would show in Values.
        QTest::mouseClick(Button(dialog, 1001), Qt::LeftButton);
        WaitField(dialog)->setText(c.Text);
        const GameSettings before = dialog.Values;
        {
            MessageBoxAnswerer answer;
            dialog.OnOK();
            EXPECT_TRUE(answer.Seen.Shown) << c.Text.toStdString();
            EXPECT_EQ(answer.Seen.Caption, "MORVA");
            EXPECT_EQ(answer.Seen.Text, c.Message) << c.Text.toStdString();
            EXPECT_EQ(answer.Seen.Icon, QMessageBox::Warning);
        }
        EXPECT_TRUE(dialog.isVisible()) << c.Text.toStdString();
        EXPECT_NE(dialog.result(), IdOk);
        EXPECT_EQ(dialog.Values, before) << c.Text.toStdString();
        EXPECT_EQ(FocusedId(dialog), IdcWaitTime) << c.Text.toStdString();
        // The whole refused text is selected, so that the next key typed replaces it. For the
        // empty case both sides are empty.
        EXPECT_EQ(WaitField(dialog)->selectedText(), c.Text);
    }
    // The cases above compare against the message function itself, so these two lines check
    // separately that its text really names both ends of the range.
    EXPECT_NE(NumberOutOfRangeMessage(0, 99).indexOf("0"), -1);
    EXPECT_NE(NumberOutOfRangeMessage(0, 99).indexOf("99"), -1);
}

TEST(SettingsDialog, CancelAndEscapeKeepTheValues) {
    for (const bool escape : {false, true}) {
        CSettingsDlg dialog;
        dialog.Values = GameSettings{};
        const GameSettings before = dialog.Values;
        // DoModal does not return until the dialog closes, so the steps are handed to the driver
        // beforehand and run while the dialog is open. Each branch has to end by closing it, or
        // DoModal would go on waiting.
        ModalDriver drive([&](QWidget*) {
            QTest::mouseClick(Button(dialog, 1002), Qt::LeftButton);
            QTest::mouseClick(Button(dialog, 1004), Qt::LeftButton);
            WaitField(dialog)->setText("12");
            if (escape) {
                QTest::keyClick(dialog.focusWidget(), Qt::Key_Escape);
            } else {
                QTest::mouseClick(Button(dialog, IdCancel), Qt::LeftButton);
            }
        });
        EXPECT_EQ(dialog.DoModal(), IdCancel) << escape;
        // The controls were changed in both passes, so equality here shows that leaving by Cancel
        // or Escape does not carry them into Values.
        EXPECT_EQ(dialog.Values, before) << escape;
    }
}

TEST(SettingsDialog, EnterPressesOkUnlessAnotherButtonHasTheFocus) {
    struct Case {
        const char* Name;
        int FocusId;
        int Result;
    };
    // Enter with the focus on a radio button or in the wait field acts as OK. With the focus on
    // Cancel it presses Cancel, so the expected result follows the focused push button.
    const Case cases[] = {
        {"radio button", 1008, IdOk},
        {"wait field", IdcWaitTime, IdOk},
        {"cancel button", IdCancel, IdCancel},
    };
    for (const Case& c : cases) {
        CSettingsDlg dialog;
        dialog.Values = GameSettings{};
        ModalDriver drive([&](QWidget*) {
            // The reason given is the one the Tab key produces, so the button reacts as it does
            // when a user tabs to it.
            dialog.Control(c.FocusId)->setFocus(Qt::TabFocusReason);
            QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);
        });
        EXPECT_EQ(dialog.DoModal(), c.Result) << c.Name;
    }
}

TEST(SettingsDialog, TabFollowsWhatIsSeenGroupByGroupThenTheWaitThenTheButtons) {
    CSettingsDlg dialog;
    dialog.Values = GameSettings{};
    // Moves the first-move rule off its default, so the walk must enter that group at 1018. With
    // the default kept, 1019 would not show whether the group follows the value or a fixed button.
    dialog.Values.GameStart = 1;
    ASSERT_TRUE(ShowActive(dialog));
    dialog.InitDialog();

    // Each group is entered at its checked button; after the last group come the wait
    // field standing above the buttons, OK, Cancel, and then the first group again.
    const std::vector<int> expected = {1000, 1008, 1018,        1015, 1005,     1012,
                                       1007, 1010, IdcWaitTime, IdOk, IdCancel, 1000};
    // The first entry is where InitDialog left the focus, and the loop then sends eleven Tabs for
    // the remaining entries. The last of them must wrap round to 1000.
    std::vector<int> forward = {FocusedId(dialog)};
    for (std::size_t i = 1; i < expected.size(); ++i) {
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Tab);
        forward.push_back(FocusedId(dialog));
    }
    EXPECT_EQ(forward, expected);

    std::vector<int> backward = {FocusedId(dialog)};
    for (std::size_t i = 1; i < expected.size(); ++i) {
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        backward.push_back(FocusedId(dialog));
    }
    // The forward walk ended on the button it began with, so the backward walk starts from there
    // and must give the same list reversed, including the wrap.
    EXPECT_EQ(backward, std::vector<int>(expected.rbegin(), expected.rend()));
}

TEST(OptionsDialog, TabVisitsTheBoxesTheSpeedTheLanguageTheGamesBoxesThePlayersAndTheButtons) {
    COptionsDlg dialog;
    // Speed and language are set to their second choice, so the walk has to enter those groups at
    // the first id plus 1 and not at their first button.
    dialog.Values.FastAnimation = true;
    dialog.Values.TextLanguage = Language::English;
    ASSERT_TRUE(ShowActive(dialog));
    dialog.InitDialog();
    // Each group is entered at its checked button: 速い, English, コンピュータ, 普通.
    const std::vector<int> expected = {IdcShowAcceptedCells,
                                       IdcShowCapturePreview,
                                       IdcOutlineRedDice,
                                       IdcAnimationSpeed + 1,
                                       IdcKeepUnfinishedGame,
                                       IdcAskBeforeAbandoning,
                                       IdcLanguage + 1,
                                       IdcShowProgress,
                                       IdcKeepFinalBoard,
                                       IdcOpponent,
                                       IdcWhiteLevel + 1,
                                       IdOk,
                                       IdCancel,
                                       IdcShowAcceptedCells};
    std::vector<int> forward = {FocusedId(dialog)};
    for (std::size_t i = 1; i < expected.size(); ++i) {
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Tab);
        forward.push_back(FocusedId(dialog));
    }
    EXPECT_EQ(forward, expected);
    // After the wrap the focus is back on the first box, so Space ticks that one. The checks after
    // OnOK then show that tabbing past the other boxes changed none of those tested.
    QTest::keyClick(dialog.focusWidget(), Qt::Key_Space);
    dialog.OnOK();
    EXPECT_TRUE(dialog.Values.ShowAcceptedCells);
    EXPECT_FALSE(dialog.Values.ShowCapturePreview);
    EXPECT_TRUE(dialog.Values.FastAnimation);
    EXPECT_EQ(dialog.Values.TextLanguage, Language::English);
    EXPECT_FALSE(dialog.Values.ShowProgress);
    EXPECT_FALSE(dialog.Values.KeepFinalBoard);
}

TEST(OptionsDialog, TheGamesBoxesShowAndReturnTheirOptionsEachOnItsOwn) {
    // The two options are given opposite values, both ways round. Were they equal, a dialog that
    // swapped the two boxes would still pass.
    for (const auto& [progress, finalBoard] : {std::pair{true, false}, std::pair{false, true}}) {
        COptionsDlg dialog;
        dialog.Values.ShowProgress = progress;
        dialog.Values.KeepFinalBoard = finalBoard;
        ASSERT_TRUE(ShowActive(dialog));
        dialog.InitDialog();
        EXPECT_EQ(Button(dialog, IdcShowProgress)->isChecked(), progress);
        EXPECT_EQ(Button(dialog, IdcKeepFinalBoard)->isChecked(), finalBoard);
        // Both ticked over: each comes back changed, the others as they were.
        Button(dialog, IdcShowProgress)->click();
        Button(dialog, IdcKeepFinalBoard)->click();
        dialog.OnOK();
        EXPECT_EQ(dialog.Values.ShowProgress, !progress);
        EXPECT_EQ(dialog.Values.KeepFinalBoard, !finalBoard);
        // Two boxes that were not clicked must keep their starting value, false.
        EXPECT_FALSE(dialog.Values.ShowAcceptedCells);
        EXPECT_FALSE(dialog.Values.KeepUnfinishedGame);
    }
}

TEST(SettingsDialog, ArrowKeysMoveTheChoiceWithinItsGroup) {
    CSettingsDlg dialog;
    dialog.Values = GameSettings{};
    ASSERT_TRUE(ShowActive(dialog));
    dialog.InitDialog();
    Button(dialog, 1004)->setChecked(true);
    Button(dialog, 1004)->setFocus();
    // The key is sent to the focused button of the weakest level, so the choice must move one
    // step, from 1004 to 1005.
    QTest::keyClick(Button(dialog, 1004), Qt::Key_Right);
    EXPECT_TRUE(Button(dialog, 1005)->isChecked());
    // The group next to it is untouched.
    EXPECT_TRUE(Button(dialog, 1012)->isChecked());
}

TEST(SettingsDialog, SpinStepsTheWaitTimeWithinZeroToNinetyNine) {
    struct Case {
        QString Start;
        int Key;
        QString Result;
    };
    // The ends hold: 99 does not step up and 0 does not step down. Text that is no number counts
    // as 0, so x steps up to 1. A number beyond the range is stepped first and limited after: 150
    // goes to 149 and then to 99, where limiting first would give 98.
    const Case cases[] = {
        {"5", Qt::Key_Up, "6"},   {"5", Qt::Key_Down, "4"}, {"99", Qt::Key_Up, "99"},
        {"0", Qt::Key_Down, "0"}, {"x", Qt::Key_Up, "1"},   {"150", Qt::Key_Down, "99"},
    };
    for (const Case& c : cases) {
        CSettingsDlg dialog;
        dialog.InitDialog();
        WaitField(dialog)->setText(c.Start);
        // The arrow keys go to the text field and not to the spin, as they do for a user who has
        // the cursor in the field.
        QTest::keyClick(WaitField(dialog), static_cast<Qt::Key>(c.Key));
        EXPECT_EQ(WaitField(dialog)->text(), c.Result) << c.Start.toStdString();
    }
    CSettingsDlg dialog;
    ASSERT_TRUE(ShowActive(dialog));
    dialog.InitDialog();
    // The cast is unchecked, so the id has to name the spin control. Step(1) is an upward step,
    // taking the default 0 to 1.
    auto* spin = static_cast<UpDownControl*>(dialog.Control(IdcWaitSpin));
    spin->Step(1);
    EXPECT_EQ(WaitField(dialog)->text(), "1");
    // The spin sits at the right end of the field, which gives up that room.
    const QRect field = WaitField(dialog)->geometry();
    // QRect::right() is the last pixel column inside the rectangle, so plus 1 means that the spin
    // touches the field with neither gap nor overlap. Together the two end where the template's
    // field rectangle ends.
    EXPECT_EQ(spin->geometry().left(), field.right() + 1);
    EXPECT_EQ(spin->geometry().right(), dialog.MapDialogRect(128, 208, 24, 12).right());
}

TEST(SettingsDialog, IsLaidOutInDialogUnitsOfIpaPGothic) {
    CSettingsDlg dialog;
    // fontconfig gives the face's name in the language of the locale.
    const QString family = QFontInfo(dialog.font()).family();
    EXPECT_TRUE(family == "IPAPGothic" || family == QString::fromUtf8("IPA Pゴシック"))
        << family.toStdString();
    EXPECT_EQ(QFontInfo(dialog.font()).pointSize(), 9);
    // The size is checked through the dialog's own mapping from 295 by 261 dialog units, so it
    // follows the metrics of the font instead of a fixed number of pixels.
    EXPECT_EQ(dialog.size(), dialog.MapDialogRect(0, 0, 295, 261).size());
    EXPECT_EQ(dialog.Control(IdOk)->geometry(), dialog.MapDialogRect(152, 236, 80, 16));
    // 9-point text is some 12 pixels high, so a dialog unit is 1.25 to 1.75 pixels wide.
    EXPECT_GE(dialog.width(), 370);
    // The template is 295 units wide: at 1.25 pixels a unit that is 368.75 and at 1.75 it is
    // 516.25, which the two bounds follow closely. They catch a wrong font, which the mapped sizes
    // above would follow without complaint.
    EXPECT_LE(dialog.width(), 518);
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowSystemMenuHint);
}

// The caption a control shows, empty for one without.
QString CaptionOf(QWidget* widget) {
    // The kinds are tried in turn and the first match answers. A label that shows a picture or
    // nothing has empty text, so the layout tests do not measure it as a caption.
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) return button->text();
    if (auto* label = qobject_cast<QLabel*>(widget)) return label->text();
    if (auto* frame = dynamic_cast<GroupFrame*>(widget)) return frame->Caption();
    return {};
}

bool SameRow(const QRect& a, const QRect& b) {
    return a.top() <= b.bottom() && b.top() <= a.bottom();
}

// The controls of a dialog but its group boxes, in template order.
std::vector<QWidget*> ControlsInside(TemplateDialog& dialog) {
    std::vector<QWidget*> controls;
    // ControlAt takes the position in the template, so it also reaches controls that have no id.
    // Group boxes are left out because they surround other controls and would count as running
    // into them.
    for (qsizetype i = 0; i < qsizetype(dialog.Template().Controls.size()); ++i) {
        if (dialog.Template().Controls[i].Kind != ControlKind::GroupBox)
            controls.push_back(dialog.ControlAt(i));
    }
    return controls;
}

// In both languages: the English words are longer than the Japanese ones they replace.
class DialogLayoutIn : public ::testing::TestWithParam<Language> {
protected:
    // SetUp runs before the test body, so the dialogs built there find the language already
    // installed.
    void SetUp() override { ASSERT_TRUE(InstallLanguage(GetParam())); }
    // The installed language outlasts the test, and other tests in this program compare Japanese
    // captions, so it has to be put back.
    void TearDown() override { InstallLanguage(Language::Japanese); }
};

// The last argument names each instance by its language code, so a failure tells which language it
// came from. GoogleTest accepts letters, digits and underscores in such names.
INSTANTIATE_TEST_SUITE_P(Languages, DialogLayoutIn,
                         ::testing::Values(Language::Japanese, Language::English),
                         [](const auto& info) { return std::string(LanguageCode(info.param)); });

TEST_P(DialogLayoutIn, WidenedCaptionsFitAndKeepClearOfTheControlToTheirRight) {
    CSettingsDlg settings;
    CScoreDlg scores;
    CAboutDlg about;
    COptionsDlg options;
    // The dialogs are measured as their constructors leave them, without InitDialog, so the
    // captions and places tested are those set on building.
    for (TemplateDialog* dialog :
         std::initializer_list<TemplateDialog*>{&settings, &scores, &about, &options}) {
        SCOPED_TRACE(dialog->windowTitle().toStdString());
        const std::vector<QWidget*> controls = ControlsInside(*dialog);
        for (QWidget* control : controls) {
            const QRect place = control->geometry();
            const QString caption = CaptionOf(control);
            SCOPED_TRACE(caption.toStdString());
            // A radio button also needs room for its circle and the space beside it, which its
            // size hint includes. For the rest the width of the text is compared with the room
            // inside the control's frame.
            if (qobject_cast<QRadioButton*>(control) != nullptr) {
                EXPECT_GE(place.width(), control->sizeHint().width());
            } else if (!caption.isEmpty()) {
                // With this flag an ampersand that marks a shortcut letter takes no width, just as
                // it is not drawn.
                const QSize text = control->fontMetrics().size(Qt::TextShowMnemonic, caption);
                EXPECT_GE(control->contentsRect().width(), text.width());
            }
            EXPECT_LE(place.right(), dialog->width() - 1);
            // The nearest control that starts to its right on the same row.
            QWidget* next = nullptr;
            for (QWidget* other : controls) {
                const QRect there = other->geometry();
                // Passes over the control itself, those on other rows, and those that start at the
                // same column or further left, so what remains lies to the right. The smallest
                // left edge among them is the neighbour.
                if (other == control || !SameRow(place, there) || there.left() <= place.left())
                    continue;
                if (next == nullptr || there.left() < next->geometry().left()) next = other;
            }
            if (next != nullptr) {
                // Both edges are pixel columns that belong to their control, so equality would
                // already be an overlap of one column; hence the strict comparison.
                EXPECT_LT(place.right(), next->geometry().left())
                    << "runs into " << CaptionOf(next).toStdString();
            }
        }
    }
}

TEST(DialogLayout, GroupBoxCaptionsSitOnTheTopLineOfTheTemplateRectangle) {
    struct Case {
        TemplateDialog* Dialog;
        std::vector<QString> Captions;
    };
    CSettingsDlg settings;
    CScoreDlg scores;
    COptionsDlg options;
    const Case cases[] = {
        {&settings, {" スタイル ", " 難易度 ", " ルール ", "その他"}},
        {&scores, {"１２×１２マス", "１６×１６マス", "２０×２０マス"}},
        {&options, {" 表示 ", " 速さ ", " その他 ", " 言語 / Language ", " 対局 ", " 対戦相手 "}},
    };
    for (const Case& c : cases) {
        TemplateDialog& dialog = *c.Dialog;
        // grab() draws the dialog into a picture without showing it on the screen, so the test can
        // look at the pixels of the frames and captions.
        const QImage picture = dialog.grab().toImage();
        const QRgb background = dialog.palette().color(QPalette::Window).rgb();
        // Any pixel that differs from the window colour counts as ink, the softened edges of
        // letters included.
        const auto ink = [&](int x, int y) { return picture.pixel(x, y) != background; };
        const int half = QFontMetrics(dialog.font()).height() / 2;
        std::vector<QString> captions;
        for (qsizetype i = 0; i < qsizetype(dialog.Template().Controls.size()); ++i) {
            const DialogControl& control = dialog.Template().Controls[i];
            if (control.Kind != ControlKind::GroupBox) continue;
            captions.push_back(CaptionOf(dialog.ControlAt(i)));
            SCOPED_TRACE(captions.back().toStdString());
            // The expected frame comes from the template and not from the widget's own geometry,
            // so the pixels are held against what the template asks for.
            const QRect frame =
                dialog.MapDialogRect(control.X, control.Y, control.Width, control.Height);
            const int top = frame.top();
            // The frame is the template's rectangle.
            EXPECT_TRUE(ink(frame.left(), frame.center().y()));
            EXPECT_TRUE(ink(frame.right(), frame.center().y()));
            EXPECT_TRUE(ink(frame.center().x(), frame.bottom()));
            bool line = true;
            bool clearAbove = true;
            // Looks at the eight columns just before the right edge, away from the caption, which
            // begins at the left. There the top line must be unbroken and the row two pixels above
            // it empty, so the line really lies at the template's top.
            for (int x = frame.right() - 8; x < frame.right(); ++x) {
                line = line && ink(x, top);
                clearAbove = clearAbove && !ink(x, top - 2);
            }
            EXPECT_TRUE(line);
            EXPECT_TRUE(clearAbove);
            // The caption's upper half stands above the line, its lower half below it, and
            // the line stops behind it.
            bool above = false;
            bool below = false;
            bool gap = false;
            // Starts two columns inside, so that the frame's left side is not taken for a letter,
            // and stops at the middle, within which the caption begins.
            for (int x = frame.left() + 2; x < frame.center().x(); ++x) {
                for (int y = top - half; y < top; ++y) above = above || ink(x, y);
                // Begins two rows below the top, leaving out the line itself and the row next to
                // it, which might otherwise count as the lower half of the caption.
                for (int y = top + 2; y <= top + half; ++y) below = below || ink(x, y);
                // One column without ink on the line's own row is enough to show that the line is
                // interrupted where the caption stands.
                gap = gap || !ink(x, top);
            }
            EXPECT_TRUE(above);
            EXPECT_TRUE(below);
            EXPECT_TRUE(gap);
        }
        EXPECT_EQ(captions, c.Captions);
    }
}

// The caption of the nearest captioned label to the left of a control on its row.
QString LabelLeftOf(TemplateDialog& dialog, QWidget* control) {
    const QRect place = control->geometry();
    QLabel* nearest = nullptr;
    for (QWidget* other : ControlsInside(dialog)) {
        auto* label = qobject_cast<QLabel*>(other);
        if (label == nullptr || label->text().isEmpty()) continue;
        const QRect there = label->geometry();
        // Drops labels on other rows and those that do not end before the control begins. Of the
        // rest, the one with the rightmost end is nearest.
        if (!SameRow(place, there) || there.right() >= place.left()) continue;
        if (nearest == nullptr || there.right() > nearest->geometry().right()) nearest = label;
    }
    // With no label found the result is an empty string, so a caller's comparison with the
    // expected caption fails in the ordinary way.
    return nearest ? nearest->text() : QString();
}

TEST(SettingsDialog, EachRowShowsItsLabelAndItsRadioGroupByControlId) {
    struct Row {
        const char* Label;
        std::vector<std::pair<int, const char*>> Buttons;
    };
    const Row rows[] = {
        {"ﾏｽ目の数", {{1000, "１２ｘ１２"}, {1001, "１６ｘ１６"}, {1002, "２０ｘ２０"}}},
        {"ｹﾞｰﾑの開始", {{1008, "標準"}, {1014, "ﾌﾘｰｽﾀｲﾙ"}}},
        {"先攻・後攻", {{1017, "先攻"}, {1018, "後攻"}, {1019, "ﾗﾝﾀﾞﾑ"}}},
        {"人間のｻｲｺﾛ", {{1015, "白"}, {1016, "赤"}}},
        {"ｺﾝﾋﾟｭｰﾀの強さ",
         {{1004, "弱い"}, {1005, "普通"}, {1006, "強い"}, {IdcComputerLevelExpert, "最強"}}},
        {"次ｻｲｺﾛの回転", {{1011, "回転なし"}, {1012, "左右回転のみ"}, {1013, "自由"}}},
        {"取ったｻｲｺﾛ", {{1003, "回転しない"}, {1007, "回転する"}}},
        {"連鎖", {{1009, "連鎖しない"}, {1010, "連鎖する"}}},
    };
    // InitDialog is not called, so the captions and the grouping checked here must already be in
    // place once the dialog is built.
    CSettingsDlg dialog;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Label);
        QList<QAbstractButton*> listed;
        for (const auto& [id, text] : row.Buttons) {
            QAbstractButton* button = Button(dialog, id);
            ASSERT_NE(qobject_cast<QRadioButton*>(button), nullptr) << id;
            EXPECT_EQ(button->text(), QString::fromUtf8(text)) << id;
            listed.push_back(button);
        }
        // One group of exactly these buttons, in this order, which its values count by.
        ASSERT_NE(listed.front()->group(), nullptr);
        // buttons() lists a group's buttons in the order they were added. Comparing the whole list
        // catches a missing button, an extra one and a wrong order, and the order matters because
        // a rule's value is the place of its button.
        EXPECT_EQ(listed.front()->group()->buttons(), listed);
        EXPECT_EQ(LabelLeftOf(dialog, listed.front()), QString::fromUtf8(row.Label));
    }
    EXPECT_EQ(Button(dialog, IdOk)->text(), "新しい設定でNew Game");
    EXPECT_EQ(Button(dialog, IdCancel)->text(), "ｷｬﾝｾﾙ");
    EXPECT_EQ(LabelLeftOf(dialog, dialog.Control(IdcWaitTime)), "ｺﾝﾋﾟｭｰﾀがｻｲｺﾛを置くまでの時間");
}

TEST(ScoreDialog, EachFieldStandsUnderItsTableAndBesideItsLabel) {
    const std::pair<const char*, int> counters[] = {
        {"対戦数", 1053}, {"勝ち", 1054}, {"負け", 1055}, {"引き分け", 1056}};
    const std::pair<const char*, int> tables[] = {
        {"１２×１２マス", 1023}, {"１６×１６マス", 1033}, {"２０×２０マス", 1043}};
    const char* const ranks[] = {"１", "２", "３", "４", "５", "６", "７", "８", "９", "１０"};

    CScoreDlg dialog;
    const auto field = [&](int id) { return qobject_cast<QLabel*>(dialog.Control(id)); };
    for (const auto& [label, id] : counters) {
        ASSERT_NE(field(id), nullptr) << id;
        EXPECT_EQ(LabelLeftOf(dialog, field(id)), QString::fromUtf8(label)) << id;
    }
    std::vector<GroupFrame*> frames;
    for (qsizetype i = 0; i < qsizetype(dialog.Template().Controls.size()); ++i) {
        if (auto* frame = dynamic_cast<GroupFrame*>(dialog.ControlAt(i))) frames.push_back(frame);
    }
    // Frames and tables are paired by position below, so the counts must agree first or the index
    // could run past the end of frames.
    ASSERT_EQ(frames.size(), std::size(tables));
    for (std::size_t t = 0; t < std::size(tables); ++t) {
        const auto& [caption, firstId] = tables[t];
        SCOPED_TRACE(caption);
        EXPECT_EQ(frames[t]->Caption(), QString::fromUtf8(caption));
        const QRect inside = frames[t]->FrameRect();
        // The heading and then the ten ranks, top to bottom, each with its field.
        std::multimap<int, QString> labelsByTop;
        // Keyed by height, so that walking the map gives the labels from top to bottom whatever
        // their order in the template. A multimap keeps two entries at the same height, where a
        // map would drop one and hide a misplaced label.
        std::multimap<int, int> fieldIdsByTop;
        for (qsizetype i = 0; i < qsizetype(dialog.Template().Controls.size()); ++i) {
            auto* label = qobject_cast<QLabel*>(dialog.ControlAt(i));
            if (label == nullptr || !inside.contains(label->geometry())) continue;
            const int id = dialog.Template().Controls[i].Id;
            // Fixed texts carry no id in the template, while the fields that receive scores do,
            // which is how the two are told apart here.
            if (id == NoControlId) {
                labelsByTop.emplace(label->y(), label->text());
            } else {
                fieldIdsByTop.emplace(label->y(), id);
            }
        }
        std::vector<QString> labels;
        for (const auto& [top, text] : labelsByTop) labels.push_back(text);
        std::vector<int> fieldIds;
        for (const auto& [top, id] : fieldIdsByTop) fieldIds.push_back(id);
        std::vector<QString> expectedLabels = {"人間 / ｺﾝﾋﾟｭｰﾀ"};
        std::vector<int> expectedIds;
        for (int r = 0; r < 10; ++r) {
            expectedLabels.push_back(QString::fromUtf8(ranks[r]));
            // The ids of a table run on without a gap: the second table starts at 1033, so its
            // tenth rank is 1042.
            expectedIds.push_back(firstId + r);
            ASSERT_NE(field(firstId + r), nullptr) << firstId + r;
            EXPECT_EQ(LabelLeftOf(dialog, field(firstId + r)), QString::fromUtf8(ranks[r]));
        }
        EXPECT_EQ(labels, expectedLabels);
        EXPECT_EQ(fieldIds, expectedIds);
    }
}

// k counts from the first entry field: 0 to 29 are the three tables of ten ranks and 30 to 33 the
// counters for games, wins, losses and draws. The cast is not checked, so k must stay within 0 to
// 33.
QString FieldText(CScoreDlg& dialog, int k) {
    return qobject_cast<QLabel*>(dialog.Control(IdcScoreEntry + k))->text();
}

TEST(ScoreDialog, ShowsCountersAndEntriesOfTheRecords) {
    GameSettings settings;
    {
        CScoreDlg dialog;
        // Fill takes the records over before InitDialog puts them on the controls. With no records
        // the counters show 0, but unused ranks show nothing, so that an empty place does not read
        // as a score.
        dialog.Fill(settings);
        dialog.InitDialog();
        for (int k = 30; k < 34; ++k) EXPECT_EQ(FieldText(dialog, k), "0") << k;
        for (int k = 0; k < 30; ++k) EXPECT_EQ(FieldText(dialog, k), "") << k;
    }
    // One win with 80 dice on 12 x 12, as the end of a game records it.
    settings.Versus = 3;
    settings.Win = 1;
    settings.Lose = 1;
    settings.Even = 1;
    InsertHighScore(settings, 80);
    // PanelSize decides which table an entry goes to, so the next two land in the third one, at
    // fields 20 and 21.
    settings.PanelSize = 20;
    InsertHighScore(settings, 241);
    // The higher score is inserted after the lower one, so it must be sorted in ahead of 241 and
    // not simply appended.
    InsertHighScore(settings, 250);
    {
        CScoreDlg dialog;
        dialog.Fill(settings);
        dialog.InitDialog();
        // The second number is the rest of the board: 12 x 12 has 144 squares, and 144 - 80 = 64.
        // In the same way 20 x 20 has 400, which gives 250 / 150 and 241 / 159.
        EXPECT_EQ(FieldText(dialog, 0), "80 / 64");
        // Fields 1 to 9 are the rest of the first table and 10 to 19 the whole second one, so this
        // also shows that no score went to the wrong board size.
        for (int k = 1; k < 20; ++k) EXPECT_EQ(FieldText(dialog, k), "") << k;
        EXPECT_EQ(FieldText(dialog, 20), "250 / 150");
        EXPECT_EQ(FieldText(dialog, 21), "241 / 159");
        EXPECT_EQ(FieldText(dialog, 22), "");
        const QString counters[] = {"3", "1", "1", "1"};
        for (int i = 0; i < 4; ++i) EXPECT_EQ(FieldText(dialog, 30 + i), counters[i]);
    }
    ClearRecords(settings);
    {
        // A new dialog is built after clearing, since the earlier ones were filled from the
        // records as they then stood.
        CScoreDlg dialog;
        dialog.Fill(settings);
        dialog.InitDialog();
        for (int k = 30; k < 34; ++k) EXPECT_EQ(FieldText(dialog, k), "0") << k;
        for (int k = 0; k < 30; ++k) EXPECT_EQ(FieldText(dialog, k), "") << k;
    }
}

TEST(ScoreDialog, ClearEndsWithOkAndEveryOtherWayWithCancel) {
    struct Case {
        const char* Name;
        std::function<void(CScoreDlg&)> Act;
        int Result;
    };
    // Here IdOk is the result of the clear button and IdCancel that of closing. Enter pressed
    // straight after opening must therefore give IdCancel, leaving the caller no request to clear.
    const Case cases[] = {
        {"clear button", [](CScoreDlg& d) { QTest::mouseClick(Button(d, IdOk), Qt::LeftButton); },
         IdOk},
        {"close button",
         [](CScoreDlg& d) { QTest::mouseClick(Button(d, IdCancel), Qt::LeftButton); }, IdCancel},
        {"enter", [](CScoreDlg& d) { QTest::keyClick(d.focusWidget(), Qt::Key_Return); }, IdCancel},
        {"escape", [](CScoreDlg& d) { QTest::keyClick(d.focusWidget(), Qt::Key_Escape); },
         IdCancel},
    };
    for (const Case& c : cases) {
        CScoreDlg dialog;
        dialog.Fill(GameSettings{});
        ModalDriver drive([&](QWidget*) { c.Act(dialog); });
        EXPECT_EQ(dialog.DoModal(), c.Result) << c.Name;
    }
}

TEST(ScoreDialog, CloseComesFirstInTabOrderAndIsTheDefault) {
    CScoreDlg dialog;
    dialog.InitDialog();
    // The dialog is not shown, so this reads the focus that InitDialog has arranged for the moment
    // it opens.
    EXPECT_EQ(FocusedId(dialog), IdCancel);
    EXPECT_EQ(Button(dialog, IdCancel)->text(), "閉じる");
    EXPECT_TRUE(qobject_cast<QPushButton*>(dialog.Control(IdCancel))->isDefault());
    EXPECT_EQ(Button(dialog, IdOk)->text(), "クリアする");
}

TEST(AboutDialog, ShowsIconAndVersionAndClosesByOkOrEscape) {
    for (const int key : {Qt::Key_Return, Qt::Key_Escape}) {
        CAboutDlg dialog;
        bool iconShown = false;
        bool versionShown = false;
        // The labels are found by type and judged by what they show, not by id. The loop ends
        // before DoModal, so the icon and the version must be there from construction.
        for (QLabel* label : dialog.findChildren<QLabel*>()) {
            if (!label->pixmap().isNull()) iconShown = label->pixmap().size() == QSize(32, 32);
            if (label->text() == "MORVA Ver. 1.0.1.0") versionShown = true;
        }
        EXPECT_TRUE(iconShown);
        EXPECT_TRUE(versionShown);
        EXPECT_EQ(dialog.windowTitle(), "MORVAのﾊﾞｰｼﾞｮﾝ情報");
        ModalDriver drive(
            [&](QWidget*) { QTest::keyClick(dialog.focusWidget(), static_cast<Qt::Key>(key)); });
        // Return presses OK and Escape cancels, so the two keys are told apart by the result
        // although both close the dialog.
        EXPECT_EQ(dialog.DoModal(), key == Qt::Key_Return ? IdOk : IdCancel);
    }
}

TEST(HelpWindow, ScrollsThroughTheRulesAndClosesByEscape) {
    QWidget owner;
    HelpWindow help(&owner);
    help.Open();
    // The wait is needed before the scroll bar is read below, since its range depends on the text
    // being laid out at the window's real size.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&help));
    const QString text = help.Browser()->toPlainText();
    for (const char* topic :
         {"置き方", "取り方", "連鎖", "回転", "四隅", "設定", "詳細設定", "置ける場所を表示",
          "返せるサイコロを表示", "終了時のゲームを続ける", "速い", "矢印キー", "Space"}) {
        EXPECT_NE(text.indexOf(QString::fromUtf8(topic)), -1) << topic;
    }
    // A maximum above 0 means that the text is taller than the view, so there is something to
    // scroll.
    EXPECT_GT(help.Browser()->verticalScrollBar()->maximum(), 0);
    // The key goes to the text browser inside, where a reader's focus would be, so Escape has to
    // work from there and not just on the window itself.
    QTest::keyClick(help.Browser(), Qt::Key_Escape);
    EXPECT_FALSE(help.isVisible());
}

}  // namespace
}  // namespace morva
