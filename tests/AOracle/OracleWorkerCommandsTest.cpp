#include "OracleTreeFixture.h"
#include "Shell/AStatusBar.h"
#include "Shell/CMainFrame.h"
#include "Shell/CommandRouter.h"
#include "Tree/TreeListingLane.h"
#include "platform/CommandIds.h"
#include "platform/MessageBox.h"
#include "platform/WaitCursor.h"
#include "support/Heartbeat.h"
#include "support/StandInBreaks.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <gmock/gmock.h>

namespace {

// An object command of the tree as the user gives it: the node, the main frame's command and the
// statement it sends.
struct TreeCommand {
    const char* name;
    QStringList path;
    int command;
    const char* statement;
};

const TreeCommand Commands[] = {
    {"drop", {"Schemas", "HR", "Views", "EMP_DETAILS_VIEW"}, CommandId::DropObject, "^DROP VIEW"},
    {"compile",
     {"Schemas", "KORVANE_T", "Packages", "KT_BROKEN"},
     CommandId::CompileObject,
     "^ALTER PACKAGE"},
    {"disable",
     {"Schemas", "HR", "Triggers", "SECURE_EMPLOYEES"},
     CommandId::DisableObject,
     "^ALTER TRIGGER.*DISABLE$"},
    {"enable",
     {"Schemas", "HR", "Triggers", "SECURE_EMPLOYEES"},
     CommandId::EnableObject,
     "^ALTER TRIGGER.*ENABLE$"},
    {"mark unused",
     {"Schemas", "KORVANE_T", "Tables", "EMPLOYEES", "Columns", "NOTE"},
     CommandId::MarkColumnsUnused,
     "SET UNUSED"},
    {"drop unused",
     {"Schemas", "KORVANE_T", "Tables", "EMPLOYEES"},
     CommandId::DropUnusedColumns,
     "DROP UNUSED"},
    {"offline", {"Tablespaces", "USERS"}, CommandId::TablespaceOffline, "^ALTER TABLESPACE"},
};

class OracleWorkerCommandsTest : public OracleTreeFixture {
protected:
    void SetUp() override {
        OracleTreeFixture::SetUp();
        // The guards nest, as the application's override cursors do.
        WaitCursor::setHandler([this](bool on) { waiting += on ? 1 : -1; });
        root = Connect("SYSTEM", "manager");
        ASSERT_NE(root, nullptr);
    }
    void TearDown() override {
        WaitCursor::setHandler(nullptr);
        OracleTreeFixture::TearDown();
    }

    QAction* Action(int command) const { return frame->GetCommandRouter()->GetAction(command); }

    // Selects the node as the user does and gives the command once the frame offers it.
    void Give(ATreeElement* node, int command) {
        bar->SelectAndMakeCurrent(node->GetEntry());
        node->OnSetFocus();
        ASSERT_TRUE(WaitFor([&] { return Action(command)->isEnabled(); })) << command;
        frame->ClearOutput();
        boxes.clear();
        boxes.answer(MessageBox::IdYes);
        Action(command)->trigger();
    }

    static void PressInWindowOf(QWidget* widget, Qt::Key key) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(widget, &press);
    }

    ATreeOracleRoot* root = nullptr;
    int waiting = 0;
};

// While the server holds each command's statement the window answers, shows that it is busy and
// lets another login's tree expand; Escape breaks the statement at the server and the output
// says so with the server's text.
TEST_F(OracleWorkerCommandsTest, EachCommandRunsOnTheWorkerShowsItIsBusyAndEscapeBreaksIt) {
    ATreeOracleRoot* second = Connect("HR", "hr");
    ASSERT_NE(second, nullptr);
    for (const TreeCommand& c : Commands) {
        SCOPED_TRACE(c.name);
        ATreeElement* node = At(root, c.path);
        ASSERT_NE(node, nullptr);
        FakeOracle::everySession().onPattern(c.statement).blockUntilBreak();
        Heartbeat heartbeat;
        Give(node, c.command);
        ASSERT_TRUE(WaitFor([&c] { return StandInReceived(c.statement, false); }));

        // The server holds the statement until it is broken: the beats go on meanwhile.
        heartbeat.Restart();
        ASSERT_TRUE(WaitFor([&heartbeat] { return heartbeat.Beats() >= 10; }));
        EXPECT_LE(heartbeat.LongestCpuMs(), 50.0);
        EXPECT_GT(waiting, 0) << "the wait cursor";
        EXPECT_TRUE(frame->GetStatusBar()->GetPaneText().startsWith("Waiting for the server: "))
            << qPrintable(frame->GetStatusBar()->GetPaneText());
        EXPECT_TRUE(WaitFor([&] { return !Action(c.command)->isEnabled(); })) << "not given twice";
        ATreeElement* other = At(second, {QStringLiteral("Schemas")});
        ASSERT_NE(other, nullptr);
        other->RefreshNode();
        ASSERT_TRUE(WaitFor([other] { return !ListingRuns(other); }));
        EXPECT_GT(other->GetEntry()->childCount(), 0) << "another login's tree lists meanwhile";
        EXPECT_FALSE(StandInReceived(c.statement, true));

        PressInWindowOf(bar->GetTreeCtrl(), Qt::Key_Escape);
        ASSERT_TRUE(Settled(root->GetConnection()));
        EXPECT_TRUE(StandInReceived(c.statement, true)) << "the stand-in saw the break";
        EXPECT_TRUE(
            Output().contains(QStringLiteral("ORA-01013: user requested cancel of current operation")))
            << qPrintable(Output());
        EXPECT_EQ(waiting, 0);
        EXPECT_EQ(frame->GetStatusBar()->GetPaneText(), QStringLiteral("Ready"));
        EXPECT_LE(boxes.count(), 1) << "only the command's question: "
                                    << qPrintable(boxes.texts().join(u'\n'));
        // The statement answers at once from now on.
        FakeOracle::everySession().onPattern(c.statement);
    }
}

// The login goes while the server holds its drop: the statement is broken, its answer dropped.
TEST_F(OracleWorkerCommandsTest, DisconnectingWhileTheServerHoldsADropBreaksItAndDropsTheAnswer) {
    ATreeElement* view = At(root, {"Schemas", "HR", "Views", "EMP_DETAILS_VIEW"});
    ASSERT_NE(view, nullptr);
    FakeOracle::everySession().onPattern("^DROP VIEW").blockUntilBreak();
    Give(view, CommandId::DropObject);
    ASSERT_TRUE(WaitFor([] { return StandInReceived("^DROP VIEW", false); }));
    frame->ClearOutput();
    EXPECT_TRUE(frame->DisconnectElement(root, 0));
    EXPECT_TRUE(StandInReceived("^DROP VIEW", true)) << "the stand-in saw the break";
    EXPECT_FALSE(FakeOracle::isLoggedOn(0));
    QCoreApplication::processEvents();
    EXPECT_EQ(Output(), QString()) << "the answer went with the login";
    EXPECT_EQ(waiting, 0);
    EXPECT_EQ(frame->GetStatusBar()->GetPaneText(), QStringLiteral("Ready"));
}

} // namespace
