#include "Shell/MySqlWindows.h"

#include "Dialogs/MySqlDialogs/AMySqlUserChildFrame.h"
#include "Editor/CSampleView.h"
#include "Frames/ANormalChildFrm.h"
#include "Grid/CMyGridView.h"
#include "MySqlTools/AMySqlMaintenanceDoc.h"
#include "MySqlTools/AMySqlUsermanagerChildFrm.h"
#include "MySqlTools/AMySqlUsermanagerDoc.h"
#include "MySqlTools/AMySqlUsermanagerView.h"
#include "Sessionmanagement/AMySqlSessionDoc.h"
#include "Sessionmanagement/AMySqlSessionView.h"
#include "Sessionmanagement/CMySqlSessionChildFrame.h"
#include "Shell/ADocTemplates.h"
#include "Shell/EditorWindows.h"
#include "Shell/FormOpener.h"

#include <memory>

namespace {

// The frame with the view as its client and the document over both; the view's first update
// once the window is shown.
template <class Document, class Frame, class View> bool OpenWindow(TemplateKind kind, const QString* path) {
    auto frame = std::make_unique<Frame>();
    auto* document = new Document(frame.get());
    auto* view = new View;
    frame->SetClient(view);
    document->AddView(view);
    if (!EditorWindows::ShowDocumentWindow(std::move(frame), document, kind, path)) {
        return false;
    }
    view->OnInitialUpdate();
    return true;
}

template <class Document, class Frame, class View>
void Register(ADocTemplates& templates, TemplateKind kind) {
    templates.SetOpener(
        kind, [kind](const QString* path) { return OpenWindow<Document, Frame, View>(kind, path); });
}

} // namespace

namespace MySqlWindows {

void RegisterOpeners(ADocTemplates& templates) {
    Register<AMySqlOptimizeTableDoc, ANormalChildFrm, CMyGridView>(templates,
                                                                   TemplateKind::MySqlOptimizeTable);
    Register<AMySqlCheckTableDoc, ANormalChildFrm, CMyGridView>(templates, TemplateKind::MySqlCheckTable);
    Register<AMySqlAnalyzeTableDoc, ANormalChildFrm, CMyGridView>(templates, TemplateKind::MySqlAnalyzeTable);
    Register<AMySqlRepairTableDoc, ANormalChildFrm, CMyGridView>(templates, TemplateKind::MySqlRepairTable);
    Register<AMySqlSessionDoc, CMySqlSessionChildFrame, AMySqlSessionView>(templates,
                                                                           TemplateKind::MySqlSession);
    Register<AMySqlUsermanagerDoc, AMySqlUsermanagerChildFrm, AMySqlUsermanagerView>(
        templates, TemplateKind::MySqlUsermanager);
    templates.SetOpener(TemplateKind::MySqlUser, [](const QString*) {
        return FormOpener::OpenTabbed([] { return new AMySqlUserChildFrame; });
    });
}

} // namespace MySqlWindows
