// options_dlg.cpp: the options dialog's data exchange.
#include "app/options_dlg.h"

#include "app/resources.h"

namespace morva {

// Lets one exchange run in both directions between Values and the dialog's controls, with
// SaveAndValidate telling a save from a fill. Choices that Values does not hold as a button number
// pass through a local int.
COptionsDlg::COptionsDlg(QWidget* owner) : TemplateDialog(*FindDialogTemplate(IddOptions), owner) {}

void COptionsDlg::DoDataExchange(DataExchange& dx) {
    dx.Check(IdcShowAcceptedCells, Values.ShowAcceptedCells);
    dx.Check(IdcShowCapturePreview, Values.ShowCapturePreview);
    dx.Check(IdcKeepUnfinishedGame, Values.KeepUnfinishedGame);
    dx.Check(IdcShowProgress, Values.ShowProgress);
    dx.Check(IdcKeepFinalBoard, Values.KeepFinalBoard);
    dx.Check(IdcOutlineRedDice, Values.OutlineRedDice);
    dx.Check(IdcAskBeforeAbandoning, Values.AskBeforeAbandoning);
    // 標準 is the group's first button, 速い its second.
    int speed = Values.FastAnimation ? 1 : 0;
    dx.Radio(IdcAnimationSpeed, speed);
    if (dx.SaveAndValidate()) Values.FastAnimation = speed == 1;
    dx.Radio(IdcOpponent, Values.Opponent);
    dx.Radio(IdcWhiteLevel, Values.WhiteLevel);
    int language = Values.TextLanguage == Language::English ? 1 : 0;
    dx.Radio(IdcLanguage, language);
    // Filling the dialog must leave TextLanguage alone, so only a save converts the button's
    // number back: 1 is English, any other number Japanese.
    if (dx.SaveAndValidate()) {
        Values.TextLanguage = language == 1 ? Language::English : Language::Japanese;
    }
}

}  // namespace morva
