// settings_dlg.cpp: the settings dialog's data exchange and its mapping to GameSettings.
#include "app/settings_dlg.h"

#include "app/resources.h"

namespace morva {

namespace {

constexpr int BoardSizes[] = {12, 16, 20};
constexpr unsigned MaxWaitTime = 99;

}  // namespace

int BoardChoiceOfSize(int panelSize) {
    for (int choice = 0; choice < 3; ++choice) {
        if (BoardSizes[choice] == panelSize) return choice;
    }
    return -1;
}

int BoardSizeOfChoice(int boardChoice, int currentSize) {
    return boardChoice >= 0 && boardChoice < 3 ? BoardSizes[boardChoice] : currentSize;
}

SettingsDlgValues ValuesFromSettings(const GameSettings& settings) {
    SettingsDlgValues values;
    values.BoardChoice = BoardChoiceOfSize(settings.PanelSize);
    values.NextDiceTurn = settings.NextDiceTurn;
    values.ComputerLevel = settings.ComputerLevel;
    values.AutoTurn = settings.AutoTurn;
    values.SetDiceTurn = settings.SetDiceTurn;
    values.StartType = settings.StartType;
    values.UserColor = settings.UserColor;
    values.GameStart = settings.GameStart;
    values.WaitTime = static_cast<unsigned>(settings.WaitTime);
    return values;
}

void StorePlaySettings(const SettingsDlgValues& values, GameSettings& settings) {
    // A group left without a choice keeps its setting rather than storing -1.
    auto store = [](int value, int32_t& field) {
        if (value >= 0) field = value;
    };
    store(values.ComputerLevel, settings.ComputerLevel);
    store(values.NextDiceTurn, settings.NextDiceTurn);
    store(values.AutoTurn, settings.AutoTurn);
    store(values.SetDiceTurn, settings.SetDiceTurn);
    store(values.StartType, settings.StartType);
    store(values.UserColor, settings.UserColor);
    store(values.GameStart, settings.GameStart);
    settings.WaitTime = static_cast<int32_t>(values.WaitTime);
}

CSettingsDlg::CSettingsDlg(QWidget* owner)
    : TemplateDialog(*FindDialogTemplate(IddSettings), owner) {
    SetSpinRange(IdcWaitSpin, 0, MaxWaitTime);
}

void CSettingsDlg::DoDataExchange(DataExchange& dx) {
    // Read into a copy, so that a refused wait time leaves every value as it was.
    SettingsDlgValues values = Values;
    dx.Radio(IdcBoardSize, values.BoardChoice);
    dx.Radio(IdcNextDiceTurn, values.NextDiceTurn);
    dx.Radio(IdcComputerLevel, values.ComputerLevel);
    dx.Radio(IdcAutoTurn, values.AutoTurn);
    dx.Radio(IdcSetDiceTurn, values.SetDiceTurn);
    dx.Radio(IdcStartType, values.StartType);
    dx.Radio(IdcUserColor, values.UserColor);
    dx.Radio(IdcGameStart, values.GameStart);
    dx.UnsignedNumber(IdcWaitTime, values.WaitTime, 0, MaxWaitTime);
    if (!dx.Failed()) Values = values;
}

}  // namespace morva
