#include "KnowledgeBase/AForumChildFrame.h"

#include "KnowledgeBase/AForumThreadList.h"
#include "KnowledgeBase/ForumSet.h"
#include "KnowledgeBase/ForumTopicBar.h"
#include "Tree/HandOverState.h"

#include <QEvent>
#include <QSplitter>

AForumChildFrame::AForumChildFrame(QWidget* parent) : AChildFrm(parent) {}

AForumChildFrame::~AForumChildFrame() = default;

bool AForumChildFrame::OnCreateClient() {
    m_splitter = new QSplitter(Qt::Horizontal);
    m_view = new AForumThreadList(m_splitter);
    m_topics = new ForumTopicBar(m_splitter);
    m_splitter->addWidget(m_view);
    m_splitter->addWidget(m_topics);
    SetClient(m_splitter);
    m_splitter->installEventFilter(this);
    connect(m_topics, &ForumTopicBar::TopicClicked, this, &AForumChildFrame::OnTopicClicked);
    LayoutPanes();
    AddForumToolBar();
    AddContextHelpToolBar(GetForumToolBar());
    AddForumInformationToolBar(GetContextToolBar());
    AddForum();
    m_view->SetForumClasses(m_forums);
    if (HandOverState* state = HandOverState::Application(); state != nullptr)
        state->SetForumClasses(m_forums);
    return true;
}

void AForumChildFrame::AddForum() {
    if (!m_forums)
        m_forums = ForumSet::FromSettings();
}

QWidget* AForumChildFrame::GetActiveView() const {
    return m_view;
}

int AForumChildFrame::ThreadListWidth(int clientWidth) {
    return clientWidth >= TopicBarWidth + 11 ? clientWidth - TopicBarWidth : clientWidth * 3 / 4;
}

void AForumChildFrame::LayoutPanes() {
    if (m_splitter == nullptr)
        return;
    const int width = m_splitter->width();
    const int list = ThreadListWidth(width);
    m_splitter->setSizes({list, width - list});
}

bool AForumChildFrame::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_splitter && event->type() == QEvent::Resize)
        LayoutPanes();
    return AChildFrm::eventFilter(watched, event);
}

void AForumChildFrame::OnTopicClicked(const QString& caption) {
    m_topic = caption;
    if (m_list == nullptr)
        return;
    m_list->SetActualForum(caption);
    m_list->FullRefresh();
}
