#include "Shell/FormWindows.h"

#include "Dialogs/VelocisDialogs/AVelocisUserChildFrame.h"
#include "Dialogs/VelocisDialogs/AVelocisUserDlg.h"
#include "Shell/ADocTemplates.h"
#include "Shell/FormOpener.h"

namespace {

bool OpenVelocisUser(const QString*) {
    return FormOpener::OpenForm([] { return new AVelocisUserChildFrame; },
                                [] { return new AVelocisUserDlg; });
}

} // namespace

namespace FormWindows {

void RegisterOpeners(ADocTemplates& templates) {
    templates.SetOpener(TemplateKind::VelocisUser, OpenVelocisUser);
}

} // namespace FormWindows
