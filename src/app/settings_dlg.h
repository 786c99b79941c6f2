// settings_dlg.h: CSettingsDlg, the dialog in which the nine rules of play are changed
// together, and the storing of what it chose.
#pragma once

#include "computer/expert_player.h"
#include "platform/dialog_builder.h"
#include "settings/game_settings.h"

namespace morva {

// Stores every rule of `chosen` but the board size, which the caller applies with the window.
void StorePlaySettings(const GameSettings& chosen, GameSettings& settings);

class CSettingsDlg : public TemplateDialog {
public:
    explicit CSettingsDlg(QWidget* owner = nullptr);

    // The rules the dialog shows when it opens; after OK, those the user chose. A refused OK
    // leaves them as they were; a rule whose value is none of its choices shows no button and
    // keeps its value. The records are neither shown nor changed.
    GameSettings Values;
    // The grade of 最強, LowestGrade..HighestGrade, shown and changed while 最強 is chosen;
    // kept with the program's options, not with the rules.
    int Grade = HighestGrade;

protected:
    void DoDataExchange(DataExchange& dx) override;

private:
    // The grade's controls show only beside a chosen 最強.
    void ShowGrade(bool shown);
};

}  // namespace morva
