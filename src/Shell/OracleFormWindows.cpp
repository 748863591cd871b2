#include "Shell/OracleFormWindows.h"

#include "Dialogs/OracleDialogs/AOracleTableChildFrame.h"
#include "Dialogs/OracleDialogs/AOracleTableDlg.h"
#include "Shell/ADocTemplates.h"
#include "Shell/FormOpener.h"

namespace {

bool OpenOracleTable(const QString*) {
    return FormOpener::OpenBuilt([] {
        auto* frame = new AOracleTableChildFrame;
        return std::pair<AChildFrm*, AFormView*>(frame, frame->GetForm());
    });
}

} // namespace

namespace OracleFormWindows {

void RegisterOpeners(ADocTemplates& templates) {
    templates.SetOpener(TemplateKind::OracleTable, OpenOracleTable);
}

} // namespace OracleFormWindows
