#include "APostgreSQL/ATreePostgreSQLRoot.h"
#include "APostgreSQL/PostgreSQLCatalogSession.h"
#include "Kernel/PostgreSQL/APostgreSQLConnection.h"
#include "Shell/AStatusBar.h"
#include "Tree/DatabaseTreeFixture.h"
#include "platform/EscapeKey.h"
#include "support/ConnectTimeoutSetting.h"
#include "support/CuttableProxy.h"
#include "support/Heartbeat.h"
#include "support/Screens.h"
#include "support/SilentListener.h"
#include "support/StoredLogons.h"
#include "support/TestServers.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <libpq-fe.h>
#include <thread>

namespace {

const QString TreeDatabase = QStringLiteral("KorvaneTree");

class PostgreSQLTreeTest : public DatabaseTreeTest {
protected:
    // A connection node logged in silently, as a stored profile makes it; null when it failed.
    ATreePostgreSQLRoot* Connect(const ServerSettings& server, const QString& database,
                                 const QString& port = {}) {
        const QString usedPort = port.isEmpty() ? server.port : port;
        auto* root =
            new ATreePostgreSQLRoot(&server.host, &usedPort, &server.user, &server.password, &database);
        // The owner id comes from the connection's worker.
        if (!bar->CreateAndRegister(root, bar->GetProjectRoot()) || !StoredLogons::Connected(*bar, root) ||
            !Settled(root->GetConnection())) {
            return nullptr;
        }
        return root;
    }

    // The same, its sessions relayed to the server through the proxy.
    ATreePostgreSQLRoot* ConnectThrough(const CuttableProxy& proxy, const ServerSettings& server) {
        ServerSettings relayed = server;
        relayed.host = QStringLiteral("127.0.0.1");
        return Connect(relayed, TreeDatabase, QString::number(proxy.Port()));
    }

    // Expands the root, then starts the listing of its folder without waiting for it.
    ATreeElement* StartListing(ATreePostgreSQLRoot* root, const QString& folder) {
        Expand(root);
        ATreeElement* node = Child(root, folder);
        bar->SelectAndMakeCurrent(node->GetEntry());
        node->OnExpanding();
        return node;
    }

    static void Run(ATreePostgreSQLRoot* root, const char* statement) {
        auto* connection = static_cast<APostgreSQLConnection*>(root->GetConnection());
        PQclear(PQexec(connection->GetPGConnection(), statement));
    }
};

TEST_F(PostgreSQLTreeTest, LabelsAndTheThirteenFolders) {
    KORVANE_REQUIRE_SERVER(server, "postgresql");
    ATreePostgreSQLRoot* root = Connect(server, TreeDatabase);
    ASSERT_NE(root, nullptr);
    const QString label =
        QStringLiteral("PostgreSQL Server : %1(KorvaneTree) - KORVANE_TEST").arg(server.host);
    EXPECT_EQ(Label(root), label);
    EXPECT_EQ(root->GetEntry()->childCount(), 1) << "the placeholder";
    ATreePostgreSQLRoot* second = Connect(server, TreeDatabase);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(Label(second), label + QStringLiteral(" - 2"));

    Expand(root);
    const QStringList folders = Labels(root);
    ASSERT_EQ(folders.size(), 13);
    const QStringList names{"Aggregates", "Functions", "Languages", "Operators", "Sequences",
                            "Tables",     "Indexes",   "Triggers",  "Types",     "Views",
                            "Databases",  "Groups",    "Users"};
    for (int i = 0; i < names.size(); ++i) {
        EXPECT_TRUE(folders.at(i).startsWith(names.at(i))) << qPrintable(folders.at(i));
    }
    // t1, o'brien, b\, fk_parent and fk_child belong to the owner; the other role's table does not.
    EXPECT_EQ(folders.at(5), QStringLiteral("Tables [5]"));
    EXPECT_EQ(folders.at(9), QStringLiteral("Views [1]"));
    EXPECT_EQ(boxes.count(), 0) << qPrintable(boxes.texts().join(u'\n'));
}

TEST_F(PostgreSQLTreeTest, EveryFolderListsTheOwnersObjects) {
    KORVANE_REQUIRE_SERVER(server, "postgresql");
    ATreePostgreSQLRoot* root = Connect(server, TreeDatabase);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(Listed(root, {"Tables"}), QStringList({"b\\", "fk_child", "fk_parent", "o'brien", "t1"}));
    const QStringList columns = Listed(root, {"Tables", "t1", "Columns"});
    ASSERT_EQ(columns.size(), 9) << "six system columns first, after the truncate";
    EXPECT_EQ(columns.first(), QStringLiteral("tableoid oid not null"));
    EXPECT_EQ(columns.mid(6), QStringList({"id int4 not null", "a text", "b int4"}));
    EXPECT_EQ(Listed(root, {"Tables", "t1", "Constraints"}), QStringList({"ck2", "t1_b_check"}));
    EXPECT_EQ(
        Listed(root, {"Tables", "t1", "Triggers"}),
        QStringList({"trg (before row - insert or update)", "trga (before row - insert or update or delete )",
                     "trgd (after statement - delete )"}));
    EXPECT_EQ(Listed(root, {"Tables", "t1", "Indexes"}), QStringList({"idx13 (Unique)", "t1_lower_a"}));
    EXPECT_EQ(Listed(root, {"Tables", "t1", "Indexes", "idx13"}),
              QStringList({"id int4 not null", "b int4"}));
    EXPECT_EQ(Listed(root, {"Tables", "t1", "Indexes", "t1_lower_a"}), QStringList());
    EXPECT_EQ(Listed(root, {"Tables", "o'brien", "Rules"}), QStringList({"o'brien_rule"}));
    EXPECT_TRUE(Listed(root, {"Indexes"}).contains(QStringLiteral("idx13 on t1 (Unique)")));
    const QStringList triggers = Listed(root, {"Triggers"});
    EXPECT_TRUE(triggers.contains(QStringLiteral("trg (before row - insert or update) on Table t1")));
    EXPECT_EQ(triggers.filter(QStringLiteral("RI_ConstraintTrigger")).size(), 4) << "the foreign key's own";
    EXPECT_EQ(Listed(root, {"Aggregates"}), QStringList({"mysum int4pl"}));
    EXPECT_EQ(Listed(root, {"Operators"}), QStringList({"### - plus"}));
    EXPECT_EQ(Listed(root, {"Functions"}), QStringList({"mysum", "plus", "trg_fn"}));
    EXPECT_TRUE(Listed(root, {"Languages"}).contains(QStringLiteral("plpgsql - ")));
    EXPECT_TRUE(Listed(root, {"Types"}).contains(QStringLiteral("mood")));
    EXPECT_EQ(Listed(root, {"Views"}), QStringList({"v1"}));
    EXPECT_EQ(Listed(root, {"Sequences"}), QStringList({"s1"}));
    EXPECT_TRUE(Listed(root, {"Users"}).contains(server.user));
    const QStringList databases = Listed(root, {"Databases"});
    EXPECT_TRUE(databases.contains(TreeDatabase) && databases.contains(QStringLiteral("korvanetree")));
    EXPECT_EQ(boxes.count(), 0) << qPrintable(boxes.texts().join(u'\n'));
    bar->GetProjectRoot()->GetEntry()->setExpanded(true);
    Child(root, QStringLiteral("Tables"))->GetEntry()->setExpanded(true);
    bar->GetTreeCtrl()->scrollToTop();
    grabToPng(frame.get(), QStringLiteral("postgresql-tree"));
}

TEST_F(PostgreSQLTreeTest, TodaysRelationAndTriggerKindsAreListedWithTheirKin) {
    KORVANE_REQUIRE_SERVER(server, "postgresql");
    ATreePostgreSQLRoot* root = Connect(server, QStringLiteral("KorvaneKinds"));
    ASSERT_NE(root, nullptr);
    struct Case {
        QStringList path;
        QStringList shown;
        // A folder's label counts what it shows; an index shows no count.
        bool counted = true;
    };
    const QStringList systemColumns{"tableoid oid not null", "cmax cid not null", "xmax xid not null",
                                    "cmin cid not null",     "xmin xid not null", "ctid tid not null"};
    const Case cases[] = {
        // The partitioned table with its partitions; the materialized view with the views.
        {{"Tables"}, {"measures", "measures_2025", "measures_2026", "notes"}},
        {{"Views"}, {"measure_totals", "recent"}},
        // The dropped column is neither listed nor counted.
        {{"Tables", "notes", "Columns"}, systemColumns + QStringList{"id int4", "body text"}},
        // The partitioned table's folders find it.
        {{"Tables", "measures", "Columns"},
         systemColumns + QStringList{"id int4 not null", "taken date not null", "amount numeric"}},
        {{"Tables", "measures", "Constraints"}, {"measures_amount_check"}},
        {{"Tables", "measures", "Indexes"}, {"measures_taken"}},
        {{"Tables", "measures", "Indexes", "measures_taken"}, {"taken date not null"}, false},
        {{"Tables", "notes", "Triggers"}, {"notes_truncate (before statement - truncate)"}},
        // The view's trigger in the connection's folder.
        {{"Triggers"},
         {"notes_truncate (before statement - truncate) on Table notes",
          "recent_insert (instead of row - insert) on Table recent"}},
    };
    for (const Case& c : cases) {
        ATreeElement* node = At(root, c.path);
        ASSERT_NE(node, nullptr) << qPrintable(c.path.join(u'/'));
        const QString label = Label(node);
        Expand(node);
        EXPECT_EQ(Labels(node), c.shown) << qPrintable(c.path.join(u'/'));
        if (c.counted) {
            EXPECT_EQ(CountInLabel(label), c.shown.size()) << qPrintable(label);
        }
    }
    EXPECT_EQ(boxes.count(), 0) << qPrintable(boxes.texts().join(u'\n'));
    bar->GetProjectRoot()->GetEntry()->setExpanded(true);
    bar->GetTreeCtrl()->scrollToTop();
    grabToPng(frame.get(), QStringLiteral("postgresql-kinds"));
}

TEST_F(PostgreSQLTreeTest, NamesWithQuotesAndBackslashesWhateverTheServerReadsThem) {
    KORVANE_REQUIRE_SERVER(server, "postgresql");
    ATreePostgreSQLRoot* root = Connect(server, TreeDatabase);
    ASSERT_NE(root, nullptr);
    // A database owner can switch this off; a backslash then escapes the quote after it.
    Run(root, "SET standard_conforming_strings = off");
    for (const QString& table : {QStringLiteral("o'brien"), QStringLiteral("b\\")}) {
        for (const QString& folder : {QStringLiteral("Columns"), QStringLiteral("Constraints"),
                                      QStringLiteral("Indexes"), QStringLiteral("Rules")}) {
            EXPECT_FALSE(Listed(root, {"Tables", table, folder}).isEmpty())
                << qPrintable(table) << " " << qPrintable(folder);
        }
    }
    EXPECT_EQ(boxes.count(), 0) << qPrintable(boxes.texts().join(u'\n'));
}

TEST_F(PostgreSQLTreeTest, OwnerIsLookedUpForTheSessionsDatabaseUnchanged) {
    KORVANE_REQUIRE_SERVER(server, "postgresql");
    ATreePostgreSQLRoot* mixed = Connect(server, TreeDatabase);
    ATreePostgreSQLRoot* lower = Connect(server, QStringLiteral("korvanetree"));
    ASSERT_TRUE(mixed != nullptr && lower != nullptr);
    EXPECT_NE(mixed->GetOwnerId().trimmed(), lower->GetOwnerId().trimmed());
    EXPECT_FALSE(mixed->GetOwnerId().trimmed().isEmpty());
    // The other role owns nothing in its database: counted 0, the folder has no expand button.
    Expand(lower);
    EXPECT_EQ(Child(lower, QStringLiteral("Tables"))->GetEntry()->childCount(), 0);
    EXPECT_EQ(Listed(mixed, {"Languages"}), Listed(lower, {"Languages"}));
    EXPECT_EQ(Listed(mixed, {"Users"}), Listed(lower, {"Users"}));
}

// The folders' counts wait for the server on the connection's worker: while it does not answer,
// the window beats on and each folder shows its expand button; a node that goes meanwhile takes
// its counts' answer with it. Once the server answers, each count is what its folder lists.
TEST_F(PostgreSQLTreeTest, CountsWaitForTheServerOnTheWorkerAndMatchWhatTheFoldersList) {
    KORVANE_REQUIRE_SERVER(server, "postgresql");
    CuttableProxy proxy(server.host, server.port.toInt());
    ASSERT_NE(proxy.Port(), 0);
    ATreePostgreSQLRoot* root = ConnectThrough(proxy, server);
    ASSERT_NE(root, nullptr);
    proxy.Hold(true);
    ExpandWhileTheServerHolds(
        root,
        [&] {
            ATreeElement* tables = Child(root, QStringLiteral("Tables"));
            ASSERT_NE(tables, nullptr);
            EXPECT_EQ(Label(tables), QStringLiteral("Tables"));
            EXPECT_TRUE(ShowsExpandButton(tables->GetEntry())) << "the expand button before the count";
        },
        [&proxy] { proxy.Hold(false); });
    ATreeElement* tables = Child(root, QStringLiteral("Tables"));
    ASSERT_NE(tables, nullptr);
    EXPECT_EQ(Label(tables), QStringLiteral("Tables [5]"));
    for (int index = 0; index < root->GetEntry()->childCount(); ++index) {
        ATreeElement* folder = bar->FindElementByItem(root->GetEntry()->child(index));
        ASSERT_NE(folder, nullptr);
        const QString label = Label(folder);
        Expand(folder);
        if (label.contains(u'[')) {
            EXPECT_EQ(folder->GetEntry()->childCount(), CountInLabel(label)) << qPrintable(label);
        }
    }

    // A table's folders go while the server holds their counts.
    ATreeElement* t1 = Child(tables, QStringLiteral("t1"));
    ASSERT_NE(t1, nullptr);
    proxy.Hold(true);
    bar->SelectAndMakeCurrent(t1->GetEntry());
    t1->GetEntry()->setExpanded(true);
    ASSERT_GT(t1->GetEntry()->childCount(), 1);
    ASSERT_TRUE(ListingRuns(t1));
    bar->DeleteChildElements(t1, false, false);
    proxy.Hold(false);
    ASSERT_TRUE(Settled(root->GetConnection()));
    EXPECT_EQ(t1->GetEntry()->childCount(), 0);
    EXPECT_EQ(boxes.count(), 0) << qPrintable(boxes.texts().join(u'\n'));
}

TEST_F(PostgreSQLTreeTest, CountingFollowsTheOptions) {
    KORVANE_REQUIRE_SERVER(server, "postgresql");
    struct Case {
        const char* checkChild;
        const char* showCount;
        bool loading;
        const char* label;
        int children;
    };
    const Case cases[] = {
        {"1", "1", false, "Views [1]", 1},
        {"1", "0", false, "Views", 1},
        {"0", "1", false, "Views", 1},
        {"1", "1", true, "Views", 1},
    };
    for (const Case& c : cases) {
        ATreePostgreSQLRoot* root = Connect(server, TreeDatabase);
        ASSERT_NE(root, nullptr);
        SetOptions(QString::fromLatin1(c.checkChild), QString::fromLatin1(c.showCount));
        bar->SetProjectLoading(c.loading ? 1 : 0);
        ATreeElement* views = CObjRegistry::CreateObject(QStringLiteral("ATreePostgreSQLViewRoot"));
        views->SetStoredStringParameter(TreeDatabase, 0);
        views->SetStoredStringParameter(root->GetOwnerId(), 1);
        views->InitializeClass(nullptr);
        ASSERT_TRUE(bar->CreateAndRegister(views, root));
        bar->SetProjectLoading(0);
        ASSERT_TRUE(Settled(root->GetConnection()));
        EXPECT_EQ(Label(views), QString::fromLatin1(c.label)) << c.checkChild << c.showCount << c.loading;
        EXPECT_EQ(views->GetEntry()->childCount(), c.children);
        EXPECT_EQ(Counted(views), c.checkChild == QLatin1String("1") ? 1 : -1);
    }
}

TEST_F(PostgreSQLTreeTest, RefreshPutsTheNewListingInPlaceOfTheLoadedChildren) {
    KORVANE_REQUIRE_SERVER(server, "postgresql");
    ATreePostgreSQLRoot* root = Connect(server, TreeDatabase);
    ASSERT_NE(root, nullptr);
    const QStringList tables = Listed(root, {"Tables"});
    ASSERT_FALSE(Listed(root, {"Tables", "t1", "Columns"}).isEmpty());
    ATreeElement* folder = Child(root, QStringLiteral("Tables"));
    folder->RefreshNode();
    // The old children are gone before the first new one is in.
    EXPECT_EQ(folder->GetEntry()->childCount(), 0);
    ASSERT_TRUE(WaitFor([&] { return !ListingRuns(folder); }));
    EXPECT_EQ(Labels(folder), tables);
    for (int i = 0; i < folder->GetEntry()->childCount(); ++i) {
        const ATreeElement* table = bar->FindElementByItem(folder->GetEntry()->child(i));
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->GetParentElement(), folder);
        EXPECT_EQ(table->GetAlreadyLoaded(), 0);
    }
    EXPECT_NE(folder->GetAlreadyLoaded(), 0);
    EXPECT_EQ(bar->GetCurrentElement(), folder);
    EXPECT_EQ(boxes.count(), 0) << qPrintable(boxes.texts().join(u'\n'));
}

// A catalog read comes in blocks, each asked of the server while the one before is handed over:
// every row comes once and in order across them, whether the last block is full or short, and a
// read stopped early leaves the session ready for the next.
TEST_F(PostgreSQLTreeTest, ACatalogReadHandsOverEveryRowOnceAndInOrderAcrossItsBlocks) {
    KORVANE_REQUIRE_SERVER(server, "postgresql");
    ATreePostgreSQLRoot* root = Connect(server, TreeDatabase);
    ASSERT_NE(root, nullptr);
    PostgreSQLCatalogSession session(*static_cast<APostgreSQLConnection*>(root->GetConnection()));
    const struct {
        int rows;
        // The sink stops after this many rows; 0: it takes all.
        int stopAfter;
    } cases[] = {{999, 0}, {1000, 0}, {2000, 0}, {2001, 0}, {12500, 0}, {12500, 1500}, {25000, 12000}};
    for (const auto& read : cases) {
        const QString statement =
            QStringLiteral("SELECT s.g::text AS v FROM generate_series(1, %1) AS s(g) ORDER BY s.g")
                .arg(read.rows);
        int next = 1;
        bool inOrder = true;
        QString error;
        const bool ok = session.run(
            statement, 1,
            [&](const QStringList& row) {
                inOrder = inOrder && row.value(0) == QString::number(next);
                ++next;
                return read.stopAfter == 0 || next <= read.stopAfter;
            },
            error);
        const int expected = read.stopAfter != 0 ? read.stopAfter : read.rows;
        EXPECT_TRUE(ok) << read.rows << ": " << qPrintable(error);
        EXPECT_TRUE(inOrder) << read.rows;
        EXPECT_EQ(next - 1, expected) << read.rows;
        QStringList answer;
        EXPECT_TRUE(session.run(
            QStringLiteral("SELECT 'ready'"), 1,
            [&](const QStringList& row) {
                answer = row;
                return true;
            },
            error))
            << qPrintable(error);
        EXPECT_EQ(answer, QStringList{QStringLiteral("ready")}) << read.rows;
    }
}

TEST_F(PostgreSQLTreeTest, RefreshDuringAListingWaitsForIt) {
    KORVANE_REQUIRE_SERVER(server, "postgresql");
    ATreePostgreSQLRoot* root = Connect(server, TreeDatabase);
    ASSERT_NE(root, nullptr);
    ATreeElement* tables = StartListing(root, QStringLiteral("Tables"));
    ASSERT_TRUE(ListingRuns(tables));
    ATreeElement* types = Child(root, QStringLiteral("Types"));
    types->RefreshNode();
    tables->RefreshNode();
    ASSERT_TRUE(WaitFor([&] { return !ListingRuns(tables); }));
    EXPECT_EQ(Labels(tables).size(), 5);
    EXPECT_NE(types->GetAlreadyLoaded(), 0);
    EXPECT_EQ(boxes.count(), 0) << qPrintable(boxes.texts().join(u'\n'));
}

// Folders of one connection opened in quick succession, by a click on the expand button and by the
// Right key, each while the one before still lists: every one ends with its rows, none keeps the
// placeholder.
TEST_F(PostgreSQLTreeTest, FoldersOpenedInQuickSuccessionAllEndLoaded) {
    KORVANE_REQUIRE_SERVER(server, "postgresql");
    // What each folder lists when it is opened on its own, on a second connection; a folder with
    // nothing in it has no expand button to click.
    ATreePostgreSQLRoot* reference = Connect(server, TreeDatabase);
    ASSERT_NE(reference, nullptr);
    QMap<QString, QStringList> expected;
    QStringList byClick;
    QStringList byKey;
    for (const char* name : {"Users", "Tables", "Groups", "Types", "Databases", "Views", "Sequences",
                             "Functions", "Languages", "Operators", "Indexes", "Triggers", "Aggregates"}) {
        const QString folder = QString::fromLatin1(name);
        expected[folder] = Listed(reference, {folder});
        if (!expected[folder].isEmpty()) {
            (byClick.size() <= byKey.size() ? byClick : byKey) << folder;
        }
    }
    ASSERT_GE(byKey.size(), 3);

    ATreePostgreSQLRoot* root = Connect(server, TreeDatabase);
    ASSERT_NE(root, nullptr);
    Expand(root);
    AWorkTree* tree = bar->GetTreeCtrl();
    frame->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
    tree->setFocus();
    QMap<QString, ATreeElement*> folders;
    for (const QString& name : byClick + byKey) {
        folders[name] = Child(root, name);
        ASSERT_NE(folders[name], nullptr);
    }
    for (qsizetype i = 0; i < byClick.size(); ++i) {
        QTreeWidgetItem* clicked = folders[byClick[i]]->GetEntry();
        tree->scrollToItem(clicked);
        const QRect row = tree->visualItemRect(clicked);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {},
                          QPoint(row.left() - tree->indentation() / 2, row.center().y()));
        if (i < byKey.size()) {
            tree->setCurrentItem(folders[byKey[i]]->GetEntry());
            QTest::keyClick(tree, Qt::Key_Right);
        }
        QCoreApplication::processEvents();
    }
    const auto allLoaded = [&] {
        for (ATreeElement* folder : folders) {
            if (ListingRuns(folder) || folder->GetAlreadyLoaded() == 0) {
                return false;
            }
        }
        return true;
    };
    EXPECT_TRUE(WaitFor(allLoaded));
    for (auto it = folders.cbegin(); it != folders.cend(); ++it) {
        SCOPED_TRACE(it.key().toStdString());
        EXPECT_TRUE(it.value()->GetEntry()->isExpanded());
        EXPECT_EQ(it.value()->GetDummyElement(), nullptr) << "no placeholder is left";
        EXPECT_EQ(Labels(it.value()), expected[it.key()]);
    }
    EXPECT_EQ(boxes.count(), 0) << qPrintable(boxes.texts().join(u'\n'));
}

TEST_F(PostgreSQLTreeTest, DisconnectDuringAListingFreesTheConnection) {
    KORVANE_REQUIRE_SERVER(server, "postgresql");
    ATreePostgreSQLRoot* root = Connect(server, TreeDatabase);
    ASSERT_NE(root, nullptr);
    ASSERT_TRUE(ListingRuns(StartListing(root, QStringLiteral("Types"))));
    bar->DeleteChildElements(root, true, false);
    QCoreApplication::processEvents();
    EXPECT_EQ(bar->GetProjectRoot()->GetEntry()->childCount(), 0);
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(PostgreSQLTreeTest, EscapeCancelsAListing) {
    KORVANE_REQUIRE_SERVER(server, "postgresql");
    ATreePostgreSQLRoot* root = Connect(server, TreeDatabase);
    ASSERT_NE(root, nullptr);
    Expand(root);
    const EscapeKey::Probe previous = EscapeKey::setProbe([] { return true; });
    ATreeElement* types = StartListing(root, QStringLiteral("Types"));
    ASSERT_TRUE(WaitFor([&] { return !ListingRuns(types); }));
    EscapeKey::setProbe(previous);
    EXPECT_EQ(types->GetAlreadyLoaded(), 0);
    EXPECT_EQ(types->GetEntry()->childCount(), 1) << "the placeholder, to expand it again";
    EXPECT_EQ(boxes.count(), 0) << qPrintable(boxes.texts().join(u'\n'));
    Expand(types);
    EXPECT_TRUE(Labels(types).contains(QStringLiteral("mood")));
}

TEST_F(PostgreSQLTreeTest, ASessionTheServerClosedLogsInAgainOnceAndLists) {
    KORVANE_REQUIRE_SERVER(server, "postgresql");
    ATreePostgreSQLRoot* root = Connect(server, TreeDatabase);
    ASSERT_NE(root, nullptr);
    Expand(root);
    AConnection* connection = root->GetConnection();
    const int backend = PQbackendPID(static_cast<APostgreSQLConnection*>(connection)->GetPGConnection());
    ATreePostgreSQLRoot* other = Connect(server, TreeDatabase);
    ASSERT_NE(other, nullptr);
    Run(other, QStringLiteral("SELECT pg_terminate_backend(%1)").arg(backend).toUtf8().constData());
    frame->GetOutputBar()->GetOutputEdit()->clear();
    ATreeElement* views = Child(root, QStringLiteral("Views"));
    Expand(views);
    EXPECT_EQ(Labels(views), QStringList({"v1"}));
    EXPECT_EQ(boxes.count(), 0) << qPrintable(boxes.texts().join(u'\n'));
    EXPECT_EQ(OutputLines(), LoggedInAgain(root));
    EXPECT_EQ(root->GetConnection(), connection) << "the nodes below keep their connection";
    EXPECT_TRUE(Listed(root, {"Types"}).contains(QStringLiteral("mood")))
        << "the next folder lists on the new session";
    EXPECT_EQ(OutputLines().size(), 1);

    // When the login fails too (nothing listens at the stored port), the folder says why and
    // keeps its expand button, so that expanding tries again.
    root->SetStoredStringParameter(QStringLiteral("1"), 1);
    root->InitializeClass(nullptr);
    Run(other, QStringLiteral("SELECT pg_terminate_backend(%1)")
                   .arg(PQbackendPID(static_cast<APostgreSQLConnection*>(connection)->GetPGConnection()))
                   .toUtf8()
                   .constData());
    ATreeElement* sequences = Child(root, QStringLiteral("Sequences"));
    ExpandOnce(sequences);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.texts().first().contains(QStringLiteral("port 1 failed")))
        << "the refused connect, not the lost session: " << qPrintable(boxes.texts().first());
    EXPECT_EQ(sequences->GetAlreadyLoaded(), 0);
    ASSERT_EQ(sequences->GetEntry()->childCount(), 1);
    EXPECT_EQ(sequences->GetEntry()->child(0), sequences->GetDummyElement());

    // Once the server answers again, the next expansion logs in and lists.
    root->SetStoredStringParameter(server.port, 1);
    root->InitializeClass(nullptr);
    frame->GetOutputBar()->GetOutputEdit()->clear();
    ExpandOnce(sequences);
    EXPECT_EQ(Labels(sequences), QStringList({"s1"}));
    EXPECT_EQ(OutputLines(), LoggedInAgain(root));
    EXPECT_EQ(boxes.count(), 1);
}

// A login again whose connect the server holds (through a relay that keeps the login's first
// message): the window beats and shows that it waits, and Escape in the tree ends the connect at
// once, long before its timeout, with nothing sent to the server. The folder keeps its expand
// button, and once the server answers again the next expansion logs in and lists.
TEST_F(PostgreSQLTreeTest, EscapeEndsALoginAgainWhoseConnectTheServerHolds) {
    KORVANE_REQUIRE_SERVER(server, "postgresql");
    const ConnectTimeoutSetting longWait(60);
    CuttableProxy relay(server.host, server.port.toInt());
    ASSERT_NE(relay.Port(), 0);
    ATreePostgreSQLRoot* root = ConnectThrough(relay, server);
    ASSERT_NE(root, nullptr);
    Expand(root);
    ATreePostgreSQLRoot* other = Connect(server, TreeDatabase);
    ASSERT_NE(other, nullptr);
    auto* connection = static_cast<APostgreSQLConnection*>(root->GetConnection());
    Run(other, QStringLiteral("SELECT pg_terminate_backend(%1)")
                   .arg(PQbackendPID(connection->GetPGConnection()))
                   .toUtf8()
                   .constData());
    // The startup message of the next login names the user.
    relay.HoldWhenClientSends(QByteArray("user", 5) + server.user.toUtf8());
    ATreeElement* views = StartListing(root, QStringLiteral("Views"));
    ASSERT_TRUE(WaitFor([&relay] { return relay.KeepsClientBytes(); })) << "the listing lost its session";
    Heartbeat heartbeat;
    ASSERT_TRUE(WaitFor([&] {
        return heartbeat.Beats() >= 20 &&
               frame->GetStatusBar()->GetPaneText().startsWith(QStringLiteral("Waiting for the server: "));
    })) << qPrintable(frame->GetStatusBar()->GetPaneText());
    EXPECT_LE(heartbeat.LongestCpuMs(), 50.0);
    EXPECT_TRUE(ListingRuns(views)) << "the login again waits for the server";

    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(bar->GetTreeCtrl(), &press);
    EXPECT_TRUE(WaitFor([views] { return !ListingRuns(views); })) << "the connect ended at once";
    EXPECT_TRUE(relay.KeepsClientBytes()) << "the server still holds nothing of it";
    EXPECT_EQ(views->GetAlreadyLoaded(), 0);
    ASSERT_EQ(views->GetEntry()->childCount(), 1);
    EXPECT_EQ(views->GetEntry()->child(0), views->GetDummyElement());

    relay.Hold(false);
    boxes.clear();
    frame->GetOutputBar()->GetOutputEdit()->clear();
    ExpandOnce(views);
    EXPECT_EQ(Labels(views), QStringList({"v1"}));
    EXPECT_EQ(OutputLines(), LoggedInAgain(root));
    EXPECT_EQ(boxes.count(), 0) << qPrintable(boxes.texts().join(u'\n'));
    EXPECT_EQ(root->GetConnection(), connection) << "the nodes below keep their connection";
}

// A login again that the connection refuses at once (another window's statement holds it as the
// listing ends) leaves the folder free: the next expansion logs in again and lists.
TEST_F(PostgreSQLTreeTest, ALoginAgainRefusedForABusyConnectionLetsTheNextExpansionTryAgain) {
    KORVANE_REQUIRE_SERVER(server, "postgresql");
    ATreePostgreSQLRoot* root = Connect(server, TreeDatabase);
    ASSERT_NE(root, nullptr);
    Expand(root);
    auto* connection = static_cast<APostgreSQLConnection*>(root->GetConnection());
    ATreePostgreSQLRoot* other = Connect(server, TreeDatabase);
    ASSERT_NE(other, nullptr);
    Run(other, QStringLiteral("SELECT pg_terminate_backend(%1)")
                   .arg(PQbackendPID(connection->GetPGConnection()))
                   .toUtf8()
                   .constData());
    ATreeElement* views = StartListing(root, QStringLiteral("Views"));
    // The window's statement takes the connection as soon as the failed listing lets it go,
    // before the listing's end reaches the tree.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    bool taken = false;
    while (!(taken = connection->busyState().reserve()) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::yield();
    }
    ASSERT_TRUE(taken);
    ASSERT_TRUE(WaitFor([&] { return !ListingRuns(views) && boxes.count() == 1; }))
        << qPrintable(boxes.texts().join(u'\n'));
    connection->busyState().set(BusyState::Free);

    frame->GetOutputBar()->GetOutputEdit()->clear();
    ExpandOnce(views);
    EXPECT_EQ(Labels(views), QStringList({"v1"}));
    EXPECT_EQ(OutputLines(), LoggedInAgain(root));
    EXPECT_EQ(boxes.count(), 1);
}

TEST_F(PostgreSQLTreeTest, ARootSavedBeforeItWasExpandedOpensFromTheProject) {
    KORVANE_REQUIRE_SERVER(server, "postgresql");
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("fresh.kvn"));
    ASSERT_NE(Connect(server, TreeDatabase), nullptr);
    ASSERT_FALSE(SaveProjectAs(path).isEmpty());
    EXPECT_EQ(OpenedByRightKey(path).size(), 13);
    EXPECT_EQ(boxes.count(), 0) << qPrintable(boxes.texts().join(u'\n'));
}

TEST_F(PostgreSQLTreeTest, ProjectReloadsSilentlyAndKeepsARootWhoseServerIsDown) {
    KORVANE_REQUIRE_SERVER(server, "postgresql");
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("tree.kvn"));
    ATreePostgreSQLRoot* root = Connect(server, TreeDatabase);
    ASSERT_NE(root, nullptr);
    Listed(root, {"Tables"});
    const QByteArray saved = SaveProjectAs(path);
    ASSERT_FALSE(saved.isEmpty());
    EXPECT_FALSE(saved.contains(server.password.toUtf8()));

    ATreeElement* reloaded = Reopen(path);
    ASSERT_NE(reloaded, nullptr);
    EXPECT_NE(reloaded->GetConnection(), nullptr);
    EXPECT_EQ(Labels(Child(reloaded, QStringLiteral("Tables"))).size(), 5);

    // The same project against a port where nothing listens: the root stays, with its subtree.
    reloaded->SetStoredStringParameter(QStringLiteral("1"), 1);
    const QString downPath = folder.filePath(QStringLiteral("down.kvn"));
    const QByteArray down = SaveProjectAs(downPath);
    ASSERT_FALSE(down.isEmpty());
    ATreeElement* failed = Reopen(downPath);
    ASSERT_NE(failed, nullptr);
    EXPECT_EQ(failed->GetConnection(), nullptr);
    EXPECT_EQ(failed->GetTheIconId(), 878);
    EXPECT_EQ(failed->GetTheIconNo(), 138);
    EXPECT_EQ(Output().split(u'\n', Qt::SkipEmptyParts).size(), 1) << qPrintable(Output());
    EXPECT_EQ(boxes.count(), 0) << qPrintable(boxes.texts().join(u'\n'));
    EXPECT_EQ(SaveProjectAs(downPath).count("ATreePostgreSQL"), down.count("ATreePostgreSQL"));
}

// Roots whose host takes the connection and never answers: while each waits, the window goes on
// with its events and the status bar names the root that is connecting, one after the other.
TEST_F(PostgreSQLTreeTest, AProjectsSilentReconnectsReportEachRootAsItComes) {
    KORVANE_REQUIRE_SERVER(server, "postgresql");
    SilentListener silent;
    ASSERT_TRUE(silent.isListening());
    const ConnectTimeoutSetting shortWait(1);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("silent.kvn"));
    for (int root = 0; root < 2; ++root) {
        ATreePostgreSQLRoot* made = Connect(server, TreeDatabase);
        ASSERT_NE(made, nullptr);
        made->SetStoredStringParameter(silent.port(), 1);
    }
    ASSERT_FALSE(SaveProjectAs(path).isEmpty());

    QStringList reported;
    int turns = 0;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        ++turns;
        const QString text = frame->GetStatusBar()->GetProgressText();
        if (!text.isEmpty() && (reported.isEmpty() || reported.constLast() != text)) {
            reported << text;
        }
    });
    watch.start(20);
    ASSERT_NE(Reopen(path), nullptr);
    watch.stop();
    ASSERT_EQ(reported.size(), 2) << qPrintable(reported.join(u'\n'));
    // Each logon can be cancelled: the status bar says so with the root's label.
    const QString cancels = QStringLiteral(" (Escape cancels)");
    EXPECT_TRUE(reported[0].startsWith(QStringLiteral("Waiting for the server: PostgreSQL Server : ")))
        << qPrintable(reported[0]);
    EXPECT_TRUE(reported[0].endsWith(cancels)) << qPrintable(reported[0]);
    EXPECT_TRUE(reported[1].startsWith(reported[0].chopped(cancels.size()))) << "the second root, numbered";
    EXPECT_TRUE(reported[1].endsWith(QStringLiteral(" - 2") + cancels)) << qPrintable(reported[1]);
    EXPECT_GT(turns, 10) << "the window handled its events while the hosts were silent";
    EXPECT_TRUE(frame->GetStatusBar()->GetProgressText().isEmpty());
    EXPECT_EQ(bar->GetProjectRoot()->GetEntry()->childCount(), 2)
        << "both roots stay, with the failure picture";
    EXPECT_EQ(OutputLines().size(), 2) << qPrintable(Output());
    EXPECT_EQ(boxes.count(), 0) << qPrintable(boxes.texts().join(u'\n'));
}

} // namespace
