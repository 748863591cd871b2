/*
 * Checks the list of open connections that moves a browse window from one database system to
 * another. The list is filled from the connection nodes of a scripted work bar tree; picking an
 * entry makes the switcher confirm that the tree still holds the connection and then direct the
 * editor and the grid to it. FakeViews plays both views and records the calls, and it can hold the
 * switch back as a busy session would. Tests that switch call install() before fill(), then set
 * the index and call OnSelchange().
 */
#include "DBUtilities/AUtil.h"
#include "Dialogs/Controls/AConnectionSwitcher.h"
#include "Dialogs/Controls/SwitcherViews.h"
#include "Kernel/MySql/AMySqlConnection.h"
#include "Kernel/PostgreSQL/APostgreSQLConnection.h"
#include "support/ScriptedTree.h"

#include <QAbstractItemView>
#include <gtest/gtest.h>

namespace {

// The views of a browse window, recording what the switcher asks of them.
struct FakeViews : SwitcherEditor, SwitcherGrid {
    // While the session is in use, the steps wait until free() runs them.
    void WhenSessionFree(std::function<void()> step) override {
        if (inUse)
            waiting.push_back(std::move(step));
        else
            step();
    }
    void free() {
        // Cleared before the steps run, so that a step which calls WhenSessionFree() again is
        // carried out at once and not queued.
        inUse = false;
        // The queue is emptied before its steps run, so they never change the vector being looped
        // over.
        for (const std::function<void()>& step : std::exchange(waiting, {}))
            step();
    }
    void SetFileType(int editType) override { calls << QStringLiteral("file type %1").arg(editType); }
    // Kept as a pointer and not added to calls, so the expected call lists say nothing about when
    // the editor was switched.
    void SetEditorConnection(AConnection* connection) override { editor = connection; }
    void DropSession() override { calls << QStringLiteral("drop session"); }
    void OpenSession(AConnection* login, int dbType) override {
        grid = login;
        calls << QStringLiteral("open session %1").arg(dbType);
    }
    void SetInternalDBType(int dbType) override { calls << QStringLiteral("db type %1").arg(dbType); }

    bool inUse = false;
    std::vector<std::function<void()>> waiting;
    QStringList calls;
    AConnection* editor = nullptr;
    AConnection* grid = nullptr;
};

class ConnectionSwitcherTest : public ::testing::Test {
protected:
    ScriptedNode* addConnection(const QString& label, int type, AConnection* connection) {
        ScriptedNode* node = t.add(label);
        node->SetType(type);
        // The node gets the addresses of the fixture's own strings, which are shared by all nodes
        // and stay empty in these tests.
        node->SetConnection(connection, &user, nullptr, &database, &host, nullptr);
        return node;
    }
    void fill(const QString* title) { AUtil().FillConnectionSwitcher(&switcher, title); }
    void install() {
        // The switcher does not know the tree itself. The first function refills the list, the
        // second tells whether a connection is still in the tree.
        switcher.SetFiller(
            [](AConnectionSwitcher& s, const QString* title) { AUtil().FillConnectionSwitcher(&s, title); },
            [](const AConnection* c) { return AUtil().HoldsConnection(c); });
        // One object serves as editor and as grid, so the calls to both land in a single list in
        // their real order.
        switcher.SetViews(&views, &views);
    }

    ScriptedTree t;
    AConnectionSwitcher switcher;
    FakeViews views;
    AMySqlConnection mySql;
    APostgreSQLConnection postgreSql, otherPostgreSql;
    QString user, database, host;
};

TEST_F(ConnectionSwitcherTest, ListsTheConnectionNodesByTheirTitlesAfterTheColon) {
    addConnection(QStringLiteral("MySQL: root@localhost "), 300, &mySql);
    // A node without a connection, which must not appear in the list.
    t.add(QStringLiteral("Tables"));
    addConnection(QStringLiteral("PostgreSQL:shop"), 600, &postgreSql);
    addConnection(QStringLiteral("shop"), 600, &otherPostgreSql);
    const QString shop = QStringLiteral("shop");
    fill(&shop);
    EXPECT_EQ(switcher.GetInternalList(), (QStringList{"root@localhost", "shop", "shop"}));
    // Two entries are called shop, at 1 and 2; the first match is taken. A title that matches
    // nothing leaves no entry selected, which is -1.
    EXPECT_EQ(switcher.currentIndex(), 1);
    const QString none = QStringLiteral("nowhere");
    fill(&none);
    EXPECT_EQ(switcher.currentIndex(), -1);
}

TEST_F(ConnectionSwitcherTest, WithoutATitleTheSelectedNodesConnectionIsChosen) {
    addConnection(QStringLiteral("MySQL:root"), 300, &mySql);
    ScriptedNode* shop = addConnection(QStringLiteral("PostgreSQL:shop"), 600, &postgreSql);
    ScriptedNode* tables = t.add(QStringLiteral("Tables"), {}, {}, ~0L, shop);
    // The child node carries the same connection as its parent, and that is what leads from the
    // selected node to the entry shop.
    tables->SetConnection(&postgreSql, &user, nullptr, &database, &host, nullptr);
    t.select({tables});
    fill(nullptr);
    EXPECT_EQ(switcher.GetTheItem(), QStringLiteral("shop"));
}

TEST_F(ConnectionSwitcherTest, PickingAnotherSystemMovesTheEditorAndTheGrid) {
    addConnection(QStringLiteral("MySQL:root"), 300, &mySql);
    addConnection(QStringLiteral("PostgreSQL:shop"), 600, &postgreSql);
    install();
    fill(nullptr);
    AConnection* switched = nullptr;
    switcher.SetSwitched([&switched](AConnection* c) { switched = c; });
    switcher.setCurrentIndex(1);
    switcher.OnSelchange();
    EXPECT_EQ(views.calls, (QStringList{"file type 7", "drop session", "open session 5", "db type 5"}));
    EXPECT_EQ(views.editor, &postgreSql);
    EXPECT_EQ(views.grid, &postgreSql);
    EXPECT_EQ(switched, &postgreSql);
}

TEST_F(ConnectionSwitcherTest, AnEntryWhoseNodeWentIsIgnoredAndTheListRefilled) {
    addConnection(QStringLiteral("MySQL:root"), 300, &mySql);
    ScriptedNode* shop = addConnection(QStringLiteral("PostgreSQL:shop"), 600, &postgreSql);
    install();
    fill(nullptr);
    // The node goes after the list was filled, so entry 1 is out of date. The connection object
    // itself lives on in the fixture; it is the lookup in the tree that has to turn it down.
    t.workBar->DeleteChildElements(shop, true, false);
    switcher.setCurrentIndex(1);
    switcher.OnSelchange();
    EXPECT_TRUE(views.calls.isEmpty());
    EXPECT_EQ(switcher.GetInternalList(), QStringList{"root"});
}

// While the grid's session is in use the switch waits as a whole, so the editor and the grid
// move together; a node that went meanwhile is not taken then.
TEST_F(ConnectionSwitcherTest, ASwitchWaitsForTheGridsSessionAndTakesOnlyAConnectionStillHeld) {
    addConnection(QStringLiteral("MySQL:root"), 300, &mySql);
    ScriptedNode* shop = addConnection(QStringLiteral("PostgreSQL:shop"), 600, &postgreSql);
    install();
    fill(nullptr);
    int switches = 0;
    switcher.SetSwitched([&switches](AConnection*) { ++switches; });

    views.inUse = true;
    switcher.setCurrentIndex(1);
    switcher.OnSelchange();
    EXPECT_TRUE(views.calls.isEmpty());
    // Nothing may happen early: an editor already switched while the grid waits would leave the
    // two on different connections.
    EXPECT_EQ(views.editor, nullptr);
    views.free();
    EXPECT_EQ(views.calls, (QStringList{"file type 7", "drop session", "open session 5", "db type 5"}));
    EXPECT_EQ(switches, 1);

    views.calls.clear();
    views.inUse = true;
    // The order matters here: the switch is queued while the node still exists, the node is then
    // deleted, and free() runs the step last. The check has to be made when the step runs, not
    // when it is queued.
    switcher.OnSelchange();
    t.workBar->DeleteChildElements(shop, true, false);
    views.free();
    EXPECT_TRUE(views.calls.isEmpty());
    EXPECT_EQ(switcher.GetInternalList(), QStringList{"root"});
    EXPECT_EQ(switches, 1);
}

TEST_F(ConnectionSwitcherTest, AnEmptyWorkBarLeavesTheListAndADisabledListStaysClosed) {
    install();
    switcher.PutIntoSwitcher(47, QStringLiteral("kept"), &mySql);
    // The tree is empty, so the refill finds no connections and must leave the entry that was put
    // in by hand.
    switcher.OnDropdown();
    EXPECT_EQ(switcher.GetInternalList(), QStringList{"kept"});
    EXPECT_EQ(switcher.GetElement(0), QStringLiteral("kept"));
    switcher.show();
    switcher.Disable();
    EXPECT_FALSE(switcher.isEnabled());
    switcher.Enable();
    EXPECT_TRUE(switcher.isEnabled());
    switcher.DeleteAllContent();
    EXPECT_EQ(switcher.count(), 0);
    // An index past the end gives an empty string.
    EXPECT_TRUE(switcher.GetElement(0).isEmpty());
}

} // namespace
