#include "Shell/ForumWindows.h"

#include "KnowledgeBase/AForumChildFrame.h"
#include "KnowledgeBase/AForumThreadList.h"
#include "Shell/ADocTemplates.h"
#include "Shell/CKorvaneApp.h"
#include "Shell/CMainFrame.h"

#include <QMdiArea>

namespace {

bool OpenForum(const QString*) {
    const CKorvaneApp* app = CKorvaneApp::Instance();
    const CMainFrame* frame = app != nullptr ? app->GetMainFrame() : nullptr;
    return ForumWindows::OpenForumWindow(frame != nullptr ? frame->GetMdiArea() : nullptr);
}

} // namespace

namespace ForumWindows {

void RegisterOpeners(ADocTemplates& templates) {
    templates.SetOpener(TemplateKind::Forum, OpenForum);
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

} // namespace ForumWindows
