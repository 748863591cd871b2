/*
 * Checks the connection tree for MS SQL Server against a peer whose log shows what the tree sent
 * and whose answers a test can replace. A test logs a root in through Connect, opens nodes with
 * the fixture's helpers, and then compares three things: the labels in the tree, the message
 * boxes, and the batches the peer logged. Much of it turns on one piece of shared state, the
 * database that is current on the connection: a folder's statements have to run directly after a
 * USE of its own database. Failures, kills, held answers, busy connections and reloaded projects
 * are provoked in turn, and a folder that could not list must stay unloaded so that it can be
 * expanded again.
 */
#include "../Kernel/MSSQL/MSSQLPeer.h"
#include "AVelocis/ATreeVelocisRoot.h"
#include "Amssql/ATreeMSSQLRoot.h"
#include "Kernel/MSSQL/AMSSQLConnection.h"
#include "Kernel/MSSQL/AMSSQLCursor.h"
#include "Tree/ATreeFolder.h"
#include "Tree/DatabaseTreeFixture.h"
#include "platform/CommandIds.h"
#include "platform/MessageBox.h"
#include "platform/StringIds.h"
#include "platform/Strings.h"
#include "support/CuttableProxy.h"
#include "support/Heartbeat.h"
#include "support/StoredLogons.h"

#include <QAction>
#include <QApplication>
#include <QJsonArray>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <chrono>
#include <condition_variable>
#include <gmock/gmock.h>
#include <mutex>
#include <optional>
#include <thread>

using testing::ElementsAre;

namespace {

// The one authentication text for which SecureFlag gives 0, a login with user and password. The
// comparison is exact, so "sql server" already counts as integrated security.
const QString SqlServer = QStringLiteral("SQL Server");

// Adds the peer and its log to the database tree fixture. The log helpers dereference the peer
// without a check, so a test has to run KORVANE_REQUIRE_PEER before it calls them.
class MSSQLTreeTest : public DatabaseTreeTest {
protected:
    // A connection node logged in silently, as a stored profile makes it; null when it failed.
    ATreeMSSQLRoot* Connect(const ServerSettings& server, const QString& password,
                            const QString& authentication = SqlServer) {
        const QString address = server.host + u':' + server.port;
        auto* root = new ATreeMSSQLRoot(&server.user, &password, &address, &authentication);
        // The logon is asked about once the root is registered; a refused registration ends the
        // expression early. Both outcomes give null, so callers test a single value.
        return bar->CreateAndRegister(root, bar->GetProjectRoot()) && StoredLogons::Connected(*bar, root)
                   ? root
                   : nullptr;
    }

    // The peer's log since the test began: the batches, "USE" ones included, without the blank
    // that a closed cursor leaves in front of the next batch.
    QStringList Batches() const {
        QStringList batches = peer->logged("batch");
        for (QString& batch : batches) {
            batch = batch.trimmed();
        }
        return batches;
    }

    // The batch before each of the catalog statements that begin with the text.
    QStringList UsedBefore(const QString& start) const {
        // Pairs a statement with its predecessor, which is where the USE has to stand. The loop
        // starts at 1 because the first batch has nothing before it; a catalog statement there
        // would be missing from the result and fail the comparison.
        const QStringList batches = Batches();
        QStringList used;
        for (int i = 1; i < batches.size(); ++i) {
            if (batches.at(i).startsWith(start)) {
                used << batches.at(i - 1);
            }
        }
        return used;
    }

    // Empty until KORVANE_REQUIRE_PEER builds it from the server's settings, since these are known
    // only inside the test body.
    std::optional<MSSQLPeer> peer;
};

// Expands to two statements, and the name given as argument is used by the test afterwards. It
// therefore belongs at the top level of a test body, not under an if without braces.
#define KORVANE_REQUIRE_PEER(server)                                                                         \
    KORVANE_REQUIRE_SERVER(server, "mssql");                                                                 \
    peer.emplace(server)

TEST_F(MSSQLTreeTest, LabelsNumberEqualLogins) {
    KORVANE_REQUIRE_PEER(server);
    ATreeMSSQLRoot* root = Connect(server, server.password);
    ASSERT_NE(root, nullptr);
    const QString label = QStringLiteral("MSSQL Server : %1:%2 - KORVANE_TEST").arg(server.host, server.port);
    EXPECT_EQ(Label(root), label);
    // A root that was never expanded holds one child, so that the tree offers an expand button
    // before anything has been asked of the server.
    EXPECT_EQ(root->GetEntry()->childCount(), 1) << "the placeholder";
    ATreeMSSQLRoot* second = Connect(server, server.password);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(Label(second), label + QStringLiteral(" - 2"));
    // The clone shares the first root's connection and gets its number from the labels already
    // shown. It has its title before it is registered, with two equal ones in the tree: hence " -
    // 3".
    ATreeElement* clone = root->Clone(bar->GetProjectRoot(), root->GetConnection());
    EXPECT_EQ(Label(clone), label + QStringLiteral(" - 3"));
    bar->RegisterTreeElement(clone, clone->GetEntry());

    // The label's user is the start of another's: that counts as shown.
    const QString sam = QStringLiteral("MSSQL Server : box - SAM");
    // A plain folder carries the label here, which shows that the numbering goes by the texts in
    // the tree and not by real logins.
    bar->SelectAndMakeCurrent(bar->GetProjectRoot()->GetEntry());
    bar->InsertNewFolder(&sam);
    const QString box = QStringLiteral("box"), sa = QStringLiteral("sa"), nobody;
    // The user is put in capitals, giving "MSSQL Server : box - SA". The folder's "MSSQL Server :
    // box - SAM" begins with that text and counts as one equal label, so the title ends in " - 2".
    EXPECT_EQ(ATreeMSSQLRoot(&sa, &nobody, &box, &SqlServer).MakeTitle(),
              QStringLiteral("MSSQL Server : box - SA - 2"));
    // A null user name becomes "(Defaultuser)". No label in the tree begins with that title, so no
    // number follows.
    EXPECT_EQ(ATreeMSSQLRoot(&nobody, &nobody, &box, &SqlServer).MakeTitle(),
              QStringLiteral("MSSQL Server : box - (Defaultuser)"));
    EXPECT_EQ(boxes.count(), 0) << qPrintable(boxes.texts().join(u'\n'));
}

TEST_F(MSSQLTreeTest, OnlySqlServerMeansALoginWithUserAndPassword) {
    // A flag of 1 stands for integrated security. The empty text and an unknown one fall there
    // too, as does the right text in the wrong case.
    const struct {
        const char* text;
        int secure;
    } cases[] = {{"SQL Server", 0}, {"Windows NT", 1}, {"", 1}, {"sql server", 1}, {"Kerberos", 1}};
    for (const auto& c : cases) {
        EXPECT_EQ(ATreeMSSQLRoot::SecureFlag(QString::fromLatin1(c.text)), c.secure) << c.text;
    }
}

TEST_F(MSSQLTreeTest, AStoredLoginOfAnyOtherTextSendsNeitherUserNorPassword) {
    KORVANE_REQUIRE_PEER(server);
    for (const char* text : {"", "Windows NT", "sql server"}) {
        // Integrated security logs in with the desktop's own credentials, which the peer refuses.
        EXPECT_EQ(Connect(server, server.password, QString::fromLatin1(text)), nullptr) << text;
        // The peer's log grows through the whole test, so this holds only while no login with the
        // user's name has been made. The successful login has to stay after the loop.
        EXPECT_FALSE(peer->logged("login").contains(server.user)) << text;
    }
    EXPECT_NE(Connect(server, server.password), nullptr);
    EXPECT_TRUE(peer->logged("login").contains(server.user));
}

TEST_F(MSSQLTreeTest, EveryFolderListsInItsOwnDatabase) {
    KORVANE_REQUIRE_PEER(server);
    ATreeMSSQLRoot* root = Connect(server, server.password);
    ASSERT_NE(root, nullptr);
    Expand(root);
    EXPECT_THAT(Labels(root), ElementsAre("Databases [5]"));
    EXPECT_EQ(Listed(root, {"Databases"}), QStringList({"gone", "locked", "master", "o'neil", "shop"}));
    // The blanks belong to the statement as the tree sends it: three after FROM. A single element
    // means the count ran once, directly after master was made current.
    EXPECT_THAT(UsedBefore(QStringLiteral("SELECT COUNT(1) FROM   sysdatabases")),
                ElementsAre("USE [master]"));
    EXPECT_THAT(UsedBefore(QStringLiteral("SELECT name FROM   sysdatabases")), ElementsAre("USE [master]"));

    ATreeElement* shop = At(root, {"Databases", "shop"});
    ASSERT_NE(shop, nullptr);
    // The numbers come from the count statements and must agree with the listings below: three
    // tables, two views, one procedure and so on. An empty path lists the children of the node
    // itself.
    EXPECT_EQ(Listed(shop, {}), QStringList({"Tables [3]", "Views [2]", "Procedures [1]", "Rules [1]",
                                             "Users [2]", "Roles [2]"}));
    EXPECT_EQ(Listed(shop, {"Tables"}), QStringList({"items", "o'neil", "sysobjects"}));
    // Two owners' tables "items" show as one node with the columns of the one its name finds, by
    // its object id; sysname is listed once.
    EXPECT_EQ(Listed(shop, {"Tables", "items"}), QStringList({"Columns [3]"}));
    EXPECT_EQ(Listed(shop, {"Tables", "items", "Columns"}),
              QStringList({"id int", "label nvarchar", "owner sysname"}));
    EXPECT_EQ(Listed(shop, {"Tables", "o'neil"}), QStringList({"Columns [1]"}));
    EXPECT_EQ(Listed(shop, {"Tables", "o'neil", "Columns"}), QStringList({"quote nvarchar"}));
    // The quote in the table's name is doubled because the name stands inside a string literal:
    // o'neil is sent as QUOTENAME('o''neil').
    for (const char* table : {"items", "o''neil"}) {
        EXPECT_EQ(
            Batches().filter(QStringLiteral("OBJECT_ID(QUOTENAME('%1'))").arg(QLatin1String(table))).size(),
            2)
            << table << ": the count and the listing";
    }
    // Equal view names stay two nodes, in step with "Views [2]". The tables come through a UNION,
    // which drops equal names, so "items" appears once there.
    EXPECT_EQ(Listed(shop, {"Views"}), QStringList({"v_items", "v_items"}));
    EXPECT_EQ(Listed(shop, {"Procedures"}), QStringList({"p_order"}));
    EXPECT_EQ(Listed(shop, {"Rules"}), QStringList({"r_positive"}));
    EXPECT_EQ(Listed(shop, {"Users"}), QStringList({"dbo", "shop_user"}));
    EXPECT_EQ(Listed(shop, {"Roles"}), QStringList({"db_owner", "shop_role"}));
    EXPECT_EQ(boxes.count(), 0) << qPrintable(boxes.texts().join(u'\n'));

    // Every statement under "shop" ran right after making it current, the tables union with its
    // tabs and the database name as a literal.
    const QStringList batches = Batches();
    // Holds because "shop" is the one database opened so far. The log has to be read before
    // "o'neil" is expanded further down, whose statements follow a USE of their own.
    for (int i = 1; i < batches.size(); ++i) {
        if (batches.at(i).contains(QStringLiteral("sysusers")) ||
            batches.at(i).contains(QStringLiteral("syscolumns"))) {
            EXPECT_EQ(batches.at(i - 1), QStringLiteral("USE [shop]")) << qPrintable(batches.at(i));
        }
    }
    // Compared as a whole batch, so a changed blank or tab in the statement fails here. The
    // adjacent literals are joined by the compiler into one text.
    EXPECT_TRUE(batches.contains(QStringLiteral(
        "SELECT name FROM (        SELECT table_name as name \t\tFROM INFORMATION_SCHEMA.TABLES \t\tWHERE "
        "table_type = 'BASE TABLE' \t\tAND table_catalog = 'shop'        UNION        SELECT name        "
        "FROM   "
        "sysobjects        WHERE xtype = 'S') tables ORDER BY name")));
    // A database whose name holds a quote: in the catalog literal the quote is doubled, and the
    // text must occur in two batches, the count and the listing.
    EXPECT_EQ(Listed(root, {"Databases", "o'neil", "Tables"}), QStringList({"customers", "sysobjects"}));
    EXPECT_TRUE(Batches().filter(QStringLiteral("table_catalog = 'o''neil'")).size() == 2);

    GrabTree(QStringLiteral("mssql-tree"),
             {root, Child(root, QStringLiteral("Databases")), shop, Child(shop, QStringLiteral("Tables")),
              At(shop, {"Tables", "items"}), At(shop, {"Tables", "items", "Columns"})});
}

TEST_F(MSSQLTreeTest, TwoDatabasesRolesExpandedInTurnListTheirOwn) {
    KORVANE_REQUIRE_PEER(server);
    ATreeMSSQLRoot* root = Connect(server, server.password);
    ASSERT_NE(root, nullptr);
    // Finding the folders opens both databases on the way and counts their folders, "o'neil" last.
    // That leaves the wrong database current for the expansion of shop's roles that comes next.
    ATreeElement* shopRoles = At(root, {"Databases", "shop", "Roles"});
    ATreeElement* oneilRoles = At(root, {"Databases", "o'neil", "Roles"});
    ASSERT_TRUE(shopRoles != nullptr && oneilRoles != nullptr);
    Expand(shopRoles);
    Expand(oneilRoles);
    EXPECT_EQ(Labels(shopRoles), QStringList({"db_owner", "shop_role"}));
    EXPECT_EQ(Labels(oneilRoles), QStringList({"db_owner", "oneil_role"}));
    // "o'neil" was the last database used, so a refresh that trusted the current database would
    // bring "oneil_role" here.
    shopRoles->RefreshNode();
    ASSERT_TRUE(WaitFor([&] { return !ListingRuns(shopRoles); }));
    EXPECT_EQ(Labels(shopRoles), QStringList({"db_owner", "shop_role"}));
}

TEST_F(MSSQLTreeTest, ADatabaseThatCannotBeMadeCurrentListsNothingOfAnother) {
    KORVANE_REQUIRE_PEER(server);
    ATreeMSSQLRoot* root = Connect(server, server.password);
    ASSERT_NE(root, nullptr);
    // A failed USE leaves the previous database current. With "shop" in that place, a listing sent
    // regardless would show shop's tables under another name, which makes the mistake visible.
    Listed(root, {"Databases", "shop", "Tables"}); // "shop" is current now
    const struct {
        const char* database;
        const char* message;
    } cases[] = {{"gone", "Database 'gone' does not exist."},
                 {"locked", "is not able to access the database"}};
    for (const auto& c : cases) {
        boxes.clear();
        ATreeElement* database = At(root, {"Databases", QString::fromLatin1(c.database)});
        ASSERT_NE(database, nullptr);
        Expand(database);
        // The counts failed: every folder can be expanded to show why.
        const QStringList folders = Labels(database);
        // A failed count leaves the label without a number instead of "[0]", and it raises no
        // message box. The error is kept for the moment the user expands a folder.
        EXPECT_EQ(folders, QStringList({"Tables", "Views", "Procedures", "Rules", "Users", "Roles"}));
        ATreeElement* tables = Child(database, QStringLiteral("Tables"));
        EXPECT_EQ(tables->GetEntry()->childCount(), 1);
        EXPECT_EQ(boxes.count(), 0);
        ExpandOnce(tables);
        ASSERT_EQ(boxes.count(), 1) << c.database;
        EXPECT_TRUE(boxes.texts().first().contains(QString::fromLatin1(c.message)))
            << qPrintable(boxes.texts().first());
        // The placeholder is gone after the failed listing, yet the folder does not count as
        // loaded, so a later expansion asks the server again.
        EXPECT_EQ(tables->GetEntry()->childCount(), 0);
        EXPECT_EQ(tables->GetAlreadyLoaded(), 0);
    }
    // The table statements carry the database's name as a literal. Finding none for 'gone' proves
    // that nothing was sent once the USE had failed.
    EXPECT_TRUE(Batches().filter(QStringLiteral("table_catalog = 'gone'")).isEmpty());
}

TEST_F(MSSQLTreeTest, AListingThatFailsShowsTheErrorEvenAfterRows) {
    KORVANE_REQUIRE_PEER(server);
    ATreeMSSQLRoot* root = Connect(server, server.password);
    ASSERT_NE(root, nullptr);
    // Opening the way to the folder counts its roles but does not list them, so the listing is
    // still to come when the answers are replaced.
    ATreeElement* roles = At(root, {"Databases", "shop", "Roles"});
    ASSERT_NE(roles, nullptr);
    const QJsonObject denied{{"number", 229},
                             {"severity", 14},
                             {"message", "The SELECT permission was denied on the object 'sysusers'."}};
    const QJsonArray nameColumn{QJsonObject{{"name", "name"}, {"type", "nvarchar"}, {"size", 128}}};
    // In the second case a valid row arrives before the error. A cursor loop that stops at the end
    // of the rows without looking for an error would take that for a complete list of one role.
    const struct {
        const char* name;
        QJsonObject result;
    } cases[] = {
        {"the error alone", QJsonObject{{"error", denied}}},
        {"the error after one row", QJsonObject{{"columns", nameColumn},
                                                {"rows", QJsonArray{QJsonArray{"db_owner"}}},
                                                {"error", denied}}},
    };
    for (const auto& c : cases) {
        boxes.clear();
        // The overlay is keyed by statement, then by database, and holds the results to send. The
        // second round expands the same node again, which works because the first failure left it
        // unloaded.
        ASSERT_TRUE(peer->overlay(QJsonObject{{"SELECT name FROM sysusers WHERE issqlrole = 1 ORDER BY name",
                                               QJsonObject{{"shop", QJsonArray{c.result}}}}}));
        ExpandOnce(roles);
        ASSERT_EQ(boxes.count(), 1) << c.name;
        EXPECT_TRUE(boxes.texts().first().contains(u"The SELECT permission was denied"))
            << qPrintable(boxes.texts().first());
        EXPECT_EQ(roles->GetEntry()->childCount(), 0) << c.name;
        EXPECT_EQ(roles->GetAlreadyLoaded(), 0) << c.name;
    }
    // Left unloaded, the folder lists its roles once the server lets it.
    ASSERT_TRUE(peer->overlay(QJsonObject{}));
    boxes.clear();
    Expand(roles);
    EXPECT_EQ(Labels(roles), QStringList({"db_owner", "shop_role"}));
    EXPECT_EQ(boxes.count(), 0) << qPrintable(boxes.texts().join(u'\n'));
}

TEST_F(MSSQLTreeTest, AKilledSessionLogsInAgainOnceAndLists) {
    KORVANE_REQUIRE_PEER(server);
    ATreeMSSQLRoot* root = Connect(server, server.password);
    ASSERT_NE(root, nullptr);
    Expand(root);
    auto* connection = static_cast<AMSSQLConnection*>(root->GetConnection());
    QString statement = QStringLiteral("SELECT @@SPID");
    // The text the cursor fetches into, made 16 blanks long beforehand. The blanks that remain are
    // trimmed before the number goes into the KILL statement: "51" followed by blanks gives "KILL
    // 51".
    QString spid(16, u' ');
    {
        AMSSQLCursor cursor(connection, &statement, 0, 0);
        cursor.describeSelect(connection, &spid);
        ASSERT_EQ(cursor.execute(), 0);
        ASSERT_EQ(cursor.fetch(), 0);
        cursor.close();
    }
    // SQL Server does not let a session kill itself, so a second connection has to do it.
    const std::unique_ptr<AMSSQLConnection> other = peer->connect();
    QString kill = QStringLiteral("KILL ") + spid.trimmed();
    {
        AMSSQLCursor cursor(other.get(), &kill, 0, 0);
        ASSERT_EQ(cursor.execute(), 0);
        cursor.close();
    }
    ATreeElement* databases = At(root, {"Databases"});
    ASSERT_NE(databases, nullptr);
    // A login again with a password the server no longer takes says why, once.
    EXPECT_THAT(RefusedLoginAgain(root, databases), ElementsAre(Strings::load(StringId::MSSQLLoginFailed)));
    // The refused attempt above may have written to the output window. Clearing it leaves just the
    // lines of the login that succeeds.
    frame->GetOutputBar()->GetOutputEdit()->clear();
    Expand(databases);
    EXPECT_EQ(Labels(databases), QStringList({"gone", "locked", "master", "o'neil", "shop"}));
    EXPECT_EQ(boxes.count(), 0) << qPrintable(boxes.texts().join(u'\n'));
    EXPECT_EQ(OutputLines(), LoggedInAgain(root));
    // The login is renewed inside the same connection object. Nodes hold a pointer to it, so a new
    // object would leave them with the old one.
    EXPECT_EQ(root->GetConnection(), connection) << "the nodes below keep their connection";
}

TEST_F(MSSQLTreeTest, RefreshCountsAgain) {
    KORVANE_REQUIRE_PEER(server);
    ATreeMSSQLRoot* root = Connect(server, server.password);
    ASSERT_NE(root, nullptr);
    ATreeElement* roles = At(root, {"Databases", "shop", "Roles"});
    ASSERT_NE(roles, nullptr);
    EXPECT_EQ(Label(roles), QStringLiteral("Roles [2]"));
    // The answer of a count: one unnamed column and one row with the number 3. The peer still has
    // two roles, so "[3]" can come only from a count sent by the refresh.
    const QJsonArray three{QJsonObject{{"columns", QJsonArray{QJsonObject{{"name", ""}, {"type", "int"}}}},
                                       {"rows", QJsonArray{QJsonValue(QJsonArray{3})}}}};
    ASSERT_TRUE(peer->overlay(
        QJsonObject{{"SELECT COUNT(1) FROM sysusers WHERE issqlrole = 1", QJsonObject{{"shop", three}}}}));
    roles->RefreshNode();
    ASSERT_TRUE(WaitFor([&] { return !ListingRuns(roles); }));
    EXPECT_EQ(Label(roles), QStringLiteral("Roles [3]"));
}

// The folder's count waits for the server on the connection's worker: the window beats on and
// the folder shows its expand button meanwhile; Escape breaks the count at the server, and the
// folder then lists as before.
TEST_F(MSSQLTreeTest, ACountTheServerHoldsLeavesTheWindowAnsweringAndEscapeBreaksIt) {
    KORVANE_REQUIRE_PEER(server);
    ATreeMSSQLRoot* root = Connect(server, server.password);
    ASSERT_NE(root, nullptr);
    // Makes the peer keep the count waiting. The key has single blanks where the logged statement
    // has three after FROM, so the peer must match statements whatever their runs of blanks.
    ASSERT_TRUE(peer->overlay(
        QJsonObject{{"SELECT COUNT(1) FROM sysdatabases", QJsonArray{QJsonObject{{"hold", true}}}}}));
    ExpandWhileTheServerHolds(
        root,
        [&] {
            EXPECT_THAT(Labels(root), ElementsAre("Databases"));
            ATreeElement* databases = Child(root, QStringLiteral("Databases"));
            ASSERT_NE(databases, nullptr);
            EXPECT_EQ(databases->GetEntry()->childCount(), 1) << "the expand button before the count";
        },
        [&] {
            // Escape has to wait until the peer holds the statement. Pressed earlier, it could
            // find nothing to break at the server, and no attention would be logged.
            ASSERT_TRUE(WaitFor([&] { return !peer->logged("held").isEmpty(); }));
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(bar->GetTreeCtrl(), &press);
        });
    // An attention is the signal with which a client of SQL Server cancels a running batch.
    // Exactly one means the break was sent once and the connection was not simply dropped.
    EXPECT_EQ(peer->logged("attention").size(), 1) << "the count was broken at the server";
    // The broken count leaves the folder without a number, but with its placeholder, so it can
    // still be expanded.
    EXPECT_THAT(Labels(root), ElementsAre("Databases"));
    ATreeElement* databases = Child(root, QStringLiteral("Databases"));
    ASSERT_NE(databases, nullptr);
    EXPECT_EQ(databases->GetEntry()->childCount(), 1);
    ASSERT_TRUE(peer->overlay(QJsonObject{}));
    Expand(databases);
    EXPECT_EQ(Labels(databases), QStringList({"gone", "locked", "master", "o'neil", "shop"}));
    EXPECT_EQ(boxes.count(), 0) << qPrintable(boxes.texts().join(u'\n'));
}

// Disconnecting while the server keeps a listing waiting (the network holds its answer) returns
// at once and the window beats on; the connection goes once the worker has its answer.
TEST_F(MSSQLTreeTest, DisconnectingWhileTheServerHoldsAListingReturnsAtOnce) {
    KORVANE_REQUIRE_PEER(server);
    CuttableProxy proxy(server.host, server.port.toInt());
    ASSERT_NE(proxy.Port(), 0);
    // The tree reaches the server through the proxy on the local machine, while the peer's log is
    // still read directly. Holding the proxy therefore stops the answers without blinding the
    // test.
    ServerSettings relayed = server;
    relayed.host = QStringLiteral("127.0.0.1");
    relayed.port = QString::number(proxy.Port());
    ATreeMSSQLRoot* root = Connect(relayed, server.password);
    ASSERT_NE(root, nullptr);
    // Has to come before the hold, since logging in and counting both need answers from the
    // server.
    ATreeElement* databases = At(root, {"Databases"});
    ASSERT_NE(databases, nullptr);
    proxy.Hold(true);
    bar->SelectAndMakeCurrent(databases->GetEntry());
    // Called directly, so that control comes back while the listing is still running; the next
    // line makes sure that it is.
    databases->OnExpanding();
    ASSERT_TRUE(ListingRuns(databases));

    // Should the window wait for the worker, the network lets go after a while, so that the test
    // fails instead of hanging.
    std::mutex lock;
    std::condition_variable returned;
    bool done = false;
    bool stuck = false;
    // Waits up to 30 seconds for done, and the predicate also covers a notification sent before
    // the wait began. Until the join, no ASSERT may stand in the test body: it would return and
    // destroy a joinable thread, which ends the program.
    std::thread guard([&] {
        std::unique_lock wait(lock);
        if (!returned.wait_for(wait, std::chrono::seconds(30), [&done] { return done; })) {
            stuck = true;
            proxy.Hold(false);
        }
    });
    bar->SelectAndMakeCurrent(root->GetEntry());
    // The answer is laid ready beforehand, because the question comes up while the action is being
    // triggered.
    boxes.answer(MessageBox::IdYes);
    frame->GetAction(CommandId::Disconnect)->trigger();
    {
        // The flag is set under the mutex, so the guard cannot check it and then miss the
        // notification before it sleeps.
        const std::lock_guard hold(lock);
        done = true;
    }
    returned.notify_one();
    // After the join the guard no longer writes, so stuck can be read without the lock.
    guard.join();
    EXPECT_FALSE(stuck) << "the disconnect waited for the server";
    // The root leaves the tree although the proxy still holds the server's answer.
    EXPECT_EQ(bar->GetProjectRoot()->GetEntry()->childCount(), 0);
    Heartbeat heartbeat;
    ASSERT_TRUE(WaitFor([&heartbeat] { return heartbeat.Beats() >= 10; }));
    EXPECT_LE(heartbeat.LongestCpuMs(), 50.0);
    proxy.Hold(false);
    // The worker's break reaches the server once the network lets it through.
    ASSERT_TRUE(WaitFor([&] { return !peer->logged("attention").isEmpty(); }));
}

TEST_F(MSSQLTreeTest, ABusyConnectionRefusesTheTree) {
    KORVANE_REQUIRE_PEER(server);
    ATreeMSSQLRoot* root = Connect(server, server.password);
    ASSERT_NE(root, nullptr);
    Expand(root);
    auto* connection = static_cast<AMSSQLConnection*>(root->GetConnection());
    // Stands in for a statement running on the same connection, without needing one at the server.
    connection->SetBusy(BusyState::Executing);
    ATreeElement* databases = Child(root, QStringLiteral("Databases"));
    bar->SelectAndMakeCurrent(databases->GetEntry());
    databases->OnExpanding();
    EXPECT_THAT(boxes.texts(), ElementsAre(Strings::load(StringId::MSSQLBusy)));
    EXPECT_EQ(databases->GetAlreadyLoaded(), 0);
    // The refusal left the folder unloaded, so the same node lists its five databases once the
    // connection is free.
    connection->SetBusy(BusyState::Free);
    Expand(databases);
    EXPECT_EQ(Labels(databases).size(), 5);
}

TEST_F(MSSQLTreeTest, ARootSavedBeforeItWasExpandedOpensFromTheProject) {
    KORVANE_REQUIRE_PEER(server);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("fresh.kvn"));
    // The root is saved with just its placeholder below it. On reopening, its children must come
    // from the server, not from the project.
    ASSERT_NE(Connect(server, server.password), nullptr);
    ASSERT_FALSE(SaveProjectAs(path).isEmpty());
    EXPECT_THAT(OpenedByRightKey(path), ElementsAre("Databases [5]"));
    EXPECT_EQ(boxes.count(), 0) << qPrintable(boxes.texts().join(u'\n'));
}

TEST_F(MSSQLTreeTest, ProjectReloadsSilentlyAndKeepsARootWhoseLoginFails) {
    KORVANE_REQUIRE_PEER(server);
    QTemporaryDir folder;
    ATreeMSSQLRoot* root = Connect(server, server.password);
    ASSERT_NE(root, nullptr);
    // Opens the tree down to the roles, so that the saved project has an expanded path to restore.
    Listed(root, {"Databases", "shop", "Roles"});
    const QByteArray saved = SaveProjectAs(folder.filePath(QStringLiteral("tree.kvn")));
    ASSERT_FALSE(saved.isEmpty());
    // Looks for the password as plain UTF-8 bytes, wherever in the project they might stand.
    EXPECT_FALSE(saved.contains(server.password.toUtf8()));
    ATreeElement* reloaded = Reopen(folder.filePath(QStringLiteral("tree.kvn")));
    ASSERT_NE(reloaded, nullptr);
    EXPECT_NE(reloaded->GetConnection(), nullptr);
    EXPECT_EQ(Labels(At(reloaded, {"Databases", "shop", "Roles"})), QStringList({"db_owner", "shop_role"}));
    EXPECT_EQ(boxes.count(), 0) << qPrintable(boxes.texts().join(u'\n'));

    // With a wrong password: the node stays with the failure picture and one line.
    reloaded->SetStoredStringParameter(QStringLiteral("wrong"), 1);
    // The wrong password travels through the saved project, so the failure arises while loading,
    // without a login dialog.
    ASSERT_FALSE(SaveProjectAs(folder.filePath(QStringLiteral("down.kvn"))).isEmpty());
    ATreeElement* failed = Reopen(folder.filePath(QStringLiteral("down.kvn")));
    ASSERT_NE(failed, nullptr);
    EXPECT_EQ(failed->GetConnection(), nullptr);
    EXPECT_EQ(failed->GetTheIconId(), 959);
    EXPECT_EQ(failed->GetTheIconNo(), 148);
    EXPECT_THAT(OutputLines(), ElementsAre(Strings::load(StringId::MSSQLCannotConnect)));
    // The refused login itself is reported by the connection, once.
    EXPECT_THAT(boxes.texts(), ElementsAre(Strings::load(StringId::MSSQLLoginFailed)));
}

// A project holding an MS SQL Server and a Velocis connection node brings both back logged in,
// in their order, with their titles; neither password is in the file. Counting is off, so the
// Velocis data source, which other tests change, is only logged in to.
TEST_F(MSSQLTreeTest, AProjectWithAVelocisRootBesideReloadsBoth) {
    KORVANE_REQUIRE_PEER(server);
    KORVANE_REQUIRE_SERVER(odbc, "odbc");
    SetOptions(QStringLiteral("0"), QStringLiteral("1"));
    QTemporaryDir folder;
    ATreeMSSQLRoot* root = Connect(server, server.password);
    ASSERT_NE(root, nullptr);
    TestServers::useOdbcFiles(odbc);
    auto* velocis = new ATreeVelocisRoot(&odbc.user, &odbc.password, &odbc.dsn);
    ASSERT_TRUE(bar->CreateAndRegister(velocis, bar->GetProjectRoot()));
    ASSERT_TRUE(StoredLogons::Connected(*bar, velocis));
    Expand(velocis);
    // The labels are taken before saving and compared after the reload, which checks titles and
    // order together.
    const QStringList labels = Labels(root->GetParentElement());
    ASSERT_EQ(labels.size(), 2);
    const QByteArray saved = SaveProjectAs(folder.filePath(QStringLiteral("both.kvn")));
    ASSERT_FALSE(saved.isEmpty());
    EXPECT_FALSE(saved.contains(server.password.toUtf8()));
    EXPECT_FALSE(saved.contains(odbc.password.toUtf8()));

    ATreeElement* first = Reopen(folder.filePath(QStringLiteral("both.kvn")));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Labels(bar->GetProjectRoot()), labels);
    // The Velocis root was registered second, so it is the child at index 1.
    ATreeElement* second = bar->FindElementByItem(bar->GetProjectRoot()->GetEntry()->child(1));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GetClassName(), QStringLiteral("ATreeVelocisRoot"));
    EXPECT_NE(first->GetConnection(), nullptr);
    EXPECT_NE(second->GetConnection(), nullptr);
    EXPECT_EQ(Listed(first, {"Databases", "shop", "Roles"}), QStringList({"db_owner", "shop_role"}));
    // The folders carry no numbers, unlike "Databases [5]" in the tests that count.
    EXPECT_EQ(Labels(second), QStringList({"Databases", "Procedures", "Functions", "Filters", "Users"}));
    EXPECT_EQ(boxes.count(), 0) << qPrintable(boxes.texts().join(u'\n'));
    // A login that fails on loading would leave a line in the output, so an empty output speaks
    // for both roots.
    EXPECT_EQ(OutputLines(), QStringList()) << qPrintable(Output());
}

} // namespace
