#include "Shell/ForumWindows.h"

#include "Editor/CSampleDoc.h"
#include "KnowledgeBase/AForumChildFrame.h"
#include "KnowledgeBase/AForumEditThreadChildFrame.h"
#include "KnowledgeBase/AForumEditThreadView.h"
#include "KnowledgeBase/AForumThreadChildFrame.h"
#include "KnowledgeBase/AForumThreadDlg.h"
#include "KnowledgeBase/AForumThreadList.h"
#include "Shell/ADocTemplates.h"
#include "Shell/CKorvaneApp.h"
#include "Shell/CMainFrame.h"
#include "Shell/EditorWindows.h"

#include <QMdiArea>
#include <memory>

namespace {

QMdiArea* workspaceOfApplication() {
    const CKorvaneApp* app = CKorvaneApp::Instance();
    const CMainFrame* frame = app != nullptr ? app->GetMainFrame() : nullptr;
    return frame != nullptr ? frame->GetMdiArea() : nullptr;
}

// A window's document, new and titled as its template names it.
CSampleDoc* newDocument(AChildFrm& frame, TemplateKind kind) {
    auto* document = new CSampleDoc(&frame);
    document->SetTitle(EditorWindows::DefaultTitle(kind));
    frame.SetDocument(document);
    return document->OnNewDocument() ? document : nullptr;
}

} // namespace

namespace ForumWindows {

void RegisterOpeners(ADocTemplates& templates) {
    templates.SetOpener(TemplateKind::Forum,
                        [](const QString*) { return OpenForumWindow(workspaceOfApplication()); });
    templates.SetOpener(TemplateKind::ForumThread,
                        [](const QString*) { return OpenThreadWindow(workspaceOfApplication()); });
    templates.SetOpener(TemplateKind::ForumEditThread,
                        [](const QString*) { return OpenNewThreadWindow(workspaceOfApplication()); });
}

bool OpenForumWindow(QMdiArea* workspace) {
    if (workspace == nullptr)
        return false;
    auto* frame = new AForumChildFrame;
    frame->OnCreateClient();
    workspace->addSubWindow(frame);
    // The list connects before the window shows: a first update run from the show itself would
    // wait for the servers in the middle of showing the window's children.
    frame->GetThreadList()->OnInitialUpdate();
    frame->ActivateFrame();
    workspace->setActiveSubWindow(frame);
    return true;
}

bool OpenThreadWindow(QMdiArea* workspace) {
    if (workspace == nullptr)
        return false;
    auto frame = std::make_unique<AForumThreadChildFrame>();
    CSampleDoc* document = newDocument(*frame, TemplateKind::ForumThread);
    if (document == nullptr)
        return false;
    frame->SetSampleDocument(document);
    if (!frame->OnCreateClient())
        return false;
    frame->setWindowTitle(document->GetTitle());
    AForumThreadChildFrame* window = frame.release();
    workspace->addSubWindow(window);
    ATabFrm::RunInitialUpdate(window->GetViewAt(0));
    auto* thread = qobject_cast<AForumThreadDlg*>(window->GetViewAt(0));
    if (thread != nullptr)
        thread->OnActivateView(1);
    window->ActivateFrame();
    workspace->setActiveSubWindow(window);
    // The keys scroll the posts from the start, not only after a click into them.
    if (thread != nullptr)
        thread->setFocus();
    return true;
}

bool OpenNewThreadWindow(QMdiArea* workspace) {
    if (workspace == nullptr)
        return false;
    auto frame = std::make_unique<AForumEditThreadChildFrame>();
    CSampleDoc* document = newDocument(*frame, TemplateKind::ForumEditThread);
    if (document == nullptr)
        return false;
    auto* view = new AForumEditThreadView(document);
    if (!frame->OnCreateClient(view))
        return false;
    AForumEditThreadChildFrame* window = frame.release();
    workspace->addSubWindow(window);
    view->OnInitialUpdate();
    view->OnActivateView(1);
    window->ActivateFrame();
    workspace->setActiveSubWindow(window);
    return true;
}

} // namespace ForumWindows
