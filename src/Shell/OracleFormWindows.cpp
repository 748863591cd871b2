#include "Shell/OracleFormWindows.h"

#include "Dialogs/OracleDialogs/AOracleClusterChildFrame.h"
#include "Dialogs/OracleDialogs/AOracleIndexDlg.h"
#include "Dialogs/OracleDialogs/AOracleTableChildFrame.h"
#include "Dialogs/OracleDialogs/AOracleTableDlg.h"
#include "Frames/ANormalChildFrm.h"
#include "Shell/ADocTemplates.h"
#include "Shell/FormOpener.h"

namespace {

bool OpenOracleTable(const QString*) {
    return FormOpener::OpenBuilt([] {
        auto* frame = new AOracleTableChildFrame;
        return std::pair<AChildFrm*, AFormView*>(frame, frame->GetForm());
    });
}

bool OpenOracleIndex(const QString*) {
    return FormOpener::OpenForm([] { return new ANormalChildFrm; }, [] { return new AOracleIndexDlg; });
}

bool OpenOracleCluster(const QString*) {
    return FormOpener::OpenTabbed([] { return new AOracleClusterChildFrame; });
}

} // namespace

namespace OracleFormWindows {

void RegisterOpeners(ADocTemplates& templates) {
    templates.SetOpener(TemplateKind::OracleTable, OpenOracleTable);
    templates.SetOpener(TemplateKind::OracleIndex, OpenOracleIndex);
    templates.SetOpener(TemplateKind::OracleCluster, OpenOracleCluster);
}

} // namespace OracleFormWindows
