#include "KnowledgeBase/ForumSending.h"

#include "DBUtilities/ForumRegistration.h"
#include "Kernel/MySql/AMySqlConnection.h"
#include "KnowledgeBase/AForumClass.h"
#include "KnowledgeBase/ForumAccounts.h"
#include "KnowledgeBase/ForumPosting.h"
#include "KnowledgeBase/ForumSet.h"
#include "KnowledgeBase/ForumStatements.h"
#include "platform/MessageBox.h"
#include "platform/SecretText.h"
#include "platform/Strings.h"

namespace {

constexpr int ForumErrorFormat = 1127;

} // namespace

ForumSending ForumSending::NewThread(std::shared_ptr<ForumSet> forums, const QString& topic) {
    ForumSending sending(std::move(forums), false);
    sending.m_topic = topic;
    return sending;
}

ForumSending ForumSending::Reply(std::shared_ptr<ForumSet> forums, int forum, const QString& threadId,
                                 const QString& boardId) {
    ForumSending sending(std::move(forums), true);
    sending.m_threadForum = forum;
    sending.m_threadId = threadId;
    sending.m_threadBoard = boardId;
    return sending;
}

QString ForumSending::BoardOf(int forum) const {
    if (m_reply)
        return forum == m_threadForum && ForumStatements::IsDecimalId(m_threadBoard) ? m_threadBoard
                                                                                     : QString();
    const QString* board = m_forums->Forum(forum).GetForumId(m_topic);
    return board != nullptr ? *board : QString();
}

bool ForumSending::IsComplete() const {
    if (!m_forums)
        return false;
    bool any = false;
    for (int forum = 0; forum < m_forums->Count(); ++forum) {
        if (BoardOf(forum).isEmpty() || m_forums->ConnectedConnection(forum) == nullptr)
            continue;
        any = true;
        if (m_sent.count(forum) == 0)
            return false;
    }
    return any;
}

QString ForumSending::CheckedUser(int forum, AMySqlConnection& connection) {
    const AForumClass& definition = m_forums->Forum(forum);
    auto account = ForumAccounts::Read(*definition.GetRegistryAlias());
    if (!account || account->user.isEmpty())
        return QString();
    if (m_checked.count(forum) == 0) {
        const ForumAccounts::Check check = ForumAccounts::CheckAccount(connection, *definition.GetDatabase(),
                                                                       account->user, account->password);
        if (check != ForumAccounts::Check::Valid) {
            SecretText::wipe(account->password);
            return QString();
        }
        m_checked.insert(forum);
    }
    SecretText::wipe(account->password);
    return account->user;
}

ForumSending::Result ForumSending::Send(const Text& text) {
    Result result;
    if (!m_forums)
        return result;
    bool anyBoard = false;
    bool anyConnected = false;
    bool accountOffered = false;
    for (int forum = 0; forum < m_forums->Count(); ++forum) {
        const QString board = BoardOf(forum);
        if (board.isEmpty())
            continue;
        anyBoard = true;
        AMySqlConnection* connection = m_forums->ConnectedConnection(forum);
        if (connection == nullptr)
            continue;
        anyConnected = true;
        if (m_sent.count(forum) != 0)
            continue;
        const AForumClass& definition = m_forums->Forum(forum);
        const QString& database = *definition.GetDatabase();
        const QString user = CheckedUser(forum, *connection);
        if (user.isEmpty()) {
            // Without an account of this forum nothing goes there: the user may make one now.
            if (!accountOffered) {
                accountOffered = true;
                if (ForumRegistration* registration = ForumRegistration::Installed(); registration != nullptr)
                    registration->RunDialog(m_forums);
            }
            continue;
        }
        const ForumPosting::Post post{board, text.headline, text.iconId, text.text, user};
        const ForumPosting::Outcome outcome =
            m_reply ? ForumPosting::SendReply(*connection, database, m_threadId, post)
                    : ForumPosting::SendNewThread(*connection, database, post);
        if (outcome.sent) {
            m_sent.insert(forum);
            result.sentTo << *definition.GetRegistryAlias();
            continue;
        }
        // The account may be why: it is checked again before the next attempt.
        m_checked.erase(forum);
        if (!outcome.errorShown) {
            MessageBox::error(Strings::fill(Strings::load(ForumErrorFormat),
                                            {*definition.GetRegistryAlias(), outcome.error}));
        }
    }
    if (!anyBoard)
        result.noticeId = NoBoardNotice;
    else if (!anyConnected)
        result.noticeId = NotConnectedNotice;
    result.complete = IsComplete();
    return result;
}
