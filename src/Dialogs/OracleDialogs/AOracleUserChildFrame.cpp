#include "Dialogs/OracleDialogs/AOracleUserChildFrame.h"

#include "Dialogs/OracleDialogs/AOracleUserDlg.h"
#include "Dialogs/OracleDialogs/OracleUserFormStringIds.h"
#include "platform/Strings.h"

AOracleUserChildFrame::AOracleUserChildFrame() {
    setWindowFlag(Qt::WindowContextHelpButtonHint);
    AddView(Strings::load(StringId::OracleUserdatasTab), [] { return new AOracleUserDlg; });
    AddShowDDLView();
    AddGroup(Strings::load(StringId::OracleUserGroup), 1, 0);
}

bool AOracleUserChildFrame::OnCreateClient() {
    AddEditToolBar();
    AddContextHelpToolBar();
    return ATabFrm::OnCreateClient();
}
