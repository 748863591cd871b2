#pragma once

#include "Frames/ATabChildFrm.h"

#include <QString>
#include <memory>

class CSampleDoc;
class ForumSet;

// The thread window: the tabs "Posted messages" (the thread) and "Post reply" (its reply
// editor) over one document, under the edit-thread bar and the context-help bar. The window
// keeps the forums it was opened from, the thread's forum and the topic whose threads were listed,
// as the thread list handed them over, so a reply goes to that forum even after the forum window
// has closed or shows another topic.
class AForumThreadChildFrame : public ATabChildFrm {
    Q_OBJECT
public:
    AForumThreadChildFrame();
    ~AForumThreadChildFrame() override;

    // The document both views share, given before the client is made.
    void SetSampleDocument(CSampleDoc* document) { m_sampleDocument = document; }
    bool OnCreateClient() override;
    int OnSelectTab(int tab) override;

    const std::shared_ptr<ForumSet>& GetForumClasses() const { return m_forums; }
    int GetThreadForum() const { return m_threadForum; }
    const QString& GetThreadTopic() const { return m_threadTopic; }

private:
    CSampleDoc* m_sampleDocument = nullptr;
    std::shared_ptr<ForumSet> m_forums;
    int m_threadForum = -1;
    QString m_threadTopic;
};
