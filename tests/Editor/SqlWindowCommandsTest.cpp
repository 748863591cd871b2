/*
 * Runs the SQL window, Browse Data, profiler and debugger commands through the frame's command
 * router and checks what they would open or switch. The opener for browse windows is replaced by
 * one that records the hand-over state, so no window is built and a test reads the recorded
 * entries instead. Nodes of a scripted tree supply the element type and the connection a command
 * works with. The debugger tests add a session on a fake Oracle client library with scripted
 * answers; there commands finish later, on the connection's worker, so their results are waited
 * for.
 */
#include "Shell/SqlWindowCommands.h"

#include "FakeOracleClient.h"
#include "Grid/CMyGridView.h"
#include "Kernel/Oracle/AOracleConnection.h"
#include "Settings/OptionIds.h"
#include "Settings/Preferences/APreferences.h"
#include "Shell/CommandRouter.h"
#include "SqlWindowFixture.h"
#include "platform/CommandIds.h"
#include "platform/StringIds.h"
#include "platform/Strings.h"
#include "platform/ToolStates.h"
#include "support/Heartbeat.h"

#include <QAction>

namespace {

using namespace FakeOracle;

// What a browse window would have been opened with.
struct Opened {
    int dbType;
    int editType;
    int modify;
    QString statement;
    // Label of the tree's current node at the moment of opening, empty when there is none.
    QString selected;
};

class SqlWindowCommandsTest : public SqlWindowFixture {
protected:
    // The base must be set up first, since it provides the application whose opener is replaced
    // here. Returning true reports the window as opened. The values are copied at once because the
    // hand-over state is shared and may change after the command.
    void SetUp() override {
        SqlWindowFixture::SetUp();
        app->Templates().SetOpener(TemplateKind::Browse, [this](const QString*) {
            HandOverState& state = app->State();
            ATreeElement* current = frame->GetWorkBar()->GetCurrentElement();
            opened.push_back({state.GetTypeOfDatabase(), state.GetEditType(), state.GetModifyObject(),
                              state.GetSqlStatementForBrowsing(0),
                              current != nullptr ? current->GetEntry()->text(0) : QString()});
            return true;
        });
    }

    // A connection node of the system's first element type, on a connection of its own.
    ScriptedNode* connectionNode(int type, AConnection* connection, const QString& label) {
        ScriptedNode* made = tree->add(label);
        made->SetType(type);
        QString user = QStringLiteral("scott");
        made->SetConnection(connection, &user, nullptr, nullptr, nullptr, nullptr);
        return made;
    }

    // Gives back the router's answer: false means that the command was not carried out, for
    // example because it is disabled.
    bool run(int command) { return frame->GetCommandRouter()->Execute(command); }

    std::vector<Opened> opened;
    // Both are plain connections that these tests do not connect. They are built alike, so the
    // system a command picks comes from the element type of the node and not from the connection.
    AConnection mysql;
    AConnection oracle;
};

TEST_F(SqlWindowCommandsTest, CtrlMOpensTheWindowOfTheSelectedNodesSystem) {
    ScriptedNode* shop = connectionNode(300, &mysql, QStringLiteral("shop"));
    // Only the parent is given a connection here; the command has to reach it from the table
    // below.
    ScriptedNode* table =
        tree->add(QStringLiteral("EMP"), QStringLiteral("shop"), QStringLiteral("EMP"), ~0L, shop);
    table->SetType(303);
    tree->select({table});
    app->State().SetSqlStatementForBrowsing(QStringLiteral("select 1"));
    ASSERT_TRUE(run(CommandId::SqlWindow));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].dbType, DbType::MySql);
    EXPECT_EQ(opened[0].editType, 4) << "MySQL colouring";
    EXPECT_EQ(opened[0].modify, 1);
    EXPECT_EQ(opened[0].statement, QStringLiteral("select 1")) << "the last statement comes along";
    EXPECT_EQ(boxes->count(), 0);
}

TEST_F(SqlWindowCommandsTest, AFolderSelectedPicksTheFirstConnectionNodeFurtherDown) {
    // The folder has no connection, so the command goes on to the next node that has one and makes
    // it the current node.
    ScriptedNode* folder = tree->add(QStringLiteral("Scripts"));
    folder->SetType(2);
    connectionNode(120, &oracle, QStringLiteral("orcl"));
    tree->select({folder});
    ASSERT_TRUE(run(CommandId::SqlWindow));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].dbType, DbType::Oracle);
    EXPECT_EQ(opened[0].editType, 2);
    EXPECT_EQ(opened[0].selected, QStringLiteral("orcl")) << "the connection node became the current node";
    EXPECT_EQ(frame->GetWorkBar()->GetTreeCtrl()->currentItem()->text(0), QStringLiteral("orcl"));
}

TEST_F(SqlWindowCommandsTest, ASystemWithoutConnectionOrANodeWithoutOneIsRefused) {
    ScriptedNode* shop = connectionNode(300, &mysql, QStringLiteral("shop"));
    tree->select({shop});
    // The selected node is connected, but to MySQL, so the Oracle window finds no connection of
    // its own system.
    ASSERT_TRUE(run(32913)) << "the Oracle SQL window";
    ASSERT_EQ(boxes->count(), 1);
    EXPECT_EQ(boxes->texts().first(), Strings::load(StringId::SqlWindowNeedsConnection));

    // Emptied so that the single box counted next belongs to the second refusal.
    boxes->clear();
    ScriptedNode* loose = tree->add(QStringLiteral("loose"));
    // The type says MySQL but no connection was set. This case has its own message, different from
    // the one above.
    loose->SetType(303);
    tree->select({loose});
    ASSERT_TRUE(run(32914)) << "the MySQL SQL window on a node without connection";
    ASSERT_EQ(boxes->count(), 1);
    EXPECT_EQ(boxes->texts().first(), QStringLiteral("You are not connected to a database."));
    EXPECT_TRUE(opened.empty());
}

TEST_F(SqlWindowCommandsTest, BrowseDataHandsTheNodesStatementToANewWindow) {
    ScriptedNode* shop = connectionNode(300, &mysql, QStringLiteral("shop"));
    ScriptedNode* table =
        tree->add(QStringLiteral("EMP"), QStringLiteral("shop"), QStringLiteral("EMP"), ~0L, shop);
    table->SetType(303);
    tree->select({table});
    frame->SetBrowse(true);
    ASSERT_TRUE(run(CommandId::BrowseData));
    ASSERT_EQ(opened.size(), 1u);
    // No statement was put into the state beforehand, so the text must come from the node.
    EXPECT_FALSE(opened[0].statement.isEmpty());
    EXPECT_EQ(opened[0].modify, 1);
}

TEST_F(SqlWindowCommandsTest, TheProfilerSwitchFlipsItsState) {
    frame->SetProfiler(true);
    ASSERT_TRUE(run(CommandId::Profiler));
    EXPECT_TRUE(frame->GetProfilerState());
    // Brings the action's check mark in line with the state before it is read.
    frame->GetCommandRouter()->Refresh();
    EXPECT_TRUE(frame->GetCommandRouter()->GetAction(CommandId::Profiler)->isChecked());
    ASSERT_TRUE(run(CommandId::Profiler));
    EXPECT_FALSE(frame->GetProfilerState());
}

// The profiler's runner comes with the program; a switch without a runner cannot be given.
TEST_F(SqlWindowCommandsTest, NodesSwitchTheDebuggerOrProfilerOnOnlyWhileARunnerCanRunAStatement) {
    ToolStates& nodes = *frame;
    // Refreshes first, so that the action reflects the flag that was just set.
    const auto enabled = [this](int command) {
        frame->GetCommandRouter()->Refresh();
        return frame->GetCommandRouter()->GetAction(command)->isEnabled();
    };
    nodes.SetToolState(ToolFlag::Profiler, true);
    EXPECT_TRUE(enabled(CommandId::Profiler));
    nodes.SetToolState(ToolFlag::Profiler, false);
    EXPECT_FALSE(enabled(CommandId::Profiler));

    // The runner is held by the class and shared by all grids, so the test begins by removing it
    // and does so again at its end to leave nothing to later tests.
    CMyGridView::SetPlsqlRunner(CMyGridView::Debugger, nullptr);
    nodes.SetToolState(ToolFlag::Debugger, true);
    EXPECT_FALSE(enabled(CommandId::Debugger));
    EXPECT_FALSE(run(CommandId::Debugger)) << "the switch cannot be given";
    EXPECT_FALSE(frame->GetDebuggerMode());

    // The runner does no work; that one is registered is enough to make the switch available.
    CMyGridView::SetPlsqlRunner(CMyGridView::Debugger,
                                [](CMyGridView&, int, AConnection*, const QString&) { return true; });
    nodes.SetToolState(ToolFlag::Debugger, true);
    EXPECT_TRUE(enabled(CommandId::Debugger));
    nodes.SetToolState(ToolFlag::Debugger, false);
    EXPECT_FALSE(enabled(CommandId::Debugger));
    CMyGridView::SetPlsqlRunner(CMyGridView::Debugger, nullptr);
}

// Adds a session on the fake Oracle client. The library has to outlast the session: it is chosen
// after the base is set up, and TearDown drops the session first and the library last.
class DebuggerSwitchTest : public SqlWindowCommandsTest {
protected:
    void SetUp() override {
        SqlWindowCommandsTest::SetUp();
        useClientLibrary(QStringLiteral(KORVANE_FAKE_ORACLE_LIBRARY));
    }
    void TearDown() override {
        session.reset();
        SqlWindowCommandsTest::TearDown();
        useClientLibrary(QString());
    }

    ScriptedNode* oracleNode() {
        // Replaces any earlier session, so a test that calls this in a loop starts each round with
        // a new one. A connect result of 0 means success.
        session = std::make_unique<AOracleConnection>();
        EXPECT_EQ(session->connect(QStringLiteral("scott"), QStringLiteral("tiger"), QStringLiteral("orcl")),
                  0);
        ScriptedNode* made = connectionNode(120, session.get(), QStringLiteral("orcl"));
        tree->select({made});
        frame->SetDebugger(true);
        return made;
    }

    // Declared before the session and therefore destroyed after it.
    Scope fake;
    std::unique_ptr<AOracleConnection> session;
};

TEST_F(DebuggerSwitchTest, AFailingSelfCheckSaysSoAndSwitchesModeAndSessionOffAgain) {
    // The self-check block hands back its result in a bind variable; "0" is what it sets in its
    // exception branch.
    everySession().onPattern("DBMS_DEBUG\\.SELF_CHECK").outBinds({"0"});
    oracleNode();
    ASSERT_TRUE(run(CommandId::Debugger));
    // The self-check answers from the session's worker.
    ASSERT_TRUE(QTest::qWaitFor([this] { return boxes->count() > 0; }, 5000));
    ASSERT_EQ(boxes->count(), 1);
    EXPECT_EQ(boxes->texts().first(), Strings::load(StringId::DebuggerSelfCheckFailed));
    EXPECT_FALSE(frame->GetDebuggerMode());
    EXPECT_EQ(session->GetPlsqlDebug(), 0);
    // The mode flag alone would not show that the server was told, so the statements that reached
    // the client are searched too.
    const std::vector<std::string> statements = FakeOracle::executed(0);
    EXPECT_NE(std::find(statements.begin(), statements.end(), "ALTER SESSION SET PLSQL_DEBUG = false"),
              statements.end());
    frame->GetCommandRouter()->Refresh();
    EXPECT_FALSE(frame->GetCommandRouter()->GetAction(CommandId::Debugger)->isChecked());
}

TEST_F(DebuggerSwitchTest, APassingSelfCheckLeavesTheDebuggerOnUntilItIsSwitchedOff) {
    everySession().onPattern("DBMS_DEBUG\\.SELF_CHECK").outBinds({"1"});
    oracleNode();
    ASSERT_TRUE(run(CommandId::Debugger));
    // The mode goes on only when the answer arrives, so it is waited for and not read straight
    // after the command.
    ASSERT_TRUE(QTest::qWaitFor([this] { return frame->GetDebuggerMode(); }, 5000));
    EXPECT_EQ(boxes->count(), 0);
    EXPECT_EQ(session->GetPlsqlDebug(), 1);
    // Compared character by character, so the runs of spaces count: a change to the block's layout
    // in the program has to be repeated here.
    const std::string block =
        "BEGIN    DBMS_DEBUG.SELF_CHECK;    :1 := 1; EXCEPTION    WHEN OTHERS THEN       :1 := 0; END;";
    std::vector<std::string> binds;
    for (const Event& event : FakeOracle::log(0)) {
        if (event.kind == EventKind::Execute && event.statement == block) {
            // Holds the binds of the latest matching execute. An empty list afterwards means that
            // the block did not run in this exact wording.
            binds = event.binds;
        }
    }
    ASSERT_EQ(binds.size(), 1u) << "the block ran once with its placeholder";
    EXPECT_EQ(binds[0], "0") << "the placeholder starts as 0";

    // While it runs it cannot be switched off.
    frame->SetDebuggerRunning(true);
    SqlWindowCommands commands(frame->GetToolStateFlags());
    // Called directly and not through the router, so a disabled action cannot be the reason why
    // the mode stays on.
    commands.OnDebugger();
    EXPECT_TRUE(frame->GetDebuggerMode());
    // With no box recorded, value(0) gives an empty string, so the check fails instead of reading
    // past the end.
    EXPECT_EQ(boxes->texts().value(0), Strings::load(StringId::DebuggerCannotBeDeactivated));

    frame->SetDebuggerRunning(false);
    ASSERT_TRUE(run(CommandId::Debugger));
    // Switching off also takes effect with a delay, so the mode is waited for before the session's
    // flag is read.
    EXPECT_TRUE(QTest::qWaitFor([this] { return !frame->GetDebuggerMode(); }, 5000));
    EXPECT_EQ(session->GetPlsqlDebug(), 0);
}

// A slow server: the command's statements go to the connection's worker, the window keeps
// answering (a 10 ms beat on its thread), and what the command opens or switches follows the
// answer. The self-check's server answer is what decides, a refusal with its text too.
TEST_F(DebuggerSwitchTest, TheSwitchWaitsForTheSelfCheckOnTheWorkerWithTheWindowAnswering) {
    const struct {
        const char* name;
        bool passes;
        bool modeAfter;
        int plsqlDebugAfter;
    } cases[] = {{"passing", true, true, 1}, {"refused", false, false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both rounds share one fixture, so the fake's log, the boxes and the mode, which the
        // passing round leaves on, are put back before the next one starts.
        FakeOracle::reset();
        boxes->clear();
        frame->GetToolStateFlags().SetDebuggerMode(false);
        Answer& check = everySession().onPattern("DBMS_DEBUG\\.SELF_CHECK").delayExecute(1000);
        if (c.passes) {
            check.outBinds({"1"});
        } else {
            // Here the statement itself fails, unlike the "0" of the earlier test, so there is a
            // server message to show.
            check.error(6550,
                        "ORA-06550: line 1, column 7: PLS-00201: identifier 'DBMS_DEBUG' must be declared");
        }
        oracleNode();
        Heartbeat beat;
        ASSERT_TRUE(trigger(CommandId::Debugger));
        // The answer is held back for 1000 ms, so the command must have returned without waiting
        // for it.
        EXPECT_FALSE(frame->GetDebuggerMode()) << "the mode follows the server's answer";
        frame->GetCommandRouter()->Refresh();
        EXPECT_FALSE(frame->GetCommandRouter()->GetAction(CommandId::Debugger)->isEnabled())
            << "not given twice while it waits";
        // Twenty beats of 10 ms take about 200 ms, well inside the delay, so they are measured
        // while the worker is still waiting.
        ASSERT_TRUE(QTest::qWaitFor([&beat] { return beat.Beats() >= 20; }, 10000));
        EXPECT_LE(beat.LongestCpuMs(), 50.0);
        ASSERT_TRUE(QTest::qWaitFor(
            [this, &c] {
                // The parts of the outcome may change at different moments, so they are waited for
                // together. A refusal brings two boxes, the server's text and then the self-check
                // message, while a pass brings none.
                return boxes->count() == (c.passes ? 0 : 2) && frame->GetDebuggerMode() == c.modeAfter &&
                       session->GetPlsqlDebug() == c.plsqlDebugAfter;
            },
            10000))
            << qPrintable(boxes->texts().join(u'\n'));
        const std::vector<std::string> statements = FakeOracle::executed(0);
        ASSERT_GE(statements.size(), 2u);
        // Debugging is turned on in the session before the self-check runs, and a refusal turns it
        // off again with the last statement.
        EXPECT_EQ(statements[0], "ALTER SESSION SET PLSQL_DEBUG = true");
        EXPECT_NE(statements[1].find("DBMS_DEBUG.SELF_CHECK"), std::string::npos);
        if (!c.passes) {
            EXPECT_TRUE(boxes->texts().value(0).contains(QStringLiteral("PLS-00201"))) << "the server's text";
            EXPECT_EQ(boxes->texts().value(1), Strings::load(StringId::DebuggerSelfCheckFailed));
            EXPECT_EQ(statements.back(), "ALTER SESSION SET PLSQL_DEBUG = false");
        }
        session.reset();
    }
}

// With the columns listed, Browse Data describes the table on the connection's worker; the window
// opens once the statement is in, for the node it was given on even when the selection has moved.
TEST_F(DebuggerSwitchTest, BrowseDataDescribesOnTheWorkerAndOpensForTheNodeItWasGivenOn) {
    // Points at the live options, so the old value is copied first and put back at the end.
    QString* options = AppContext::GetPreferences()->GetDialogOptions();
    const QString allFieldsBefore = options[Option::GetAllFields];
    options[Option::GetAllFields] = QStringLiteral("0");
    everySession()
        .onPattern("FROM.*EMP")
        .columns({{"EMPNO", Type::Number, 22}, {"ENAME", Type::Varchar2, 10}})
        .delayDescribe(1000);
    ScriptedNode* root = oracleNode();
    ScriptedNode* table =
        tree->add(QStringLiteral("EMP"), QStringLiteral("SCOTT"), QStringLiteral("EMP"), ~0L, root);
    table->SetType(121);
    ScriptedNode* other =
        tree->add(QStringLiteral("DEPT"), QStringLiteral("SCOTT"), QStringLiteral("DEPT"), ~0L, root);
    other->SetType(121);
    tree->select({table});
    frame->SetBrowse(true);
    Heartbeat beat;
    ASSERT_TRUE(trigger(CommandId::BrowseData));
    EXPECT_TRUE(opened.empty()) << "the window waits for the describe";
    // Moves the selection while the describe is under way. Without this the check for "EMP" below
    // would hold even if the command simply used the current node.
    tree->select({other});
    ASSERT_TRUE(QTest::qWaitFor([&beat] { return beat.Beats() >= 20; }, 10000));
    EXPECT_LE(beat.LongestCpuMs(), 50.0);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !opened.empty(); }, 10000))
        << qPrintable(boxes->texts().join(u'\n'));
    ASSERT_EQ(opened.size(), 1u);
    // ENAME occurs only in the fake's column list, so finding it shows that the described columns
    // went into the statement.
    EXPECT_TRUE(opened[0].statement.contains(QStringLiteral("ENAME"))) << qPrintable(opened[0].statement);
    // The current node at the moment of opening is EMP again, although DEPT was selected in
    // between.
    EXPECT_EQ(opened[0].selected, QStringLiteral("EMP"));
    EXPECT_EQ(opened[0].dbType, DbType::Oracle);
    options[Option::GetAllFields] = allFieldsBefore;
}

} // namespace
