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

#include <optional>
#include <utility>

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

ForumTurn::Step ForumSending::SendStep(int forum, const QString& board, const Text& text,
                                       const std::shared_ptr<Result>& result,
                                       const std::shared_ptr<bool>& accountOffered) {
    const AForumClass& definition = m_forums->Forum(forum);
    // What the worker found: whether the account holds (and was checked now), and the outcome.
    struct Attempt {
        bool accountHolds = false;
        bool checkedNow = false;
        ForumPosting::Outcome outcome;
    };
    auto attempt = std::make_shared<Attempt>();
    std::optional<ForumAccounts::Account> account = ForumAccounts::Read(*definition.GetRegistryAlias());
    if (account && account->user.isEmpty())
        account.reset();
    const bool check = m_checked.count(forum) == 0;
    auto serverPart = [this, forum, board, text, result, accountOffered, attempt, account, check,
                       database = *definition.GetDatabase(), reply = m_reply,
                       threadId = m_threadId](AMySqlConnection& connection) mutable {
        if (account) {
            attempt->accountHolds =
                !check || ForumAccounts::CheckAccount(connection, database, account->user,
                                                      account->password) == ForumAccounts::Check::Valid;
            attempt->checkedNow = check && attempt->accountHolds;
            SecretText::wipe(account->password);
        }
        if (attempt->accountHolds) {
            const ForumPosting::Post post{board, text.headline, text.iconId, text.text, account->user};
            attempt->outcome = reply ? ForumPosting::SendReply(connection, database, threadId, post)
                                     : ForumPosting::SendNewThread(connection, database, post);
        }
        return ForumTurn::Answer([this, forum, result, accountOffered, attempt](bool cancelled) {
            const QString& alias = *m_forums->Forum(forum).GetRegistryAlias();
            if (!attempt->accountHolds) {
                // Without an account of this forum nothing goes there: the user may make one now.
                if (!cancelled && !std::exchange(*accountOffered, true)) {
                    if (ForumRegistration* registration = ForumRegistration::Installed();
                        registration != nullptr)
                        registration->RunDialog(m_forums);
                }
                return;
            }
            if (attempt->checkedNow)
                m_checked.insert(forum);
            if (attempt->outcome.sent) {
                m_sent.insert(forum);
                result->sentTo << alias;
                return;
            }
            // The account may be why: it is checked again before the next attempt.
            m_checked.erase(forum);
            if (!attempt->outcome.errorShown && !cancelled)
                MessageBox::error(
                    Strings::fill(Strings::load(ForumErrorFormat), {alias, attempt->outcome.error}));
        });
    };
    if (account)
        SecretText::wipe(account->password);
    return {m_forums->ViewConnection(forum), std::move(serverPart)};
}

void ForumSending::Send(const Text& text, const ForumTurn::Turn& turn, Done done) {
    auto result = std::make_shared<Result>();
    if (!m_forums) {
        done(*result, false);
        return;
    }
    bool anyBoard = false;
    bool anyConnected = false;
    auto accountOffered = std::make_shared<bool>(false);
    std::vector<ForumTurn::Step> steps;
    for (int forum = 0; forum < m_forums->Count(); ++forum) {
        const QString board = BoardOf(forum);
        if (board.isEmpty())
            continue;
        anyBoard = true;
        if (m_forums->ConnectedConnection(forum) == nullptr)
            continue;
        anyConnected = true;
        if (m_sent.count(forum) == 0)
            steps.push_back(SendStep(forum, board, text, result, accountOffered));
    }
    if (!anyBoard)
        result->noticeId = NoBoardNotice;
    else if (!anyConnected)
        result->noticeId = NotConnectedNotice;
    ForumTurn::Run(m_forums, turn, std::move(steps), [this, result, done = std::move(done)](bool cancelled) {
        result->complete = IsComplete();
        done(*result, cancelled);
    });
}
