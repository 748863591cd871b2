#pragma once

#include "KnowledgeBase/ForumTopics.h"

#include <QString>
#include <array>

class AMySqlConnection;

// One forum: how to reach its database, and which of its boards stands behind each of the
// window's 28 topics ("-1" where the forum has no such board). The connection is the one the
// forum set tried for it; the set owns it.
class AForumClass {
public:
    AForumClass();
    virtual ~AForumClass();

    void SetRegistryAlias(const QString& alias) { m_alias = alias; }
    void SetUser(const QString& user) { m_user = user; }
    void SetPassword(const QString& password) { m_password = password; }
    void SetHost(const QString& host) { m_host = host; }
    void SetPort(const QString& port) { m_port = port; }
    void SetDatabase(const QString& database) { m_database = database; }
    void SetConnectMessage(const QString& message) { m_connectMessage = message; }
    void SetNeedInternet(int need) { m_needInternet = need; }
    void SetConnection(AMySqlConnection* connection) { m_connection = connection; }
    // The CA file its server's certificate is checked against (empty: the system's store), and
    // whether a server that offers no TLS may be reached in clear.
    void SetTls(const QString& caFile, bool allowPlain) {
        m_caFile = caFile;
        m_allowPlain = allowPlain;
    }

    // The topic ids in groups, in the order of the topic table.
    void SetKorvaneSQLForum(const QString& news, const QString& tipsTricks, const QString& generalQuestions);
    void SetServerSoftwareForum(const QString& oracle, const QString& mySql, const QString& sybase,
                                const QString& postgreSql, const QString& sqlServer, const QString& db2,
                                const QString& informix, const QString& birdstep, const QString& others);
    void SetLanguageForum(const QString& sql, const QString& java, const QString& perl,
                          const QString& unixShell, const QString& php, const QString& asp,
                          const QString& otherLanguage);
    void SetPCForum(const QString& access, const QString& filemaker, const QString& paradox,
                    const QString& otherPcDatabases);
    void SetGeneralForum(const QString& tools, const QString& databaseConcept, const QString& chitChat,
                         const QString& marketplace, const QString& feedback);
    // All 28 at once, in the order of the topic table.
    void SetTopicIds(const std::array<QString, ForumTopics::Count>& ids) { m_topicIds = ids; }

    const QString* GetRegistryAlias() const { return &m_alias; }
    const QString* GetUser() const { return &m_user; }
    const QString* GetPassword() const { return &m_password; }
    const QString* GetHost() const { return &m_host; }
    const QString* GetPort() const { return &m_port; }
    const QString* GetDatabase() const { return &m_database; }
    const QString* GetConnectMessage() const { return &m_connectMessage; }
    int GetNeedInternet() const { return m_needInternet; }
    const QString& GetCaFile() const { return m_caFile; }
    bool AllowsPlain() const { return m_allowPlain; }
    AMySqlConnection* GetConnection() const { return m_connection; }

    const QString* GetKorvaneSQLNewsForum() const { return topic(0); }
    const QString* GetKorvaneSQLTipsTricksForum() const { return topic(1); }
    const QString* GetKorvaneSQLGeneralQuestionForum() const { return topic(2); }
    const QString* GetOracleForum() const { return topic(3); }
    const QString* GetMySQLForum() const { return topic(4); }
    const QString* GetSybaseForum() const { return topic(5); }
    const QString* GetPostgreSQLForum() const { return topic(6); }
    const QString* GetSQLServerForum() const { return topic(7); }
    const QString* GetDB2Forum() const { return topic(8); }
    const QString* GetInformixForum() const { return topic(9); }
    const QString* GetBirdstepForum() const { return topic(10); }
    const QString* GetOthersForum() const { return topic(11); }
    const QString* GetSQLForum() const { return topic(12); }
    const QString* GetJavaForum() const { return topic(13); }
    const QString* GetPerlForum() const { return topic(14); }
    const QString* GetUnixForum() const { return topic(15); }
    const QString* GetPHPForum() const { return topic(16); }
    const QString* GetASPForum() const { return topic(17); }
    const QString* GetLanguageOtherForum() const { return topic(18); }
    const QString* GetAccessForum() const { return topic(19); }
    const QString* GetFilemakerForum() const { return topic(20); }
    const QString* GetParadoxForum() const { return topic(21); }
    const QString* GetPCOthersForum() const { return topic(22); }
    const QString* GetToolsForum() const { return topic(23); }
    const QString* GetConceptForum() const { return topic(24); }
    const QString* GetChitChatForum() const { return topic(25); }
    const QString* GetMarketplaceForum() const { return topic(26); }
    const QString* GetFeedbackForum() const { return topic(27); }

    // The board id of the topic with that caption (compared exactly); null when the caption is
    // none of the 28 or the forum has no such board.
    const QString* GetForumId(const QString& caption) const;

    // A forum without a host is not set up: nothing may try to reach it (an empty host would
    // mean this machine's own server socket to the client library).
    bool IsSetUp() const { return !m_host.isEmpty(); }

private:
    const QString* topic(int index) const { return &m_topicIds[static_cast<std::size_t>(index)]; }

    QString m_alias;
    QString m_user;
    QString m_password;
    QString m_host;
    QString m_port;
    QString m_database;
    QString m_connectMessage;
    std::array<QString, ForumTopics::Count> m_topicIds;
    QString m_caFile;
    bool m_allowPlain = false;
    int m_needInternet = 1;
    AMySqlConnection* m_connection = nullptr;
};
