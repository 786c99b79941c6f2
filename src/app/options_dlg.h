// options_dlg.h: COptionsDlg, the dialog of the player's aids, the animation's speed and
// the language, kept in the options file rather than in MORVA.INI.
#pragma once

#include "app/program_options.h"
#include "platform/dialog_builder.h"

namespace morva {

class COptionsDlg : public TemplateDialog {
public:
    explicit COptionsDlg(QWidget* owner = nullptr);

    // What the dialog shows when it opens; after OK, what the player chose. The zoom is
    // carried through untouched.
    ProgramOptions Values;

protected:
    void DoDataExchange(DataExchange& dx) override;
};

}  // namespace morva
