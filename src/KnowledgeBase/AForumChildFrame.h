#pragma once

#include "Frames/AChildFrm.h"

#include <memory>

class AForumThreadList;
class ForumSet;
class ForumTopicBar;
class QSplitter;

// The knowledge base's window: the thread list left, the topic bar right, and above them the
// forum bar with the period chooser, the context-help bar and the information bar. The window
// owns its forums; every thread and editor window opened from it shares them.
class AForumChildFrame : public AChildFrm {
    Q_OBJECT
public:
    // The thread list's width below which it gets three quarters of the window.
    static constexpr int TopicBarWidth = 130;

    explicit AForumChildFrame(QWidget* parent = nullptr);
    ~AForumChildFrame() override;

    // Builds the panes and bars, makes the forums and hands them to the list and the application.
    bool OnCreateClient();
    void AddForum();
    const std::shared_ptr<ForumSet>& GetForumClasses() const { return m_forums; }
    void SetReportList(AForumThreadList* list) { m_list = list; }
    AForumThreadList* GetThreadList() const { return m_view; }
    ForumTopicBar* GetTopicBar() const { return m_topics; }
    // The thread list's width in a window whose client is that wide.
    static int ThreadListWidth(int clientWidth);
    // The thread list, whichever pane has the focus: the topic bar takes no commands, so the
    // forum bar's commands reach the list after a topic click as well.
    QWidget* GetActiveView() const override;

protected:
    // The panes follow the splitter's width.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void LayoutPanes();
    void OnTopicClicked(const QString& caption);

    QSplitter* m_splitter = nullptr;
    ForumTopicBar* m_topics = nullptr;
    AForumThreadList* m_view = nullptr;
    AForumThreadList* m_list = nullptr;
    std::shared_ptr<ForumSet> m_forums;
    QString m_topic;
};
