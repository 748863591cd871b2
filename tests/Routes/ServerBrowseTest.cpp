#include "APostgreSQL/ATreePostgreSQLRoot.h"
#include "Amssql/ATreeMSSQLRoot.h"
#include "Editor/SqlWindowFixture.h"
#include "Frames/CBrowseChildFrame.h"
#include "Grid/ABrowseGridCtrl.h"
#include "Grid/CMyGridView.h"
#include "Settings/OptionIds.h"
#include "Settings/Preferences/APreferences.h"
#include "Shell/COutputBar.h"
#include "Shell/COutputEdit.h"
#include "Shell/CommandRouter.h"
#include "Shell/ShellFixture.h"
#include "Tree/CWorkBar.h"
#include "Tree/TreeListingLane.h"
#include "platform/CommandIds.h"
#include "support/Screens.h"
#include "support/StoredLogons.h"
#include "support/TestServers.h"

#include <QMdiSubWindow>
#include <QTreeWidgetItem>
#include <utility>

namespace {

// The started program with one connection node of a test server, whose tables and views the user
// browses from the tree.
class ServerBrowseTest : public SqlWindowFixture {
protected:
    void TearDown() override {
        for (QMdiSubWindow* open : frame->GetMdiArea()->subWindowList()) {
            delete open;
        }
        SqlWindowFixture::TearDown();
    }

    ATreeElement* Registered(ATreeElement* root) {
        CWorkBar* bar = frame->GetWorkBar();
        return bar->CreateAndRegister(root, bar->GetProjectRoot()) && StoredLogons::Connected(*bar, root)
                   ? root
                   : nullptr;
    }

    // The node reached from the root through the children labelled so, each listed on the way.
    ATreeElement* At(ATreeElement* node, const QStringList& path) {
        CWorkBar* bar = frame->GetWorkBar();
        for (const QString& label : path) {
            bar->SelectAndMakeCurrent(node->GetEntry());
            node->OnExpanding();
            EXPECT_TRUE(WaitFor([node] {
                const TreeListingLane* lane = TreeListingLane::Find(node->GetConnection());
                return lane == nullptr || !lane->Busy();
            }));
            ATreeElement* next = nullptr;
            for (int i = 0; i < node->GetEntry()->childCount() && next == nullptr; ++i) {
                const QString text = node->GetEntry()->child(i)->text(0).trimmed();
                if (text == label || text.startsWith(label + QStringLiteral(" ["))) {
                    next = bar->FindElementByItem(node->GetEntry()->child(i));
                }
            }
            if (next == nullptr) {
                ADD_FAILURE() << "no " << qPrintable(label);
                return nullptr;
            }
            node = next;
        }
        return node;
    }

    QString output() const { return frame->GetOutputBar()->GetOutputEdit()->toPlainText(); }

    // Browse data given from the main frame on the node: the statement its window shows and the
    // rows of its grid (the header row first), or nothing when no browse window opened.
    std::pair<QString, QList<QStringList>> Browse(ATreeElement* node, const QString& png) {
        frame->GetWorkBar()->SelectAndMakeCurrent(node->GetEntry());
        node->OnSetFocus();
        const int before = windowCount();
        EXPECT_TRUE(frame->GetCommandRouter()->Execute(CommandId::BrowseData));
        if (!WaitFor([this, before] { return windowCount() > before; })) {
            ADD_FAILURE() << "no window: " << qPrintable(boxes->texts().join(u'\n'));
            return {};
        }
        auto* window = qobject_cast<CBrowseChildFrame*>(activeWindow());
        CMyGridView* grid = activeEditor() != nullptr ? activeEditor()->GetGridView() : nullptr;
        if (window == nullptr || grid == nullptr) {
            ADD_FAILURE() << "no browse window";
            return {};
        }
        // The window runs its statement as it opens.
        EXPECT_TRUE(WaitFor([grid] { return !grid->IsLoggingOn() && grid->GetThread() == nullptr; }))
            << qPrintable(output());
        QList<QStringList> rows;
        for (int row = 0; row < grid->GetGrid()->GetRowCount(); ++row) {
            QStringList cells;
            for (int column = 1; column < grid->GetGrid()->GetColumnCount(); ++column) {
                cells << grid->GetGrid()->GetItemText(row, column).trimmed();
            }
            rows << cells;
        }
        const QString statement = lines().join(u' ').simplified();
        window->resize(600, 300);
        grabToPng(window, png);
        delete window;
        return {statement, rows};
    }
};

// A table of one database browsed while another database is the session's current one: the
// statement names the table in its own database, so that the rows are those of the table the
// user chose, whether the statement names every column or not.
TEST_F(ServerBrowseTest, AnMSSQLTableIsBrowsedInItsOwnDatabase) {
    KORVANE_REQUIRE_SERVER(server, "mssql");
    const QString address = server.host + u':' + server.port;
    const QString authentication = QStringLiteral("SQL Server");
    ATreeElement* root =
        Registered(new ATreeMSSQLRoot(&server.user, &server.password, &address, &authentication));
    ASSERT_NE(root, nullptr);
    ATreeElement* items = At(root, {"Databases", "shop", "Tables", "items"});
    ASSERT_NE(items, nullptr);
    const struct {
        const char* allFields;
        const char* statement;
    } cases[] = {{"1", "SELECT * FROM [shop]..[items]"},
                 {"0", "SELECT [id], [label], [owner] FROM [shop]..[items]"}};
    for (const auto& c : cases) {
        // Another database's listing makes that one current.
        ASSERT_NE(At(root, {"Databases", "o'neil", "Tables"}), nullptr);
        AppContext::GetPreferences()->GetDialogOptions()[Option::GetAllFields] =
            QString::fromLatin1(c.allFields);
        const auto [statement, rows] = Browse(items, QStringLiteral("mssql-browse-items"));
        EXPECT_EQ(statement, QString::fromLatin1(c.statement));
        EXPECT_EQ(rows, QList<QStringList>(
                            {{"id", "label", "owner"}, {"1", "bolt", "dbo"}, {"2", "nut", "shop_user"}}))
            << qPrintable(output());
        EXPECT_EQ(boxes->count(), 0) << qPrintable(boxes->texts().join(u'\n'));
    }
}

// A PostgreSQL table and view show their rows, names with a quote or a backslash included.
TEST_F(ServerBrowseTest, PostgreSQLTablesAndViewsShowTheirColumns) {
    KORVANE_REQUIRE_SERVER(server, "postgresql");
    const QString database = QStringLiteral("KorvaneTree");
    ATreeElement* root = Registered(
        new ATreePostgreSQLRoot(&server.host, &server.port, &server.user, &server.password, &database));
    ASSERT_NE(root, nullptr);
    AppContext::GetPreferences()->GetDialogOptions()[Option::GetAllFields] = QStringLiteral("1");
    const struct {
        QStringList path;
        const char* statement;
        QStringList header;
    } cases[] = {{{"Tables", "t1"}, "SELECT * FROM \"t1\"", {"id", "a", "b"}},
                 {{"Tables", "o'brien"}, "SELECT * FROM \"o'brien\"", {"n"}},
                 {{"Tables", "b\\"}, "SELECT * FROM \"b\\\"", {"x"}},
                 {{"Views", "v1"}, "SELECT * FROM \"v1\"", {"id", "a"}}};
    for (const auto& c : cases) {
        ATreeElement* node = At(root, c.path);
        ASSERT_NE(node, nullptr);
        const auto [statement, rows] = Browse(node, QStringLiteral("postgresql-browse"));
        EXPECT_EQ(statement, QString::fromUtf8(c.statement));
        EXPECT_EQ(rows.value(0), c.header) << qPrintable(output());
        EXPECT_EQ(boxes->count(), 0) << qPrintable(boxes->texts().join(u'\n'));
    }
}

} // namespace
