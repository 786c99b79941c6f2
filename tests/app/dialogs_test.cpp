// dialogs_test.cpp: the settings, score and about dialogs as the user meets them — values
// shown and read back, the wait-time check, Tab order, Enter and Escape — and help.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>
#include <map>

#include "app/about_dlg.h"
#include "app/help_window.h"
#include "app/resources.h"
#include "app/score_dlg.h"
#include "app/settings_dlg.h"
#include "modal_helpers.h"

namespace morva {
namespace {

using test::MessageBoxAnswerer;
using test::ModalDriver;

// The ids of the settings dialog's radio buttons, group by group in template order.
const std::map<int, std::vector<int>> RadioGroups = {
    {IdcBoardSize, {1000, 1001, 1002}},     {IdcStartType, {1008, 1014}},
    {IdcGameStart, {1017, 1018, 1019}},     {IdcUserColor, {1015, 1016}},
    {IdcComputerLevel, {1004, 1005, 1006}}, {IdcNextDiceTurn, {1011, 1012, 1013}},
    {IdcSetDiceTurn, {1003, 1007}},         {IdcAutoTurn, {1009, 1010}},
};

QAbstractButton* Button(TemplateDialog& dialog, int id) {
    return qobject_cast<QAbstractButton*>(dialog.Control(id));
}

QLineEdit* WaitField(TemplateDialog& dialog) {
    return qobject_cast<QLineEdit*>(dialog.Control(IdcWaitTime));
}

// The id of the control that holds the focus, or 0.
int FocusedId(TemplateDialog& dialog) {
    QWidget* focus = dialog.focusWidget();
    for (const DialogControl& control : dialog.Template().Controls) {
        if (control.Id != NoControlId && dialog.Control(control.Id) == focus) return control.Id;
    }
    return 0;
}

void ShowActive(QWidget& dialog) {
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
}

TEST(SettingsDialog, ShowsTheDefaultsSelected) {
    CSettingsDlg dialog;
    dialog.Values = ValuesFromSettings(GameSettings{});
    dialog.InitDialog();

    const std::vector<int> expectedChecked = {1000, 1008, 1019, 1015, 1005, 1012, 1007, 1010};
    for (int id : expectedChecked) EXPECT_TRUE(Button(dialog, id)->isChecked()) << id;
    int checkedCount = 0;
    for (const auto& [first, ids] : RadioGroups) {
        for (int id : ids) checkedCount += Button(dialog, id)->isChecked() ? 1 : 0;
    }
    EXPECT_EQ(checkedCount, 8);
    EXPECT_EQ(WaitField(dialog)->text(), "0");
    EXPECT_EQ(dialog.windowTitle(), "ｹﾞｰﾑの設定");
    EXPECT_EQ(Button(dialog, IdOk)->text(), "新しい設定でNew Game");
}

TEST(SettingsDialog, ValuesRoundTripThroughTheControls) {
    struct Case {
        const char* Name;
        SettingsDlgValues Values;
    };
    const Case cases[] = {
        {"all first", {0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"all last", {2, 2, 2, 1, 1, 1, 1, 2, 99}},
        {"mixed", {1, 2, 0, 1, 0, 1, 0, 1, 7}},
    };
    for (const Case& c : cases) {
        CSettingsDlg dialog;
        dialog.Values = c.Values;
        dialog.InitDialog();
        dialog.Values = {};
        dialog.OnOK();
        EXPECT_EQ(dialog.result(), IdOk) << c.Name;
        EXPECT_EQ(dialog.Values, c.Values) << c.Name;
    }
}

TEST(SettingsDialog, NoValueSelectsNoButtonAndReadsBackAsMinusOne) {
    CSettingsDlg dialog;
    dialog.Values = ValuesFromSettings(GameSettings{});
    dialog.Values.ComputerLevel = -1;
    dialog.InitDialog();
    for (int id : RadioGroups.at(IdcComputerLevel)) EXPECT_FALSE(Button(dialog, id)->isChecked());
    dialog.OnOK();
    EXPECT_EQ(dialog.Values.ComputerLevel, -1);
}

TEST(SettingsDialog, ClickedChoicesAreReadOnOk) {
    CSettingsDlg dialog;
    dialog.Values = ValuesFromSettings(GameSettings{});
    ShowActive(dialog);
    dialog.InitDialog();
    QTest::mouseClick(Button(dialog, 1002), Qt::LeftButton);
    QTest::mouseClick(Button(dialog, 1006), Qt::LeftButton);
    QTest::mouseClick(Button(dialog, 1016), Qt::LeftButton);
    WaitField(dialog)->setText("99");
    QTest::mouseClick(Button(dialog, IdOk), Qt::LeftButton);

    EXPECT_EQ(dialog.result(), IdOk);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.Values.BoardChoice, 2);
    EXPECT_EQ(dialog.Values.ComputerLevel, 2);
    EXPECT_EQ(dialog.Values.UserColor, 1);
    EXPECT_EQ(dialog.Values.WaitTime, 99u);
    // A click moves the choice within its group only.
    EXPECT_FALSE(Button(dialog, 1000)->isChecked());
    EXPECT_TRUE(Button(dialog, 1008)->isChecked());
}

TEST(SettingsDialog, RefusesAWaitTimeThatIsNoWholeNumberFromZeroToNinetyNine) {
    struct Case {
        QString Text;
        QString Message;
    };
    const Case cases[] = {
        {"100", NumberOutOfRangeMessage(0, 99)}, {"4294967296", NumberOutOfRangeMessage(0, 99)},
        {"", NotAWholeNumberMessage()},          {"-1", NotAWholeNumberMessage()},
        {"a", NotAWholeNumberMessage()},         {"5x", NotAWholeNumberMessage()},
        {" 5", NotAWholeNumberMessage()},
    };
    for (const Case& c : cases) {
        CSettingsDlg dialog;
        dialog.Values = ValuesFromSettings(GameSettings{});
        ShowActive(dialog);
        dialog.InitDialog();
        QTest::mouseClick(Button(dialog, 1001), Qt::LeftButton);
        WaitField(dialog)->setText(c.Text);
        const SettingsDlgValues before = dialog.Values;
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
        EXPECT_EQ(WaitField(dialog)->selectedText(), c.Text);
    }
    EXPECT_NE(NumberOutOfRangeMessage(0, 99).indexOf("0"), -1);
    EXPECT_NE(NumberOutOfRangeMessage(0, 99).indexOf("99"), -1);
}

TEST(SettingsDialog, CancelAndEscapeKeepTheValues) {
    for (const bool escape : {false, true}) {
        CSettingsDlg dialog;
        dialog.Values = ValuesFromSettings(GameSettings{});
        const SettingsDlgValues before = dialog.Values;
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
        EXPECT_EQ(dialog.Values, before) << escape;
    }
}

TEST(SettingsDialog, EnterPressesOkUnlessAnotherButtonHasTheFocus) {
    struct Case {
        const char* Name;
        int FocusId;
        int Result;
    };
    const Case cases[] = {
        {"radio button", 1008, IdOk},
        {"wait field", IdcWaitTime, IdOk},
        {"cancel button", IdCancel, IdCancel},
    };
    for (const Case& c : cases) {
        CSettingsDlg dialog;
        dialog.Values = ValuesFromSettings(GameSettings{});
        ModalDriver drive([&](QWidget*) {
            dialog.Control(c.FocusId)->setFocus(Qt::TabFocusReason);
            QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);
        });
        EXPECT_EQ(dialog.DoModal(), c.Result) << c.Name;
    }
}

TEST(SettingsDialog, TabFollowsTheTemplateOrderGroupByGroup) {
    CSettingsDlg dialog;
    dialog.Values = ValuesFromSettings(GameSettings{});
    dialog.Values.GameStart = 1;
    ShowActive(dialog);
    dialog.InitDialog();

    // Each group is entered at its checked button; after the last group come OK, Cancel
    // and only then the wait field, and then the first group again.
    const std::vector<int> expected = {1000, 1008, 1018, 1015,     1005,        1012,
                                       1007, 1010, IdOk, IdCancel, IdcWaitTime, 1000};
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
    EXPECT_EQ(backward, std::vector<int>(expected.rbegin(), expected.rend()));
}

TEST(SettingsDialog, ArrowKeysMoveTheChoiceWithinItsGroup) {
    CSettingsDlg dialog;
    dialog.Values = ValuesFromSettings(GameSettings{});
    ShowActive(dialog);
    dialog.InitDialog();
    Button(dialog, 1004)->setChecked(true);
    Button(dialog, 1004)->setFocus();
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
    const Case cases[] = {
        {"5", Qt::Key_Up, "6"},   {"5", Qt::Key_Down, "4"}, {"99", Qt::Key_Up, "99"},
        {"0", Qt::Key_Down, "0"}, {"x", Qt::Key_Up, "1"},   {"150", Qt::Key_Down, "99"},
    };
    for (const Case& c : cases) {
        CSettingsDlg dialog;
        dialog.InitDialog();
        WaitField(dialog)->setText(c.Start);
        QTest::keyClick(WaitField(dialog), static_cast<Qt::Key>(c.Key));
        EXPECT_EQ(WaitField(dialog)->text(), c.Result) << c.Start.toStdString();
    }
    CSettingsDlg dialog;
    ShowActive(dialog);
    dialog.InitDialog();
    auto* spin = static_cast<UpDownControl*>(dialog.Control(IdcWaitSpin));
    spin->Step(1);
    EXPECT_EQ(WaitField(dialog)->text(), "1");
    // The spin sits at the right end of the field, which gives up that room.
    const QRect field = WaitField(dialog)->geometry();
    EXPECT_EQ(spin->geometry().left(), field.right() + 1);
    EXPECT_EQ(spin->geometry().right(), dialog.MapDialogRect(128, 208, 24, 12).right());
}

TEST(SettingsDialog, IsLaidOutInDialogUnitsOfIpaPGothic) {
    CSettingsDlg dialog;
    EXPECT_EQ(QFontInfo(dialog.font()).family(), "IPAPGothic");
    EXPECT_EQ(QFontInfo(dialog.font()).pointSize(), 9);
    EXPECT_EQ(dialog.size(), dialog.MapDialogRect(0, 0, 239, 261).size());
    EXPECT_EQ(dialog.Control(IdOk)->geometry(), dialog.MapDialogRect(96, 236, 80, 16));
    // 9-point text is some 12 pixels high, so a dialog unit is about 1.5 pixels.
    EXPECT_GE(dialog.width(), 300);
    EXPECT_LE(dialog.width(), 420);
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowSystemMenuHint);
}

TEST(SettingsDialog, EveryCaptionFitsItsControl) {
    CSettingsDlg dialog;
    for (const DialogControl& control : dialog.Template().Controls) {
        if (control.Kind != ControlKind::RadioButton) continue;
        QWidget* widget = dialog.Control(control.Id);
        EXPECT_GE(widget->width(), widget->sizeHint().width()) << control.Text;
    }
}

QString FieldText(CScoreDlg& dialog, int k) {
    return qobject_cast<QLabel*>(dialog.Control(IdcScoreEntry + k))->text();
}

TEST(ScoreDialog, ShowsCountersAndEntriesOfTheRecords) {
    GameSettings settings;
    {
        CScoreDlg dialog;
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
    settings.PanelSize = 20;
    InsertHighScore(settings, 241);
    InsertHighScore(settings, 250);
    {
        CScoreDlg dialog;
        dialog.Fill(settings);
        dialog.InitDialog();
        EXPECT_EQ(FieldText(dialog, 0), "80 / 64");
        for (int k = 1; k < 20; ++k) EXPECT_EQ(FieldText(dialog, k), "") << k;
        EXPECT_EQ(FieldText(dialog, 20), "250 / 150");
        EXPECT_EQ(FieldText(dialog, 21), "241 / 159");
        EXPECT_EQ(FieldText(dialog, 22), "");
        const QString counters[] = {"3", "1", "1", "1"};
        for (int i = 0; i < 4; ++i) EXPECT_EQ(FieldText(dialog, 30 + i), counters[i]);
    }
    ClearRecords(settings);
    {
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
        for (QLabel* label : dialog.findChildren<QLabel*>()) {
            if (!label->pixmap().isNull()) iconShown = label->pixmap().size() == QSize(32, 32);
            if (label->text() == "MORVA Ver. 1.0.1.0") versionShown = true;
        }
        EXPECT_TRUE(iconShown);
        EXPECT_TRUE(versionShown);
        EXPECT_EQ(dialog.windowTitle(), "MORVAのﾊﾞｰｼﾞｮﾝ情報");
        ModalDriver drive(
            [&](QWidget*) { QTest::keyClick(dialog.focusWidget(), static_cast<Qt::Key>(key)); });
        EXPECT_EQ(dialog.DoModal(), key == Qt::Key_Return ? IdOk : IdCancel);
    }
}

TEST(HelpWindow, ScrollsThroughTheRulesAndClosesByEscape) {
    QWidget owner;
    HelpWindow help(&owner);
    help.Open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&help));
    const QString text = help.Browser()->toPlainText();
    for (const char* topic : {"置き方", "取り方", "連鎖", "回転", "四隅", "設定"}) {
        EXPECT_NE(text.indexOf(QString::fromUtf8(topic)), -1) << topic;
    }
    EXPECT_GT(help.Browser()->verticalScrollBar()->maximum(), 0);
    QTest::keyClick(help.Browser(), Qt::Key_Escape);
    EXPECT_FALSE(help.isVisible());
}

}  // namespace
}  // namespace morva
