// about_dlg.cpp: the about box from template 100 with icon 128.
#include "app/about_dlg.h"

#include "app/app_icon.h"
#include "app/resources.h"

namespace morva {

CAboutDlg::CAboutDlg(QWidget* owner)
    : TemplateDialog(*FindDialogTemplate(IddAboutBox), owner,
                     [](int id) { return id == IdrMainFrame ? AppIconImage(32) : QImage(); }) {}

}  // namespace morva
