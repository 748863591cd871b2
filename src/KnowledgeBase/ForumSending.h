#pragma once

#include "KnowledgeBase/ForumTurn.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <set>

class ForumSet;

// One text of a thread editor on its way into the forums: a new thread into the board of its
// topic in every forum that has one, or a reply into the thread's own forum and board. Each
// forum gets the text at most once however often Send is given. The stored account (name and
// password digest) is checked against the forum before the first text and again after a failed
// one; a forum whose account is missing or does not match is offered the account dialog and gets
// nothing.
class ForumSending {
public:
    struct Text {
        QString headline;
        int iconId = 0;
        QString text;
    };
    // What one Send did.
    struct Result {
        QStringList sentTo;    // the aliases of the forums that got the text now
        int noticeId = 0;      // the reason nothing could be sent, when no forum may get it
        bool complete = false; // every forum that should have the text has it
    };

    // A new thread in the topic's board of every forum that has one.
    static ForumSending NewThread(std::shared_ptr<ForumSet> forums, const QString& topic);
    // A reply to the thread, on its board, in the forum of that index.
    static ForumSending Reply(std::shared_ptr<ForumSet> forums, int forum, const QString& threadId,
                              const QString& boardId);

    // What a Send did, told on the window's thread once its last forum has answered; cancelled
    // when Escape stopped it, and the forums after the stopped one were not tried.
    using Done = std::function<void(const Result& result, bool cancelled)>;

    // Sends the text to every connected forum that should have it and lacks it, one forum after
    // the other on its connection's worker (ForumTurn); errors are shown once per forum, naming it.
    void Send(const Text& text, const ForumTurn::Turn& turn, Done done);
    bool IsComplete() const;
    // The board of the reply's thread, as its reader found it.
    void SetThreadBoard(const QString& boardId) { m_threadBoard = boardId; }

    static constexpr int NoBoardNotice = 1128;
    static constexpr int NotConnectedNotice = 1129;

private:
    ForumSending(std::shared_ptr<ForumSet> forums, bool reply)
        : m_forums(std::move(forums)), m_reply(reply) {}
    // The forums that should get the text and their boards.
    QString BoardOf(int forum) const;
    // The forum's step: its account checked when it was not yet, then the text sent.
    ForumTurn::Step SendStep(int forum, const QString& board, const Text& text,
                             const std::shared_ptr<Result>& result,
                             const std::shared_ptr<bool>& accountOffered);

    std::shared_ptr<ForumSet> m_forums;
    bool m_reply;
    QString m_topic;
    int m_threadForum = -1;
    QString m_threadId;
    QString m_threadBoard;
    std::set<int> m_sent;
    std::set<int> m_checked;
};
