/*
 * Drives the MySQL part of the work bar's tree against a live MariaDB server and compares labels,
 * counts, output lines and message boxes with what the server holds. A test connects a root node,
 * walks down by labels, acts on a node as the user would and often asks a separate administrator
 * session what really happened. The tree's statements run on the connection's worker, so a test
 * has to wait for Settled, or for a node that is no longer Busy, before it reads a result. Where
 * the server must be slow, a proxy stands between and holds the traffic until the test lets it go.
 */
#include "../Dialogs/Controls/ModalDriver.h"
#include "AMySql/ATreeMySqlDatabases.h"
#include "AMySql/ATreeMySqlRoot.h"
#include "AMySql/MySqlCatalogSession.h"
#include "AMySql/MySqlNodeRows.h"
#include "Dialogs/MySqlDialogs/ALoginMySqlDlg.h"
#include "Dialogs/MySqlDialogs/AMySqlCreateDlg.h"
#include "Kernel/MySql/AMySqlConnection.h"
#include "Kernel/MySql/AMySqlCursor.h"
#include "MySqlTreeWalk.h"
#include "Settings/OptionIds.h"
#include "Settings/Preferences/APreferences.h"
#include "Shell/AStatusBar.h"
#include "Shell/CMainFrame.h"
#include "Shell/COutputBar.h"
#include "Shell/COutputEdit.h"
#include "Shell/CommandRouter.h"
#include "Tree/ATreeProject.h"
#include "Tree/AWorkTree.h"
#include "Tree/CObjRegistry.h"
#include "Tree/CWorkBar.h"
#include "Tree/DatabaseTreeFixture.h"
#include "Tree/TreeListingLane.h"
#include "platform/CommandIds.h"
#include "platform/ToolStates.h"
#include "support/ConnectTimeoutSetting.h"
#include "support/CuttableProxy.h"
#include "support/Heartbeat.h"
#include "support/MessageRecorder.h"
#include "support/Screens.h"
#include "support/SilentListener.h"
#include "support/StoredLogons.h"
#include "support/TestServers.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidgetItem>
#include <atomic>
#include <gtest/gtest.h>
#include <memory>
#include <mysql.h>
#include <thread>

namespace {

// Both databases have to be on the server already, as no test here makes them. The first holds the
// tables a b#, archive, order and orders, which is where the count of 4 in many labels comes from.
// Both have a table orders, with different columns, so that a statement sent to the wrong database
// shows.
const QString Shop = QStringLiteral("korvane_tmp_shop");
const QString Shop2 = QStringLiteral("korvane_tmp_shop2");

using namespace MySqlTreeWalk;

// The tree's steps through the MySQL walk, whose expansion also ends on a node already loaded and
// whose child match wants the whole label or the label with a count.
class MySqlTreeTest : public DatabaseTreeTest {
protected:
    // The fixture's base class would take these names otherwise.
    static Login Test(const ServerSettings& server) { return MySqlTreeWalk::Test(server); }
    static CursorRun Run(AMySqlConnection* session, const QString& statement, int columns = 0) {
        return MySqlTreeWalk::Run(session, statement, columns);
    }

    // Callers check the result against null, which stands for a failed logon. An empty database
    // gives a root with a Databases folder, a named one a root with that database directly below
    // it.
    ATreeMySqlRoot* Connect(const ServerSettings& server, const Login& login, const QString& database,
                            const QString& port = {}) {
        return MySqlTreeWalk::Connect(bar, server, login, database, port);
    }
    void Expand(ATreeElement* node) { MySqlTreeWalk::Expand(bar, node); }
    ATreeElement* Child(const ATreeElement* node, const QString& label) const {
        return MySqlTreeWalk::Child(bar, node, label);
    }
    // A path names its nodes without their counts: "PRIMARY (Unique)" finds the node labelled
    // "PRIMARY (Unique) [2]". The result is null when a step is not found.
    ATreeElement* At(ATreeElement* node, const QStringList& path) {
        return MySqlTreeWalk::At(bar, node, path);
    }

    // One expansion, as a click on the expand button makes it, waited for.
    void ExpandOnce(ATreeElement* node) {
        // OnExpanding is called exactly once and nothing is tried again, so a caller can tell what
        // a single attempt does on a node that fails or is loaded already. A wait that runs out
        // ends this helper but not the calling test.
        bar->SelectAndMakeCurrent(node->GetEntry());
        node->OnExpanding();
        ASSERT_TRUE(WaitFor([node] { return !Busy(node); }));
    }

    // A path that leads nowhere gives an empty list, the same as a folder without entries.
    // Comparing with the expected labels therefore also proves that the path exists.
    QStringList Listed(ATreeElement* node, const QStringList& path) {
        node = At(node, path);
        if (node == nullptr) {
            return {};
        }
        Expand(node);
        return Labels(node);
    }
};

TEST_F(MySqlTreeTest, ConnectionNodesAreTitledAndCarryTheirFolders) {
    KORVANE_REQUIRE_SERVER(server, "mariadb");
    ATreeMySqlRoot* plain = Connect(server, Test(server), {});
    ASSERT_NE(plain, nullptr);
    // The base title ends in a blank because no database is named. The number added below brings
    // its own blank, so the second node's label has two blanks before "- 2".
    const QString base = QStringLiteral("MySQL Server : %1:%2 - korvane_test ").arg(server.host, server.port);
    EXPECT_EQ(Label(plain), base);
    EXPECT_EQ(plain->GetTheIconId(), 228);
    EXPECT_EQ(plain->GetTheIconNo(), 47);
    Expand(plain);
    // The numbers in the brackets are left out of the comparison, since databases and users may
    // come and go on the server while the test runs.
    EXPECT_EQ(Labels(plain).size(), 2);
    EXPECT_TRUE(Labels(plain).at(0).startsWith(QStringLiteral("Databases [")));
    EXPECT_TRUE(Labels(plain).at(1).startsWith(QStringLiteral("Users [")));

    // Every label that begins with the base title counts: the next ones are numbered 2 and 3.
    ATreeMySqlRoot* second = Connect(server, Test(server), {});
    ATreeMySqlRoot* third = Connect(server, Test(server), {});
    ASSERT_TRUE(second != nullptr && third != nullptr);
    EXPECT_EQ(Label(second), base + QStringLiteral(" - 2"));
    EXPECT_EQ(Label(third), base + QStringLiteral(" - 3"));

    // The numbering looks for labels that begin with the new node's whole title. None of the three
    // earlier labels goes on with "at" and the database, so this node gets no number although the
    // user and the server are the same.
    ATreeMySqlRoot* withDatabase = Connect(server, Test(server), Shop);
    ASSERT_NE(withDatabase, nullptr);
    EXPECT_EQ(
        Label(withDatabase),
        QStringLiteral("MySQL Server : %1:%2 - korvane_test at %3").arg(server.host, server.port, Shop));
    Expand(withDatabase);
    ASSERT_EQ(Labels(withDatabase).size(), 2);
    // The named database takes the place of the Databases folder, and the number is that of its
    // tables.
    EXPECT_EQ(Labels(withDatabase).at(0), Shop + QStringLiteral(" [4]"));
    EXPECT_TRUE(Labels(withDatabase).at(1).startsWith(QStringLiteral("Users [")));
    EXPECT_EQ(boxes.count(), 0) << qPrintable(boxes.texts().join(u'\n'));
}

TEST_F(MySqlTreeTest, TablesColumnsAndIndexesOfTheirOwnDatabase) {
    KORVANE_REQUIRE_SERVER(server, "mariadb");
    // Other test programs make and drop databases meanwhile: nothing here counts them.
    SetOptions(QStringLiteral("0"), QStringLiteral("1"));
    ATreeMySqlRoot* root = Connect(server, Test(server), {});
    ASSERT_NE(root, nullptr);
    const QStringList shop{"Databases", Shop};
    EXPECT_EQ(Listed(root, shop), QStringList({"a b#", "archive", "order", "orders"}));
    // A focus in the other database, where a table of the same name has other columns, changes
    // nothing: every statement names its database.
    ATreeElement* otherOrders = At(root, {"Databases", Shop2, "orders"});
    ASSERT_NE(otherOrders, nullptr);
    bar->SelectAndMakeCurrent(otherOrders->GetEntry());
    otherOrders->OnSetFocus();
    // The blanks at the end belong to the labels: a nullable column such as CUSTOMER ends in two,
    // one declared not null in one.
    EXPECT_EQ(Listed(root, {"Databases", Shop, "orders", "Columns"}),
              QStringList({"SHOP_ID int(11) not null ", "ORDER_NO int(11) not null ",
                           "CUSTOMER varchar(40)  ", "PLACED date  "}));
    EXPECT_EQ(Listed(root, {"Databases", Shop2, "orders", "Columns"}),
              QStringList({"TICKET varchar(20) not null "}));
    // These two names work only when they are quoted in the statement: order is a reserved word,
    // and a b# holds a blank and the server's comment character. The column below holds a quote,
    // which has to reach the label unchanged.
    EXPECT_EQ(Listed(root, {"Databases", Shop, "order", "Columns"}), QStringList({"ID int(11)  "}));
    EXPECT_EQ(Listed(root, {"Databases", Shop, "a b#", "Columns"}),
              QStringList({"IT'S varchar(10) not null "}));

    // The number behind an index is that of its columns, and it shows although the options above
    // switched the folders' counts off. PRIMARY covers SHOP_ID and ORDER_NO, hence 2.
    EXPECT_EQ(Listed(root, {"Databases", Shop, "orders", "Indexes"}),
              QStringList({"PRIMARY (Unique) [2]", "by_customer [2]"}));
    ATreeElement* primary = At(root, {"Databases", Shop, "orders", "Indexes", "PRIMARY (Unique)"});
    ASSERT_NE(primary, nullptr);
    Expand(primary);
    EXPECT_EQ(Labels(primary), QStringList({"SHOP_ID int(11) not null ", "ORDER_NO int(11) not null "}));
    EXPECT_EQ(Listed(root, {"Databases", Shop, "orders", "Indexes", "by_customer"}),
              QStringList({"CUSTOMER varchar(40)  ", "PLACED date  "}));

    // Refreshing an index lists its folder again, so that its columns come back.
    ATreeElement* indexes = At(root, {"Databases", Shop, "orders", "Indexes"});
    // The folder is waited for, not the index, because it is the folder that lists again. Not
    // being busy would not be enough, as that also holds before the listing has begun. The index
    // is then looked up afresh from the folder instead of through the old pointer, whose node the
    // listing may have replaced.
    primary->RefreshNode();
    ASSERT_TRUE(WaitFor([&] { return !Busy(indexes) && indexes->GetAlreadyLoaded() != 0; }));
    EXPECT_EQ(Listed(indexes, {"PRIMARY (Unique)"}),
              QStringList({"SHOP_ID int(11) not null ", "ORDER_NO int(11) not null "}));
    EXPECT_EQ(boxes.count(), 0) << qPrintable(boxes.texts().join(u'\n'));

    // The picture should show the connection from its top, so the project's node is opened and the
    // tree scrolled back first.
    bar->GetProjectRoot()->GetEntry()->setExpanded(true);
    bar->GetTreeCtrl()->scrollToTop();
    grabToPng(frame.get(), QStringLiteral("mysql-tree"));
}

// The counts wait for the server on the connection's worker: while it does not answer, the window
// beats on and each node shows its expand button; a node that goes meanwhile takes its counts'
// answer with it. Once the server answers, each count is what its folder lists.
TEST_F(MySqlTreeTest, CountsWaitForTheServerOnTheWorkerAndMatchWhatTheFoldersList) {
    KORVANE_REQUIRE_SERVER(server, "mariadb");
    CuttableProxy proxy(server.host, server.port.toInt());
    ASSERT_NE(proxy.Port(), 0);
    ServerSettings relayed = server;
    relayed.host = QStringLiteral("127.0.0.1");
    ATreeMySqlRoot* root = Connect(relayed, Test(relayed), Shop, QString::number(proxy.Port()));
    ASSERT_NE(root, nullptr);
    // The login's own statements have to be answered before the proxy holds. Otherwise the hold
    // would catch them, and not the counts that the test is about.
    ASSERT_TRUE(Settled(root->GetConnection()));
    proxy.Hold(true);
    // The checks in the first function run while the proxy still holds, the second function lets
    // the server answer. The database is then listed without a number, and its one child is the
    // placeholder row that gives it an expand button.
    ExpandWhileTheServerHolds(
        root,
        [&] {
            ATreeElement* shop = Child(root, Shop);
            ASSERT_NE(shop, nullptr);
            EXPECT_EQ(Label(shop), Shop);
            EXPECT_EQ(shop->GetEntry()->childCount(), 1) << "the expand button before the count";
        },
        [&proxy] { proxy.Hold(false); });
    ATreeElement* shop = Child(root, Shop);
    ASSERT_NE(shop, nullptr);
    // The same node gets its number once the answer is there: the label is completed later, not
    // made anew by the user.
    EXPECT_EQ(Label(shop), Shop + QStringLiteral(" [4]"));
    Expand(shop);
    EXPECT_EQ(shop->GetEntry()->childCount(), 4);
    ATreeElement* orders = Child(shop, QStringLiteral("orders"));
    ASSERT_NE(orders, nullptr);
    Expand(orders);
    // The index count is of indexes, not of the rows of their keys.
    EXPECT_EQ(Labels(orders), QStringList({"Columns [4]", "Indexes [2]"}));
    // The label is read before the folder is opened, so its number comes from the count and not
    // from the listing. "Columns [4]" must then open to four rows.
    for (int index = 0; index < orders->GetEntry()->childCount(); ++index) {
        ATreeElement* folder = bar->FindElementByItem(orders->GetEntry()->child(index));
        ASSERT_NE(folder, nullptr);
        const QString label = Label(folder);
        Expand(folder);
        EXPECT_EQ(folder->GetEntry()->childCount(), CountInLabel(label)) << qPrintable(label);
    }

    // A table's folders go while the server holds their counts.
    ATreeElement* order = Child(shop, QStringLiteral("order"));
    ASSERT_NE(order, nullptr);
    // The focus makes the table's database the current one first.
    bar->SelectAndMakeCurrent(order->GetEntry());
    ASSERT_TRUE(Settled(root->GetConnection()));
    proxy.Hold(true);
    // The item is opened directly because Expand would wait for answers that the proxy is holding
    // back.
    order->GetEntry()->setExpanded(true);
    // More than one child means that the real folders are there and not just the placeholder row,
    // while Busy shows that their counts are still on the way.
    ASSERT_GT(order->GetEntry()->childCount(), 1);
    ASSERT_TRUE(Busy(order));
    // The folders go but the node itself stays, as its item is read again below. The counts'
    // answer then arrives for nodes that no longer exist; it must neither touch them nor add rows,
    // so the number of children stays 0.
    bar->DeleteChildElements(order, false, false);
    proxy.Hold(false);
    ASSERT_TRUE(Settled(root->GetConnection()));
    EXPECT_EQ(order->GetEntry()->childCount(), 0);
    EXPECT_EQ(boxes.count(), 0) << qPrintable(boxes.texts().join(u'\n'));
}

TEST_F(MySqlTreeTest, CountingFollowsTheOptions) {
    KORVANE_REQUIRE_SERVER(server, "mariadb");
    struct Case {
        const char* checkChild;
        const char* showCount;
        const char* folderLabel;
        bool columnButton;
        int emptyDatabaseChildren;
    };
    // With the check for children on, the tree asks the server beforehand: a column gets no button
    // and an empty database no placeholder. Showing the count is a second switch that needs the
    // first, so "0" with "1" still gives plain "Columns". With the check off, a node shows a
    // button on suspicion, which is why the empty database has one child, the placeholder.
    const Case cases[] = {
        {"1", "1", "Columns [4]", false, 0},
        {"1", "0", "Columns", false, 0},
        {"0", "1", "Columns", true, 1},
    };
    // This database has no tables, and its name holds a backtick and a blank. Listing it therefore
    // tests the quoting as well as the empty case.
    const QString odd = QStringLiteral("korvane_tmp_odd`s base");
    for (const Case& c : cases) {
        // The options are set before the round's connections are made, and each round makes new
        // ones, so no label from an earlier setting is compared.
        SetOptions(QString::fromLatin1(c.checkChild), QString::fromLatin1(c.showCount));
        ATreeMySqlRoot* root = Connect(server, Test(server), Shop);
        ASSERT_NE(root, nullptr);
        ATreeElement* orders = At(root, {Shop, "orders"});
        ASSERT_NE(orders, nullptr);
        Expand(orders);
        EXPECT_EQ(Labels(orders).at(0), QString::fromLatin1(c.folderLabel)) << c.checkChild << c.showCount;
        ATreeElement* column = At(orders, {"Columns", "SHOP_ID int(11) not null "});
        ASSERT_NE(column, nullptr);
        EXPECT_EQ(ShowsExpandButton(column->GetEntry()), c.columnButton) << c.checkChild;
        Expand(column);
        EXPECT_EQ(column->GetEntry()->childCount(), 0) << "a column opens to nothing";
        ATreeMySqlRoot* oddRoot = Connect(server, Test(server), odd);
        ASSERT_NE(oddRoot, nullptr);
        ATreeElement* empty = At(oddRoot, {odd});
        ASSERT_NE(empty, nullptr);
        EXPECT_EQ(empty->GetEntry()->childCount(), c.emptyDatabaseChildren) << c.checkChild;
        // Opening the node settles the matter: the placeholder goes and nothing takes its place,
        // whatever the options said.
        Expand(empty);
        EXPECT_EQ(empty->GetEntry()->childCount(), 0);
    }
    EXPECT_EQ(boxes.count(), 0) << qPrintable(boxes.texts().join(u'\n'));
}

TEST_F(MySqlTreeTest, UsersAreListedOnceByNameAndDroppedByTheirRealName) {
    KORVANE_REQUIRE_SERVER(server, "mariadb");
    const std::unique_ptr<AMySqlConnection> admin = Session(server, Admin(server));
    // The drops come first so that accounts left by a run that broke off do not make the CREATE
    // statements fail. One name gets two hosts, which makes two accounts of one user.
    for (const char* statement :
         {"DROP USER IF EXISTS 'korvane_tmp_user'@'localhost', 'korvane_tmp_user'@'127.0.0.1'",
          "CREATE USER 'korvane_tmp_user'@'localhost'", "CREATE USER 'korvane_tmp_user'@'127.0.0.1'",
          "DROP USER IF EXISTS ''@'korvane.invalid'", "CREATE USER ''@'korvane.invalid'"}) {
        ASSERT_EQ(Run(admin.get(), QString::fromLatin1(statement)).executeResult, 0) << statement;
    }
    ATreeMySqlRoot* root = Connect(server, Admin(server), {});
    ASSERT_NE(root, nullptr);
    const QStringList users = Listed(root, {"Users"});
    EXPECT_EQ(users.count(QStringLiteral("korvane_test")), 1) << "two hosts, one name";
    EXPECT_EQ(users.count(QStringLiteral("korvane_tmp_user")), 1);
    EXPECT_EQ(users.count(QStringLiteral("(Anonymous)")), 1);
    // Quotes and backslashes in a name must come out as they are stored; the second text is a, one
    // backslash and b.
    EXPECT_TRUE(users.contains(QStringLiteral("x' OR '1'='1")));
    EXPECT_TRUE(users.contains(QStringLiteral("a\\b")));

    ATreeElement* folder = Child(root, QStringLiteral("Users"));
    // The name is set between quotes as it stands, so a caller has to escape it for SQL. That is
    // why the name with quotes is passed further down with a backslash before each of them.
    const auto countAccounts = [&](const char* user) {
        return Run(admin.get(),
                   QStringLiteral("SELECT COUNT(*) FROM mysql.user WHERE User = '%1'")
                       .arg(QLatin1String(user)),
                   1)
            .rows.value(0)
            .value(0);
    };
    const QString before = countAccounts("");
    // Without such an account the drop of the anonymous user below would prove nothing.
    ASSERT_NE(before, QStringLiteral("0"));
    ATreeElement* tmp = Child(folder, QStringLiteral("korvane_tmp_user"));
    ASSERT_NE(tmp, nullptr);
    tmp->OnDropObject();
    // The drop runs on the connection's worker; the node leaves the tree with its answer.
    ASSERT_TRUE(Settled(root->GetConnection()));
    // The node may be gone by now, so its address serves merely as a key for the lookup and is not
    // followed.
    EXPECT_EQ(bar->FindRegisteredEntry(tmp), nullptr);
    // One drop removes the accounts of both hosts, because the node stands for the name and not
    // for a single account.
    EXPECT_EQ(countAccounts("korvane_tmp_user"), QStringLiteral("0"));
    EXPECT_TRUE(Output().contains(QStringLiteral("User korvane_tmp_user has been droped")))
        << qPrintable(Output());
    // Gone with every grant: the account can be made again.
    EXPECT_EQ(Run(admin.get(), QStringLiteral("CREATE USER 'korvane_tmp_user'@'localhost'")).executeResult,
              0);
    Run(admin.get(), QStringLiteral("DROP USER 'korvane_tmp_user'@'localhost'"));

    // "(Anonymous)" names the account with the empty name; the victims are untouched.
    ATreeElement* anonymous = Child(folder, QStringLiteral("(Anonymous)"));
    ASSERT_NE(anonymous, nullptr);
    // The label is for display alone. The node keeps the empty name, and the drop has to work with
    // that, or it would look for a user called "(Anonymous)".
    EXPECT_EQ(*anonymous->GetObjectA(), QString());
    anonymous->OnDropObject();
    ASSERT_TRUE(Settled(root->GetConnection()));
    EXPECT_EQ(bar->FindRegisteredEntry(anonymous), nullptr);
    EXPECT_EQ(countAccounts(""), QStringLiteral("0"));
    // The two accounts of korvane_test and the one with quotes in its name are still there, so the
    // empty name did not match other users and no name was read as a condition.
    EXPECT_EQ(countAccounts("korvane_test"), QStringLiteral("2"));
    EXPECT_EQ(countAccounts("x\\' OR \\'1\\'=\\'1"), QStringLiteral("1"));
    Run(admin.get(), QStringLiteral("CREATE USER ''@'korvane.invalid'"));

    // An account that is not there: the server's text in the output window, the node stays.
    auto* nobody = static_cast<ATreeElement*>(CObjRegistry::CreateObject(QStringLiteral("ATreeMySqlUser")));
    // The user's name is the second parameter; the first stays empty. The title is set separately,
    // since nothing has listed this node from the server.
    const QStringList parameters{QString(), QStringLiteral("korvane_tmp_nobody")};
    nobody->InitializeClass(&parameters);
    nobody->SetTitle(parameters.at(1));
    ASSERT_TRUE(bar->CreateAndRegister(nobody, folder));
    // The earlier drops have written to the output window. It is emptied so that the text found
    // below can come just from this refused drop.
    frame->GetOutputBar()->GetOutputEdit()->clear();
    nobody->OnDropObject();
    ASSERT_TRUE(Settled(root->GetConnection()));
    EXPECT_NE(bar->FindRegisteredEntry(nobody), nullptr);
    EXPECT_TRUE(Output().contains(QStringLiteral("DROP USER"))) << qPrintable(Output());
    EXPECT_EQ(boxes.count(), 0) << qPrintable(boxes.texts().join(u'\n'));
}

TEST_F(MySqlTreeTest, RolesAreNoUsersAndAUserOffersNoExtract) {
    KORVANE_REQUIRE_SERVER(server, "mariadb");
    const std::unique_ptr<AMySqlConnection> admin = Session(server, Admin(server));
    // The list runs at the start, to clear what a broken run left behind, and again at the end. IF
    // EXISTS lets it pass when there is nothing to drop, and the results are not looked at.
    const char* const cleanUp[] = {"DROP ROLE IF EXISTS korvane_tmp_role",
                                   "DROP ROLE IF EXISTS korvane_tmp_twin",
                                   "DROP USER IF EXISTS 'korvane_tmp_twin'@'localhost'"};
    for (const char* statement : cleanUp) {
        Run(admin.get(), QString::fromLatin1(statement));
    }
    // A role of its own, and one that has the name of an account.
    for (const char* statement :
         {"CREATE ROLE korvane_tmp_role", "CREATE USER 'korvane_tmp_twin'@'localhost'",
          "CREATE ROLE korvane_tmp_twin"}) {
        ASSERT_EQ(Run(admin.get(), QString::fromLatin1(statement)).executeResult, 0) << statement;
    }
    ATreeMySqlRoot* root = Connect(server, Admin(server), {});
    ASSERT_NE(root, nullptr);
    Expand(root);
    ATreeElement* folder = Child(root, QStringLiteral("Users"));
    ASSERT_NE(folder, nullptr);
    // The label is kept from before the folder is opened. Its number must equal the listed names,
    // which means that the count and the listing leave out roles and repeated names by the same
    // rule.
    const QString label = Label(folder);
    Expand(folder);
    const QStringList users = Labels(folder);
    EXPECT_FALSE(users.contains(QStringLiteral("korvane_tmp_role")));
    EXPECT_EQ(users.count(QStringLiteral("korvane_tmp_twin")), 1) << "the account, not the role";
    EXPECT_TRUE(users.contains(QStringLiteral("korvane_admin")));
    EXPECT_EQ(label, QStringLiteral("Users [%1]").arg(users.size()));
    EXPECT_EQ(boxes.count(), 0) << qPrintable(boxes.texts().join(u'\n'));

    // The account's commands but Extract, which has nothing to extract.
    ATreeElement* user = Child(folder, QStringLiteral("korvane_tmp_twin"));
    ASSERT_NE(user, nullptr);
    // The tools follow the node in focus. The router has to refresh after the focus has changed,
    // or the actions read below would still show the states of the node before.
    bar->SelectAndMakeCurrent(user->GetEntry());
    user->OnSetFocus();
    frame->GetCommandRouter()->Refresh();
    EXPECT_FALSE(frame->GetAction(CommandId::ExtractObject)->isEnabled());
    for (int command : {CommandId::NewObject, CommandId::AlterObject, CommandId::DropObject}) {
        EXPECT_TRUE(frame->GetAction(command)->isEnabled()) << command;
    }
    for (const char* statement : cleanUp) {
        Run(admin.get(), QString::fromLatin1(statement));
    }
}

TEST_F(MySqlTreeTest, AnAccountWithoutRightsSeesTheServersErrorAndNoUsers) {
    KORVANE_REQUIRE_SERVER(server, "mariadb");
    // With the counts off, the listing is the statement the server refuses, and a single box for
    // each attempt can be expected.
    SetOptions(QStringLiteral("0"), QStringLiteral("1"));
    ATreeMySqlRoot* root = Connect(server, {QStringLiteral("korvane_noright"), server.password}, {});
    // The login itself succeeds: this account may connect but may not read the users.
    ASSERT_NE(root, nullptr);
    ATreeElement* users = At(root, {"Users"});
    ASSERT_NE(users, nullptr);
    // The second attempt shows that a failure leaves the folder as not loaded. It asks the server
    // again and gives one new box, instead of taking the folder for an empty one.
    for (int attempt = 0; attempt < 2; ++attempt) {
        boxes.clear();
        ExpandOnce(users);
        EXPECT_EQ(users->GetAlreadyLoaded(), 0);
        EXPECT_EQ(users->GetEntry()->childCount(), 0);
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_TRUE(boxes.texts().first().contains(QStringLiteral("denied")))
            << qPrintable(boxes.texts().first());
    }
}

// A project's login to a server that holds the connect (through a relay that relays nothing
// until let go): the project opens at once with its node connecting, and the window beats
// meanwhile. Escape in the tree cancels the logon and the node stays with the failure picture;
// let go, the node of the same project connects.
TEST_F(MySqlTreeTest, AProjectsLoginHeldByTheServerLeavesTheWindowBeatingUntilItEnds) {
    KORVANE_REQUIRE_SERVER(server, "mariadb");
    CuttableProxy relay(server.host, server.port.toInt());
    ASSERT_NE(relay.Port(), 0);
    // The connection is made through the relay so that the saved project holds the relay's address
    // and port. Opening the project later then leads to the relay again, which can hold the login.
    ASSERT_NE(MySqlTestLogins::ConnectThrough(bar, relay, server, Test(server), {}), nullptr);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("held.kvn"));
    ASSERT_FALSE(SaveProjectAs(path).isEmpty());
    for (const bool escape : {true, false}) {
        SCOPED_TRACE(escape ? "Escape" : "let go");
        // Both rounds open the same file, so the tree is emptied before each. The elements go
        // first and their items after them.
        bar->DestroyRegisteredElements();
        qDeleteAll(bar->GetProjectRoot()->GetEntry()->takeChildren());
        frame->GetOutputBar()->GetOutputEdit()->clear();
        // The hold has to be in place before the project opens, as the login starts with the
        // opening.
        relay.Hold(true);
        Heartbeat heartbeat;
        ASSERT_EQ(bar->OpenProject(path), 1);
        ASSERT_EQ(bar->GetProjectRoot()->GetEntry()->childCount(), 1);
        ATreeElement* node = bar->FindElementByItem(bar->GetProjectRoot()->GetEntry()->child(0));
        EXPECT_TRUE(StoredLogons::LogsOn(*bar, node)) << "the project is open, its node connecting";
        // Twenty beats show that the event loop kept running while the login hung, and the limit
        // checked next shows that no single step took long. The status text is awaited together
        // with them because it may appear later than the node.
        ASSERT_TRUE(WaitFor([&] {
            return heartbeat.Beats() >= 20 && frame->GetStatusBar()->GetPaneText().startsWith(
                                                  QStringLiteral("Waiting for the server: MySQL"));
        })) << qPrintable(frame->GetStatusBar()->GetPaneText());
        EXPECT_LE(heartbeat.LongestCpuMs(), 50.0);
        if (escape) {
            // The key is sent straight to the tree, so the test does not depend on which window
            // has the keyboard focus.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(bar->GetTreeCtrl(), &press);
            // The relay still holds at this point, so the cancelled logon has to end without any
            // answer from the server. Letting go first would allow it to connect after all.
            ASSERT_TRUE(StoredLogons::AllAnswered(*bar));
            relay.Hold(false);
            EXPECT_EQ(node->GetConnection(), nullptr);
            EXPECT_EQ(node->GetTheIconId(), MySqlNodeRows::FailedIconId);
            EXPECT_TRUE(Output().contains(QStringLiteral("Logon cancelled: MySQL Server")))
                << qPrintable(Output());
        } else {
            // Here the order is the other way round: the login can be answered only after the
            // relay has let go.
            relay.Hold(false);
            ASSERT_TRUE(StoredLogons::Connected(*bar, node));
            EXPECT_NE(node->GetTheIconId(), MySqlNodeRows::FailedIconId);
            EXPECT_FALSE(Labels(At(node, {"Databases"})).isEmpty());
        }
        EXPECT_EQ(boxes.count(), 0) << qPrintable(boxes.texts().join(u'\n'));
        // Either way the waiting text must be taken back, also when the login was cancelled.
        EXPECT_EQ(frame->GetStatusBar()->GetPaneText(), QStringLiteral("Ready"));
    }
}

// The login dialog's database is selected in the login's own trip to the server: while the server
// holds that step the dialog stays open and busy and the window beats; once it answers the node's
// session works in the database, or a database the server refuses is said with its text and no
// node is made. Cancel meanwhile makes no node either, and the session is closed once the server
// answers.
TEST_F(MySqlTreeTest, TheLoginDialogSelectsItsDatabaseWhileTheDialogStaysBusy) {
    KORVANE_REQUIRE_SERVER(server, "mariadb");
    enum class End { Selected, Refused, Cancelled };
    struct Case {
        const char* name;
        QString database;
        End end;
    };
    const Case cases[] = {{"a database of the server", Shop, End::Selected},
                          {"a database the server has not", QStringLiteral("korvane_tmp_none"), End::Refused},
                          {"cancelled meanwhile", Shop, End::Cancelled}};
    const std::unique_ptr<AMySqlConnection> admin = Session(server, Admin(server));
    // The login's session, named by the port the relay reached the server from (its first
    // connection; the break of a cancelled login comes through it on a session of its own): other
    // tests' sessions of the same user come and go meanwhile.
    const auto loginSessions = [&](const CuttableProxy& relay) {
        // A result of -1 means that the question could not be put or answered. It is kept apart
        // from 0, so a missing port or a failed query is not taken for a closed session.
        const QList<int> ports = relay.ServerSidePorts();
        if (ports.isEmpty()) {
            return -1;
        }
        const CursorRun counted = Run(
            admin.get(),
            QStringLiteral("SELECT COUNT(*) FROM information_schema.PROCESSLIST WHERE HOST = '127.0.0.1:%1'")
                .arg(ports.first()),
            1);
        return counted.rows.isEmpty() ? -1 : counted.rows.first().value(0).toInt();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        boxes.clear();
        CuttableProxy relay(server.host, server.port.toInt());
        ASSERT_NE(relay.Port(), 0);
        // The database's selection: the client's command 2 with the name.
        relay.HoldWhenClientSends(QByteArray(1, '\x02') + c.database.toUtf8());
        // The function below sets this while the dialog is open, and the test reads it after the
        // dialog has closed. If it stays false, the selection was never seen on its way and the
        // checks inside did not run.
        bool held = false;
        // This has to be set up before the node is registered, because registering opens the
        // dialog and does not return until it closes. The function runs inside that call.
        whenModalOpens<ALoginMySqlDlg>([&](ALoginMySqlDlg* dialog) {
            const std::pair<int, QString> fields[] = {{ALoginMySqlDlg::User, server.user},
                                                      {ALoginMySqlDlg::Password, server.password},
                                                      {ALoginMySqlDlg::Host, QStringLiteral("127.0.0.1")},
                                                      {ALoginMySqlDlg::Port, QString::number(relay.Port())},
                                                      {ALoginMySqlDlg::Database, c.database}};
            for (const auto& [id, text] : fields) {
                dialog->SetFieldText(id, text);
            }
            Heartbeat heartbeat;
            // Accepting starts the login and comes back while the dialog is still open, so the
            // checks that follow see it at work.
            dialog->accept();
            // By now the greeting and the password have passed through the relay; what it keeps is
            // the selection of the database.
            held = WaitFor([&relay] { return relay.KeepsClientBytes(); });
            if (held) {
                // The count starts again here, so the beats measured fall within the held step and
                // not within the login before it.
                heartbeat.Restart();
                EXPECT_TRUE(WaitFor([&heartbeat] { return heartbeat.Beats() >= 20; }));
                EXPECT_LE(heartbeat.LongestCpuMs(), 50.0);
                EXPECT_TRUE(dialog->isVisible());
                EXPECT_TRUE(dialog->IsConnecting());
                EXPECT_TRUE(dialog->findChild<QWidget*>(QStringLiteral("ConnectingText"))->isVisible());
                EXPECT_FALSE(dialog->GetControl(1)->isEnabled()) << "OK waits for the login";
                if (c.end == End::Cancelled) {
                    // The click comes while the server is still held, so the dialog can close only
                    // if Cancel does not wait for the login.
                    QTest::mouseClick(qobject_cast<QPushButton*>(dialog->GetControl(2)), Qt::LeftButton);
                    EXPECT_FALSE(dialog->isVisible()) << "Cancel waits for nothing";
                }
            }
            // The relay lets go in every case, even when nothing was held. Otherwise the login
            // would have no end, and neither would the call that opened the dialog.
            relay.Hold(false);
        });
        // A root made without parameters asks for its login in the dialog, unlike the one Connect
        // makes from given values.
        auto* root = new ATreeMySqlRoot();
        const bool made = bar->CreateAndRegister(root, bar->GetProjectRoot());
        EXPECT_TRUE(held) << "the database was selected in the login's trip";
        // Just the first case may make a node. In the other two the pointer is not used again, as
        // a node that was not registered may be gone.
        ASSERT_EQ(made, c.end == End::Selected) << qPrintable(boxes.texts().join(u'\n'));
        if (c.end == End::Refused) {
            ASSERT_EQ(boxes.count(), 1);
            EXPECT_TRUE(boxes.texts().first().contains(QStringLiteral("Unknown database")))
                << qPrintable(boxes.texts().first());
            continue;
        }
        EXPECT_EQ(boxes.count(), 0) << qPrintable(boxes.texts().join(u'\n'));
        if (c.end == End::Cancelled) {
            // The session is closed behind the user's back once the server has answered, so it is
            // waited for and not checked at once.
            EXPECT_TRUE(WaitFor([&] { return loginSessions(relay) == 0; }))
                << "the given-up session is closed";
            continue;
        }
        // The question goes through the node's own session, since the current database belongs to
        // a session and another one could not tell.
        const CursorRun current = Run(static_cast<AMySqlConnection*>(root->GetConnection()),
                                      QStringLiteral("SELECT DATABASE()"), 1);
        ASSERT_EQ(current.rows.size(), 1);
        EXPECT_EQ(current.rows.first().value(0), Shop);
        // The node goes before the relay does at the end of the round, so its session still has a
        // way to the server when it closes.
        bar->DeleteChildElements(root, true, false);
    }
}

TEST_F(MySqlTreeTest, AKilledSessionLogsInAgainOnceAndLists) {
    KORVANE_REQUIRE_SERVER(server, "mariadb");
    SetOptions(QStringLiteral("0"), QStringLiteral("1"));
    ATreeMySqlRoot* root = Connect(server, Test(server), {});
    ASSERT_NE(root, nullptr);
    ATreeElement* databases = At(root, {"Databases"});
    ASSERT_NE(databases, nullptr);
    auto* connection = static_cast<AMySqlConnection*>(root->GetConnection());
    // This is the server's number for the session, which KILL takes. It is read before the kill
    // and compared at the end to tell the new session from the old.
    const QString id = QString::number(mysql_thread_id(connection->GetMySqlConnection()));
    const std::unique_ptr<AMySqlConnection> admin = Session(server, Admin(server));
    ASSERT_EQ(Run(admin.get(), QStringLiteral("KILL CONNECTION ") + id).executeResult, 0);
    // A login again with a password the server no longer takes says why, in the server's words.
    const QStringList refused = RefusedLoginAgain(root, databases);
    ASSERT_EQ(refused.size(), 1) << qPrintable(refused.join(u'\n'));
    EXPECT_TRUE(refused.first().contains(QStringLiteral("Access denied for user")))
        << qPrintable(refused.first());
    // The refused login has written its own lines. They are cleared so that the output can be
    // compared with exactly one successful login.
    frame->GetOutputBar()->GetOutputEdit()->clear();
    // One expansion has to do it all: notice that the session is gone, log in again and list. A
    // second click or a message box would mean that the user sees the break.
    ExpandOnce(databases);
    EXPECT_EQ(boxes.count(), 0) << qPrintable(boxes.texts().join(u'\n'));
    EXPECT_EQ(databases->GetAlreadyLoaded(), 1);
    EXPECT_FALSE(Labels(databases).isEmpty());
    EXPECT_EQ(OutputLines(), LoggedInAgain(root));
    // The connection object stays the same and gets a new session inside, so the nodes that point
    // to it remain valid.
    EXPECT_EQ(root->GetConnection(), connection);
    EXPECT_NE(QString::number(mysql_thread_id(connection->GetMySqlConnection())), id) << "a new session";
}

// Escape in a listing stops its statement at the server; the kill logs in a second session on a
// thread of its own, so that a server slow to greet that login does not hold the window.
TEST_F(MySqlTreeTest, AListingsCancelKillsAtTheServerWithoutWaitingForTheKillsLogin) {
    KORVANE_REQUIRE_SERVER(server, "mariadb");
    const std::unique_ptr<AMySqlConnection> listing = Session(server, Test(server));
    const std::unique_ptr<AMySqlConnection> admin = Session(server, Admin(server));
    ASSERT_TRUE(listing && admin);
    // The name given to the result makes this text unlike other statements on the server, so that
    // it can be found by its text. The 300 seconds keep it running through all the waits below
    // unless it is killed.
    const QString held = QStringLiteral("SELECT SLEEP(300) AS held_listing");
    // The process list is compared with the whole text. The query that asks contains the text too
    // but is not equal to it, so it does not count itself.
    const auto runs = [&admin, &held] {
        return Run(admin.get(),
                   QStringLiteral("SELECT COUNT(*) FROM information_schema.PROCESSLIST WHERE INFO = '%1'")
                       .arg(held),
                   1)
                   .rows.value(0)
                   .value(0) == QLatin1String("1");
    };
    // The session works on the connection it is given, which therefore has to live until the
    // worker has been joined.
    MySqlCatalogSession session(*listing);
    // The worker writes this and the test's thread reads it, hence the atomic.
    std::atomic<bool> ended{false};
    // The run blocks until the statement ends, so it needs a thread of its own while the test
    // cancels from this one.
    std::thread worker([&] {
        QString error;
        session.run(
            held, 1, [](const QStringList&) { return true; }, error);
        ended = true;
    });
    ASSERT_TRUE(WaitFor(runs));

    // The kill's login meets a server that takes the connection and never greets.
    const QString port = *listing->GetPort();
    {
        // The two times belong together. A cancel that waited for the greeting would take up to
        // 120 seconds, twice the 60000 ms allowed below, so a slow machine is not mistaken for a
        // waiting cancel.
        const ConnectTimeoutSetting longConnect(120);
        SilentListener silent;
        ASSERT_TRUE(silent.isListening());
        *listing->GetPort() = silent.port();
        QElapsedTimer clock;
        clock.start();
        session.cancel();
        // Waiting for the greeting would take the whole connect timeout.
        EXPECT_LT(clock.elapsed(), 60000) << "the window waited for the kill's login";
        *listing->GetPort() = port;
    }
    EXPECT_TRUE(runs()) << "that kill never reached the server";

    // The failed kill has not used up the cancel: a second one, now with a port that answers,
    // reaches the server and ends the statement.
    session.cancel();
    EXPECT_TRUE(WaitFor([&ended] { return ended.load(); })) << "the statement is killed at the server";
    // The worker is joined before the session and the connection go out of scope, as it uses both.
    worker.join();
    EXPECT_FALSE(runs());
}

// A focus inside a database makes it the connection's current one on the tree's worker, behind a
// listing that runs: the window goes on at once, the table's tools come once the switch has
// worked, and a database the login may not use gives the error box and no tools.
TEST_F(MySqlTreeTest, FocusSwitchesTheDatabaseBehindTheTreesStatements) {
    KORVANE_REQUIRE_SERVER(server, "mariadb");
    SetOptions(QStringLiteral("0"), QStringLiteral("1"));
    ATreeMySqlRoot* root = Connect(server, Test(server), {});
    ASSERT_NE(root, nullptr);
    ATreeElement* otherOrders = At(root, {"Databases", Shop2, "orders"});
    ATreeElement* shop = At(root, {"Databases", Shop});
    ASSERT_TRUE(otherOrders != nullptr && shop != nullptr);
    auto* connection = static_cast<AMySqlConnection*>(root->GetConnection());
    // The question runs on the tree's own connection, because an extra session would have a
    // current database of its own.
    const auto current = [connection] {
        const CursorRun run = Run(connection, QStringLiteral("SELECT DATABASE()"), 1);
        return run.rows.value(0).value(0).trimmed();
    };
    ToolStates* tools = bar->GetToolStates();
    ASSERT_NE(tools, nullptr);

    // The shop's tables are listed again while the other database's table gets the focus.
    ASSERT_TRUE(WaitFor([shop] { return !Busy(shop); }));
    // The rows are removed and the mark of a loaded node is taken back, or the expansion would not
    // list again. The check for Busy makes sure that the listing is really under way when the
    // focus moves.
    bar->DeleteChildElements(shop, false, false);
    shop->SetAlreadyLoaded(0);
    shop->OnExpanding();
    ASSERT_TRUE(Busy(shop));
    bar->SelectAndMakeCurrent(otherOrders->GetEntry());
    otherOrders->OnSetFocus();
    // The switch waits behind the listing, so right after the focus the tools must still be off.
    // Were they on, a command could reach the server while another database is current.
    EXPECT_EQ(tools->GetToolState(ToolFlag::MySqlOptimize), 0);
    ASSERT_TRUE(WaitFor([&] { return !Busy(shop); }));
    // The list is still that of the first database although the focus has asked for the other one
    // meanwhile.
    EXPECT_EQ(Labels(shop), QStringList({"a b#", "archive", "order", "orders"}));
    EXPECT_EQ(current(), Shop2);
    for (ToolFlag flag : {ToolFlag::Browse, ToolFlag::MySqlOptimize, ToolFlag::MySqlCheck,
                          ToolFlag::MySqlAnalyze, ToolFlag::MySqlRepair, ToolFlag::Refresh}) {
        EXPECT_EQ(tools->GetToolState(flag), 1) << int(flag);
    }
    // Expanding a database that is loaded makes it current again.
    ExpandOnce(shop);
    // Nothing is listed here, as the node is loaded; the expansion still has to switch the
    // database back from the other one.
    EXPECT_EQ(current(), Shop);

    // A table of a database the test login may not use.
    auto* forbidden = new ATreeMySqlTable(QStringLiteral("korvane_tmp_missing"), QStringLiteral("user"));
    forbidden->SetTitle(QStringLiteral("user"));
    // The node hangs below a database that works but carries another database's name. The focus
    // must go by the name in the node and not by its place in the tree.
    ASSERT_TRUE(bar->CreateAndRegister(forbidden, shop));
    bar->SelectAndMakeCurrent(forbidden->GetEntry());
    forbidden->OnSetFocus();
    ASSERT_TRUE(WaitFor([&] { return !Busy(forbidden); }));
    EXPECT_GE(boxes.count(), 1);
    EXPECT_TRUE(boxes.texts().join(u'\n').contains(QStringLiteral("korvane_tmp_missing")))
        << qPrintable(boxes.texts().join(u'\n'));
    EXPECT_EQ(tools->GetToolState(ToolFlag::MySqlOptimize), 0);
    EXPECT_EQ(tools->GetToolState(ToolFlag::Browse), 0);
    // A switch the server refuses leaves the session where it was, so the nodes that worked before
    // go on working.
    EXPECT_EQ(current(), Shop);
}

TEST_F(MySqlTreeTest, CreateAndDropDatabasesByTheirExactNames) {
    KORVANE_REQUIRE_SERVER(server, "mariadb");
    // A backtick within a quoted name is written twice in SQL, so this name appears as
    // korvane_tmp_new``db x in the statements the test writes itself. The tree is given the plain
    // name and has to do the doubling.
    const QString name = QStringLiteral("korvane_tmp_new`db x");
    const std::unique_ptr<AMySqlConnection> admin = Session(server, Admin(server));
    Run(admin.get(), QStringLiteral("DROP DATABASE IF EXISTS `korvane_tmp_new``db x`"));
    // Other test programs make and drop databases meanwhile: the listing counts none of them.
    SetOptions(QStringLiteral("0"), QStringLiteral("1"));
    ATreeMySqlRoot* root = Connect(server, Test(server), {});
    ASSERT_NE(root, nullptr);
    ATreeElement* databases = At(root, {"Databases"});
    Expand(databases);
    // The command acts on the node in focus, so the folder is made current and told of its focus
    // before the first command.
    bar->SelectAndMakeCurrent(databases->GetEntry());
    databases->OnSetFocus();

    // A dialog that is turned down must leave no line in the output window, which also means that
    // nothing was sent in vain.
    whenModalOpens<AMySqlCreateDlg>([](AMySqlCreateDlg* dialog) { dialog->reject(); });
    frame->OnCommand(MySqlCommands::CreateDatabase);
    EXPECT_EQ(Output(), QString());

    // A database that is there already: the message and then the server's own text.
    for (const auto& [expected, serverText] : std::vector<std::pair<const char*, const char*>>{
             {"MySQL database %1 has been created.", ""},
             {"MySQL database %1 has not been created. Perhaps the database already exists.",
              "database exists"}}) {
        // The function serves one dialog, so it is set up again in each round, before the command
        // that opens the dialog and waits for it.
        whenModalOpens<AMySqlCreateDlg>([name](AMySqlCreateDlg* dialog) {
            dialog->findChild<QLineEdit*>(QStringLiteral("381"))->setText(name);
            grabToPng(dialog, QStringLiteral("mysql-create-database"));
            dialog->findChild<QPushButton*>(QStringLiteral("1"))->click();
        });
        frame->GetOutputBar()->GetOutputEdit()->clear();
        frame->OnCommand(MySqlCommands::CreateDatabase);
        // The folder is listed again after the refused attempt as well, and the new name must then
        // be there once and not twice.
        ASSERT_TRUE(WaitFor([&] { return !Busy(databases) && databases->GetAlreadyLoaded() != 0; }));
        const QStringList lines = Output().trimmed().split(u'\n');
        EXPECT_EQ(lines.value(0), QString::fromLatin1(expected).arg(name));
        // Success writes one line, a refusal two: the message and below it the server's text.
        EXPECT_EQ(lines.size(), *serverText != 0 ? 2 : 1) << qPrintable(Output());
        EXPECT_TRUE(lines.value(1).contains(QString::fromLatin1(serverText))) << qPrintable(Output());
        EXPECT_EQ(Labels(databases).count(name), 1);
    }
    // A copy with a table is labelled with its count; it drops the database by its name.
    ASSERT_EQ(
        Run(admin.get(), QStringLiteral("CREATE TABLE `korvane_tmp_new``db x`.t (i INT)")).executeResult, 0);
    // The options are changed after the original node was listed. The copy made next is counted
    // and labelled with " [1]", while the original keeps its plain name, so the drop can be tried
    // on a label that differs from the name.
    SetOptions(QStringLiteral("1"), QStringLiteral("1"));
    ATreeElement* created = Child(databases, name);
    ASSERT_NE(created, nullptr);
    ATreeElement* copy = created->Clone(bar->GetProjectRoot(), created->GetConnection());
    ASSERT_NE(copy, nullptr);
    bar->RegisterTreeElement(copy, copy->GetEntry());
    // The count comes from the connection's worker.
    ASSERT_TRUE(Settled(copy->GetConnection()));
    EXPECT_EQ(Label(copy), name + QStringLiteral(" [1]"));
    frame->GetOutputBar()->GetOutputEdit()->clear();
    // The connection is noted before the drop, because the copy leaves the tree with it and can no
    // longer be asked afterwards.
    const AConnection* copyConnection = copy->GetConnection();
    copy->OnDropObject();
    ASSERT_TRUE(Settled(copyConnection));
    EXPECT_EQ(bar->FindRegisteredEntry(copy), nullptr);
    EXPECT_EQ(Output().trimmed(), QStringLiteral("MySQL database %1 has been droped.").arg(name));
    // In LIKE an underscore stands for any character, so those in the name are escaped. The
    // administrator's session confirms that the database is gone.
    EXPECT_TRUE(
        Run(admin.get(), QStringLiteral("SHOW DATABASES LIKE 'korvane\\_tmp\\_new%'"), 1).rows.isEmpty());
    frame->GetOutputBar()->GetOutputEdit()->clear();
    // This node still stands for the database that the copy has dropped. The server refuses, and
    // the node has to stay because its own drop did not succeed.
    created->OnDropObject();
    ASSERT_TRUE(Settled(created->GetConnection()));
    EXPECT_NE(bar->FindRegisteredEntry(created), nullptr);
    // The refusal is followed by the server's own text.
    EXPECT_EQ(
        Output().trimmed().split(u'\n'),
        QStringList(
            {QStringLiteral("MySQL database %1 hasn not been droped. An error has been occured.").arg(name),
             QStringLiteral("Can't drop database '%1'; database doesn't exist").arg(name)}))
        << qPrintable(Output());
    EXPECT_EQ(boxes.count(), 0) << qPrintable(boxes.texts().join(u'\n'));
}

TEST_F(MySqlTreeTest, ACopyOfTheConnectionNodeClosesOnlyItsOwnConnection) {
    KORVANE_REQUIRE_SERVER(server, "mariadb");
    const std::unique_ptr<AMySqlConnection> admin = Session(server, Admin(server));
    // The server's number for a session tells two connections apart even when user, host and
    // database are the same.
    const auto threadOf = [](const ATreeElement* node) {
        return QString::number(
            mysql_thread_id(static_cast<AMySqlConnection*>(node->GetConnection())->GetMySqlConnection()));
    };
    const auto running = [&](const QString& thread) {
        return !Run(admin.get(),
                    QStringLiteral("SELECT ID FROM information_schema.PROCESSLIST WHERE ID = ") + thread, 1)
                    .rows.isEmpty();
    };
    ATreeMySqlRoot* root = Connect(server, Test(server), Shop);
    ASSERT_NE(root, nullptr);
    // The source's connection is handed over here, but the copy must not keep it: below it is seen
    // to have one of its own. If both shared one, removing the copy would cut off the source.
    ATreeElement* copy = root->Clone(bar->GetProjectRoot(), root->GetConnection());
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy->GetEntry(), nullptr);
    bar->RegisterTreeElement(copy, copy->GetEntry());
    ASSERT_TRUE(StoredLogons::Connected(*bar, copy)) << "the copy logs in by itself";
    ASSERT_NE(copy->GetConnection(), root->GetConnection());
    const QString source = threadOf(root);
    const QString own = threadOf(copy);
    EXPECT_TRUE(running(own));
    bar->DeleteChildElements(copy, true, false);
    // The server may list a session for a moment after the client has closed it, so its end is
    // waited for.
    EXPECT_TRUE(WaitFor([&] { return !running(own); })) << "the copy's session ends with it";
    EXPECT_TRUE(running(source));
    // The process list shows just that the session exists; a listing proves that the source can
    // still work with it.
    EXPECT_EQ(Listed(root, {Shop}).size(), 4) << "the source keeps its connection";
    bar->DeleteChildElements(root, true, false);
    EXPECT_TRUE(WaitFor([&] { return !running(source); }));
}

// Every line of the tree below the item as it shows: its depth, its label (blanks at the end
// unseen) and whether it is open or shows its expand button closed. The placeholder row of a
// closed node is not a line of its own: it is that node's button.
QStringList TreeLines(const CWorkBar& bar, const QTreeWidgetItem* item, int depth = 0) {
    QStringList lines;
    for (int i = 0; i < item->childCount(); ++i) {
        const QTreeWidgetItem* child = item->child(i);
        // A row without an element is skipped under a closed item alone. Under an open one it gets
        // a line, so a placeholder left behind by mistake shows up in the comparison.
        if (bar.FindElementByItem(child) == nullptr && !item->isExpanded()) {
            continue;
        }
        QString label = child->text(0);
        while (label.endsWith(u' ')) {
            label.chop(1);
        }
        const QString state = child->isExpanded()        ? QStringLiteral(" (open)")
                              : ShowsExpandButton(child) ? QStringLiteral(" (closed)")
                                                         : QString();
        // All three texts are filled in by one call, so a percent sign and a digit in a label are
        // not taken for a place to fill.
        lines << QStringLiteral("%1%2%3").arg(QString(depth * 2, u' '), label, state);
        lines << TreeLines(bar, child, depth + 1);
    }
    return lines;
}

TEST_F(MySqlTreeTest, AReloadedTreeShowsItsCountsAndExpandButtonsAsItDidWhenSaved) {
    KORVANE_REQUIRE_SERVER(server, "mariadb");
    ATreeMySqlRoot* root = Connect(server, Test(server), Shop);
    ASSERT_NE(root, nullptr);
    ATreeElement* columns = At(root, {Shop, "orders", "Columns"});
    ASSERT_NE(columns, nullptr);
    Expand(columns);
    // The database's own part of the tree: the users' count may change meanwhile.
    const auto shopLines = [this] {
        // The first item below the project is the connection, and its first child is the database.
        // The lines begin with the tables at depth 0, so Columns is indented by two blanks and a
        // single column by four.
        return TreeLines(*bar, bar->GetProjectRoot()->GetEntry()->child(0)->child(0));
    };
    const QStringList saved = shopLines();
    ASSERT_TRUE(saved.contains(QStringLiteral("  Columns [4] (open)"))) << qPrintable(saved.join(u'\n'));
    ASSERT_TRUE(saved.contains(QStringLiteral("    SHOP_ID int(11) not null")))
        << "a column has no expand button";

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("counted.kvn"));
    bar->SetProjectFile(path);
    ASSERT_EQ(bar->SaveProject(), 1);
    // Nothing of the old tree may remain, or the lines compared below could come from it and not
    // from the file.
    bar->DestroyRegisteredElements();
    delete bar->GetProjectRoot()->GetEntry()->takeChild(0);
    ASSERT_EQ(bar->OpenProject(path), 1);
    ASSERT_TRUE(StoredLogons::AllAnswered(*bar));
    // The counts come from the connection's worker.
    WaitFor([&] { return shopLines() == saved; });
    // The wait above may run out without stopping the test: this comparison then fails and prints
    // both lists, which says more than a wait that failed.
    EXPECT_EQ(shopLines(), saved);
    GrabTree(QStringLiteral("mysql-tree-reloaded"), {});
    EXPECT_EQ(boxes.count(), 0) << qPrintable(boxes.texts().join(u'\n'));
}

TEST_F(MySqlTreeTest, ARootSavedBeforeItWasExpandedOpensFromTheProject) {
    KORVANE_REQUIRE_SERVER(server, "mariadb");
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("fresh.kvn"));
    // The node is saved without having been opened, so the file holds no real children for it, and
    // they have to come from the server after loading.
    ASSERT_NE(Connect(server, Test(server), {}), nullptr);
    ASSERT_FALSE(SaveProjectAs(path).isEmpty());
    // The two entries are the Databases and Users folders of a root without a database.
    EXPECT_EQ(OpenedByRightKey(path).size(), 2);
    EXPECT_EQ(boxes.count(), 0) << qPrintable(boxes.texts().join(u'\n'));
}

TEST_F(MySqlTreeTest, TheLoginDialogKeepsTheUserAsTypedAndAProjectReconnectsSilently) {
    KORVANE_REQUIRE_SERVER(server, "mariadb");
    whenModalOpens<ALoginMySqlDlg>([&server](ALoginMySqlDlg* dialog) {
        const std::pair<int, QString> fields[] = {{ALoginMySqlDlg::User, server.user},
                                                  {ALoginMySqlDlg::Password, server.password},
                                                  {ALoginMySqlDlg::Host, server.host},
                                                  {ALoginMySqlDlg::Port, server.port},
                                                  {ALoginMySqlDlg::Database, Shop}};
        // The dialog's fields are found by their number, which is also their object name.
        for (const auto& [id, text] : fields) {
            dialog->findChild<QLineEdit*>(QString::number(id))->setText(text);
        }
        dialog->accept();
    });
    auto* root = new ATreeMySqlRoot();
    ASSERT_TRUE(bar->CreateAndRegister(root, bar->GetProjectRoot()));
    // Among the stored values, 2 is the user and 3 the password, which is set to a wrong one
    // further down.
    EXPECT_EQ(root->GetStoredStringParameter(2), server.user);
    // The result is not needed. The call opens the branch down to the columns so that the saved
    // project contains it.
    Listed(root, {Shop, "orders", "Columns"});

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("tree.kvn"));
    bar->SetProjectFile(path);
    ASSERT_EQ(bar->SaveProject(), 1);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The password as typed must not appear anywhere in the file, although the project can log in
    // again without asking for it.
    EXPECT_FALSE(file.readAll().contains(server.password.toUtf8()));
    file.close();
    bar->DestroyRegisteredElements();
    delete bar->GetProjectRoot()->GetEntry()->takeChild(0);
    ASSERT_EQ(bar->OpenProject(path), 1);
    ASSERT_TRUE(StoredLogons::AllAnswered(*bar));
    ATreeElement* reloaded = bar->FindElementByItem(bar->GetProjectRoot()->GetEntry()->child(0));
    ASSERT_NE(reloaded, nullptr);
    EXPECT_NE(reloaded->GetConnection(), nullptr);
    // The branch is found again below the reloaded node with the same four columns, and no dialog
    // was opened to get there.
    EXPECT_EQ(Labels(At(reloaded, {Shop, "orders", "Columns"})).size(), 4);

    // A wrong stored password: the node stays with the failure picture and the error line.
    reloaded->SetStoredStringParameter(QStringLiteral("wrong"), 3);
    // The changed password takes effect through a file of its own: it is saved, the tree is
    // emptied, and the logon is made from what the file says.
    const QString wrongPath = folder.filePath(QStringLiteral("wrong.kvn"));
    bar->SetProjectFile(wrongPath);
    ASSERT_EQ(bar->SaveProject(), 1);
    bar->DestroyRegisteredElements();
    delete bar->GetProjectRoot()->GetEntry()->takeChild(0);
    frame->GetOutputBar()->GetOutputEdit()->clear();
    ASSERT_EQ(bar->OpenProject(wrongPath), 1);
    // This waits for an answer of either kind. Waiting for a connection would be wrong here, as
    // the login is meant to be refused.
    ASSERT_TRUE(StoredLogons::AllAnswered(*bar));
    ATreeElement* failed = bar->FindElementByItem(bar->GetProjectRoot()->GetEntry()->child(0));
    ASSERT_NE(failed, nullptr);
    // A failed stored login leaves the node without a connection but does not remove it. The error
    // goes to the output window and no box stops the loading of the project.
    EXPECT_EQ(failed->GetConnection(), nullptr);
    EXPECT_EQ(failed->GetTheIconId(), 244);
    EXPECT_EQ(failed->GetTheIconNo(), 54);
    EXPECT_EQ(failed->GetEntry()->childCount(), 2) << "what was saved below it stays, for the next save";
    EXPECT_TRUE(Output().contains(QStringLiteral("Access denied"))) << qPrintable(Output());
    EXPECT_EQ(boxes.count(), 0) << qPrintable(boxes.texts().join(u'\n'));
}

} // namespace
