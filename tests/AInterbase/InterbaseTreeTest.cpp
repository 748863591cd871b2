#include "AInterbase/ATreeInterbaseRoot.h"
#include "AInterbase/ATreeInterbaseTables.h"
#include "AInterbase/InterbaseCatalogSession.h"
#include "AInterbase/InterbaseStatements.h"
#include "AMenu/AMenu.h"
#include "Dialogs/Controls/ModalDriver.h"
#include "Dialogs/InterbaseDialogs/AInterLoginDlg.h"
#include "FirebirdTrace.h"
#include "Kernel/Interbase/AInterbaseConnection.h"
#include "Kernel/Interbase/AInterbaseCursor.h"
#include "Shell/CommandRouter.h"
#include "Tree/ATreeFolder.h"
#include "Tree/CObjRegistry.h"
#include "Tree/DatabaseTreeFixture.h"
#include "Tree/TreeFamilyStatements.h"
#include "platform/CommandIds.h"
#include "platform/MessageBox.h"
#include "platform/Strings.h"
#include "support/CuttableProxy.h"
#include "support/Screens.h"
#include "support/StoredLogons.h"
#include "support/TestServers.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidgetItem>
#include <algorithm>

namespace {

QString TreeDatabase(const ServerSettings& server) {
    return QFileInfo(server.database).absolutePath() + QStringLiteral("/korvane_tree.fdb");
}

QString ServerName(const ServerSettings& server) {
    return server.host + u'/' + server.port;
}

// Runs a statement over an attachment of its own, as another program would.
void RunElsewhere(const ServerSettings& server, const QString& database, QString statement) {
    AInterbaseConnection other;
    QString user = server.user, password = server.password;
    QString connect = ATreeInterbaseRoot::ConnectText(ServerName(server), database);
    ASSERT_EQ(other.connect(&user, &password, &connect, 0), 1) << qPrintable(other.GetError());
    AInterbaseCursor cursor(&other, &statement, 0);
    ASSERT_EQ(cursor.execute(), 0) << qPrintable(*cursor.GetErrorText());
    cursor.close();
    other.CommitTransaction();
    other.disconnect();
}

class InterbaseTreeTest : public DatabaseTreeTest {
protected:
    // A connection node attached silently, as a stored login makes it; null when it failed.
    ATreeInterbaseRoot* Connect(const ServerSettings& server, const QString& database) {
        const QString serverName = ServerName(server);
        auto* root = new ATreeInterbaseRoot(&server.user, &server.password, &database, &serverName);
        if (!bar->CreateAndRegister(root, bar->GetProjectRoot()) || !StoredLogons::Connected(*bar, root)) {
            return nullptr;
        }
        return root;
    }

    // A connection node to the tree's database through the relay.
    ATreeInterbaseRoot* ConnectThrough(const CuttableProxy& proxy, const ServerSettings& server) {
        ServerSettings relayed = server;
        relayed.host = QStringLiteral("127.0.0.1");
        relayed.port = QString::number(proxy.Port());
        return Connect(relayed, TreeDatabase(server));
    }

    // The labels without the catalog's blank padding.
    static QStringList Labels(const ATreeElement* node) { return Trimmed(DatabaseTreeTest::Labels(node)); }
    QStringList Listed(ATreeElement* node, const QStringList& path) {
        return Trimmed(DatabaseTreeTest::Listed(node, path));
    }

    static QStringList Trimmed(QStringList labels) {
        for (QString& label : labels) {
            label = label.trimmed();
        }
        return labels;
    }
};

TEST_F(InterbaseTreeTest, LabelsConnectTextsAndTheNineFolders) {
    const struct {
        const char* database;
        const char* user;
        const char* label;
    } labels[] = {
        {"C:\\DATA\\STOCK.GDB", "clerk", "Interbase Database : STOCK.GDB - CLERK"},
        {"/srv/db/stock.fdb", "clerk", "Interbase Database : STOCK.FDB - CLERK"},
        {"", "clerk", "Interbase Database : (DEFAULT) - CLERK"},
    };
    for (const auto& c : labels) {
        const QString user = QString::fromUtf8(c.user), password, database = QString::fromUtf8(c.database);
        ATreeInterbaseRoot root(&user, &password, &database, nullptr);
        EXPECT_EQ(root.MakeTitle(), QString::fromUtf8(c.label));
    }
    const QString path = QStringLiteral("/srv/db/stock.fdb");
    EXPECT_EQ(ATreeInterbaseRoot::ConnectText(QString(), path), path);
    EXPECT_EQ(ATreeInterbaseRoot::ConnectText(QStringLiteral("(default)"), path), path);
    EXPECT_EQ(ATreeInterbaseRoot::ConnectText(QStringLiteral("ALPHA"), path),
              QStringLiteral("ALPHA:") + path);
    EXPECT_EQ(ATreeInterbaseRoot::ConnectText(QStringLiteral("127.0.0.1/53050"), path),
              QStringLiteral("127.0.0.1/53050:") + path);

    KORVANE_REQUIRE_SERVER(server, "firebird");
    ATreeInterbaseRoot* root = Connect(server, TreeDatabase(server));
    ASSERT_NE(root, nullptr) << qPrintable(boxes.texts().join(u'\n'));
    const QString label = QStringLiteral("Interbase Database : KORVANE_TREE.FDB - ") + server.user.toUpper();
    EXPECT_EQ(Label(root), label);
    EXPECT_EQ(root->GetTheIconId(), 418);
    EXPECT_EQ(root->GetTheIconNo(), 91);
    ATreeInterbaseRoot* second = Connect(server, TreeDatabase(server));
    ATreeInterbaseRoot* third = Connect(server, TreeDatabase(server));
    ASSERT_TRUE(second != nullptr && third != nullptr);
    EXPECT_EQ(Label(second), label + QStringLiteral(" - 2"));
    EXPECT_EQ(Label(third), label + QStringLiteral(" - 3"));
    EXPECT_EQ(root->GetPasswordParameterIndex(), 1);

    Expand(root);
    const QStringList folders = Labels(root);
    const QStringList names{"Domains",  "Tables",     "Indexes",    "Views", "Procedures",
                            "Triggers", "Generators", "Exceptions", "Roles"};
    ASSERT_EQ(folders.size(), names.size()) << qPrintable(folders.join(u','));
    for (int i = 0; i < names.size(); ++i) {
        EXPECT_TRUE(folders.at(i).startsWith(names.at(i) + QStringLiteral(" [")))
            << qPrintable(folders.at(i));
    }
    EXPECT_EQ(folders.at(3), QStringLiteral("Views [1]"));
    EXPECT_EQ(folders.at(4), QStringLiteral("Procedures [1]"));
    EXPECT_EQ(folders.at(7), QStringLiteral("Exceptions [1]"));
    EXPECT_EQ(boxes.count(), 0) << qPrintable(boxes.texts().join(u'\n'));
}

TEST_F(InterbaseTreeTest, ANodeWithoutALoginTakesTheDialogsConnectionAndTexts) {
    KORVANE_REQUIRE_SERVER(server, "firebird");
    const QString database = TreeDatabase(server);
    whenModalOpens<AInterLoginDlg>([&](AInterLoginDlg* dialog) {
        dialog->SetFieldText(AInterLoginDlg::User, server.user);
        dialog->SetFieldText(AInterLoginDlg::Password, server.password);
        dialog->SetFieldText(AInterLoginDlg::Protocol, QStringLiteral("TCP"));
        dialog->SetFieldText(AInterLoginDlg::Server, ServerName(server));
        dialog->SetFieldText(AInterLoginDlg::Database, database);
        dialog->OnOK();
        // The dialog stays open and busy while its login is on its way.
        EXPECT_TRUE(QTest::qWaitFor([dialog] { return !dialog->IsConnecting(); }, 60000));
        if (dialog->isVisible()) {
            dialog->reject();
        }
    });
    bar->InsertNewInterbaseRoot();
    EXPECT_EQ(boxes.count(), 0) << qPrintable(boxes.texts().join(u'\n'));
    auto* root = dynamic_cast<ATreeInterbaseRoot*>(bar->GetCurrentElement());
    ASSERT_NE(root, nullptr);
    ASSERT_NE(root->GetConnection(), nullptr);
    EXPECT_EQ(root->GetStoredParameters(),
              QStringList({server.user, server.password, database, ServerName(server)}));
    EXPECT_EQ(Label(root),
              QStringLiteral("Interbase Database : KORVANE_TREE.FDB - ") + server.user.toUpper());
    EXPECT_EQ(Listed(root, {"Exceptions"}), QStringList({"E_NEGATIVE"}));
}

TEST_F(InterbaseTreeTest, TheFixtureTreeAsTheCatalogHasIt) {
    KORVANE_REQUIRE_SERVER(server, "firebird");
    ATreeInterbaseRoot* root = Connect(server, TreeDatabase(server));
    ASSERT_NE(root, nullptr);
    const QStringList tables = Listed(root, {"Tables"});
    for (const char* table : {"CUSTOMER", "NO_KEYS", "ORDERS", "TYPES_T", "it's \"odd\"", "MON$ATTACHMENTS",
                              "SEC$USERS", "RDB$RELATIONS"}) {
        EXPECT_TRUE(tables.contains(QString::fromUtf8(table))) << table;
    }
    EXPECT_FALSE(tables.contains(QStringLiteral("V_BIG_ORDERS")));

    const QStringList customer = {"Tables", "CUSTOMER"};
    EXPECT_EQ(Listed(root, customer), QStringList({"Columns [5]", "Indexes [3]", "Constraints",
                                                   "Dependent Objects [2]", "Dependent On"}));
    EXPECT_EQ(Listed(root, customer + QStringList{"Columns"}),
              QStringList({"CUST_NO integer NOT NULL", "REGION char(2) NOT NULL",
                           "CODE [D_CODE] varchar(8) NOT NULL", "NAME varchar(40)",
                           "CREDIT [D_AMOUNT] numeric(9,2)"}));
    EXPECT_EQ(Listed(root, customer + QStringList{"Constraints"}),
              QStringList({"Primary Key - PK_CUSTOMER [1]", "Unique Constraints [1]",
                           "Foreign Key Constraints", "Check Constraints [1]"}));
    const QStringList constraints = customer + QStringList{"Constraints"};
    EXPECT_EQ(Listed(root, constraints + QStringList{"Primary Key"}),
              QStringList({"CUST_NO integer NOT NULL", "REGION char(2) NOT NULL", "PK_CUSTOMER",
                           "Ref by: ORDERS (FK_ORDERS_CUSTOMER)"}));
    EXPECT_EQ(Listed(root, constraints + QStringList{"Primary Key", "Ref by"}),
              QStringList({"CUST_NO integer", "REGION char(2)"}));
    EXPECT_EQ(Listed(root, constraints + QStringList{"Unique Constraints"}),
              QStringList({"UQ_CUSTOMER_CODE - UQ_CUSTOMER_CODE"}));
    EXPECT_EQ(Listed(root, constraints + QStringList{"Unique Constraints", "UQ_CUSTOMER_CODE"}),
              QStringList({"CODE [D_CODE] varchar(8) NOT NULL"}));
    EXPECT_EQ(Listed(root, constraints + QStringList{"Check Constraints"}),
              QStringList({"CK_CUSTOMER_CREDIT"}));
    const QStringList indexes = Listed(root, customer + QStringList{"Indexes"});
    EXPECT_TRUE(indexes.contains(QStringLiteral("IX_CUSTOMER_NAME"))) << qPrintable(indexes.join(u','));
    EXPECT_EQ(Listed(root, customer + QStringList{"Indexes", "IX_CUSTOMER_NAME"}),
              QStringList({"NAME varchar(40)", "REGION char(2) NOT NULL"}));

    const QStringList orders = {"Tables", "ORDERS", "Constraints"};
    const QStringList ordersKey = Listed(root, orders + QStringList{"Primary Key - RDB$PRIMARY"});
    ASSERT_FALSE(ordersKey.isEmpty());
    EXPECT_EQ(ordersKey.first(), QStringLiteral("ORDER_NO integer NOT NULL"));
    EXPECT_TRUE(ordersKey.at(1).startsWith(QStringLiteral("INTEG_"))) << qPrintable(ordersKey.join(u','));
    EXPECT_EQ(ordersKey.last(), QStringLiteral("Ref by: ORDERS (FK_ORDERS_PARENT)"));
    EXPECT_EQ(Listed(root, orders + QStringList{"Foreign Key Constraints"}),
              QStringList({"FK_ORDERS_CUSTOMER - FK_ORDERS_CUSTOMER", "FK_ORDERS_CODE - FK_ORDERS_CODE",
                           "FK_ORDERS_PARENT - FK_ORDERS_PARENT"}));
    const QStringList byCode = orders + QStringList{"Foreign Key Constraints", "FK_ORDERS_CODE"};
    EXPECT_EQ(Listed(root, byCode),
              QStringList({"CUST_CODE varchar(8)", "Ref: CUSTOMER (UQ_CUSTOMER_CODE)"}));
    EXPECT_EQ(Listed(root, byCode + QStringList{"Ref:"}), QStringList({"CODE [D_CODE] varchar(8) NOT NULL"}));
    const QStringList byParent = orders + QStringList{"Foreign Key Constraints", "FK_ORDERS_PARENT"};
    EXPECT_EQ(Listed(root, byParent).last().left(14), QStringLiteral("Ref: ORDERS (I"));
    EXPECT_EQ(Listed(root, {"Tables", "ORDERS", "Columns"}).mid(5),
              QStringList({"TOTAL [D_AMOUNT] numeric(9,2)", "MONTHLY array[12] of  integer"}));

    ATreeElement* dependents = At(root, {"Tables", "ORDERS", "Dependent Objects"});
    ASSERT_NE(dependents, nullptr);
    EXPECT_EQ(Label(dependents), QStringLiteral("Dependent Objects [5]"))
        << "the expression index is neither shown nor counted";
    QStringList shown = Listed(root, {"Tables", "ORDERS", "Dependent Objects"});
    shown.sort();
    ASSERT_EQ(shown.size(), 5) << qPrintable(shown.join(u','));
    EXPECT_TRUE(shown.at(0).startsWith(QStringLiteral("CHECK_")) &&
                shown.at(1).startsWith(QStringLiteral("CHECK_")));
    EXPECT_EQ(shown.mid(2), QStringList({"P_ADD_ORDER", "T_ORDERS_BI", "V_BIG_ORDERS"}));
    EXPECT_EQ(Child(dependents, QStringLiteral("V_BIG_ORDERS"))->GetClassName(),
              QStringLiteral("ATreeInterbaseView"));

    ATreeElement* procedure = At(root, {"Procedures", "P_ADD_ORDER", "Dependent On"});
    ASSERT_NE(procedure, nullptr);
    EXPECT_EQ(Label(procedure), QStringLiteral("Dependent On [2]")) << "the generator is not counted";
    QStringList usedByProcedure = Listed(root, {"Procedures", "P_ADD_ORDER", "Dependent On"});
    usedByProcedure.sort();
    EXPECT_EQ(usedByProcedure, QStringList({"E_NEGATIVE", "ORDERS"}));
    EXPECT_EQ(Listed(root, {"Procedures", "P_ADD_ORDER"}),
              QStringList({"Dependent Objects", "Dependent On [2]"}));
    EXPECT_EQ(Listed(root, {"Triggers", "T_ORDERS_BI"}), QStringList({"Dependent On [1]"}));

    ATreeElement* domainUsers = At(root, {"Domains", "D_AMOUNT", "Dependent Objects"});
    ASSERT_NE(domainUsers, nullptr);
    EXPECT_EQ(Label(domainUsers), QStringLiteral("Dependent Objects [3]"));
    Expand(domainUsers);
    EXPECT_EQ(Child(domainUsers, QStringLiteral("V_BIG_ORDERS"))->GetClassName(),
              QStringLiteral("ATreeInterbaseView"));
    EXPECT_EQ(Child(domainUsers, QStringLiteral("CUSTOMER"))->GetClassName(),
              QStringLiteral("ATreeInterbaseTable"));

    EXPECT_EQ(Listed(root, {"Views"}), QStringList({"V_BIG_ORDERS"}));
    EXPECT_EQ(Listed(root, {"Views", "V_BIG_ORDERS"}),
              QStringList({"Dependent Objects", "Dependent On [1]"}));
    EXPECT_EQ(Listed(root, {"Roles"}), QStringList({"RDB$ADMIN", "R_CLERK"}));
    EXPECT_EQ(Listed(root, {"Exceptions"}), QStringList({"E_NEGATIVE"}));
    EXPECT_EQ(Listed(root, {"Exceptions", "E_NEGATIVE"}), QStringList({"Dependent Objects [1]"}));
    const QStringList generators = Listed(root, {"Generators"});
    EXPECT_TRUE(generators.contains(QStringLiteral("GEN_ORDER_ID")) &&
                generators.contains(QStringLiteral("SEQ_UNUSED")));
    EXPECT_TRUE(Listed(root, {"Triggers"}).contains(QStringLiteral("T_ORDERS_BI")));
    const QStringList allIndexes = Listed(root, {"Indexes"});
    EXPECT_TRUE(allIndexes.contains(QStringLiteral("IX_CUSTOMER_NAME")) &&
                allIndexes.contains(QStringLiteral("pk'odd")));
    EXPECT_EQ(Listed(root, {"Indexes", "IX_CUSTOMER_NAME"}),
              QStringList({"NAME varchar(40)", "REGION char(2) NOT NULL"}));
    EXPECT_EQ(boxes.count(), 0) << qPrintable(boxes.texts().join(u'\n'));

    bar->GetTreeCtrl()->collapseAll();
    bar->GetProjectRoot()->GetEntry()->setExpanded(true);
    root->GetEntry()->setExpanded(true);
    for (ATreeElement* node = At(root, constraints + QStringList{"Primary Key"}); node != root;
         node = node->GetParentElement()) {
        node->GetEntry()->setExpanded(true);
    }
    bar->GetTreeCtrl()->scrollToItem(Child(root, QStringLiteral("Tables"))->GetEntry(),
                                     QAbstractItemView::PositionAtTop);
    grabToPng(frame.get(), QStringLiteral("interbase-tree"));
}

TEST_F(InterbaseTreeTest, NamesWithQuotesAndColumnDefinitions) {
    KORVANE_REQUIRE_SERVER(server, "firebird");
    ATreeInterbaseRoot* root = Connect(server, TreeDatabase(server));
    ASSERT_NE(root, nullptr);
    const QStringList odd = {"Tables", "it's \"odd\""};
    EXPECT_EQ(Listed(root, odd + QStringList{"Columns"}),
              QStringList({"col'1 integer NOT NULL", "Mixed varchar(10)"}));
    EXPECT_EQ(Listed(root, odd + QStringList{"Indexes"}), QStringList({"pk'odd"}));
    EXPECT_EQ(Listed(root, odd + QStringList{"Indexes", "pk'odd"}), QStringList({"col'1 integer NOT NULL"}));
    EXPECT_EQ(Listed(root, odd + QStringList{"Constraints"}).first(),
              QStringLiteral("Primary Key - pk'odd [1]"));
    EXPECT_EQ(Listed(root, odd + QStringList{"Constraints", "Primary Key"}),
              QStringList({"col'1 integer NOT NULL", "pk'odd"}));
    EXPECT_EQ(Listed(root, odd + QStringList{"Dependent Objects"}), QStringList());

    EXPECT_EQ(
        Listed(root, {"Tables", "TYPES_T", "Columns"}),
        QStringList({"NAME_V varchar(30) NOT NULL", "NAME_C char(5)", "STAMP timestamp", "NUM9 numeric(9,2)",
                     "NUM18 numeric(18,4)", "DEC4 decimal(4,1)", "BIG bigint", "AT_TIME time", "FLAG boolean",
                     "WHOLE integer", "SMALL smallint", "RATIO double precision", "ROUGH float",
                     "ON_DAY date", "NOTES blob", "BYTES blob(100)", "THREE array[3] of  integer"}));
    EXPECT_EQ(boxes.count(), 0) << qPrintable(boxes.texts().join(u'\n'));
}

TEST_F(InterbaseTreeTest, NoKeysShowsItsFoldersAndAKeyOfNone) {
    KORVANE_REQUIRE_SERVER(server, "firebird");
    ATreeInterbaseRoot* root = Connect(server, TreeDatabase(server));
    ASSERT_NE(root, nullptr);
    const QStringList constraints = {"Tables", "NO_KEYS", "Constraints"};
    ATreeElement* folder = At(root, constraints);
    ASSERT_NE(folder, nullptr);
    EXPECT_EQ(Listed(root, constraints), QStringList({"Primary Key - <none>", "Unique Constraints",
                                                      "Foreign Key Constraints", "Check Constraints"}));
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(folder->GetEntry()->child(i)->childCount(), 0) << "counted 0: no expand button";
    }
    SetOptions(QStringLiteral("0"), QStringLiteral("1"));
    ATreeElement* table = At(root, {"Tables", "NO_KEYS"});
    table->RefreshNode();
    EXPECT_EQ(Listed(table, {"Constraints", "Primary Key"}), QStringList({"<none>"}));
    EXPECT_EQ(Listed(table, {"Constraints", "Check Constraints"}), QStringList());
    EXPECT_EQ(boxes.count(), 0) << qPrintable(boxes.texts().join(u'\n'));
}

TEST_F(InterbaseTreeTest, SystemFlagOneAloneGivesTheSystemPicture) {
    KORVANE_REQUIRE_SERVER(server, "firebird");
    ATreeInterbaseRoot* root = Connect(server, TreeDatabase(server));
    ASSERT_NE(root, nullptr);
    ATreeElement* tables = At(root, {"Tables"});
    ASSERT_NE(tables, nullptr);
    Expand(tables);
    ATreeElement* system = Child(tables, QStringLiteral("MON$ATTACHMENTS"));
    ATreeElement* user = Child(tables, QStringLiteral("CUSTOMER"));
    ASSERT_TRUE(system != nullptr && user != nullptr);
    EXPECT_EQ(system->GetTheIconId(), 358);
    EXPECT_EQ(user->GetTheIconId(), 420);
    // Nodes as a project file restores them, with what their flag was then.
    const struct {
        const char* flag;
        int iconId;
        int imageIndex;
    } cases[] = {{"1", 358, 82}, {"0", 420, 93}, {"NULL", 420, 93}, {"", 420, 93}, {"3", 420, 93}};
    for (const auto& c : cases) {
        auto* table =
            new ATreeInterbaseTable(QString(), QStringLiteral("CUSTOMER"), QString::fromUtf8(c.flag));
        table->SetTitle(QStringLiteral("CUSTOMER"));
        ASSERT_TRUE(bar->CreateAndRegister(table, tables));
        EXPECT_EQ(table->GetTheIconId(), c.iconId) << c.flag;
        EXPECT_EQ(table->GetTheIconNo(), c.imageIndex) << c.flag;
    }
    const QStringList triggers = {"Triggers"};
    ATreeElement* trigger = At(root, triggers + QStringList{"T_ORDERS_BI"});
    ASSERT_NE(trigger, nullptr);
    EXPECT_EQ(trigger->GetTheIconId(), 829);
    EXPECT_EQ(trigger->GetTheIconNo(), 107);
    ATreeElement* roles = At(root, {"Roles"});
    Expand(roles);
    ATreeElement* role = Child(roles, QStringLiteral("R_CLERK"));
    ASSERT_NE(role, nullptr);
    EXPECT_EQ(role->GetTheIconNo(), 99);
    EXPECT_EQ(role->GetEntry()->childCount(), 0) << "a role never expands";
}

TEST_F(InterbaseTreeTest, CountingFollowsTheOptions) {
    KORVANE_REQUIRE_SERVER(server, "firebird");
    struct Case {
        const char* checkChild;
        const char* showCount;
        const char* tables;
        bool exceptionButton;
    };
    const Case cases[] = {
        {"1", "1", "Tables [", false},
        {"1", "0", "Tables", false},
        {"0", "1", "Tables", true},
    };
    for (const Case& c : cases) {
        SetOptions(QString::fromLatin1(c.checkChild), QString::fromLatin1(c.showCount));
        ATreeInterbaseRoot* root = Connect(server, server.database);
        ASSERT_NE(root, nullptr);
        Expand(root);
        ATreeElement* tables = Child(root, QStringLiteral("Tables"));
        EXPECT_TRUE(Label(tables).startsWith(QString::fromLatin1(c.tables))) << qPrintable(Label(tables));
        EXPECT_EQ(Label(tables).contains(u'['), QLatin1String(c.tables).endsWith(u'['));
        EXPECT_TRUE(ShowsExpandButton(tables->GetEntry()));
        ATreeElement* exceptions = Child(root, QStringLiteral("Exceptions"));
        EXPECT_EQ(Label(exceptions), QStringLiteral("Exceptions")) << c.checkChild << c.showCount;
        EXPECT_EQ(ShowsExpandButton(exceptions->GetEntry()), c.exceptionButton)
            << c.checkChild << c.showCount;
        Expand(exceptions);
        EXPECT_EQ(exceptions->GetEntry()->childCount(), 0);
    }
    SetOptions(QStringLiteral("1"), QStringLiteral("1"));
    ATreeInterbaseRoot* tree = Connect(server, TreeDatabase(server));
    ASSERT_NE(tree, nullptr);
    ATreeElement* checks = At(tree, {"Tables", "CUSTOMER", "Constraints", "Check Constraints"});
    ASSERT_NE(checks, nullptr);
    EXPECT_EQ(Label(checks), QStringLiteral("Check Constraints [1]"));
    EXPECT_EQ(boxes.count(), 0) << qPrintable(boxes.texts().join(u'\n'));
}

// The counts and the key's name wait for the server on the connection's worker: while it does not
// answer, the window beats on and each folder shows its expand button; a node that goes meanwhile
// takes its answers with it. Once the server answers, the labels are what the catalog says.
TEST_F(InterbaseTreeTest, CountsAndTheKeysNameWaitForTheServerOnTheWorker) {
    KORVANE_REQUIRE_SERVER(server, "firebird");
    CuttableProxy proxy(server.host, server.port.toInt());
    ASSERT_NE(proxy.Port(), 0);
    ATreeInterbaseRoot* root = ConnectThrough(proxy, server);
    ASSERT_NE(root, nullptr);
    ATreeElement* constraints = At(root, {"Tables", "CUSTOMER", "Constraints"});
    ASSERT_NE(constraints, nullptr);
    proxy.Hold(true);
    ExpandWhileTheServerHolds(
        constraints,
        [&] {
            ATreeElement* key = Child(constraints, QStringLiteral("Primary Key"));
            ASSERT_NE(key, nullptr);
            EXPECT_EQ(Label(key), QStringLiteral("Primary Key"));
            EXPECT_EQ(key->GetEntry()->childCount(), 1) << "the expand button before the count";
        },
        [&proxy] { proxy.Hold(false); });
    EXPECT_EQ(Labels(constraints), QStringList({"Primary Key - PK_CUSTOMER [1]", "Unique Constraints [1]",
                                                "Foreign Key Constraints", "Check Constraints [1]"}));

    // The table's folders go while the server holds their counts.
    ATreeElement* customer = constraints->GetParentElement();
    proxy.Hold(true);
    customer->RefreshNode();
    ASSERT_TRUE(ListingRuns(customer));
    bar->DeleteChildElements(customer, false, false);
    proxy.Hold(false);
    ASSERT_TRUE(Settled(root->GetConnection()));
    EXPECT_EQ(customer->GetEntry()->childCount(), 0);
    EXPECT_EQ(boxes.count(), 0) << qPrintable(boxes.texts().join(u'\n'));
}

TEST_F(InterbaseTreeTest, EveryFolderExpandsToWhatItsCountSays) {
    KORVANE_REQUIRE_SERVER(server, "firebird");
    ATreeInterbaseRoot* root = Connect(server, TreeDatabase(server));
    ASSERT_NE(root, nullptr);
    struct Case {
        QStringList path;
        int count;
        QStringList shown; // empty: not compared
    };
    const Case cases[] = {
        // User domains alone: no system domain, no implicit RDB$nnn of a column without a domain.
        {{"Domains"}, 2, {"D_AMOUNT", "D_CODE"}},
        // The expression index depends on ORDERS but has no node.
        {{"Tables", "ORDERS", "Dependent Objects"}, 5, {}},
        // The generators that the procedure and the trigger use have no node either.
        {{"Procedures", "P_ADD_ORDER", "Dependent On"}, 2, {}},
        {{"Triggers", "T_ORDERS_BI", "Dependent On"}, 1, {"ORDERS"}},
        {{"Domains", "D_AMOUNT", "Dependent Objects"}, 3, {}},
        {{"Exceptions", "E_NEGATIVE", "Dependent Objects"}, 1, {"P_ADD_ORDER"}},
        // Only the implicit domain of the computed column depends on PERSON.
        {{"Tables", "PERSON", "Dependent Objects"}, 0, {}},
        {{"Triggers"}, -1, {}},
        {{"Tables", "CUSTOMER", "Columns"}, 5, {}},
    };
    for (const Case& c : cases) {
        ATreeElement* folder = At(root, c.path);
        ASSERT_NE(folder, nullptr) << qPrintable(c.path.join(u'/'));
        const int counted = CountInLabel(Label(folder));
        if (c.count >= 0) {
            EXPECT_EQ(counted, c.count) << qPrintable(Label(folder));
        }
        if (counted == 0) {
            EXPECT_EQ(folder->GetEntry()->childCount(), 0)
                << "no expand button: " << qPrintable(Label(folder));
        }
        Expand(folder);
        const QStringList shown = Labels(folder);
        EXPECT_EQ(shown.size(), counted)
            << qPrintable(c.path.join(u'/')) << ": " << qPrintable(shown.join(u','));
        if (!c.shown.isEmpty()) {
            EXPECT_EQ(shown, c.shown) << qPrintable(c.path.join(u'/'));
        }
    }
    EXPECT_EQ(boxes.count(), 0) << qPrintable(boxes.texts().join(u'\n'));
}

TEST_F(InterbaseTreeTest, DependentOnReadsTheObjectTypesNamesAlone) {
    KORVANE_REQUIRE_SERVER(server, "firebird");
    ATreeInterbaseRoot* root = Connect(server, TreeDatabase(server));
    ASSERT_NE(root, nullptr);
    // Type 0 names a value of some twenty other catalog fields: one row per dependency it is.
    InterbaseCatalogSession session(*static_cast<AInterbaseConnection*>(root->GetConnection()));
    for (const char* statement : {InterbaseStatements::DependsOn, InterbaseStatements::Dependents}) {
        const QString name = statement == InterbaseStatements::DependsOn ? QStringLiteral("T_ORDERS_BI")
                                                                         : QStringLiteral("V_BIG_ORDERS");
        QList<QStringList> rows;
        QString error;
        ASSERT_TRUE(session.run(
            TreeFamilyStatements::Fill(statement, {QString(), name, QString()},
                                       [&session](const QString& value) { return session.literal(value); }),
            2,
            [&rows](const QStringList& row) {
                rows.append(Trimmed(row));
                return true;
            },
            error))
            << qPrintable(error);
        const QList<QStringList> expected = statement == InterbaseStatements::DependsOn
                                                ? QList<QStringList>{{"ORDERS", "RELATION"}}
                                                : QList<QStringList>{};
        EXPECT_EQ(rows, expected) << qPrintable(name);
    }
    EXPECT_EQ(Listed(root, {"Views", "V_BIG_ORDERS", "Dependent On"}), QStringList({"ORDERS"}));
}

TEST_F(InterbaseTreeTest, AnyTriggerFlagButZeroGivesTheSystemPicture) {
    KORVANE_REQUIRE_SERVER(server, "firebird");
    ATreeInterbaseRoot* root = Connect(server, TreeDatabase(server));
    ASSERT_NE(root, nullptr);
    ATreeElement* triggers = At(root, {"Triggers"});
    ASSERT_NE(triggers, nullptr);
    Expand(triggers);
    // The server flags the triggers of a check constraint with 3.
    const std::pair<const char*, int> listed[] = {
        {"CHECK_1", 363}, {"RDB$TRIGGER_1", 363}, {"T_ORDERS_BI", 829}};
    for (const auto& [name, iconId] : listed) {
        ATreeElement* trigger = Child(triggers, QString::fromLatin1(name));
        ASSERT_NE(trigger, nullptr) << name;
        EXPECT_EQ(trigger->GetTheIconId(), iconId) << name;
    }
    // The same with the flag a dependency folder reads for each trigger.
    ATreeElement* dependents = At(root, {"Tables", "ORDERS", "Dependent Objects"});
    ASSERT_NE(dependents, nullptr);
    Expand(dependents);
    for (int i = 0; i < dependents->GetEntry()->childCount(); ++i) {
        const ATreeElement* node = bar->FindElementByItem(dependents->GetEntry()->child(i));
        if (Label(node).startsWith(QStringLiteral("CHECK_"))) {
            EXPECT_EQ(node->GetTheIconId(), 363) << qPrintable(Label(node));
            EXPECT_EQ(node->GetTheIconNo(), 87) << qPrintable(Label(node));
        }
    }
    // Triggers as a project file restores them, with the flag they had then.
    const std::pair<const char*, int> restored[] = {
        {"1", 87}, {"3", 87}, {"0", 107}, {"NULL", 107}, {"", 107}};
    for (const auto& [flag, imageIndex] : restored) {
        ATreeElement* trigger = CObjRegistry::CreateObject(QStringLiteral("ATreeInterbaseTrigger"));
        const QStringList parameters{QString(), QStringLiteral("CHECK_1"), QString::fromLatin1(flag)};
        trigger->InitializeClass(&parameters);
        trigger->SetTitle(QStringLiteral("CHECK_1"));
        ASSERT_TRUE(bar->CreateAndRegister(trigger, triggers));
        EXPECT_EQ(trigger->GetTheIconNo(), imageIndex) << flag;
    }
    EXPECT_EQ(boxes.count(), 0) << qPrintable(boxes.texts().join(u'\n'));
    bar->GetTreeCtrl()->collapseAll();
    bar->GetProjectRoot()->GetEntry()->setExpanded(true);
    root->GetEntry()->setExpanded(true);
    triggers->GetEntry()->setExpanded(true);
    bar->GetTreeCtrl()->scrollToItem(Child(triggers, QStringLiteral("CHECK_1"))->GetEntry(),
                                     QAbstractItemView::PositionAtTop);
    grabToPng(frame.get(), QStringLiteral("interbase-triggers"));
}

TEST_F(InterbaseTreeTest, TheDomainsFolderOffersNoNewForNothingHappens) {
    KORVANE_REQUIRE_SERVER(server, "firebird");
    ATreeInterbaseRoot* root = Connect(server, TreeDatabase(server));
    ASSERT_NE(root, nullptr);
    Expand(root);
    ATreeElement* domains = Child(root, QStringLiteral("Domains"));
    ASSERT_NE(domains, nullptr);
    bar->SelectAndMakeCurrent(domains->GetEntry());
    domains->OnSetFocus();
    frame->GetCommandRouter()->Refresh();
    EXPECT_FALSE(frame->GetAction(CommandId::NewObject)->isEnabled());
    EXPECT_TRUE(frame->GetAction(CommandId::Refresh)->isEnabled());
    bar->GetMenu()->CreatePopupMenu();
    domains->OnRClick();
    EXPECT_EQ(bar->GetMenu()->FindMenuItem(CommandId::NewObject), nullptr);
    EXPECT_NE(bar->GetMenu()->FindMenuItem(CommandId::Refresh), nullptr);
}

TEST_F(InterbaseTreeTest, ABusyConnectionRefusesAndListsOnceFreeAgain) {
    KORVANE_REQUIRE_SERVER(server, "firebird");
    ATreeInterbaseRoot* root = Connect(server, TreeDatabase(server));
    ASSERT_NE(root, nullptr);
    Expand(root);
    ATreeElement* views = Child(root, QStringLiteral("Views"));
    auto* connection = static_cast<AInterbaseConnection*>(root->GetConnection());
    connection->SetBusy(BusyState::Executing);
    bar->SelectAndMakeCurrent(views->GetEntry());
    views->OnExpanding();
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.texts().first(), Strings::load(323));
    EXPECT_EQ(views->GetAlreadyLoaded(), 0);
    EXPECT_EQ(views->GetEntry()->childCount(), 0);
    connection->SetBusy(BusyState::Free);
    views->RefreshNode();
    ASSERT_TRUE(WaitFor([&] { return !ListingRuns(views); }));
    EXPECT_EQ(Labels(views), QStringList({"V_BIG_ORDERS"}));
    EXPECT_EQ(boxes.count(), 1);
}

TEST_F(InterbaseTreeTest, ALostAttachmentLogsInAgainOnceAndLists) {
    KORVANE_REQUIRE_SERVER(server, "firebird");
    ATreeInterbaseRoot* root = Connect(server, TreeDatabase(server));
    ASSERT_NE(root, nullptr);
    Expand(root);
    AConnection* connection = root->GetConnection();
    QString statement = QStringLiteral("SELECT CURRENT_CONNECTION FROM RDB$DATABASE");
    QString id;
    {
        AInterbaseCursor cursor(connection, &statement, 0);
        cursor.describeSelect(connection, &id);
        ASSERT_EQ(cursor.execute(), 0);
        cursor.fetch();
        cursor.close();
    }
    RunElsewhere(
        server, TreeDatabase(server),
        QStringLiteral("DELETE FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID = %1").arg(id.trimmed()));
    ATreeElement* views = Child(root, QStringLiteral("Views"));
    // A login again with a password the server no longer takes says why, in the server's words.
    const QStringList refused = RefusedLoginAgain(root, views);
    ASSERT_EQ(refused.size(), 1) << qPrintable(refused.join(u'\n'));
    EXPECT_TRUE(refused.first().contains(QStringLiteral("user name and password are not defined")))
        << qPrintable(refused.first());
    frame->GetOutputBar()->GetOutputEdit()->clear();
    Expand(views);
    EXPECT_EQ(boxes.count(), 0) << qPrintable(boxes.texts().join(u'\n'));
    EXPECT_EQ(views->GetAlreadyLoaded(), 1);
    EXPECT_EQ(Labels(views), QStringList({"V_BIG_ORDERS"}));
    EXPECT_EQ(OutputLines(), LoggedInAgain(root));
    EXPECT_EQ(root->GetConnection(), connection) << "the nodes below keep their connection";
    Expand(Child(root, QStringLiteral("Roles")));
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(OutputLines().size(), 1) << "said once";
}

TEST_F(InterbaseTreeTest, ExitWithAnAttachmentTheNetworkLostShowsNothing) {
    KORVANE_REQUIRE_SERVER(server, "firebird");
    CuttableProxy proxy(server.host, server.port.toInt());
    ASSERT_NE(proxy.Port(), 0);
    ATreeInterbaseRoot* root = ConnectThrough(proxy, server);
    ASSERT_NE(root, nullptr) << qPrintable(boxes.texts().join(u'\n'));
    EXPECT_EQ(Listed(root, {"Views"}), QStringList({"V_BIG_ORDERS"}));
    proxy.Cut();
    frame->show();
    // The project is not kept; the window goes and its sessions are closed after it.
    boxes.answer(MessageBox::IdNo);
    frame->GetAction(CommandId::AppExit)->trigger();
    ASSERT_TRUE(WaitFor([this] { return !frame->isVisible(); }));
    ASSERT_EQ(boxes.count(), 1) << qPrintable(boxes.texts().join(u'\n'));
    frame.reset();
    EXPECT_EQ(boxes.count(), 1) << qPrintable(boxes.texts().join(u'\n'));
    // A frame of its own for the fixture's end.
    frame = std::make_unique<CMainFrame>();
    ASSERT_TRUE(frame->Create());
    bar = frame->GetWorkBar();
}

TEST_F(InterbaseTreeTest, RefreshSeesWhatAnotherAttachmentMade) {
    KORVANE_REQUIRE_SERVER(server, "firebird");
    ATreeInterbaseRoot* root = Connect(server, TreeDatabase(server));
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(Listed(root, {"Exceptions"}), QStringList({"E_NEGATIVE"}));
    RunElsewhere(server, TreeDatabase(server), QStringLiteral("CREATE EXCEPTION E_LATER 'later'"));
    ATreeElement* exceptions = Child(root, QStringLiteral("Exceptions"));
    exceptions->RefreshNode();
    ASSERT_TRUE(WaitFor([&] { return !ListingRuns(exceptions); }));
    EXPECT_EQ(Labels(exceptions), QStringList({"E_LATER", "E_NEGATIVE"}));
    RunElsewhere(server, TreeDatabase(server), QStringLiteral("DROP EXCEPTION E_LATER"));
    EXPECT_EQ(boxes.count(), 0) << qPrintable(boxes.texts().join(u'\n'));
}

TEST_F(InterbaseTreeTest, ARootSavedBeforeItWasExpandedOpensFromTheProject) {
    KORVANE_REQUIRE_SERVER(server, "firebird");
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("fresh.kvn"));
    ASSERT_NE(Connect(server, TreeDatabase(server)), nullptr);
    ASSERT_FALSE(SaveProjectAs(path).isEmpty());
    EXPECT_EQ(OpenedByRightKey(path).size(), 9);
    EXPECT_EQ(boxes.count(), 0) << qPrintable(boxes.texts().join(u'\n'));
}

TEST_F(InterbaseTreeTest, ProjectReloadsSilentlyAndKeysListAgain) {
    KORVANE_REQUIRE_SERVER(server, "firebird");
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("tree.kvn"));
    ATreeInterbaseRoot* root = Connect(server, TreeDatabase(server));
    ASSERT_NE(root, nullptr);
    const QStringList customer = {"Tables", "CUSTOMER", "Constraints"};
    const QStringList unique = customer + QStringList{"Unique Constraints", "UQ_CUSTOMER_CODE"};
    const QStringList referencedBy = customer + QStringList{"Primary Key", "Ref by"};
    const QStringList foreign = {"Tables", "ORDERS", "Constraints", "Foreign Key Constraints",
                                 "FK_ORDERS_CODE"};
    const QStringList columns[] = {Listed(root, unique), Listed(root, referencedBy), Listed(root, foreign)};
    const QByteArray saved = SaveProjectAs(path);
    ASSERT_FALSE(saved.isEmpty());
    EXPECT_FALSE(saved.contains(server.password.toUtf8()));

    ATreeElement* reloaded = Reopen(path);
    EXPECT_EQ(boxes.count(), 0) << qPrintable(boxes.texts().join(u'\n'));
    ASSERT_NE(reloaded, nullptr);
    ASSERT_NE(reloaded->GetConnection(), nullptr);
    const QStringList paths[] = {unique, referencedBy, foreign};
    for (int i = 0; i < 3; ++i) {
        ATreeElement* key = At(reloaded, paths[i]);
        ASSERT_NE(key, nullptr);
        EXPECT_EQ(Labels(key), columns[i]) << "from the file";
        key->RefreshNode();
        ASSERT_TRUE(WaitFor([&] { return !ListingRuns(key); }));
        EXPECT_EQ(Labels(key), columns[i]) << "listed again";
    }
    EXPECT_EQ(boxes.count(), 0) << qPrintable(boxes.texts().join(u'\n'));

    // The same project with a wrong password: the node stays, marked, and expands to nothing.
    reloaded->SetStoredStringParameter(QStringLiteral("wrong"), 1);
    const QString wrongPath = folder.filePath(QStringLiteral("wrong.kvn"));
    ASSERT_FALSE(SaveProjectAs(wrongPath).isEmpty());
    ATreeElement* failed = Reopen(wrongPath);
    ASSERT_NE(failed, nullptr);
    EXPECT_EQ(failed->GetConnection(), nullptr);
    EXPECT_EQ(failed->GetTheIconId(), 957);
    EXPECT_EQ(failed->GetTheIconNo(), 146);
    // The loader keeps the saved subtree, so that saving again loses nothing; no folder is made.
    const int savedChildren = failed->GetEntry()->childCount();
    EXPECT_EQ(Output().split(u'\n', Qt::SkipEmptyParts).size(), 1) << qPrintable(Output());
    EXPECT_FALSE(Output().contains(QStringLiteral("wrong")));
    bar->SelectAndMakeCurrent(failed->GetEntry());
    failed->OnExpanding();
    EXPECT_EQ(failed->GetEntry()->childCount(), savedChildren);
    EXPECT_EQ(boxes.count(), 0) << qPrintable(boxes.texts().join(u'\n'));
}

// The nodes below the node whose class is one of the names, the node included.
int CountOfClass(const CWorkBar& bar, const QTreeWidgetItem* item, const QStringList& classes) {
    const auto* node = dynamic_cast<const ATreeFamilyElement*>(bar.FindElementByItem(item));
    int count = node != nullptr && classes.contains(QLatin1String(node->Row().className)) ? 1 : 0;
    for (int i = 0; i < item->childCount(); ++i) {
        count += CountOfClass(bar, item->child(i), classes);
    }
    return count;
}

TEST_F(InterbaseTreeTest, AReloadRunsOnlyTheIndexLookupsTheKeyNamesAndTheCounts) {
    KORVANE_REQUIRE_SERVER(server, "firebird");
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("tree.kvn"));
    ATreeInterbaseRoot* root = Connect(server, TreeDatabase(server));
    ASSERT_NE(root, nullptr);
    Listed(root, {"Indexes"});
    Listed(root, {"Tables", "CUSTOMER", "Indexes"});
    Listed(root, {"Tables", "CUSTOMER", "Constraints", "Primary Key"});
    Listed(root, {"Tables", "ORDERS", "Constraints", "Primary Key"});
    ASSERT_FALSE(SaveProjectAs(path).isEmpty());

    FirebirdTrace trace(server, QStringLiteral("korvane_tree.fdb"));
    ASSERT_TRUE(trace.Started());
    ATreeElement* reloaded = Reopen(path);
    ASSERT_NE(reloaded, nullptr);
    ASSERT_TRUE(Settled(reloaded->GetConnection()));
    const QStringList sent =
        trace.Stop([&server] { RunElsewhere(server, TreeDatabase(server), FirebirdTrace::Marker()); });
    ASSERT_NE(reloaded, nullptr);
    EXPECT_EQ(boxes.count(), 0) << qPrintable(boxes.texts().join(u'\n'));
    const QString lookup = QString::fromLatin1(InterbaseStatements::IndexTable).section(u'\'', 0, 0);
    const QString keyNames = QString::fromLatin1(InterbaseStatements::PrimaryKeyNames).section(u'\'', 0, 0);
    const int indexes = CountOfClass(*bar, reloaded->GetEntry(), {QStringLiteral("ATreeInterbaseIndex")});
    const int keyFolders =
        CountOfClass(*bar, reloaded->GetEntry(), {QStringLiteral("ATreeInterbasePrimaryKeyRoot")});
    EXPECT_GT(indexes, 10);
    EXPECT_EQ(keyFolders, 2);
    EXPECT_EQ(sent.filter(lookup).size(), indexes);
    EXPECT_EQ(sent.filter(keyNames).size(), keyFolders);
    // Once read, the folders are counted as when they were made, so that their counts show again.
    const qsizetype counts = std::count_if(sent.cbegin(), sent.cend(), [](const QString& statement) {
        return statement.startsWith(QStringLiteral("SELECT COUNT("), Qt::CaseInsensitive);
    });
    EXPECT_GT(counts, 0);
    EXPECT_EQ(sent.size(), indexes + keyFolders + counts) << qPrintable(sent.join(u'\n'));
}

TEST_F(InterbaseTreeTest, ACopyIsLabelledWithItsConnectionAndSharesIt) {
    KORVANE_REQUIRE_SERVER(server, "firebird");
    ATreeInterbaseRoot* root = Connect(server, TreeDatabase(server));
    ASSERT_NE(root, nullptr);
    ATreeElement* table = At(root, {"Tables", "CUSTOMER"});
    ATreeElement* view = At(root, {"Views", "V_BIG_ORDERS"});
    ASSERT_TRUE(table != nullptr && view != nullptr);
    bar->SelectAndMakeCurrent(bar->GetProjectRoot()->GetEntry());
    const QString title = QStringLiteral("Copies");
    ATreeFolder* copies = bar->InsertNewFolder(&title);
    ASSERT_NE(copies, nullptr);
    ATreeElement* tableCopy = table->Clone(copies, table->GetConnection());
    ATreeElement* viewCopy = view->Clone(copies, view->GetConnection());
    bar->RegisterTreeElement(tableCopy, tableCopy->GetEntry());
    bar->RegisterTreeElement(viewCopy, viewCopy->GetEntry());
    auto* connection = static_cast<AInterbaseConnection*>(root->GetConnection());
    EXPECT_EQ(
        Label(tableCopy),
        QStringLiteral("CUSTOMER - %1 - %2").arg(connection->GetConnect()->toUpper(), server.user.toUpper()));
    EXPECT_EQ(Label(viewCopy), QStringLiteral("V_BIG_ORDERS"));
    EXPECT_EQ(tableCopy->GetConnection(), root->GetConnection());
    Expand(tableCopy);
    EXPECT_EQ(Labels(tableCopy).size(), 5);

    // Copies of key nodes find their index and table from what they store.
    const QStringList constraints = {"Tables", "ORDERS", "Constraints"};
    ATreeElement* foreign = At(root, constraints + QStringList{"Foreign Key Constraints", "FK_ORDERS_CODE"});
    ATreeElement* key = At(root, {"Tables", "CUSTOMER", "Constraints", "Primary Key"});
    ASSERT_TRUE(foreign != nullptr && key != nullptr);
    for (ATreeElement* node : {foreign, key}) {
        ATreeElement* copy = node->Clone(copies, node->GetConnection());
        bar->RegisterTreeElement(copy, copy->GetEntry());
        Expand(copy);
        Expand(node);
        EXPECT_EQ(Labels(copy), Labels(node)) << qPrintable(Label(copy));
    }

    // Browse is offered on tables and views alone; no object is dropped from here.
    for (ATreeElement* node :
         {table, view, At(root, {"Tables", "CUSTOMER", "Columns"}), At(root, {"Indexes"})}) {
        const bool browse = node == table || node == view;
        EXPECT_EQ(static_cast<ATreeFamilyElement*>(node)->Row().browse, browse) << qPrintable(Label(node));
    }
    EXPECT_EQ(table->OnDropObject(), 0);
    EXPECT_NE(table->GetEntry(), nullptr);

    // The connection node takes its copies with it, before its connection goes.
    const int copiesBefore = copies->GetEntry()->childCount();
    ASSERT_EQ(copiesBefore, 4);
    std::vector<const ATreeElement*> copiesMade;
    for (int i = 0; i < copiesBefore; ++i) {
        copiesMade.push_back(bar->FindElementByItem(copies->GetEntry()->child(i)));
    }
    bar->DeleteChildElements(root, true, false);
    EXPECT_EQ(copies->GetEntry()->childCount(), 0);
    EXPECT_EQ(bar->GetProjectRoot()->GetEntry()->indexOfChild(copies->GetEntry()), 0) << "the folder stays";
    for (const ATreeElement* copy : copiesMade) {
        EXPECT_EQ(bar->FindRegisteredEntry(copy), nullptr);
    }
}

} // namespace
