// settings_dlg.h: CSettingsDlg, the dialog in which the nine rules of play are changed
// together, and the storing of what it chose.
#pragma once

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

protected:
    void DoDataExchange(DataExchange& dx) override;
};

}  // namespace morva
