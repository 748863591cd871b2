#pragma once

#include "Editor/CSampleView.h"
#include "KnowledgeBase/ForumSending.h"

#include <memory>
#include <optional>

class AForumThreadDlg;
class ForumSet;

// The forum's thread editor: the SQL editor without its database side, where a new thread or a
// reply is written. Send (8745) puts the text, or its selection, with the bar's headline and
// icon into the forums; once every forum that should have it has it, the text is read-only.
// Nothing typed here can reach a work-bar connection: the editor has none and no colouring.
class AForumEditThreadView : public CSampleView {
    Q_OBJECT
public:
    static constexpr int TitleLength = 25;

    explicit AForumEditThreadView(CSampleDoc* document, QWidget* parent = nullptr);
    ~AForumEditThreadView() override;

    // The mode (a reply when the document has a thread view before this one), the title and
    // the document's font; the forums and the topic are taken as the window opens.
    void OnInitialUpdate() override;
    void OnForumThreadSend();
    // The bar's headline and icon choice are this editor's while it shows.
    void OnActivateView(int activate);

    bool IsReply() const { return m_reply != 0; }
    bool IsSent() const { return m_sent != 0; }
    // A Send waits for the forums' answers, or the reply's thread is still being read.
    bool IsSending() const;

    bool OnCommand(int commandId) override;
    bool OnUpdateCommand(int commandId, CommandState& state) override;

private:
    ForumSending::Text TextToSend();
    // What the user is told of a Send once the forums have answered.
    void ShowSent(const ForumSending::Result& result, bool cancelled);

    int m_sent = 0;
    bool m_sendRuns = false;
    int m_reply = 0;
    AForumThreadDlg* m_threadView = nullptr;
    std::shared_ptr<ForumSet> m_forums;
    QString m_topic;
    std::optional<ForumSending> m_sending;
};
