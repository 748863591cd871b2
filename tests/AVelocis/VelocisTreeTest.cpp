#include "../Kernel/TraceCapture.h"
#include "AVelocis/ATreeVelocisRoot.h"
#include "AVelocis/ATreeVelocisUsers.h"
#include "Dialogs/AConfirmDlg.h"
#include "Dialogs/Controls/ModalDriver.h"
#include "Kernel/Velocis/AVelocisConnection.h"
#include "Kernel/Velocis/AVelocisCursor.h"
#include "Tree/AWorkTree.h"
#include "Tree/CObjRegistry.h"
#include "Tree/DatabaseTreeFixture.h"
#include "platform/CommandIds.h"
#include "platform/MessageBox.h"
#include "platform/StringIds.h"
#include "platform/Strings.h"
#include "support/OdbcStatementLog.h"
#include "support/StoredLogons.h"
#include "support/TestServers.h"

#include <QListWidget>
#include <QTemporaryDir>
#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

class VelocisTreeTest : public DatabaseTreeTest {
protected:
    // A connection node logged in silently, as a stored profile makes it; null when it failed.
    ATreeVelocisRoot* Connect(const ServerSettings& server, const QString& dsn = {}) {
        TestServers::useOdbcFiles(server);
        const QString source = dsn.isEmpty() ? server.dsn : dsn;
        auto* root = new ATreeVelocisRoot(&server.user, &server.password, &source);
        return bar->CreateAndRegister(root, bar->GetProjectRoot()) && StoredLogons::Connected(*bar, root)
                   ? root
                   : nullptr;
    }

    // The statements the data source received since the test began.
    QStringList Sent() const { return m_log.Sent(); }

    // A statement of the test's own on the node's connection; false when it failed.
    static bool Run(ATreeElement* node, const QString& statement) {
        QString text = statement;
        AVelocisCursor cursor(node->GetConnection(), &text, 0);
        const bool ok = cursor.execute() == 0;
        cursor.close();
        return ok;
    }

    // The expanded users folder of a new connection node, with every user the drop tests remove.
    ATreeElement* UsersToDrop(const ServerSettings& server) {
        ATreeVelocisRoot* root = Connect(server);
        if (root == nullptr) {
            return nullptr;
        }
        RestoreDroppedUsers(root);
        ATreeElement* users = At(root, {"Users"});
        if (users != nullptr) {
            Expand(users);
        }
        return users;
    }

    // Brings back the users the drop tests remove.
    static void RestoreDroppedUsers(ATreeElement* node) {
        Run(node, QStringLiteral("INSERT OR REPLACE INTO sysuser VALUES ('bob'), ('o''hara')"));
        Run(node,
            QStringLiteral(
                "INSERT OR REPLACE INTO showusers VALUES ('bob', 'admin', ''), ('o''hara', 'user', '')"));
    }

    OdbcStatementLog m_log;
};

TEST_F(VelocisTreeTest, LabelsAndTheFiveFolders) {
    KORVANE_REQUIRE_SERVER(server, "odbc");
    const TraceCapture trace;
    ATreeVelocisRoot* root = Connect(server);
    ASSERT_NE(root, nullptr);
    const QString label = QStringLiteral("Birdstep RDM(Velocis) Server : %1@KORVANE_TEST").arg(server.dsn);
    EXPECT_EQ(Label(root), label);
    ATreeVelocisRoot* second = Connect(server);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(Label(second), label) << "equal logins are not numbered";
    Expand(root);
    // No filters: that folder has no expand button. "guest" is not counted, as it is not listed.
    EXPECT_EQ(Labels(root),
              QStringList({"Databases [2]", "Procedures [1]", "Functions [2]", "Filters", "Users [3]"}));
    EXPECT_EQ(Child(root, QStringLiteral("Filters"))->GetEntry()->childCount(), 0);
    EXPECT_EQ(boxes.count(), 0) << qPrintable(boxes.texts().join(u'\n'));

    const QString log = trace.text();
    for (const char* line :
         {"ATreeVelocisRoot::ATreeVelocisRoot -> Start Constructor",
          "ATreeVelocisRoot::ATreeVelocisRoot -> End Constructor", "ATreeVelocisRoot::Create -> Start Create",
          "ATreeVelocisRoot::Create -> End Create"}) {
        EXPECT_TRUE(log.contains(QString::fromLatin1(line))) << line;
    }
    EXPECT_FALSE(log.contains(server.password));
}

TEST_F(VelocisTreeTest, EveryFolderListsItsDatabasesObjects) {
    KORVANE_REQUIRE_SERVER(server, "odbc");
    ATreeVelocisRoot* root = Connect(server);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(Listed(root, {"Databases"}), QStringList({"shop", "stock"}));
    EXPECT_EQ(Listed(root, {"Databases", "shop"}), QStringList({"Tables [2]", "Views [1]"}));
    EXPECT_EQ(Listed(root, {"Databases", "shop", "Tables"}), QStringList({"items", "o'neil"}));
    EXPECT_EQ(Listed(root, {"Databases", "shop", "Tables", "items"}),
              QStringList({"Columns [4]", "Indexes [1]"}));
    // The three label rules, and NULL size and scale taken as empty.
    EXPECT_EQ(Listed(root, {"Databases", "shop", "Tables", "items", "Columns"}),
              QStringList({"c CHAR(20)", "n INTEGER", "d DECIMAL(10,2)", "x INTEGER"}));
    EXPECT_EQ(Listed(root, {"Databases", "shop", "Tables", "items", "Indexes"}), QStringList({"items_key"}));
    EXPECT_EQ(Listed(root, {"Databases", "shop", "Tables", "o'neil", "Columns"}),
              QStringList({"quote CHAR(10)"}));
    EXPECT_EQ(Listed(root, {"Databases", "shop", "Tables", "o'neil", "Indexes"}), QStringList({"oneil_key"}));
    EXPECT_EQ(Listed(root, {"Databases", "stock", "Tables", "items", "Columns"}),
              QStringList({"in_stock INTEGER"}));
    EXPECT_EQ(Listed(root, {"Databases", "stock", "Tables", "items", "Indexes"}), QStringList({"stock_key"}));
    EXPECT_EQ(Listed(root, {"Databases", "shop", "Views"}), QStringList({"v_items"}));
    EXPECT_EQ(At(root, {"Databases", "stock", "Views"})->GetEntry()->childCount(), 0);
    EXPECT_EQ(Listed(root, {"Procedures"}), QStringList({"p_refill"}));
    EXPECT_EQ(Listed(root, {"Functions"}), QStringList({"f (m1)", "f (m2)"}));
    EXPECT_EQ(*At(root, {"Functions", "f (m2)"})->GetObjectA(), QStringLiteral("f"));
    EXPECT_EQ(Listed(root, {"Users"}), QStringList({"Guest (user)", "bob (admin)", "o'hara (user)"}));
    EXPECT_EQ(boxes.count(), 0) << qPrintable(boxes.texts().join(u'\n'));
    EXPECT_EQ(Sent().filter(QStringLiteral("st.name = 'o''neil'")).size(), 4)
        << "columns and indexes, counted and listed";

    GrabTree(QStringLiteral("velocis-tree"),
             {root, At(root, {"Databases"}), At(root, {"Databases", "shop"}),
              At(root, {"Databases", "shop", "Tables"}), At(root, {"Databases", "shop", "Tables", "items"}),
              At(root, {"Databases", "shop", "Tables", "items", "Columns"}), At(root, {"Functions"}),
              At(root, {"Users"})});
}

TEST_F(VelocisTreeTest, LeavesShowAnExpandButtonOnlyWhileFoldersDoNotCount) {
    KORVANE_REQUIRE_SERVER(server, "odbc");
    for (const char* checkChild : {"1", "0"}) {
        SetOptions(QString::fromLatin1(checkChild), QStringLiteral("1"));
        ATreeVelocisRoot* root = Connect(server);
        ASSERT_NE(root, nullptr);
        const int button = checkChild == QLatin1String("0") ? 1 : 0;
        for (const QStringList& path :
             {QStringList{"Procedures", "p_refill"}, QStringList{"Databases", "shop", "Views", "v_items"},
              QStringList{"Users", "bob"}, QStringList{"Functions", "f (m1)"}}) {
            ATreeElement* leaf = At(root, path);
            ASSERT_NE(leaf, nullptr);
            const int expected = path.first() == QLatin1String("Functions") ? 0 : button;
            EXPECT_EQ(ShowsExpandButton(leaf->GetEntry()), expected == 1)
                << qPrintable(path.join(u'/')) << checkChild;
            Expand(leaf);
            EXPECT_EQ(leaf->GetEntry()->childCount(), 0) << qPrintable(path.join(u'/'));
        }
    }
}

TEST_F(VelocisTreeTest, AFailedListingWritesTheDriversTextAndShowsNoBox) {
    KORVANE_REQUIRE_SERVER(server, "odbc");
    ATreeVelocisRoot* root = Connect(server);
    ASSERT_NE(root, nullptr);
    ASSERT_TRUE(Run(root, QStringLiteral("ALTER TABLE sysfilter RENAME TO sysfilter_away")));
    Expand(root);
    ATreeElement* filters = Child(root, QStringLiteral("Filters"));
    EXPECT_TRUE(ShowsExpandButton(filters->GetEntry())) << "a failed count can be expanded";
    ExpandOnce(filters);
    ASSERT_TRUE(Run(root, QStringLiteral("ALTER TABLE sysfilter_away RENAME TO sysfilter")));
    EXPECT_EQ(boxes.count(), 0) << qPrintable(boxes.texts().join(u'\n'));
    ASSERT_EQ(OutputLines().size(), 1);
    EXPECT_TRUE(OutputLines().first().endsWith(QStringLiteral("no such table: sysfilter (1)")))
        << qPrintable(OutputLines().first());
    EXPECT_EQ(filters->GetAlreadyLoaded(), 0);
    filters->RefreshNode();
    ASSERT_TRUE(WaitFor([&] { return !ListingRuns(filters); }));
    EXPECT_NE(filters->GetAlreadyLoaded(), 0);
}

TEST_F(VelocisTreeTest, DroppingUsers) {
    KORVANE_REQUIRE_SERVER(server, "odbc");
    // The users this test drops come back at its start and end.
    ATreeElement* users = UsersToDrop(server);
    ASSERT_NE(users, nullptr);
    const auto restore = [users] { RestoreDroppedUsers(users); };
    const struct {
        const char* user;
        const char* statement;
    } cases[] = {{"bob", "DROP USER  bob"}, {"o'hara", "DROP USER  \"o'hara\""}};
    // Through the main frame's drop command, confirmed once; the node leaves the tree.
    for (const auto& c : cases) {
        const QString name = QString::fromUtf8(c.user);
        ATreeElement* user = Child(users, name);
        ASSERT_NE(user, nullptr);
        EXPECT_TRUE(user->TestBitMask(ATreeElement::BitDrop));
        bar->SelectAndMakeCurrent(user->GetEntry());
        user->OnSetFocus();
        frame->GetOutputBar()->GetOutputEdit()->clear();
        boxes.clear();
        boxes.answer(MessageBox::IdYes);
        EXPECT_TRUE(frame->OnCommand(CommandId::DropObject));
        // The drop runs on the connection's worker; its answer comes after.
        ASSERT_TRUE(Settled(users->GetConnection()));
        EXPECT_THAT(boxes.texts(),
                    ElementsAre(QStringLiteral("Would you like to drop the object %1 ?").arg(name)));
        // The drop, then the folder's count of the users left, which its answer sends.
        const QStringList dropAndCount{QString::fromUtf8(c.statement), QStringLiteral("EXECUTE SHOWUSERS")};
        EXPECT_TRUE(WaitFor([&] { return Sent().mid(Sent().size() - 2) == dropAndCount; }))
            << qPrintable(Sent().join(u'\n'));
        EXPECT_THAT(OutputLines(), ElementsAre(QStringLiteral("User %1 has been droped").arg(name)));
    }
    EXPECT_EQ(Labels(users), QStringList({"Guest (user)"}));
    // The folder counts the user left.
    EXPECT_TRUE(WaitFor([&] { return Label(users) == QStringLiteral("Users [1]"); }))
        << qPrintable(Label(users));
    // The server has dropped them: a second login lists them no more.
    ATreeVelocisRoot* second = Connect(server);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(Listed(second, {"Users"}), QStringList({"Guest (user)"}));
    restore();
    boxes.clear();

    // A user the server does not know: its box, and the driver's whole text as the line.
    frame->GetOutputBar()->GetOutputEdit()->clear();
    auto* unknown = new ATreeVelocisUser(QString(), QStringLiteral("zed"));
    ASSERT_TRUE(bar->CreateAndRegister(unknown, users));
    unknown->OnDropObject();
    ASSERT_TRUE(Settled(users->GetConnection()));
    EXPECT_NE(bar->FindRegisteredEntry(unknown), nullptr);
    EXPECT_EQ(boxes.count(), 1);
    ASSERT_EQ(OutputLines().size(), 1);
    EXPECT_TRUE(OutputLines().first().endsWith(QStringLiteral("unknown user (19)")))
        << qPrintable(OutputLines().first());
}

TEST_F(VelocisTreeTest, SeveralSelectedUsersAreDroppedAfterOneConfirmation) {
    KORVANE_REQUIRE_SERVER(server, "odbc");
    // The users this test drops come back at its start and end.
    ATreeElement* users = UsersToDrop(server);
    ASSERT_NE(users, nullptr);
    const auto restore = [users] { RestoreDroppedUsers(users); };
    ATreeElement* bob = Child(users, QStringLiteral("bob"));
    ATreeElement* ohara = Child(users, QStringLiteral("o'hara"));
    ASSERT_NE(bob, nullptr);
    ASSERT_NE(ohara, nullptr);
    // Both items in view, as the user selects them.
    bar->GetProjectRoot()->GetEntry()->setExpanded(true);
    bar->SelectAndMakeCurrent(bob->GetEntry());
    ohara->GetEntry()->setSelected(true);
    ASSERT_TRUE(bar->GetTreeCtrl()->HasMultipleSelection());
    bob->OnSetFocus();
    CommandState state;
    ASSERT_TRUE(frame->OnUpdateCommand(CommandId::DropObject, state));
    EXPECT_TRUE(state.enabled) << "every selected user may be dropped";

    QStringList confirmed;
    whenModalOpens<AConfirmDlg>([&confirmed](AConfirmDlg* dialog) {
        for (int row = 0; row < dialog->GetList()->count(); ++row) {
            confirmed << dialog->GetList()->item(row)->text();
        }
        dialog->accept();
    });
    frame->GetOutputBar()->GetOutputEdit()->clear();
    EXPECT_TRUE(frame->OnCommand(CommandId::DropObject));
    ASSERT_TRUE(Settled(users->GetConnection()));
    EXPECT_EQ(confirmed.size(), 2) << qPrintable(confirmed.join(u'\n'));
    EXPECT_EQ(boxes.count(), 0) << "no question per user: " << qPrintable(boxes.texts().join(u'\n'));
    EXPECT_EQ(Sent().filter(QStringLiteral("DROP USER")),
              QStringList({QStringLiteral("DROP USER  bob"), QStringLiteral("DROP USER  \"o'hara\"")}));
    EXPECT_EQ(OutputLines(), QStringList({QStringLiteral("User bob has been droped"),
                                          QStringLiteral("User o'hara has been droped")}));
    EXPECT_EQ(Labels(users), QStringList({"Guest (user)"}));
    EXPECT_TRUE(WaitFor([&] { return Label(users) == QStringLiteral("Users [1]"); }))
        << qPrintable(Label(users));
    restore();
}

TEST_F(VelocisTreeTest, ARootSavedBeforeItWasExpandedOpensFromTheProject) {
    KORVANE_REQUIRE_SERVER(server, "odbc");
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("fresh.kvn"));
    ASSERT_NE(Connect(server), nullptr);
    ASSERT_FALSE(SaveProjectAs(path).isEmpty());
    EXPECT_EQ(OpenedByRightKey(path).size(), 5);
    EXPECT_EQ(boxes.count(), 0) << qPrintable(boxes.texts().join(u'\n'));
}

TEST_F(VelocisTreeTest, ProjectReloadKeepsTitlesAndARootWhoseLoginFails) {
    KORVANE_REQUIRE_SERVER(server, "odbc");
    QTemporaryDir folder;
    ATreeVelocisRoot* root = Connect(server);
    ASSERT_NE(root, nullptr);
    Listed(root, {"Functions"});
    const QByteArray saved = SaveProjectAs(folder.filePath(QStringLiteral("tree.kvn")));
    ASSERT_FALSE(saved.isEmpty());
    EXPECT_FALSE(saved.contains(server.password.toUtf8()));
    ATreeElement* reloaded = Reopen(folder.filePath(QStringLiteral("tree.kvn")));
    ASSERT_NE(reloaded, nullptr);
    EXPECT_NE(reloaded->GetConnection(), nullptr);
    ATreeElement* function = At(reloaded, {"Functions", "f (m2)"});
    ASSERT_NE(function, nullptr);
    EXPECT_EQ(*function->GetObjectA(), QStringLiteral("f"));
    EXPECT_EQ(boxes.count(), 0) << qPrintable(boxes.texts().join(u'\n'));

    reloaded->SetStoredStringParameter(QStringLiteral("no_such_source"), 2);
    ASSERT_FALSE(SaveProjectAs(folder.filePath(QStringLiteral("down.kvn"))).isEmpty());
    ATreeElement* failed = Reopen(folder.filePath(QStringLiteral("down.kvn")));
    ASSERT_NE(failed, nullptr);
    EXPECT_EQ(failed->GetConnection(), nullptr);
    EXPECT_EQ(failed->GetTheIconId(), 958);
    EXPECT_EQ(failed->GetTheIconNo(), 147);
    EXPECT_THAT(OutputLines(), ElementsAre(Strings::load(StringId::VelocisCannotConnect)));
    EXPECT_EQ(boxes.count(), 0) << qPrintable(boxes.texts().join(u'\n'));
}

} // namespace
