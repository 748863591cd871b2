#include "Shell/OracleFormWindows.h"

#include "Dialogs/OracleDialogs/AOracleClusterChildFrame.h"
#include "Dialogs/OracleDialogs/AOracleIndexDlg.h"
#include "Dialogs/OracleDialogs/AOracleTableChildFrame.h"
#include "Dialogs/OracleDialogs/AOracleTableDlg.h"
#include "Dialogs/OracleDialogs/AOracleTriggerChildFrame.h"
#include "Dialogs/OracleDialogs/AOracleTriggerDlg.h"
#include "Dialogs/OracleDialogs/AOracleTriggerView.h"
#include "Dialogs/OracleDialogs/AOracleViewDlg.h"
#include "Dialogs/OracleDialogs/AOracleViewDlgFrame.h"
#include "Editor/CSampleDoc.h"
#include "Frames/AChildStoredUnitFrame.h"
#include "Frames/ANormalChildFrm.h"
#include "Shell/ADocTemplates.h"
#include "Shell/EditorWindows.h"
#include "Shell/FormOpener.h"

#include <memory>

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

// An editor whose window makes its form and the text pane below it.
template <class Frame> bool OpenFormAboveText(const QString*) {
    return FormOpener::OpenBuilt([] {
        auto* frame = new Frame;
        return std::pair<AChildFrm*, AFormView*>(frame, frame->GetForm());
    });
}

// The body of a trigger alone, opened on one of its compile errors.
bool OpenOracleOnlyTrigger(const QString* path) {
    auto frame = std::make_unique<AChildStoredUnitFrame>();
    auto* document = new CSampleDoc(frame.get());
    auto* view = new AOracleTriggerView(document);
    if (!frame->OnCreateClient(view) ||
        !EditorWindows::ShowDocumentWindow(std::move(frame), document, TemplateKind::OracleOnlyTrigger,
                                           path)) {
        return false;
    }
    if (path == nullptr) {
        view->LoadStoredBody();
    }
    return true;
}

} // namespace

namespace OracleFormWindows {

void RegisterOpeners(ADocTemplates& templates) {
    templates.SetOpener(TemplateKind::OracleTable, OpenOracleTable);
    templates.SetOpener(TemplateKind::OracleIndex, OpenOracleIndex);
    templates.SetOpener(TemplateKind::OracleCluster, OpenOracleCluster);
    templates.SetOpener(TemplateKind::OracleTrigger, OpenFormAboveText<AOracleTriggerChildFrame>);
    templates.SetOpener(TemplateKind::OracleOnlyTrigger, OpenOracleOnlyTrigger);
    templates.SetOpener(TemplateKind::OracleView, OpenFormAboveText<AOracleViewDlgFrame>);
}

} // namespace OracleFormWindows
