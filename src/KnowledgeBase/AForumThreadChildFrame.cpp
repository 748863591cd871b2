#include "KnowledgeBase/AForumThreadChildFrame.h"

#include "KnowledgeBase/AForumEditThreadView.h"
#include "KnowledgeBase/AForumThreadDlg.h"
#include "KnowledgeBase/ForumSet.h"
#include "Tree/HandOverState.h"
#include "platform/Strings.h"

namespace {

constexpr int ThreadsGroup = 1119;
constexpr int PostedMessagesTab = 1120;
constexpr int PostReplyTab = 1121;

} // namespace

AForumThreadChildFrame::AForumThreadChildFrame() {
    if (const HandOverState* state = HandOverState::Application(); state != nullptr) {
        m_forums = state->GetForumClasses();
        m_threadForum = state->GetThreadForum();
        m_threadTopic = state->GetActiveForum();
    }
    AddView(Strings::load(PostedMessagesTab), [this] { return new AForumThreadDlg(m_sampleDocument); });
    AddView(Strings::load(PostReplyTab), [this] { return new AForumEditThreadView(m_sampleDocument); });
    AddGroup(Strings::load(ThreadsGroup), 1, 0);
}

AForumThreadChildFrame::~AForumThreadChildFrame() = default;

bool AForumThreadChildFrame::OnCreateClient() {
    AddEditThreadToolBar();
    AddContextHelpToolBar(GetBar(Bar::EditThread));
    return ATabFrm::OnCreateClient();
}

int AForumThreadChildFrame::OnSelectTab(int tab) {
    const int shown = ATabChildFrm::OnSelectTab(tab);
    if (shown != 1)
        return shown;
    if (auto* thread = qobject_cast<AForumThreadDlg*>(GetViewAt(tab)); thread != nullptr)
        thread->OnActivateView(1);
    else if (auto* editor = qobject_cast<AForumEditThreadView*>(GetViewAt(tab)); editor != nullptr)
        editor->OnActivateView(1);
    // The keys go to the view the tab shows.
    if (QWidget* view = GetViewAt(tab); view != nullptr)
        view->setFocus();
    return shown;
}
