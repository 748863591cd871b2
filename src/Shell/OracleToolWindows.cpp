#include "Shell/OracleToolWindows.h"

#include "Dialogs/OracleDialogs/AOracleDatabaseMonitorChildFrame.h"
#include "Dialogs/OracleDialogs/AOracleDatabaseMonitorDoc.h"
#include "Dialogs/OracleDialogs/AOracleInstanceChildFrame.h"
#include "Dialogs/OracleDialogs/AOracleInstanceDoc.h"
#include "Dialogs/OracleDialogs/AOracleTableSpaceChecker.h"
#include "Editor/CSampleDoc.h"
#include "Editor/CSampleView.h"
#include "Frames/ANormalChildFrm.h"
#include "Shell/ADocTemplates.h"
#include "Shell/CKorvaneApp.h"
#include "Shell/CMainFrame.h"
#include "Shell/EditorWindows.h"

#include <QMdiArea>
#include <memory>

namespace {

// A tabbed tool window over its document: the document's title first (it names the selected
// node), then the frame's client with its first tab, shown in the workspace.
template <class Document, class Frame> bool OpenTabbedTool(TemplateKind kind) {
    CKorvaneApp* app = CKorvaneApp::Instance();
    CMainFrame* mainFrame = app != nullptr ? app->GetMainFrame() : nullptr;
    if (mainFrame == nullptr) {
        return false;
    }
    auto frame = std::make_unique<Frame>();
    auto* document = new Document(frame.get());
    document->SetTitle(EditorWindows::DefaultTitle(kind));
    if (!document->OnNewDocument() || !frame->OnCreateClient()) {
        return false;
    }
    frame->setWindowTitle(document->GetTitle());
    Frame* window = frame.release();
    mainFrame->GetMdiArea()->addSubWindow(window);
    ATabFrm::RunInitialUpdate(window->GetViewAt(0));
    window->ActivateFrame();
    return true;
}

// The tablespace checker: the form alone in a plain frame over an editor document, which keeps
// only the window's title.
bool OpenTablespaceChecker(const QString* path) {
    auto frame = std::make_unique<ANormalChildFrm>();
    auto* document = new CSampleDoc(frame.get());
    auto* view = new AOracleTableSpaceChecker;
    frame->SetClient(view);
    document->AddView(view);
    if (!EditorWindows::ShowDocumentWindow(std::move(frame), document, TemplateKind::TableSpaceChecker,
                                           path)) {
        return false;
    }
    view->OnInitialUpdate();
    return true;
}

template <class Document, class Frame> void RegisterTabbed(ADocTemplates& templates, TemplateKind kind) {
    templates.SetOpener(kind, [kind](const QString*) { return OpenTabbedTool<Document, Frame>(kind); });
}

} // namespace

namespace OracleToolWindows {

void RegisterOpeners(ADocTemplates& templates) {
    RegisterTabbed<AOracleDatabaseMonitorDoc, AOracleDatabaseMonitorChildFrame>(
        templates, TemplateKind::OracleDatabaseMonitor);
    RegisterTabbed<AOracleInstanceDoc, AOracleInstanceChildFrame>(templates, TemplateKind::OracleInstance);
    templates.SetOpener(TemplateKind::TableSpaceChecker, OpenTablespaceChecker);
}

} // namespace OracleToolWindows
