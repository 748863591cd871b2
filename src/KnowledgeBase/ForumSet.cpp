#include "KnowledgeBase/ForumSet.h"

#include "Kernel/MySql/AMySqlConnection.h"
#include "KnowledgeBase/AForumClass.h"
#include "KnowledgeBase/ForumSettings.h"
#include "KnowledgeBase/ForumStringIds.h"
#include "platform/SecretText.h"
#include "platform/Strings.h"

ForumSet::ForumSet(std::vector<std::unique_ptr<AForumClass>> forums)
    : m_forums(std::move(forums)), m_connections(m_forums.size()) {}

ForumSet::~ForumSet() {
    for (auto& connection : m_connections) {
        if (connection)
            connection->disconnect();
    }
}

std::shared_ptr<ForumSet> ForumSet::FromSettings() {
    std::vector<std::unique_ptr<AForumClass>> forums;
    forums.insert(forums.begin(), ForumSettings::MakeMakerForum());
    forums.insert(forums.begin(), ForumSettings::MakeSecondForum());
    return std::make_shared<ForumSet>(std::move(forums));
}

AMySqlConnection* ForumSet::ViewConnection(int index) const {
    if (index < 0 || index >= Count())
        return nullptr;
    return m_connections[static_cast<std::size_t>(index)].get();
}

AMySqlConnection* ForumSet::ConnectedConnection(int index) const {
    AMySqlConnection* connection = ViewConnection(index);
    return connection != nullptr && connection->GetStatus() == 1 ? connection : nullptr;
}

bool ForumSet::ConnectForum(int index, const InternetCheck& isInternet) {
    if (index < 0 || index >= Count())
        return false;
    auto& slot = m_connections[static_cast<std::size_t>(index)];
    slot = std::make_unique<AMySqlConnection>();
    AForumClass& forum = Forum(index);
    if (!forum.IsSetUp())
        return false;
    if (forum.GetNeedInternet() != 0 && !(isInternet && isInternet() != 0))
        return false;
    QString host = *forum.GetHost(), user = *forum.GetUser(), password = *forum.GetPassword(),
            port = *forum.GetPort();
    auto connect = [&](const MySqlTls& tls) {
        slot->SetReadTimeout(static_cast<unsigned int>(ForumSettings::ReadTimeoutSeconds()));
        slot->SetTls(tls);
        return !slot->connect(&host, &user, &password, &port);
    };
    // A server that offers no TLS is reached in clear only where the forum's settings allow it,
    // on a fresh session without the TLS options.
    if (!connect({true, forum.GetCaFile().toLocal8Bit()}) && slot->RefusedForNoTls() && forum.AllowsPlain()) {
        slot = std::make_unique<AMySqlConnection>();
        connect({});
    }
    SecretText::wipe(password);
    forum.SetConnection(slot.get());
    return true;
}

QString ForumSet::ConnectFailure(int index) const {
    AMySqlConnection* connection = ViewConnection(index);
    if (connection == nullptr || connection->GetStatus() == 1)
        return QString();
    const AForumClass& forum = Forum(index);
    if (connection->RefusedForNoTls())
        return Strings::fill(Strings::load(StringId::ForumOffersNoTls),
                             {*forum.GetRegistryAlias(), *forum.GetHost()});
    return Strings::fill(Strings::load(StringId::ForumConnectFailed),
                         {*forum.GetRegistryAlias(), *forum.GetHost(), connection->GetError()});
}
