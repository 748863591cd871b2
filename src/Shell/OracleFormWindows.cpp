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
    templates.SetOpener(TemplateKind::OracleCluster, OpenOracleCluster);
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
}

} // namespace OracleFormWindows
