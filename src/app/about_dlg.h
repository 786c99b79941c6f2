// about_dlg.h: CAboutDlg, the box with the program's name, version and icon.
#pragma once

#include "platform/dialog_builder.h"

namespace morva {

class CAboutDlg : public TemplateDialog {
public:
    explicit CAboutDlg(QWidget* owner = nullptr);
};

}  // namespace morva
