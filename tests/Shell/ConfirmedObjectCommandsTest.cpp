/*
 * Checks the object commands that ask before they act, such as drop, disconnect and remove file.
 * With one node selected, a command asks a message box question or acts at once; with several, it
 * opens a dialog that lists the operations and lets the user take entries out. The scripted tree
 * logs the calls its nodes receive, the recorder answers and keeps the boxes, and the fixture
 * collects the dialog's rows, the disconnects and the output lines. Answers and dialog handlers
 * must be set up before the command runs, because the command blocks on them.
 */
#include "Shell/ConfirmedObjectCommands.h"

#include "Dialogs/AConfirmDlg.h"
#include "Dialogs/Controls/ModalDriver.h"
#include "Shell/ToolStateFlags.h"
#include "platform/MessageBox.h"
#include "platform/StringIds.h"
#include "platform/Strings.h"
#include "support/MessageRecorder.h"
#include "support/ScriptedTree.h"

#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

constexpr int kDrop = 32845;
constexpr int kRemoveFiles = 32925;
constexpr int kMarkUnused = 32937;
constexpr int kCompile = 32856;
constexpr int kDisconnect = 32852;

// Wires the commands to a scripted work bar and to callbacks that record instead of disconnecting.
// The lists grow over a whole test, so one that runs several commands clears them in between.
class ConfirmedObjectCommandsTest : public ::testing::Test {
protected:
    void SetUp() override {
        commands.SetWorkBar(t.workBar);
        // Records the request even when it refuses, so a test can tell a failed disconnect from
        // one that was not tried. The false result stands for a connection that stays open.
        commands.SetDisconnect([this](ATreeElement& node, int ask) {
            disconnected << QStringLiteral("%1 ask %2").arg(node.GetEntry()->text(0)).arg(ask);
            return node.GetEntry()->text(0) != refusing;
        });
        commands.SetOutput([this](const QString& text) { output << text; });
    }

    // Runs the command with a multiple selection; the dialog's entries are kept, the rows given
    // are removed from it, and it ends with OK or Cancel.
    void runWithDialog(int commandId, std::initializer_list<int> removeRows = {}, bool ok = true) {
        // Registered before the command, since OnCommand does not return until the modal dialog
        // has closed.
        whenModalOpens<AConfirmDlg>([this, removeRows, ok](AConfirmDlg* dialog) {
            // Listed before any removal, so the rows show what the dialog opened with.
            for (int row = 0; row < dialog->GetList()->count(); ++row) {
                listed << dialog->GetList()->item(row)->text();
            }
            // Each removal moves the later rows up, so several rows must be given from the highest
            // down: {1, 0} empties a list of two, while {0, 1} would look for a row that is gone.
            for (int row : removeRows) {
                // OnRemove asks for confirmation, so its answer has to be waiting already.
                boxes.answer(MessageBox::IdYes);
                // Without this, rows still selected from before could be removed along with the
                // one meant.
                dialog->GetList()->clearSelection();
                dialog->GetList()->item(row)->setSelected(true);
                dialog->OnRemove();
            }
            ok ? dialog->accept() : dialog->reject();
        });
        EXPECT_TRUE(commands.OnCommand(commandId));
    }

    // An id the commands do not handle fails the test, so false means a known but disabled
    // command.
    bool enabled(int commandId) {
        CommandState state;
        EXPECT_TRUE(commands.OnUpdateCommand(commandId, state)) << commandId;
        return state.enabled;
    }

    ScriptedTree t;
    // Must stand before the commands, which are constructed with a reference to it and are
    // destroyed before it.
    ToolStateFlags flags;
    ConfirmedObjectCommands commands{flags};
    MessageRecorder boxes;
    QStringList listed;
    QStringList disconnected;
    QStringList output;
    // The node whose disconnect fails: a window of its connection stays open.
    QString refusing;
};

TEST_F(ConfirmedObjectCommandsTest, OneNodeIsDroppedAfterAQuestionThatNamesIt) {
    struct Case {
        QString schema, object, question;
    };
    // Schema and object are joined by a dot when both are there; if one is missing, the other
    // stands alone without a dot.
    const Case cases[] = {
        {QStringLiteral("SCOTT"), QStringLiteral("EMP"),
         QStringLiteral("Would you like to drop the object SCOTT.EMP ?")},
        {QStringLiteral("SCOTT"), {}, QStringLiteral("Would you like to drop the object SCOTT ?")},
        {{}, QStringLiteral("EMP"), QStringLiteral("Would you like to drop the object EMP ?")},
    };
    for (const Case& c : cases) {
        ScriptedNode* node = t.add(QStringLiteral("node"), c.schema, c.object);
        t.select({node});
        // The recorder and the log are shared by the cases, so both start empty to make the counts
        // below belong to this one.
        boxes.clear();
        t.log.clear();
        boxes.answer(MessageBox::IdYes);
        commands.OnCommand(kDrop);
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.boxes()[0].text, c.question);
        EXPECT_EQ(boxes.boxes()[0].caption, Strings::load(StringId::QuestionCaption));
        EXPECT_EQ(t.log, QStringList{QStringLiteral("OnDropObject node")});
        EXPECT_FALSE(t.inTree(node)) << c.question.toStdString();
    }
}

TEST_F(ConfirmedObjectCommandsTest, NoOrARefusedDropKeepsTheNode) {
    ScriptedNode* node = t.add(QStringLiteral("EMP"), QStringLiteral("SCOTT"), QStringLiteral("EMP"));
    t.select({node});
    boxes.answer(MessageBox::IdNo);
    commands.OnCommand(kDrop);
    EXPECT_TRUE(t.log.isEmpty());

    // A result of 0 makes the node refuse the drop: the call is logged, but the node must stay in
    // the tree.
    node->result = 0;
    boxes.answer(MessageBox::IdYes);
    commands.OnCommand(kDrop);
    EXPECT_EQ(t.log, QStringList{QStringLiteral("OnDropObject EMP")});
    EXPECT_TRUE(t.inTree(node));
    // The entry itself must still hang in the widget, not just be known to the scripted tree.
    EXPECT_EQ(node->GetEntry()->treeWidget(), t.tree());
}

TEST_F(ConfirmedObjectCommandsTest, RemovingAFileLinkAsksWithItsPathAndTakesTheLinkOut) {
    ATreeFile* file = t.addFile(QStringLiteral("/home/scott/report.sql"));
    t.select({file});
    boxes.answer(MessageBox::IdYes);
    commands.OnCommand(kRemoveFiles);
    EXPECT_EQ(boxes.texts(),
              QStringList{QStringLiteral(
                  "Would you like to remove the file /home/scott/report.sql from the project ?")});
    EXPECT_FALSE(t.inTree(file));
    EXPECT_EQ(t.tree()->topLevelItem(0)->childCount(), 0);
}

TEST_F(ConfirmedObjectCommandsTest, EachCommandAsksItsQuestionOrActsAtOnce) {
    struct Case {
        int commandId;
        int question; // 0: none
        const char* call;
    };
    const Case cases[] = {
        {32938, StringId::EnableObjectQuestion, "OnEnableObject"},
        {32939, StringId::DisableObjectQuestion, "OnDisableObject"},
        {829, StringId::TablespaceOnlineQuestion, "OnEnableObject"},
        {828, StringId::TablespaceOfflineQuestion, "OnDisableObject"},
        {32856, 0, "OnCompile"},
        {32941, 0, "OnDropUnusedColumns"},
    };
    ScriptedNode* node = t.add(QStringLiteral("N"), QStringLiteral("SCOTT"), QStringLiteral("N"));
    for (const Case& c : cases) {
        t.select({node});
        t.log.clear();
        boxes.clear();
        if (c.question != 0) {
            // The command is first run with No, which must leave the log empty, and then again
            // with Yes below.
            boxes.answer(MessageBox::IdNo);
            commands.OnCommand(c.commandId);
            EXPECT_TRUE(t.log.isEmpty()) << c.commandId;
            boxes.answer(MessageBox::IdYes);
        }
        // For a command with a question this is the second run; for one without, the first.
        commands.OnCommand(c.commandId);
        // Both runs asked, so the question is expected twice; a command without one must show no
        // box at all.
        const QStringList questions =
            c.question != 0 ? QStringList(2, Strings::load(c.question)) : QStringList();
        EXPECT_EQ(boxes.texts(), questions) << c.commandId;
        // Compiling and dropping unused columns run under the wait cursor.
        const QString call = QStringLiteral("%1 N%2").arg(
            QString::fromLatin1(c.call), c.question == 0 ? QStringLiteral(" waiting") : QString());
        // One call in total: the run answered with No added none.
        EXPECT_EQ(t.log, QStringList{call}) << c.commandId;
        EXPECT_TRUE(t.inTree(node)) << c.commandId;
        // The wait cursor must be gone again once the command has returned.
        EXPECT_FALSE(t.waiting);
    }
}

TEST_F(ConfirmedObjectCommandsTest, SeveralNodesAreActedOnInTreeOrderWithoutTheRemovedEntries) {
    ScriptedNode* a = t.add(QStringLiteral("A"), QStringLiteral("S"), QStringLiteral("A"));
    ScriptedNode* b = t.add(QStringLiteral("B"), QStringLiteral("S"), QStringLiteral("B"));
    ScriptedNode* c = t.add(QStringLiteral("C"), QStringLiteral("S"), QStringLiteral("C"));
    // Selected in reverse, so the A, B, C order expected below can come just from the tree.
    t.select({c, b, a});
    // Row 1 is S.B, which the dialog then leaves out: B gets no call and stays in the tree.
    runWithDialog(kDrop, {1});
    EXPECT_EQ(listed, (QStringList{QStringLiteral("Drop object: S.A"), QStringLiteral("Drop object: S.B"),
                                   QStringLiteral("Drop object: S.C")}));
    EXPECT_EQ(t.log, (QStringList{QStringLiteral("OnDropObject A"), QStringLiteral("OnDropObject C")}));
    EXPECT_FALSE(t.inTree(a));
    EXPECT_TRUE(t.inTree(b));
    EXPECT_FALSE(t.inTree(c));
    // The single box is the one that confirmed taking the entry out of the list.
    EXPECT_EQ(boxes.texts(), QStringList{Strings::load(StringId::RemoveOperationQuestion)})
        << "no drop question besides the dialog";
}

TEST_F(ConfirmedObjectCommandsTest, CancelOrAnEmptiedListRunsNothing) {
    ScriptedNode* a = t.add(QStringLiteral("A"), {}, QStringLiteral("A"));
    ScriptedNode* b = t.add(QStringLiteral("B"), {}, QStringLiteral("B"));
    t.select({a, b});
    runWithDialog(kDrop, {}, false);
    // OK with no entry left must do the same as Cancel; the higher row goes first so that both
    // numbers still fit.
    runWithDialog(kDrop, {1, 0});
    EXPECT_TRUE(t.log.isEmpty());
    EXPECT_TRUE(t.inTree(a) && t.inTree(b));
}

TEST_F(ConfirmedObjectCommandsTest, SeveralCompilesRunUnderOneWaitCursorAndKeepTheNodes) {
    ScriptedNode* a = t.add(QStringLiteral("P1"), QStringLiteral("S"), QStringLiteral("P1"));
    ScriptedNode* b = t.add(QStringLiteral("P2"), QStringLiteral("S"), QStringLiteral("P2"));
    t.select({a, b});
    runWithDialog(kCompile);
    EXPECT_EQ(listed.first(), QStringLiteral("Compile object: S.P1"));
    // The suffix is logged when a call runs under the wait cursor, so it has to cover the second
    // node as well as the first.
    EXPECT_EQ(t.log,
              (QStringList{QStringLiteral("OnCompile P1 waiting"), QStringLiteral("OnCompile P2 waiting")}));
    EXPECT_FALSE(t.waiting);
    EXPECT_TRUE(t.inTree(a) && t.inTree(b));
}

TEST_F(ConfirmedObjectCommandsTest, ColumnsMarkedUnusedLeaveAndTheirTableIsListedAgainOnce) {
    ScriptedNode* table = t.add(QStringLiteral("EMP"), QStringLiteral("SCOTT"), QStringLiteral("EMP"));
    // The columns hang two levels below their table, so the command has to climb past the folder
    // to find what to list again.
    ScriptedNode* folder = t.add(QStringLiteral("Columns"), QStringLiteral("SCOTT"), {}, ~0L, table);
    ScriptedNode* first = t.add(QStringLiteral("ENAME"), QStringLiteral("SCOTT"), {}, ~0L, folder);
    ScriptedNode* second = t.add(QStringLiteral("JOB"), QStringLiteral("SCOTT"), {}, ~0L, folder);
    t.select({first, second});
    runWithDialog(kMarkUnused);
    // Columns keep their table's schema but no object name: the name flag lists their tree text.
    EXPECT_EQ(listed, (QStringList{QStringLiteral("Mark column as unused: ENAME"),
                                   QStringLiteral("Mark column as unused: JOB")}));
    // Two columns of one table lead to a single refresh, and it comes after both are marked;
    // refreshing between them could replace the second entry before its turn.
    EXPECT_EQ(t.log, (QStringList{QStringLiteral("MarkColumnDrop ENAME"),
                                  QStringLiteral("MarkColumnDrop JOB"), QStringLiteral("RefreshNode EMP")}));
    EXPECT_FALSE(t.inTree(first));
    EXPECT_FALSE(t.inTree(second));

    // The same command with one node takes the other path: a question instead of the dialog.
    ScriptedNode* third = t.add(QStringLiteral("SAL"), QStringLiteral("SCOTT"), {}, ~0L, folder);
    t.select({third});
    t.log.clear();
    boxes.answer(MessageBox::IdYes);
    commands.OnCommand(kMarkUnused);
    EXPECT_EQ(boxes.texts().last(), Strings::load(StringId::MarkColumnUnusedQuestion));
    // The table is refreshed here too, although the column's entry is not taken out by the
    // command.
    EXPECT_EQ(t.log, (QStringList{QStringLiteral("MarkColumnDrop SAL"), QStringLiteral("RefreshNode EMP")}));
    EXPECT_TRUE(t.inTree(third)) << "one column stays until its table is listed again";
}

TEST_F(ConfirmedObjectCommandsTest, ANodeDroppedWithItsParentIsNotActedOnAgain) {
    ScriptedNode* user = t.add(QStringLiteral("SCOTT"), QStringLiteral("SCOTT"));
    ScriptedNode* table =
        t.add(QStringLiteral("EMP"), QStringLiteral("SCOTT"), QStringLiteral("EMP"), ~0L, user);
    // Both are selected, but the drop of the parent takes the table's entry out with it. The
    // command must notice this before it turns to the table, or it would act on a node that has
    // left the tree.
    t.select({user, table});
    runWithDialog(kDrop);
    EXPECT_EQ(t.log, QStringList{QStringLiteral("OnDropObject SCOTT")});
    EXPECT_FALSE(t.inTree(user));
    EXPECT_FALSE(t.inTree(table));
}

TEST_F(ConfirmedObjectCommandsTest, FileLinksAreListedByPathUnderRemoveFile) {
    ATreeFile* first = t.addFile(QStringLiteral("/tmp/a.sql"));
    ATreeFile* second = t.addFile(QStringLiteral("/tmp/b.sql"));
    t.select({first, second});
    runWithDialog(kRemoveFiles);
    // Files have no schema or object name, so the path is what tells the entries apart.
    EXPECT_EQ(listed, (QStringList{QStringLiteral("Remove file: /tmp/a.sql"),
                                   QStringLiteral("Remove file: /tmp/b.sql")}));
    EXPECT_FALSE(t.inTree(first));
    EXPECT_FALSE(t.inTree(second));
}

TEST_F(ConfirmedObjectCommandsTest, SeveralNodesEnableACommandOnlyWhenEachOffersIt) {
    // The last argument is the set of commands the node offers: the trigger can be enabled and
    // dropped, the table just dropped.
    ScriptedNode* trigger = t.add(QStringLiteral("T1"), QStringLiteral("S"), QStringLiteral("T1"),
                                  ATreeElement::BitEnable | ATreeElement::BitDrop);
    ScriptedNode* table =
        t.add(QStringLiteral("EMP"), QStringLiteral("S"), QStringLiteral("EMP"), ATreeElement::BitDrop);
    flags.Set(ToolFlag::EnableObject, 1);
    flags.Set(ToolFlag::DropObject, 1);
    t.select({trigger});
    t.workBar->GetSelectedElement();
    EXPECT_TRUE(enabled(32938)) << "one node: its flag decides";
    t.select({trigger, table});
    // The enable flag is still on, but the table does not offer the command, so the selection as a
    // whole does not. Drop is offered by both and stays enabled.
    EXPECT_FALSE(enabled(32938));
    EXPECT_TRUE(enabled(kDrop));
    // The flag is needed as well: with it off, drop is disabled although both nodes offer it.
    flags.Set(ToolFlag::DropObject, 0);
    EXPECT_FALSE(enabled(kDrop));
    commands.SetWorkBar(nullptr);
    // Set again so that the missing work bar is the one reason left for the command to be
    // disabled.
    flags.Set(ToolFlag::DropObject, 1);
    EXPECT_FALSE(enabled(kDrop)) << "no work bar";
}

TEST_F(ConfirmedObjectCommandsTest, ANodeThatStaysIsNotReportedAsDisconnected) {
    ScriptedNode* first = t.add(QStringLiteral("scott@orcl"));
    ScriptedNode* second = t.add(QStringLiteral("root@localhost"));
    // The first node refuses, which also shows that a failure does not end the run: the second is
    // still disconnected and reported.
    refusing = QStringLiteral("scott@orcl");
    t.select({first, second});
    runWithDialog(kDisconnect);
    EXPECT_EQ(disconnected.size(), 2);
    EXPECT_EQ(output, QStringList{QStringLiteral("Database root@localhost has been disconnected")});
}

TEST_F(ConfirmedObjectCommandsTest, DisconnectReportsEachNodeInTheOutput) {
    ScriptedNode* first = t.add(QStringLiteral("scott@orcl"));
    ScriptedNode* second = t.add(QStringLiteral("root@localhost"));
    t.select({first});
    commands.OnCommand(kDisconnect);
    // A single node is passed 1, to ask. With several the dialog has already asked, so each gets 0
    // below.
    EXPECT_EQ(disconnected, QStringList{QStringLiteral("scott@orcl ask 1")});
    EXPECT_EQ(output, QStringList{QStringLiteral("Database scott@orcl has been disconnected")});

    // The recorded lists are emptied so that the second part sees just its own two nodes.
    disconnected.clear();
    output.clear();
    t.select({first, second});
    runWithDialog(kDisconnect);
    EXPECT_EQ(listed.first(), QStringLiteral("Disconnect from database: scott@orcl"));
    EXPECT_EQ(disconnected,
              (QStringList{QStringLiteral("scott@orcl ask 0"), QStringLiteral("root@localhost ask 0")}));
    EXPECT_EQ(output, (QStringList{QStringLiteral("Database scott@orcl has been disconnected"),
                                   QStringLiteral("Database root@localhost has been disconnected")}));
}

} // namespace
