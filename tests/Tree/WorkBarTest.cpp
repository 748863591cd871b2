/*
 * Drives the work bar through a real main frame: inserting connections and folders, the clipboard,
 * the context menu, label editing, command routing and the window title. The tests build small
 * trees from the fixture's nodes, select an entry, then call the bar directly or send a command
 * number through the frame. They judge the result by the current element, the number of registered
 * nodes, the saved state and the recorded message boxes. Selection matters, because insertion,
 * copying and renaming start from the selected node.
 */
#include "AMenu/AMenu.h"
#include "DBUtilities/AUtil.h"
#include "Kernel/TraceCapture.h"
#include "Tree/ATreeFolder.h"
#include "TreeTestNodes.h"
#include "platform/Strings.h"
#include "platform/gui/NodeImages.h"
#include "support/Screens.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <functional>

namespace {

class WorkBar : public TreeFixture {
protected:
    // Lists the command numbers in menu order without the separators, so a comparison with it
    // checks both content and order.
    QList<int> menuCommands() const {
        QList<int> commands;
        for (const QAction* action : bar()->GetMenu()->actions()) {
            if (!action->isSeparator()) {
                commands << action->data().toInt();
            }
        }
        return commands;
    }
    // The item's rectangle is in viewport coordinates, so the viewport does the mapping, not the
    // tree widget around it.
    QPoint globalCentre(QTreeWidgetItem* item) const {
        return tree()->viewport()->mapToGlobal(tree()->visualItemRect(item).center());
    }
};

// Counts its executions, so a test can tell a command that arrived twice from one that arrived
// once.
class ExecutingNode : public TestFolderNode {
public:
    void OnExecute() override { ++executions; }
    int executions = 0;
};

// The selected table lies two levels below a connection, inside the folder. The new connection has
// to climb past the table, "Tables" and the old connection to end up beside that connection, not
// below it.
TEST_F(WorkBar, AConnectionGoesUnderTheNearestFolderWithItsLoginStored) {
    ATreeFolder* folder = bar()->InsertNewFolder(nullptr);
    auto* connection = add(folder, new TestConnectionNode());
    TestFolderNode* table = addFolder(addFolder(connection, QStringLiteral("Tables")), QStringLiteral("EMP"));
    tree()->SelectElementItem(table->GetEntry());
    // Marked as saved first, so that the unsaved state checked below comes from the insertion and
    // not from building the tree.
    bar()->SetProjectSaved(1);

    const QString host = QStringLiteral("db.example"), port = QStringLiteral("3307"),
                  user = QStringLiteral("u"), password = QStringLiteral("p"),
                  database = QStringLiteral("shop");
    // The login is passed as host, port, user, password, database, and the stored parameters are
    // expected in the same order.
    bar()->InsertNewMySqlRoot(&host, &port, &user, &password, &database);
    ATreeElement* inserted = bar()->GetCurrentElement();
    ASSERT_NE(inserted, table);
    EXPECT_EQ(inserted->GetParentElement(), folder);
    EXPECT_EQ(inserted->GetStoredParameters(), QStringList({"db.example", "3307", "u", "p", "shop"}));
    EXPECT_EQ(tree()->currentItem(), inserted->GetEntry());
    EXPECT_NE(bar()->FindRegisteredEntry(inserted), nullptr);
    EXPECT_EQ(bar()->IsProjectSaved(), 0);
    EXPECT_TRUE(frame->windowTitle().endsWith(QStringLiteral("[unnamed project *]")))
        << frame->windowTitle().toStdString();

    // Without arguments the node keeps no login and asks for one when it is created.
    bar()->InsertNewMySqlRoot();
    EXPECT_TRUE(bar()->GetCurrentElement()->GetStoredParameters().isEmpty());
}

// The next modal dialog is cancelled as soon as it shows.
void CancelNextDialog() {
    // The timer fires once events are processed again, which is inside the dialog's own loop. It
    // therefore has to be set before the call that opens the dialog, as that call does not return
    // until the dialog closes. If no modal dialog is up by then, nothing happens.
    QTimer::singleShot(0, [] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()); dialog != nullptr) {
            dialog->reject();
        }
    });
}

TEST_F(WorkBar, ARefusedLoginOrAMissingSystemChangesNothing) {
    const int registered = registeredCount();
    // Counts live node objects as well as registered ones: a refused node has to be destroyed, not
    // just left out of the register.
    const int alive = TestConnectionNode::alive;
    TestConnectionNode::refuseLogin = true;
    bar()->InsertNewMySqlRoot();
    EXPECT_EQ(registeredCount(), registered);
    EXPECT_EQ(TestConnectionNode::alive, alive);
    EXPECT_EQ(bar()->IsProjectSaved(), 1);
    EXPECT_EQ(root()->GetEntry()->childCount(), 0);
    EXPECT_EQ(boxes.count(), 0);

    // A cancelled login dialog leaves no node either.
    const std::function<void()> inserts[] = {
        [this] { bar()->InsertNewPostgreSQLRoot(); }, [this] { bar()->InsertNewInterbaseRoot(); },
        [this] { bar()->InsertNewMSSQLRoot(); }, [this] { bar()->InsertNewVelocisRoot(); },
        [this] { bar()->InsertNewOracleRoot(); }};
    // Each insertion needs its own cancel, since the timer is a single shot and a second dialog
    // would wait for an answer.
    for (const std::function<void()>& insert : inserts) {
        CancelNextDialog();
        insert();
        EXPECT_EQ(registeredCount(), registered);
        EXPECT_EQ(boxes.count(), 0);
    }
}

// Sends the menu's command numbers through the frame instead of calling the insertions, so the
// routing is checked along with the result.
TEST_F(WorkBar, TheConnectCommandsReachTheirSystemsInsertion) {
    // The MySQL connection node is registered here: it is inserted; systems without their node
    // class say so.
    ATreeFolder* folder = bar()->InsertNewFolder(nullptr);
    auto* connection = add(folder, new TestConnectionNode());
    TestFolderNode* table = addFolder(addFolder(connection, QStringLiteral("Tables")), QStringLiteral("EMP"));
    tree()->SelectElementItem(table->GetEntry());
    ASSERT_TRUE(frame->OnCommand(32826));
    ATreeElement* inserted = bar()->GetCurrentElement();
    EXPECT_EQ(inserted->GetClassName(), QStringLiteral("ATreeMySqlRoot"));
    EXPECT_EQ(inserted->GetParentElement(), folder);
    EXPECT_TRUE(inserted->GetStoredParameters().isEmpty()) << "the login dialog asks for everything";

    const int registered = registeredCount();
    const TraceCapture trace;
    // Oracle, Velocis and MS SQL Server have their nodes: the login dialog comes, and is cancelled.
    boxes.clear();
    for (const int command : {32787, 32892, 33007}) {
        CancelNextDialog();
        ASSERT_TRUE(frame->OnCommand(command));
    }
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(registeredCount(), registered);
    // Both the start and the end message are expected: a cancelled dialog still lets the insertion
    // run to its end.
    EXPECT_TRUE(trace.text().contains(
        QStringLiteral("CWorkBar::InsertNewVelocisRoot -> Start InsertNewVelocisRoot")));
    EXPECT_TRUE(
        trace.text().contains(QStringLiteral("CWorkBar::InsertNewVelocisRoot -> End InsertNewVelocisRoot")));
}

// The third label contains the text but does not begin with it, so 2 of the 3 count.
TEST_F(WorkBar, CountLabelCountsTheLabelsThatBeginWithTheText) {
    addFolder(root(), QStringLiteral("MySQL test"));
    addFolder(root(), QStringLiteral("MySQL test - 2"));
    addFolder(root(), QStringLiteral("Other MySQL test"));
    EXPECT_EQ(bar()->CountLabel(QStringLiteral("MySQL test")), 2);
    EXPECT_EQ(bar()->CountLabel(QStringLiteral("Nothing")), 0);
}

TEST_F(WorkBar, CopyingPutsTheLabelOnTheClipboard) {
    TestFolderNode* node = addFolder(root(), QStringLiteral("SCOTT.EMP"));
    tree()->SelectElementItem(node->GetEntry());
    bar()->CopySelectedToClipboard();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("SCOTT.EMP"));

    node->GetEntry()->setText(0, QString());
    // An empty text is a success as well: the call returns 1, the earlier label is gone from the
    // clipboard and no message box appears.
    EXPECT_EQ(bar()->PutToClipboard(QString()), 1);
    EXPECT_TRUE(QApplication::clipboard()->text().isEmpty());
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(WorkBar, ARightClickFillsTheMenuForTheNodeUnderTheMouse) {
    ATreeFolder* folder = bar()->InsertNewFolder(nullptr);
    // The menu is asked for by screen position, so the frame is shown before the positions of the
    // entries are taken.
    frame->show();
    tree()->SelectElementItem(folder->GetEntry());
    ASSERT_TRUE(bar()->PrepareContextMenu(globalCentre(folder->GetEntry())));
    EXPECT_EQ(menuCommands(), QList<int>({32828, 32833, 32827, 32789, 32945, 32831, 32787, 32826, 32898,
                                          32892, 32983, 33007, 1132}));
    EXPECT_EQ(bar()->GetLastMousePosition(), globalCentre(folder->GetEntry()));

    // A right click on another item makes its node current, even before the selection follows.
    tree()->SelectElementItem(folder->GetEntry());
    // The folder is still the selected item here; only the position points at the root, and the
    // position wins.
    bar()->PrepareContextMenu(globalCentre(root()->GetEntry()));
    EXPECT_EQ(bar()->GetCurrentElement(), root());
    grabToPng(frame.get(), QStringLiteral("workbar-context"));
}

// A database folder refuses the rename and no editor opens, while a project folder accepts it. The
// label editor is found as a line edit among the tree's children, so its absence shows the
// refusal.
TEST_F(WorkBar, LabelsAreEditedOnlyWhileTheNodeAllowsIt) {
    TestFolderNode* node = addFolder(root(), QStringLiteral("Tables"));
    frame->show();
    tree()->SelectElementItem(node->GetEntry());
    node->OnSetFocus();
    bar()->RenameSelectedElement();
    EXPECT_EQ(tree()->findChild<QLineEdit*>(), nullptr);

    ATreeFolder* folder = bar()->InsertNewFolder(nullptr);
    // Inserting the folder may not count as the change looked for: the state is set back to saved
    // so that only the rename can clear it.
    bar()->SetProjectSaved(1);
    ASSERT_TRUE(flag(ToolFlag::EditText));
    bar()->RenameSelectedElement();
    auto* editor = tree()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->maxLength(), AWorkTree::MaxLabelLength);
    editor->setText(QStringLiteral("Scripts"));
    QTest::keyClick(editor, Qt::Key_Return);
    // Return may hand the text over through a queued call, so pending events run before the label
    // is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(folder->GetEntry()->text(0), QStringLiteral("Scripts"));
    EXPECT_EQ(bar()->IsProjectSaved(), 0);
    EXPECT_TRUE(frame->windowTitle().contains(QStringLiteral(" *]")));

    // Ending an edit with an empty text keeps the old label.
    tree()->EndLabelEdit(folder->GetEntry(), QString());
    EXPECT_EQ(folder->GetEntry()->text(0), QStringLiteral("Scripts"));
}

TEST_F(WorkBar, TheMainFrameCommandsReachTheWorkBarAndTheSelectedNode) {
    ASSERT_TRUE(frame->OnCommand(32789));
    ATreeElement* folder = bar()->GetCurrentElement();
    ASSERT_NE(folder, root());
    EXPECT_EQ(folder->GetType(), ATreeElement::TypeFolder);

    auto* node = new ExecutingNode();
    node->SetTitle(QStringLiteral("PROC"));
    add(folder, node);
    tree()->SelectElementItem(node->GetEntry());
    // Sent once through the frame and once straight to the bar; both reach the selected node,
    // which makes 2 executions.
    frame->OnCommand(32840);
    bar()->OnCommand(32840);
    EXPECT_EQ(node->executions, 2);

    frame->OnCommand(32828);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("PROC"));

    // Removing the folder takes the node inside it along: of the root, the folder and PROC, only
    // the root stays registered.
    AUtil().RemoveFolderFromProject(folder);
    EXPECT_EQ(registeredCount(), 1);
    EXPECT_EQ(root()->GetEntry()->childCount(), 0);
}

TEST_F(WorkBar, TheTitleShowsTheProjectAndItsState) {
    bar()->SetProjectFile(QStringLiteral("/home/u/work.kvn"));
    AUtil().UpdateProjectTitle();
    EXPECT_EQ(frame->windowTitle(), QStringLiteral("KorvaneSQL - [/home/u/work.kvn]"));
    bar()->SetProjectSaved(0);
    AUtil().UpdateProjectTitle();
    EXPECT_EQ(frame->windowTitle(), QStringLiteral("KorvaneSQL - [/home/u/work.kvn *]"));
    // The project was unsaved just before, yet the title loses its asterisk: the reset clears the
    // unsaved state together with the path.
    bar()->ResetProjectFile();
    AUtil().UpdateProjectTitle();
    EXPECT_EQ(frame->windowTitle(), QStringLiteral("KorvaneSQL - [unnamed project]"));
}

// Builds a tree with varied nodes for a screenshot, then checks the bar's title and its image
// lists.
TEST_F(WorkBar, ShowsTheProjectTreeForALook) {
    ATreeFolder* folder = bar()->InsertNewFolder(nullptr);
    auto* connection = add(folder, new TestConnectionNode());
    TestFolderNode* tables = addFolder(connection, QStringLiteral("Tables"), 3);
    // With -1 the folder has a dummy entry to expand but no children, whereas "Tables" gets three
    // from expandAll.
    addFolder(connection, QStringLiteral("Views"), -1);
    tables->SetValid(0);
    ATreeElement* clone = connection->Clone(root(), connection->GetConnection());
    // Clone creates the node in the tree but does not register it, so that is done here.
    bar()->RegisterTreeElement(clone, clone->GetEntry());
    tree()->SelectElementItem(root()->GetEntry());
    bar()->InsertNewFile(QStringLiteral("/home/u/holiday.jpg"));
    bar()->InsertNewFile(QStringLiteral("/home/u/report.sql"));
    tree()->expandAll();
    frame->show();
    // Gives the shown window time to paint before the picture is taken.
    QTest::qWait(50);
    grabToPng(frame.get(), QStringLiteral("workbar"));
    EXPECT_EQ(bar()->windowTitle(), Strings::load(5012));
    EXPECT_EQ(bar()->GetMainImageList().size(), NodeImages::table.count());
    EXPECT_EQ(bar()->GetMainMiniImageList().at(72).size(), QSize(16, 16));
}

} // namespace
