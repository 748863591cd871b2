/*
 * Checks the forum code from registry settings to stored accounts. ForumSet::FromSettings builds
 * two forums, ConnectForum logs each one in, and the thread lists, member counts and account
 * checks then work over those connections. Forum 0 is the second forum and forum 1 the maker's.
 * Settings are written to the registry before the set is built from them, and the tests that
 * depend on them first clear what earlier tests left with forgetSettings, directly or in
 * ForumServer::SetUp.
 */
#include "KnowledgeBase/AForumClass.h"
#include "KnowledgeBase/ForumAccounts.h"
#include "KnowledgeBase/ForumFixture.h"
#include "KnowledgeBase/ForumSet.h"
#include "KnowledgeBase/ForumStatements.h"
#include "KnowledgeBase/ForumThreads.h"
#include "support/MessageRecorder.h"
#include "support/PlainMySqlServer.h"

#include <gtest/gtest.h>

namespace {

const QString Maker = QStringLiteral("KorvaneSQL");
const QString Second = QStringLiteral("SecondForum");

// Keeps the order of the rows, so comparing the ids also checks the sorting.
QStringList threadIds(const std::vector<ForumThreads::Row>& rows) {
    QStringList ids;
    for (const auto& row : rows)
        ids << row.threadId;
    return ids;
}

// What the new-thread command's account check finds: its steps in order, each answered before
// the next is sent, as the forums' workers run them.
ForumAccounts::Registration registration(const ForumSet& forums) {
    // Shared with the steps, which fill it in as they run, so it is read only after the last one.
    auto found = std::make_shared<ForumAccounts::Registration>();
    // serverPart takes the connection and hands back a second function; calling that right away
    // finishes the step before the next one starts.
    for (ForumTurn::Step& step : ForumAccounts::RegistrationSteps(forums, found))
        step.serverPart (*step.connection)(false);
    return *found;
}

// Counts the forums that were tried, not those that got in: ConnectForum also returns true when
// the login or the certificate is refused. The callback answers the question for internet access,
// here with no, so a forum with NeedInternet set is left out.
int connectAll(ForumSet& forums) {
    int attempts = 0;
    for (int i = 0; i < forums.Count(); ++i)
        attempts += forums.ConnectForum(i, [] { return 0; }) ? 1 : 0;
    return attempts;
}

TEST(ForumDefinitions, TopicsFindTheBoardOfEachForumAndTheSecondForumComesFirst) {
    ForumFixture::forgetSettings();
    const auto forums = ForumSet::FromSettings();
    ASSERT_EQ(forums->Count(), 2);
    const AForumClass& second = forums->Forum(0);
    const AForumClass& maker = forums->Forum(1);
    EXPECT_EQ(*maker.GetRegistryAlias(), Maker);
    EXPECT_EQ(*maker.GetPort(), QStringLiteral("3307"));
    EXPECT_EQ(*maker.GetDatabase(), QStringLiteral("korvane"));
    EXPECT_EQ(*second.GetUser(), QStringLiteral("korvane"));
    EXPECT_EQ(*second.GetPort(), QStringLiteral("3306"));
    struct Case {
        const char* caption;
        const char* makerId; // null: no board
        const char* secondId;
    };
    // Captions must match exactly: "oracle" and "Oracle " find nothing although "Oracle" is board
    // 4 in both forums. A topic may have different numbers, as Chit Chat with 13 and 22, or a
    // board in one forum only.
    const Case cases[] = {
        {"Java", nullptr, "193"},     {"News", "3", nullptr},         {"Oracle", "4", "4"},
        {"Chit Chat", "13", "22"},    {"Birdstep RDM", "8", nullptr}, {"", nullptr, nullptr},
        {"oracle", nullptr, nullptr}, {"Oracle ", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        const QString caption = QString::fromUtf8(c.caption);
        const QString* makerId = maker.GetForumId(caption);
        const QString* secondId = second.GetForumId(caption);
        EXPECT_EQ(makerId ? *makerId : QString(), QString::fromUtf8(c.makerId ? c.makerId : "")) << c.caption;
        // A null id and an empty one look alike in the comparison above, so the pointer is checked
        // too.
        EXPECT_EQ(makerId != nullptr, c.makerId != nullptr) << c.caption;
        EXPECT_EQ(secondId ? *secondId : QString(), QString::fromUtf8(c.secondId ? c.secondId : ""))
            << c.caption;
        EXPECT_EQ(secondId != nullptr, c.secondId != nullptr) << c.caption;
    }
    int makerBoards = 0, secondBoards = 0;
    for (const char* caption : ForumTopics::Captions) {
        makerBoards += maker.GetForumId(QLatin1String(caption)) ? 1 : 0;
        secondBoards += second.GetForumId(QLatin1String(caption)) ? 1 : 0;
    }
    EXPECT_EQ(makerBoards, 10);
    EXPECT_EQ(secondBoards, 24);
}

TEST(ForumDefinitions, WithoutStoredSettingsNoForumIsSetUpAndNothingIsTried) {
    ForumFixture::forgetSettings();
    const auto forums = ForumSet::FromSettings();
    int internetChecks = 0;
    for (int i = 0; i < forums->Count(); ++i) {
        EXPECT_FALSE(forums->Forum(i).IsSetUp());
        EXPECT_TRUE(forums->Forum(i).GetHost()->isEmpty());
        EXPECT_TRUE(forums->Forum(i).GetPassword()->isEmpty());
        // The callback counts its calls and answers 1, internet present. The refusal therefore
        // comes from the missing settings, and the count of 0 below shows that the question was
        // not even asked.
        EXPECT_FALSE(forums->ConnectForum(i, [&internetChecks] { return ++internetChecks, 1; }));
        ASSERT_NE(forums->ViewConnection(i), nullptr) << "every forum gets its connection object";
        EXPECT_EQ(forums->ViewConnection(i)->GetStatus(), 0);
        // Until a connect is tried GetConnection gives null, while ViewConnection already has an
        // object with status 0.
        EXPECT_EQ(forums->Forum(i).GetConnection(), nullptr);
    }
    EXPECT_EQ(internetChecks, 0);
}

TEST(ForumDefinitions, APasswordStoredInClearReadsEmpty) {
    ForumFixture::forgetSettings();
    // A value written to the registry in readable form is not taken as a password; it reads the
    // same as if none were stored.
    RegWriteString(HKEY_LOCAL_MACHINE, ForumFixture::registryPath(ForumSettings::makerSubKey()),
                   QStringLiteral("Password"), QStringLiteral("plain"));
    EXPECT_TRUE(ForumSet::FromSettings()->Forum(1).GetPassword()->isEmpty());
}

TEST(ForumStatements, NamesAreQuotedAndIdsMustBeNumbers) {
    // The backtick in the name is doubled, so it stays part of the name instead of ending it.
    const QString statement = *ForumStatements::ThreadList(QStringLiteral("a`b"), QStringLiteral("4"), 7);
    EXPECT_TRUE(statement.contains(QStringLiteral("FROM `a``b`.`thread` WHERE `forumid` = 4")))
        << qPrintable(statement);
    EXPECT_TRUE(statement.contains(QStringLiteral("INTERVAL '+7' DAY")));
    // A "%1" in the database's name is part of the name, not a place for the next value.
    const QString percent = *ForumStatements::ThreadList(QStringLiteral("f%1"), QStringLiteral("4"), 7);
    EXPECT_TRUE(percent.contains(QStringLiteral("FROM `f%1`.`thread` WHERE `forumid` = 4")))
        << qPrintable(percent);
    EXPECT_TRUE(percent.contains(QStringLiteral("INTERVAL '+7' DAY"))) << qPrintable(percent);
    // Each of these ids yields no statement at all, so there is nothing to send. "1e3" and " 4"
    // are forms that a lenient number parser would accept.
    for (const char* id : {"", "4 OR 1=1", "1e3", " 4", "abc"}) {
        EXPECT_FALSE(ForumStatements::ThreadList(QStringLiteral("d"), QLatin1String(id), 7)) << id;
        EXPECT_FALSE(ForumStatements::ViewCounter(QStringLiteral("d"), QLatin1String(id))) << id;
    }
}

// Points both forums at the live test server after clearing the stored settings. boxes exists
// before SetUp runs, so messages shown while connecting count as well.
class ForumServer : public ::testing::Test {
protected:
    void SetUp() override {
        KORVANE_REQUIRE_SERVER(found, "forum");
        server = found;
        ForumFixture::forgetSettings();
        ForumFixture::pointBothAt(server);
    }

    // Builds the set from the registry as it is at the call, so a test changes settings first. The
    // 2 means that both forums were tried; whether one got in shows in ConnectedConnection.
    std::shared_ptr<ForumSet> connected() {
        auto forums = ForumSet::FromSettings();
        EXPECT_EQ(connectAll(*forums), 2);
        return forums;
    }

    ServerSettings server;
    MessageRecorder boxes;
};

TEST_F(ForumServer, ForumsConnectOverTlsAndACertificateThatFailsIsNeverBypassed) {
    const auto forums = connected();
    for (int i = 0; i < 2; ++i) {
        ASSERT_NE(forums->ConnectedConnection(i), nullptr) << qPrintable(forums->ConnectFailure(i));
        // The client library returns null here for an unencrypted connection.
        EXPECT_NE(mysql_get_ssl_cipher(forums->ConnectedConnection(i)->GetMySqlConnection()), nullptr);
    }
    // Without the CA file the server's own certificate is checked against the system's store,
    // which does not know it: refused, even with plain connections allowed.
    const QString path = ForumFixture::registryPath(ForumSettings::makerSubKey());
    RegWriteString(HKEY_LOCAL_MACHINE, path, QStringLiteral("TlsCaFile"), QString());
    RegWriteNumber(HKEY_LOCAL_MACHINE, path, QStringLiteral("AllowPlain"), 1);
    const auto unverified = ForumSet::FromSettings();
    EXPECT_TRUE(unverified->ConnectForum(1, [] { return 0; }));
    EXPECT_EQ(unverified->ConnectedConnection(1), nullptr);
    const QString failure = unverified->ConnectFailure(1);
    EXPECT_TRUE(failure.startsWith(
        QStringLiteral("The KorvaneSQL forum at %1 could not be connected: ").arg(server.host)))
        << qPrintable(failure);
    EXPECT_TRUE(failure.contains(QStringLiteral("certificate"))) << qPrintable(failure);
}

TEST(ForumTls, AServerWithoutTlsIsRefusedUnlessTheForumsSettingAllowsPlainConnections) {
    PlainMySqlServer plain;
    ASSERT_TRUE(plain.isListening());
    ForumFixture::forgetSettings();
    const QString path = ForumFixture::registryPath(ForumSettings::makerSubKey());
    RegWriteString(HKEY_LOCAL_MACHINE, path, QStringLiteral("Host"), QStringLiteral("127.0.0.1"));
    RegWriteString(HKEY_LOCAL_MACHINE, path, QStringLiteral("Port"), plain.port());
    RegWriteNumber(HKEY_LOCAL_MACHINE, path, QStringLiteral("NeedInternet"), 0);
    struct Case {
        int allowPlain; // -1: not set, loopback's default
        bool connects;
    };
    const QString allowPlain = QStringLiteral("AllowPlain");
    for (const Case& c : {Case{0, false}, Case{1, true}, Case{-1, true}}) {
        if (c.allowPlain < 0)
            RegDelete(HKEY_LOCAL_MACHINE, path, &allowPlain);
        else
            RegWriteNumber(HKEY_LOCAL_MACHINE, path, allowPlain, std::uint32_t(c.allowPlain));
        // The counter runs on across the cases, so only the difference belongs to this one: 0 for
        // the refused case, 1 for each of the others.
        const int loginsBefore = plain.logins();
        const auto forums = ForumSet::FromSettings();
        EXPECT_TRUE(forums->ConnectForum(1, [] { return 0; }));
        EXPECT_EQ(forums->ConnectedConnection(1) != nullptr, c.connects) << c.allowPlain;
        EXPECT_EQ(plain.logins() - loginsBefore, c.connects ? 1 : 0) << "no login is sent in clear";
        if (!c.connects) {
            const QString failure = forums->ConnectFailure(1);
            EXPECT_TRUE(failure.contains(QStringLiteral("offers no TLS"))) << qPrintable(failure);
            EXPECT_TRUE(failure.contains(QStringLiteral("\"AllowPlain\""))) << qPrintable(failure);
        }
    }
}

TEST(ForumTls, PlainConnectionsAreAllowedByDefaultOnlyForThisMachine) {
    ForumFixture::forgetSettings();
    const QString path = ForumFixture::registryPath(ForumSettings::secondSubKey());
    const std::pair<const char*, bool> cases[] = {
        {"forum.example.org", false}, {"192.0.2.7", false}, {"localhost", true},
        {"127.0.0.1", true},          {"::1", true},        {"127.0.0.2", true},
    };
    for (const auto& [host, allowed] : cases) {
        RegWriteString(HKEY_LOCAL_MACHINE, path, QStringLiteral("Host"), QLatin1String(host));
        EXPECT_EQ(ForumSettings::Read(ForumSettings::secondSubKey()).allowPlain, allowed) << host;
    }
}

TEST_F(ForumServer, ForumsConnectAndARefusedLoginStaysAsAnUnconnectedConnection) {
    EXPECT_NE(connected()->ConnectedConnection(1), nullptr);
    // Only the second forum gets the wrong password: its refusal must not keep the maker's forum
    // from connecting.
    ForumFixture::pointAt(ForumSettings::secondSubKey(), server, server.secondDatabase,
                          QStringLiteral("wrong"));
    const auto forums = ForumSet::FromSettings();
    EXPECT_EQ(connectAll(*forums), 2);
    // After a refused try GetConnection has an object with status 0, unlike the null of a forum
    // that was not tried. Code that needs a working connection has to ask ConnectedConnection,
    // which gives null here.
    ASSERT_NE(forums->Forum(0).GetConnection(), nullptr);
    EXPECT_EQ(forums->Forum(0).GetConnection()->GetStatus(), 0);
    EXPECT_EQ(forums->ConnectedConnection(0), nullptr);
    EXPECT_NE(forums->ConnectedConnection(1), nullptr);
    const auto rows = ForumAccounts::Rows(*forums);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].status, QStringLiteral("inactive"));
    EXPECT_EQ(rows[1].status, QStringLiteral("active"));
    EXPECT_EQ(boxes.count(), 0) << "a failed connect is silent";
}

TEST_F(ForumServer, AForumThatNeedsTheInternetIsNotTriedWithoutIt) {
    RegWriteNumber(HKEY_LOCAL_MACHINE, ForumFixture::registryPath(ForumSettings::makerSubKey()),
                   QStringLiteral("NeedInternet"), 1);
    const auto forums = ForumSet::FromSettings();
    // The callback says there is no internet, so no connection is attempted. The same set can be
    // tried again later: with the answer 1 the forum connects.
    EXPECT_FALSE(forums->ConnectForum(1, [] { return 0; }));
    EXPECT_EQ(forums->Forum(1).GetConnection(), nullptr);
    EXPECT_EQ(forums->ViewConnection(1)->GetStatus(), 0);
    EXPECT_TRUE(forums->ConnectForum(1, [] { return 1; }));
    EXPECT_NE(forums->ConnectedConnection(1), nullptr);
}

TEST_F(ForumServer, ATopicListsTheThreadsOfBothForumsNewestFirstWithinThePeriod) {
    // Other tests change views and accounts, so the fixture's data is loaded afresh before ids are
    // compared.
    ASSERT_TRUE(ForumFixture::reload(server));
    const auto forums = connected();
    struct Case {
        const char* topic;
        int days;
        QStringList ids;
    };
    // Ids from 201 belong to the second forum, those from 101 to the maker's. They are mixed by
    // date, not listed forum by forum, and a longer period adds older threads at the end: for
    // Oracle, 7 days add 109 and 102 to the two of one day, 30 days add 204 and 103, and 365 add
    // 104. The empty topic gives an empty list, not an error.
    const Case cases[] = {
        {"Oracle", 1, {"203", "101"}},
        {"Oracle", 7, {"203", "101", "109", "102"}},
        {"Oracle", 30, {"203", "101", "109", "102", "204", "103"}},
        {"Oracle", 365, {"203", "101", "109", "102", "204", "103", "104"}},
        {"Java", 365, {"201", "202"}},
        {"Java", 7, {"201"}},
        {"News", 30, {"108"}},
        {"Sybase", 365, {}},
        {"", 365, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(threadIds(ForumThreads::List(*forums, QLatin1String(c.topic), c.days)), c.ids)
            << c.topic << " " << c.days;
}

TEST_F(ForumServer, ThreadRowsShowDecodedTitlesAndTheirPostIcons) {
    ASSERT_TRUE(ForumFixture::reload(server));
    const auto rows = ForumThreads::List(*connected(), QStringLiteral("Oracle"), 365);
    QMap<QString, ForumThreads::Row> byId;
    for (const auto& row : rows)
        byId.insert(row.threadId, row);
    EXPECT_EQ(byId[QStringLiteral("101")].title, QStringLiteral("Oracle day & night"));
    EXPECT_EQ(byId[QStringLiteral("102")].title, QStringLiteral("Oracle week \"q\""));
    EXPECT_EQ(byId[QStringLiteral("109")].title, QStringLiteral("Grüße \U0001F600 o'brien\\"));
    EXPECT_EQ(byId[QStringLiteral("109")].starter, QStringLiteral("o'brien\\"));
    EXPECT_EQ(byId[QStringLiteral("101")].forum, 1);
    EXPECT_EQ(byId[QStringLiteral("203")].forum, 0);
    // icon ids "0", "14", "15", "abc", "-1"
    const std::pair<const char*, int> icons[] = {{"101", 0}, {"102", 14}, {"103", 0},
                                                 {"104", 0}, {"109", 0},  {"203", 5}};
    // An icon id that is no number or lies outside the range falls back to 0: 14 is kept, while
    // 15, abc and -1 all give 0.
    for (const auto& [id, icon] : icons)
        EXPECT_EQ(byId[QLatin1String(id)].icon, icon) << id;
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(ForumServer, OpeningAThreadTwiceCountsTwoViews) {
    ASSERT_TRUE(ForumFixture::reload(server));
    const auto forums = connected();
    AMySqlConnection* maker = forums->ConnectedConnection(1);
    EXPECT_EQ(ForumThreads::IncreaseViewCounter(maker, server.makerDatabase, QStringLiteral("101")), 1);
    EXPECT_EQ(ForumThreads::IncreaseViewCounter(maker, server.makerDatabase, QStringLiteral("101")), 1);
    EXPECT_EQ(ForumThreads::IncreaseViewCounter(maker, server.makerDatabase, QStringLiteral("101 OR 1")), 0);
    auto admin = ForumFixture::administrator();
    ASSERT_TRUE(admin);
    // Two counted views bring thread 101 from 5 to 7. Thread 102 was not opened and still has its
    // 7; it would have gone up if "101 OR 1" had reached the server as a condition.
    EXPECT_EQ(
        ForumFixture::rows(
            *admin,
            QStringLiteral(
                "SELECT views FROM korvane_forum.thread WHERE threadid IN (101, 102) ORDER BY threadid"),
            1),
        (QList<QStringList>{{"7"}, {"7"}}));
}

TEST_F(ForumServer, TheHeadlineNamesTheNewestMemberAndCountsBothForums) {
    ASSERT_TRUE(ForumFixture::reload(server));
    {
        const auto forums = connected();
        // Both newest members joined ten days ago: the later forum in the list, the maker's, wins.
        EXPECT_EQ(ForumThreads::GetLatestUser(*forums), QStringLiteral("newest maker"));
        EXPECT_EQ(ForumThreads::GetCountUser(*forums), QStringLiteral("8"));
    }
    {
        ForumFixture::forgetSettings();
        // No host is stored, so connectAll tries nothing and the headline falls back to its
        // defaults.
        const auto nothing = ForumSet::FromSettings();
        connectAll(*nothing);
        EXPECT_EQ(ForumThreads::GetLatestUser(*nothing), QStringLiteral("unknown"));
        EXPECT_EQ(ForumThreads::GetCountUser(*nothing), QStringLiteral("0"));
    }
    ForumFixture::pointBothAt(server);
    // The login still works but the database does not exist, so the failure comes with the first
    // query and shows a box; a failed connect would have been silent.
    RegWriteString(HKEY_LOCAL_MACHINE, ForumFixture::registryPath(ForumSettings::makerSubKey()),
                   QStringLiteral("Database"), QStringLiteral("korvane_forum_missing"));
    const auto forums = connected();
    EXPECT_EQ(ForumThreads::GetLatestUser(*forums), QStringLiteral("newest second"));
    EXPECT_EQ(boxes.count(), 1) << "the failing forum's error is shown";
    EXPECT_EQ(forums->ConnectedConnection(1), nullptr) << "and the forum is left out from then on";
    // 3 from the second forum alone; the maker's share of the 8 above was 5.
    EXPECT_EQ(ForumThreads::GetCountUser(*forums), QStringLiteral("3"));
}

TEST_F(ForumServer, StoredAccountsAreCheckedByTheDigestOfWhatWasTyped) {
    ASSERT_TRUE(ForumFixture::reload(server));
    const auto forums = connected();
    AMySqlConnection& maker = *forums->ConnectedConnection(1);
    using ForumAccounts::Check;
    struct Case {
        const char* user;
        const char* password;
        Check expected;
    };
    // A wrong password and an unknown user both give Invalid. The quotes and backslashes in the
    // third entry show that such characters reach the comparison unchanged.
    const Case cases[] = {
        {"clearuser", "clear-secret", Check::Valid},
        {"md5user", "md5-secret", Check::Valid},
        {"o'brien\\", "quote's\\", Check::Valid},
        {"clearuser", "wrong", Check::Invalid},
        // Whoever read the stored digest must not log in with it.
        {"md5user", "ff12cfc27d7a2b16f1f2572021225911", Check::Invalid},
        // A row that keeps its password in clear matches no digest.
        {"newest maker", "x", Check::Invalid},
        {"nobody", "x", Check::Invalid},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ForumAccounts::CheckAccount(maker, server.makerDatabase, QString::fromUtf8(c.user),
                                              QString::fromUtf8(c.password)),
                  c.expected)
            << c.user;

    EXPECT_EQ(ForumAccounts::Rows(*forums)[1].registered, QStringLiteral("not registered"));
    // This saves the account on this machine only; Rows then checks it against the forum's server.
    ASSERT_TRUE(ForumAccounts::SaveRegisteredDatas(Maker, QStringLiteral("clearuser"),
                                                   QStringLiteral("clear-secret")));
    QString stored;
    RegReadString(HKEY_LOCAL_MACHINE, ForumAccounts::keyName() + QStringLiteral("\\KorvaneSQL"),
                  QStringLiteral("Password"), stored);
    EXPECT_TRUE(stored.startsWith(QStringLiteral("KVP1."))) << "never in clear";
    auto rows = ForumAccounts::Rows(*forums);
    EXPECT_EQ(rows[1].registered, QStringLiteral("registered"));
    EXPECT_EQ(rows[1].user, QStringLiteral("clearuser"));
    EXPECT_EQ(rows[0].registered, QStringLiteral("not registered"));
    EXPECT_EQ(rows[0].user, QStringLiteral("unknown"));
    // One registered forum is enough: the second forum has no stored account here.
    EXPECT_EQ(registration(*forums), ForumAccounts::Registration::Registered);

    // Only the stored copy changes. The password on the server is still clear-secret, so the check
    // now fails.
    ForumAccounts::SaveRegisteredDatas(Maker, QStringLiteral("clearuser"), QStringLiteral("changed"));
    rows = ForumAccounts::Rows(*forums);
    EXPECT_EQ(rows[1].registered, QStringLiteral("registered but wrong user or password"));
    EXPECT_EQ(registration(*forums), ForumAccounts::Registration::NotRegistered);
    forums->ConnectedConnection(1)->disconnect();
    // The stored account is still there, but without a connection it cannot be checked.
    EXPECT_EQ(ForumAccounts::Rows(*forums)[1].registered, QStringLiteral("registered - but not checked"));
}

TEST_F(ForumServer, ANewAccountKeepsItsTextsExactlyAndOnlyThePasswordDigest) {
    ASSERT_TRUE(ForumFixture::reload(server));
    const auto forums = connected();
    AMySqlConnection& second = *forums->ConnectedConnection(0);
    // Each text holds a quote and a backslash, the characters that would end or alter an SQL
    // string if they went in unescaped.
    const QString user = QStringLiteral("it's a \\ test"), password = QStringLiteral("p'w\\d"),
                  email = QStringLiteral("a'b\\@example.invalid");
    using ForumAccounts::Creation;
    EXPECT_EQ(ForumAccounts::CreateAccount(second, server.secondDatabase, user, password, email),
              Creation::Created);
    EXPECT_EQ(ForumAccounts::CreateAccount(second, server.secondDatabase, user, password, email),
              Creation::NameTaken);
    EXPECT_EQ(ForumAccounts::CreateAccount(second, server.secondDatabase, QStringLiteral("javafan"), password,
                                           email),
              Creation::NameTaken);
    auto admin = ForumFixture::administrator();
    ASSERT_TRUE(admin);
    // The second forum starts with 3 members, so the new one gets id 4. The C++ and then the SQL
    // escapes reduce the MD5 argument to p'w\d, the password as typed. The "1" in the expected row
    // is the result of that comparison: the server's own MD5 equals the stored digest.
    const auto row = ForumFixture::rows(
        *admin,
        QStringLiteral("SELECT userid, username, password, email, password = MD5('p\\'w\\\\d'), usertitle "
                       "FROM korvane_forum2.user WHERE userid = 4"),
        6);
    ASSERT_EQ(row.size(), 1);
    EXPECT_EQ(row[0], (QStringList{"4", user, ForumAccounts::PasswordDigest(password), email, "1",
                                   "KorvaneSQL User"}));
    EXPECT_EQ(ForumAccounts::CheckAccount(second, server.secondDatabase, user, password),
              ForumAccounts::Check::Valid);
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(ForumServer, ANewAccountInAnEmptyUserTableGetsIdOne) {
    ASSERT_TRUE(ForumFixture::reload(server));
    auto admin = ForumFixture::administrator();
    ASSERT_TRUE(admin);
    // With no rows there is no highest id to count on from, yet the first account must still get
    // 1.
    ASSERT_TRUE(ForumFixture::run(*admin, QStringLiteral("DELETE FROM korvane_forum.user")));
    const auto forums = connected();
    EXPECT_EQ(ForumAccounts::CreateAccount(*forums->ConnectedConnection(1), server.makerDatabase,
                                           QStringLiteral("first"), QStringLiteral("pw"),
                                           QStringLiteral("e@x")),
              ForumAccounts::Creation::Created);
    EXPECT_EQ(ForumFixture::rows(*admin, QStringLiteral("SELECT userid FROM korvane_forum.user"), 1),
              (QList<QStringList>{{"1"}}));
}

TEST_F(ForumServer, AnAccountErrorNeverShowsThePassword) {
    const auto forums = connected();
    AMySqlConnection& maker = *forums->ConnectedConnection(1);
    const QString password = QStringLiteral("s3cr'et");
    // In a statement the apostrophe of the password is escaped, and an error text can quote it
    // that way, so masking has to find the escaped form too.
    EXPECT_EQ(ForumAccounts::Masked(maker, QStringLiteral("near 's3cr\\'et' AND x"), password),
              QStringLiteral("near '****' AND x"));
    // A query that fails gives Failed and not Invalid, so a database error is not reported as a
    // wrong password.
    EXPECT_EQ(ForumAccounts::CheckAccount(maker, QStringLiteral("no_such_db"), QStringLiteral("u"), password),
              ForumAccounts::Check::Failed);
    ASSERT_EQ(boxes.count(), 1);
    // Looks for just the part before the apostrophe, which reads the same whether or not the rest
    // was escaped.
    EXPECT_FALSE(boxes.texts().first().contains(QStringLiteral("s3cr"))) << qPrintable(boxes.texts().first());
}

} // namespace
