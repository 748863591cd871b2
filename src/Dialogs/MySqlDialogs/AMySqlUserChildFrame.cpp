#include "Dialogs/MySqlDialogs/AMySqlUserChildFrame.h"

#include "Dialogs/MySqlDialogs/AMySqlUserDlg.h"
#include "Dialogs/MySqlDialogs/MySqlUserFormStringIds.h"
#include "platform/Strings.h"

AMySqlUserChildFrame::AMySqlUserChildFrame() {
    setWindowFlag(Qt::WindowContextHelpButtonHint);
    AddView(Strings::load(StringId::MySqlUserdatasTab), [] { return new AMySqlUserDlg; });
    AddShowDDLView();
    AddGroup(Strings::load(StringId::MySqlUserGroup), 1, 0);
}

bool AMySqlUserChildFrame::OnCreateClient() {
    AddEditToolBar();
    AddContextHelpToolBar();
    return ATabFrm::OnCreateClient();
}
