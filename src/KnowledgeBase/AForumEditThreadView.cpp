#include "KnowledgeBase/AForumEditThreadView.h"

#include "Dialogs/Controls/AEdit.h"
#include "Dialogs/Controls/ASmilyIconListBox.h"
#include "Editor/CCrystalTextBuffer.h"
#include "Editor/CSampleDoc.h"
#include "Frames/AChildFrm.h"
#include "Frames/AViewContainer.h"
#include "KnowledgeBase/AForumThreadChildFrame.h"
#include "KnowledgeBase/AForumThreadDlg.h"
#include "KnowledgeBase/ForumSet.h"
#include "KnowledgeBase/ForumText.h"
#include "Tree/HandOverState.h"
#include "platform/CommandIds.h"
#include "platform/CommandState.h"
#include "platform/MessageBox.h"
#include "platform/Strings.h"

#include <algorithm>

namespace {

constexpr int ReplyTitle = 973;
constexpr int NewThreadTitle = 1059;
constexpr int EmptyText = 1094;
constexpr int ThreadPosted = 1097;
constexpr int ReplySaved = 1122;

} // namespace

AForumEditThreadView::AForumEditThreadView(CSampleDoc* document, QWidget* parent)
    : CSampleView(document, parent) {
    if (const HandOverState* state = HandOverState::Application(); state != nullptr) {
        m_forums = state->GetForumClasses();
        m_topic = state->GetActiveForum();
    }
}

AForumEditThreadView::~AForumEditThreadView() = default;

void AForumEditThreadView::OnInitialUpdate() {
    const bool first = GetContainer() == nullptr;
    CSampleView::OnInitialUpdate();
    if (!first)
        return;
    SetEditorConnection(nullptr);
    SetFileType(NoHighlighting);
    SetOnlyTextContextMenu();
    CSampleDoc* document = GetDocument();
    QWidget* threadView = document != nullptr ? document->GetView(0) : nullptr;
    QString title;
    if (document != nullptr && document->GetSecondView() != nullptr) {
        m_reply = 1;
        m_threadView = qobject_cast<AForumThreadDlg*>(threadView);
    }
    if (m_reply != 0) {
        title = Strings::fill(
            Strings::load(ReplyTitle),
            {ForumText::FirstCharacters(m_threadView != nullptr ? m_threadView->GetThreadTitle() : QString(),
                                        TitleLength)});
    } else {
        title = Strings::fill(Strings::load(NewThreadTitle), {m_topic});
        if (AChildFrm* frame = AChildFrm::FrameOf(this); frame != nullptr)
            frame->setWindowTitle(title);
    }
    if (AViewContainer* container = GetContainer(); container != nullptr)
        container->SetNewTitle(title);
    if (document != nullptr)
        SetFont(document->GetEditorFont());
    if (m_reply == 0) {
        m_sending = ForumSending::NewThread(m_forums, m_topic);
    } else if (auto* frame = qobject_cast<AForumThreadChildFrame*>(AChildFrm::FrameOf(this));
               frame != nullptr && m_threadView != nullptr) {
        // The reply goes to the thread's own forum and board, as the window was opened on them,
        // and what it says of the topic names the thread's.
        m_forums = frame->GetForumClasses();
        m_topic = frame->GetThreadTopic();
        m_sending = ForumSending::Reply(m_forums, frame->GetThreadForum(), m_threadView->GetThreadId(),
                                        m_threadView->GetThreadForumId());
    }
}

void AForumEditThreadView::OnActivateView(int activate) {
    if (activate == 0)
        return;
    if (AChildFrm* frame = AChildFrm::FrameOf(this); frame != nullptr)
        frame->EnableThreadHeadAndIcon(true);
    setFocus();
}

ForumSending::Text AForumEditThreadView::TextToSend() {
    ForumSending::Text text;
    if (AChildFrm* frame = AChildFrm::FrameOf(this); frame != nullptr) {
        if (frame->GetThreadHead() != nullptr)
            text.headline = frame->GetThreadHead()->text();
        // No choice is stored as no icon.
        if (frame->GetThreadIcon() != nullptr)
            text.iconId = std::max(0, frame->GetThreadIcon()->currentIndex());
    }
    text.text = TextToRun();
    return text;
}

void AForumEditThreadView::OnForumThreadSend() {
    if (!m_sending || m_sent != 0 || IsSending() || (m_reply == 0 && m_topic.isEmpty()) || !m_forums ||
        m_forums->Count() == 0)
        return;
    const ForumSending::Text text = TextToSend();
    if (text.text.isEmpty()) {
        MessageBox::information(Strings::load(EmptyText));
        return;
    }
    if (m_threadView != nullptr)
        m_sending->SetThreadBoard(m_threadView->GetThreadForumId());
    // The text goes out on the forums' workers; no second Send is given until they have answered,
    // and the text is not edited meanwhile: the editor shows what the forums get. A forum left
    // without it lets the user change the text and send again.
    m_sendRuns = true;
    const CCrystalTextBuffer* buffer = GetTextBuffer();
    const bool readOnlyBefore = buffer != nullptr && buffer->GetReadOnly();
    SetReadOnly(true);
    AChildFrm* frame = AChildFrm::FrameOf(this);
    const ForumTurn::Turn turn{this, frame, frame != nullptr ? frame->windowTitle() : QString()};
    m_sending->Send(text, turn, [this, readOnlyBefore](const ForumSending::Result& result, bool cancelled) {
        m_sendRuns = false;
        SetReadOnly(readOnlyBefore);
        ShowSent(result, cancelled);
    });
}

void AForumEditThreadView::ShowSent(const ForumSending::Result& result, bool cancelled) {
    if (!result.sentTo.isEmpty()) {
        if (CSampleDoc* document = GetDocument(); document != nullptr)
            document->SetModifiedFlag(false);
        MessageBox::information(Strings::fill(Strings::load(m_reply != 0 ? ReplySaved : ThreadPosted),
                                              {result.sentTo.join(QStringLiteral(", "))}));
        if (m_threadView != nullptr)
            m_threadView->RefreshScreen();
        m_forums->Posted();
    } else if (result.noticeId != 0) {
        MessageBox::information(Strings::fill(Strings::load(result.noticeId), {m_topic}));
    }
    if (cancelled)
        MessageBox::information(ForumTurn::CancelledText());
    if (result.complete) {
        SetReadOnly(true);
        m_sent = 1;
    }
}

bool AForumEditThreadView::OnCommand(int commandId) {
    switch (commandId) {
    case CommandId::ForumThreadSend:
        OnForumThreadSend();
        return true;
    case CommandId::Execute:
    case CommandId::ExecuteStatement:
    case CommandId::ExecuteCurrentLine:
    case CommandId::Commit:
    case CommandId::Rollback:
        return true;
    default:
        return CSampleView::OnCommand(commandId);
    }
}

bool AForumEditThreadView::OnUpdateCommand(int commandId, CommandState& state) {
    switch (commandId) {
    case CommandId::ForumThreadSend:
        state.enabled = m_sent == 0 && !IsSending();
        return true;
    case CommandId::ExecuteStatement:
        state.enabled = true;
        return true;
    case CommandId::Commit:
    case CommandId::Rollback:
    // The text is a post, not a unit the SQL editor would store.
    case CommandId::SaveObject:
        state.enabled = false;
        return true;
    default:
        return CSampleView::OnUpdateCommand(commandId, state);
    }
}

bool AForumEditThreadView::IsSending() const {
    return m_sendRuns || (m_threadView != nullptr && m_threadView->IsReading());
}
