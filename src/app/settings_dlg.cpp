// settings_dlg.cpp: the settings dialog's data exchange, a control for each rule that shows
// and reads the values the rule admits, and the storing of the rules it chose.
#include "app/settings_dlg.h"

#include <QAbstractButton>

#include "app/resources.h"
#include "settings/settings_keys.h"

namespace morva {

namespace {

// For a rule of a few choices, the first button of its radio group, a button a choice in
// the rule's order; for a rule of a range, its number field.
struct RuleControl {
    int Id;
    const RuleSetting& Rule;
};

constexpr RuleControl RuleControls[] = {
    {IdcBoardSize, RuleOf(&GameSettings::PanelSize)},
    {IdcNextDiceTurn, RuleOf(&GameSettings::NextDiceTurn)},
    {IdcComputerLevel, RuleOf(&GameSettings::ComputerLevel)},
    {IdcAutoTurn, RuleOf(&GameSettings::AutoTurn)},
    {IdcSetDiceTurn, RuleOf(&GameSettings::SetDiceTurn)},
    {IdcStartType, RuleOf(&GameSettings::StartType)},
    {IdcUserColor, RuleOf(&GameSettings::UserColor)},
    {IdcGameStart, RuleOf(&GameSettings::GameStart)},
    {IdcWaitTime, RuleOf(&GameSettings::WaitTime)},
};

constexpr const RuleSetting& WaitRule = RuleOf(&GameSettings::WaitTime);

// The button of a value: its index among the rule's choices, -1 for none.
int ChoiceOf(const RuleSetting& rule, int32_t value) {
    for (size_t i = 0; i < rule.Choices.size(); ++i) {
        if (rule.Choices[i] == value) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace

void StorePlaySettings(const GameSettings& chosen, GameSettings& settings) {
    for (const RuleSetting& rule : RuleSettings()) {
        if (rule.Field != &GameSettings::PanelSize) settings.*rule.Field = chosen.*rule.Field;
    }
}

CSettingsDlg::CSettingsDlg(QWidget* owner)
    : TemplateDialog(*FindDialogTemplate(IddSettings), owner) {
    SetSpinRange(IdcWaitSpin, WaitRule.Low, WaitRule.High);
    SetSpinRange(IdcExpertGradeSpin, LowestGrade, HighestGrade);
    if (auto* expert = qobject_cast<QAbstractButton*>(Control(IdcComputerLevelExpert))) {
        connect(expert, &QAbstractButton::toggled, this, [this](bool on) { ShowGrade(on); });
    }
}

void CSettingsDlg::ShowGrade(bool shown) {
    for (int id : {IdcExpertGradeLabel, IdcExpertGrade, IdcExpertGradeSpin}) {
        QWidget* control = Control(id);
        if (control == nullptr) continue;
        // Disabled as well, so that Tab passes over it.
        control->setVisible(shown);
        control->setEnabled(shown);
    }
}

void CSettingsDlg::DoDataExchange(DataExchange& dx) {
    // Read into a copy, so that a refused wait time leaves every value as it was.
    GameSettings values = Values;
    for (const RuleControl& control : RuleControls) {
        const RuleSetting& rule = control.Rule;
        int32_t& value = values.*rule.Field;
        if (rule.Choices.empty()) {
            auto number = static_cast<unsigned>(value);
            dx.UnsignedNumber(control.Id, number, rule.Low, rule.High);
            value = static_cast<int32_t>(number);
            continue;
        }
        // A group left without a choice keeps its rule's value.
        int choice = ChoiceOf(rule, value);
        dx.Radio(control.Id, choice);
        if (choice >= 0 && choice < static_cast<int>(rule.Choices.size())) {
            value = rule.Choices[choice];
        }
    }
    auto grade = static_cast<unsigned>(Grade);
    dx.UnsignedNumber(IdcExpertGrade, grade, LowestGrade, HighestGrade);
    if (!dx.SaveAndValidate()) ShowGrade(values.ComputerLevel == ExpertLevel);
    if (dx.Failed()) return;
    Values = values;
    Grade = static_cast<int>(grade);
}

}  // namespace morva
