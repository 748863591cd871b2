#include "Shell/OracleFormWindows.h"

#include "Dialogs/OracleDialogs/AOracleClusterChildFrame.h"
#include "Dialogs/OracleDialogs/AOracleCollectionChildFrame.h"
#include "Dialogs/OracleDialogs/AOracleCollectionDlg.h"
#include "Dialogs/OracleDialogs/AOracleDatabaseLinkDlg.h"
#include "Dialogs/OracleDialogs/AOracleDirectoryDlg.h"
#include "Dialogs/OracleDialogs/AOracleIndexDlg.h"
#include "Dialogs/OracleDialogs/AOracleLibraryDlg.h"
#include "Dialogs/OracleDialogs/AOracleProfileChildFrame.h"
#include "Dialogs/OracleDialogs/AOracleProfileDlg.h"
#include "Dialogs/OracleDialogs/AOracleSequenceChildFrame.h"
#include "Dialogs/OracleDialogs/AOracleSequenceDlg.h"
#include "Dialogs/OracleDialogs/AOracleSynonymDlg.h"
#include "Dialogs/OracleDialogs/AOracleTableChildFrame.h"
#include "Dialogs/OracleDialogs/AOracleTableDlg.h"
#include "Dialogs/OracleDialogs/AOracleTriggerChildFrame.h"
#include "Dialogs/OracleDialogs/AOracleTriggerDlg.h"
#include "Dialogs/OracleDialogs/AOracleTriggerView.h"
#include "Dialogs/OracleDialogs/AOracleUserChildFrame.h"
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

// The editors whose window holds the form and the "Show DDL" tab.
template <class Frame> bool OpenTabbedForm(const QString*) {
    return FormOpener::OpenTabbed([] { return new Frame; });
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

// The editors of sequences, synonyms, profiles, collection types, links, directories and
// libraries: the form as the one view of its frame.
template <class Frame, class Form> bool OpenInFrame(const QString*) {
    return FormOpener::OpenForm([] { return new Frame; }, [] { return new Form; });
}

} // namespace

namespace OracleFormWindows {

void RegisterOpeners(ADocTemplates& templates) {
    templates.SetOpener(TemplateKind::OracleTable, OpenOracleTable);
    templates.SetOpener(TemplateKind::OracleIndex, OpenOracleIndex);
    templates.SetOpener(TemplateKind::OracleCluster, OpenTabbedForm<AOracleClusterChildFrame>);
    templates.SetOpener(TemplateKind::OracleTrigger, OpenFormAboveText<AOracleTriggerChildFrame>);
    templates.SetOpener(TemplateKind::OracleOnlyTrigger, OpenOracleOnlyTrigger);
    templates.SetOpener(TemplateKind::OracleView, OpenFormAboveText<AOracleViewDlgFrame>);
    // The other objects' editors.
    templates.SetOpener(TemplateKind::Sequence, OpenInFrame<AOracleSequenceChildFrame, AOracleSequenceDlg>);
    templates.SetOpener(TemplateKind::Synonym, OpenInFrame<ANormalChildFrm, AOracleSynonymDlg>);
    templates.SetOpener(TemplateKind::OracleCollection,
                        OpenInFrame<AOracleCollectionChildFrame, AOracleCollectionDlg>);
    templates.SetOpener(TemplateKind::OracleProfile,
                        OpenInFrame<AOracleProfileChildFrame, AOracleProfileDlg>);
    templates.SetOpener(TemplateKind::OracleDatabaseLink,
                        OpenInFrame<ANormalChildFrm, AOracleDatabaseLinkDlg>);
    templates.SetOpener(TemplateKind::OracleDirectory, OpenInFrame<ANormalChildFrm, AOracleDirectoryDlg>);
    templates.SetOpener(TemplateKind::OracleLibrary, OpenInFrame<ANormalChildFrm, AOracleLibraryDlg>);
    templates.SetOpener(TemplateKind::OracleUser, OpenTabbedForm<AOracleUserChildFrame>);
}

} // namespace OracleFormWindows
