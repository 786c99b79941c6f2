// settings_dlg.h: CSettingsDlg, the dialog in which the nine play settings are changed
// together, and the moves of its values to and from GameSettings.
#pragma once

#include "platform/dialog_builder.h"
#include "settings/game_settings.h"

namespace morva {

// Radio values are the index of the chosen button in its group, -1 for none.
struct SettingsDlgValues {
    int BoardChoice = -1;  // 0, 1, 2 for PanelSize 12, 16, 20
    int NextDiceTurn = -1;
    int ComputerLevel = -1;
    int AutoTurn = -1;
    int SetDiceTurn = -1;
    int StartType = -1;
    int UserColor = -1;
    int GameStart = -1;
    unsigned WaitTime = 0;

    bool operator==(const SettingsDlgValues&) const = default;
};

int BoardChoiceOfSize(int panelSize);
// The board side of a choice; no choice (-1) keeps currentSize.
int BoardSizeOfChoice(int boardChoice, int currentSize);

SettingsDlgValues ValuesFromSettings(const GameSettings& settings);
// Stores every value but the board size, which the caller applies with the window; a radio
// value of -1 leaves its setting unchanged.
void StorePlaySettings(const SettingsDlgValues& values, GameSettings& settings);

class CSettingsDlg : public TemplateDialog {
public:
    explicit CSettingsDlg(QWidget* owner = nullptr);

    // What the dialog shows when it opens; after OK, what the user chose. A refused OK
    // leaves it as it was.
    SettingsDlgValues Values;

protected:
    void DoDataExchange(DataExchange& dx) override;
};

}  // namespace morva
