#include "AInterbase/ATreeInterbaseRoot.h"
#include "Dialogs/Controls/AConnectionSwitcher.h"
#include "Editor/SqlWindowFixture.h"
#include "Frames/CBrowseChildFrame.h"
#include "Grid/ABrowseGridCtrl.h"
#include "Grid/CMyGridView.h"
#include "Kernel/Interbase/AInterbaseConnection.h"
#include "Kernel/Interbase/AInterbaseCursor.h"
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

#include <QFileInfo>
#include <QFontMetrics>
#include <QTreeWidgetItem>

namespace {

// The started program with a connection node on the fixture database of the Firebird test server.
class InterbaseBrowseTest : public SqlWindowFixture {
protected:
    void TearDown() override {
        for (QMdiSubWindow* open : frame->GetMdiArea()->subWindowList()) {
            delete open;
        }
        SqlWindowFixture::TearDown();
    }

    ATreeInterbaseRoot* Connect(const ServerSettings& server) {
        const QString serverName = server.host + u'/' + server.port;
        const QString database =
            QFileInfo(server.database).absolutePath() + QStringLiteral("/korvane_tree.fdb");
        auto* root = new ATreeInterbaseRoot(&server.user, &server.password, &database, &serverName);
        CWorkBar* bar = frame->GetWorkBar();
        return bar->CreateAndRegister(root, bar->GetProjectRoot()) && StoredLogons::Connected(*bar, root)
                   ? root
                   : nullptr;
    }

    // The child with the label below the node, after its listing.
    ATreeElement* Listed(ATreeElement* node, const QString& label) {
        CWorkBar* bar = frame->GetWorkBar();
        bar->SelectAndMakeCurrent(node->GetEntry());
        node->OnExpanding();
        EXPECT_TRUE(WaitFor([node] {
            const TreeListingLane* lane = TreeListingLane::Find(node->GetConnection());
            return lane == nullptr || !lane->Busy();
        }));
        for (int i = 0; i < node->GetEntry()->childCount(); ++i) {
            if (node->GetEntry()->child(i)->text(0).trimmed() == label ||
                node->GetEntry()->child(i)->text(0).startsWith(label + QStringLiteral(" ["))) {
                return bar->FindElementByItem(node->GetEntry()->child(i));
            }
        }
        ADD_FAILURE() << "no " << qPrintable(label);
        return nullptr;
    }

    static void Run(ATreeElement* node, const QString& statement) {
        QString text = statement;
        auto* connection = static_cast<AInterbaseConnection*>(node->GetConnection());
        AInterbaseCursor cursor(connection, &text, 0);
        EXPECT_EQ(cursor.execute(), 0) << qPrintable(*cursor.GetErrorText());
        cursor.close();
        connection->CommitTransaction();
    }

    QString output() const { return frame->GetOutputBar()->GetOutputEdit()->toPlainText(); }
};

TEST_F(InterbaseBrowseTest, BrowseOnATableOrViewRunsItsQuotedStatementInTheGrid) {
    KORVANE_REQUIRE_SERVER(server, "firebird");
    ATreeInterbaseRoot* root = Connect(server);
    ASSERT_NE(root, nullptr) << qPrintable(boxes->texts().join(u'\n'));
    ATreeElement* tables = Listed(root, QStringLiteral("Tables"));
    ASSERT_NE(tables, nullptr);
    ATreeElement* odd = Listed(tables, QStringLiteral("it's \"odd\""));
    ATreeElement* views = Listed(root, QStringLiteral("Views"));
    ASSERT_TRUE(odd != nullptr && views != nullptr);
    ATreeElement* view = Listed(views, QStringLiteral("V_BIG_ORDERS"));
    ASSERT_NE(view, nullptr);
    Run(root, QStringLiteral("INSERT INTO \"it's \"\"odd\"\"\" VALUES (1, 'one')"));

    const struct {
        ATreeElement* node;
        const char* allFields;
        QStringList statement;
        QString firstValue;
    } cases[] = {
        {odd, "1", {QStringLiteral("SELECT * FROM \"it's \"\"odd\"\"\"")}, QStringLiteral("1")},
        {odd,
         "0",
         {QStringLiteral("SELECT \"col'1\","), QStringLiteral("       \"Mixed\" "),
          QStringLiteral("FROM   \"it's \"\"odd\"\"\"")},
         QStringLiteral("1")},
        {view, "1", {QStringLiteral("SELECT * FROM \"V_BIG_ORDERS\"")}, QString()},
    };
    for (const auto& c : cases) {
        AppContext::GetPreferences()->GetDialogOptions()[Option::GetAllFields] =
            QString::fromLatin1(c.allFields);
        frame->GetWorkBar()->SelectAndMakeCurrent(c.node->GetEntry());
        c.node->OnSetFocus();
        CommandState state;
        ASSERT_TRUE(frame->OnUpdateCommand(CommandId::BrowseData, state));
        EXPECT_TRUE(state.enabled);
        const int before = windowCount();
        ASSERT_TRUE(frame->GetCommandRouter()->Execute(CommandId::BrowseData));
        // With the columns listed the window opens once the describe has answered.
        ASSERT_TRUE(WaitFor([this, before] { return windowCount() > before; }))
            << qPrintable(boxes->texts().join(u'\n'));
        auto* window = qobject_cast<CBrowseChildFrame*>(activeWindow());
        ASSERT_NE(window, nullptr) << qPrintable(boxes->texts().join(u'\n'));
        EXPECT_EQ(lines(), c.statement);
        CMyGridView* grid = activeEditor()->GetGridView();
        ASSERT_NE(grid, nullptr);
        // The window runs its statement as it opens.
        ASSERT_TRUE(WaitFor([grid] { return !grid->IsLoggingOn() && grid->GetThread() == nullptr; }))
            << qPrintable(output());
        const int rows = c.firstValue.isEmpty() ? 1 : 2;
        ASSERT_EQ(grid->GetGrid()->GetRowCount(), rows) << qPrintable(output());
        if (!c.firstValue.isEmpty()) {
            EXPECT_EQ(grid->GetGrid()->GetItemText(1, 1).trimmed(), c.firstValue);
        }
        EXPECT_EQ(boxes->count(), 0) << qPrintable(boxes->texts().join(u'\n'));
        if (c.node == odd && c.allFields == QLatin1String("1")) {
            window->resize(700, 400);
            grabToPng(window, QStringLiteral("interbase-browse-odd-table"));
        }
        delete window;
    }
    Run(root, QStringLiteral("DELETE FROM \"it's \"\"odd\"\"\""));
}

// The connection switcher of a window opened on the node keeps its place in the bar: a title
// longer than the box shows its beginning, the database's name, and the whole title is its tool tip.
TEST_F(InterbaseBrowseTest, TheSwitcherShowsALongDatabaseTitleShortenedWithinItsBox) {
    KORVANE_REQUIRE_SERVER(server, "firebird");
    ATreeInterbaseRoot* root = Connect(server);
    ASSERT_NE(root, nullptr) << qPrintable(boxes->texts().join(u'\n'));
    frame->GetWorkBar()->SelectAndMakeCurrent(root->GetEntry());
    CommandRouter* router = frame->GetCommandRouter();
    router->Refresh();
    ASSERT_TRUE(router->GetAction(CommandId::SqlWindow)->isEnabled());
    router->GetAction(CommandId::SqlWindow)->trigger();
    ASSERT_TRUE(WaitFor([this] { return qobject_cast<CBrowseChildFrame*>(activeWindow()) != nullptr; }));
    auto* window = qobject_cast<CBrowseChildFrame*>(activeWindow());
    AConnectionSwitcher* switcher = window->GetConnectionSwitcher();
    ASSERT_NE(switcher, nullptr);
    window->resize(800, 400);
    ASSERT_TRUE(WaitFor([switcher] { return switcher->isVisible(); }));

    const QString title = QStringLiteral("KORVANE_TREE.FDB - ") + server.user.toUpper();
    EXPECT_EQ(switcher->currentText(), title);
    EXPECT_EQ(switcher->toolTip(), title);
    const QString shown = switcher->ShownTitle();
    const QFontMetrics metrics = switcher->fontMetrics();
    ASSERT_GT(metrics.horizontalAdvance(title), switcher->width()) << "a title longer than the box";
    EXPECT_LE(metrics.horizontalAdvance(shown), switcher->width() - switcher->iconSize().width())
        << qPrintable(shown);
    // Its beginning, then the ellipsis.
    EXPECT_TRUE(shown.endsWith(QChar(0x2026)) && title.startsWith(shown.chopped(1)) && shown.size() > 8)
        << qPrintable(shown);
    // Once the window's grid has logged on, the box takes choices.
    EXPECT_TRUE(WaitFor([switcher] { return switcher->isEnabled(); }));
    grabToPng(window, QStringLiteral("interbase-browse-switcher"));
}

} // namespace
