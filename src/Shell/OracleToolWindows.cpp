#include "Shell/OracleToolWindows.h"

#include "Dialogs/OracleDialogs/AOracleDatabaseMonitorChildFrame.h"
#include "Dialogs/OracleDialogs/AOracleDatabaseMonitorDoc.h"
#include "Dialogs/OracleDialogs/AOracleExplainPlanChildFrame.h"
#include "Dialogs/OracleDialogs/AOracleExplainPlanDlg.h"
#include "Dialogs/OracleDialogs/AOracleInstanceChildFrame.h"
#include "Dialogs/OracleDialogs/AOracleInstanceDoc.h"
#include "Dialogs/OracleDialogs/AOracleTableSpaceChecker.h"
#include "Editor/CSampleDoc.h"
#include "Editor/CSampleView.h"
#include "Frames/ANormalChildFrm.h"
#include "Lockmanagement/ALockView.h"
#include "Lockmanagement/AOracleLockDoc.h"
#include "Lockmanagement/CLockChildFrame.h"
#include "Sessionmanagement/AOracleSessionDoc.h"
#include "Sessionmanagement/ASessionView.h"
#include "Sessionmanagement/CSessionChildFrame.h"
#include "Shell/ADocTemplates.h"
#include "Shell/CKorvaneApp.h"
#include "Shell/CMainFrame.h"
#include "Shell/EditorWindows.h"
#include "Shell/FormOpener.h"

#include <QMdiArea>
#include <QSize>
#include <functional>
#include <memory>

namespace {

constexpr QSize ReportOpeningSize(900, 480);

// A tool window over its document: the document's title first (it names the selected node),
// then the frame's client, shown in the workspace; the client's first update, then the window
// comes to the front. Null when the document or the client could not be made.
template <class Document, class Frame>
Frame* ShowTool(TemplateKind kind, const std::function<bool(Frame&)>& makeClient) {
    CKorvaneApp* app = CKorvaneApp::Instance();
    CMainFrame* mainFrame = app != nullptr ? app->GetMainFrame() : nullptr;
    if (mainFrame == nullptr) {
        return nullptr;
    }
    auto frame = std::make_unique<Frame>();
    auto* document = new Document(frame.get());
    document->SetTitle(EditorWindows::DefaultTitle(kind));
    if (!document->OnNewDocument() || !makeClient(*frame)) {
        return nullptr;
    }
    frame->setWindowTitle(document->GetTitle());
    Frame* window = frame.release();
    mainFrame->GetMdiArea()->addSubWindow(window);
    return window;
}

// A tabbed tool window, showing its first tab.
template <class Document, class Frame> bool OpenTabbedTool(TemplateKind kind) {
    Frame* window = ShowTool<Document, Frame>(kind, [](Frame& frame) { return frame.OnCreateClient(); });
    if (window == nullptr) {
        return false;
    }
    ATabFrm::RunInitialUpdate(window->GetViewAt(0));
    window->ActivateFrame();
    return true;
}

// A list over the selected node's connection, opened at a size that shows a screenful of its
// rows and columns.
template <class Document, class Frame, class View> bool OpenReportTool(TemplateKind kind) {
    View* view = nullptr;
    Frame* window = ShowTool<Document, Frame>(kind, [&view](Frame& frame) {
        frame.resize(ReportOpeningSize);
        view = new View;
        frame.SetClient(view);
        return true;
    });
    if (window == nullptr) {
        return false;
    }
    view->OnInitialUpdate();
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

// The explain plan window: its statement pane above its plan form, titled by the form once it
// has read the owners.
bool OpenExplainPlan(const QString*) {
    return FormOpener::OpenBuilt([] {
        auto* frame = new AOracleExplainPlanChildFrame;
        frame->setWindowTitle(EditorWindows::DefaultTitle(TemplateKind::ExplainPlan));
        return std::pair<AChildFrm*, AFormView*>(frame, frame->GetForm());
    });
}

template <class Document, class Frame, class View>
void RegisterReport(ADocTemplates& templates, TemplateKind kind) {
    templates.SetOpener(kind, [kind](const QString*) { return OpenReportTool<Document, Frame, View>(kind); });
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
    RegisterReport<AOracleSessionDoc, CSessionChildFrame, ASessionView>(templates,
                                                                        TemplateKind::OracleSession);
    RegisterReport<AOracleLockDoc, CLockChildFrame, ALockView>(templates, TemplateKind::Lock);
    templates.SetOpener(TemplateKind::ExplainPlan, OpenExplainPlan);
}

} // namespace OracleToolWindows
