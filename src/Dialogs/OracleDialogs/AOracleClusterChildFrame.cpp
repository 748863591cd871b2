#include "Dialogs/OracleDialogs/AOracleClusterChildFrame.h"

#include "Dialogs/OracleDialogs/AOracleClusterDlg.h"
#include "Dialogs/OracleDialogs/AOracleClusterGridView.h"
#include "Dialogs/OracleDialogs/OracleClusterFormStringIds.h"
#include "platform/Strings.h"

namespace {

constexpr int FormTab = 0;
constexpr int ColumnsTab = 1;

} // namespace

AOracleClusterChildFrame::AOracleClusterChildFrame() {
    setWindowFlag(Qt::WindowContextHelpButtonHint);
    AddView(Strings::load(StringId::OracleClusterDatasTab), [] { return new AOracleClusterDlg; });
    AddView(Strings::load(StringId::OracleClusterColumnsTab), [this] {
        auto* grid = new AOracleClusterGridView;
        AOracleClusterDlg* form = GetForm();
        grid->SetForm(form, [form] { return form != nullptr ? form->GetModifyState() : 0; });
        return grid;
    });
    AddShowDDLView();
    AddGroup(Strings::load(StringId::OracleClusterGroup), 1, 0);
    OracleColumnGrid::AddKeypadShortcuts(this, [this]() -> OracleColumnGrid* { return GetGrid(); });
}

bool AOracleClusterChildFrame::OnCreateClient() {
    AddEditToolBar();
    AddContextHelpToolBar();
    AddPlusMinusToolBar();
    return ATabFrm::OnCreateClient();
}

AOracleClusterDlg* AOracleClusterChildFrame::GetForm() const {
    return qobject_cast<AOracleClusterDlg*>(GetViewAt(FormTab));
}

AOracleClusterGridView* AOracleClusterChildFrame::GetGrid() const {
    return qobject_cast<AOracleClusterGridView*>(GetViewAt(ColumnsTab));
}
