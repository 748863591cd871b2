#include "Shell/SqlWindowCommands.h"

#include "FakeOracleClient.h"
#include "Grid/CMyGridView.h"
#include "Kernel/Oracle/AOracleConnection.h"
#include "Shell/CommandRouter.h"
#include "SqlWindowFixture.h"
#include "platform/CommandIds.h"
#include "platform/StringIds.h"
#include "platform/Strings.h"
#include "platform/ToolStates.h"

#include <QAction>

namespace {

using namespace FakeOracle;

// What a browse window would have been opened with.
struct Opened {
    int dbType;
    int editType;
    int modify;
    QString statement;
    QString selected;
};

class SqlWindowCommandsTest : public SqlWindowFixture {
protected:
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

    bool run(int command) { return frame->GetCommandRouter()->Execute(command); }

    std::vector<Opened> opened;
    AConnection mysql;
    AConnection oracle;
};

TEST_F(SqlWindowCommandsTest, CtrlMOpensTheWindowOfTheSelectedNodesSystem) {
    ScriptedNode* shop = connectionNode(300, &mysql, QStringLiteral("shop"));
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
    ASSERT_TRUE(run(32913)) << "the Oracle SQL window";
    ASSERT_EQ(boxes->count(), 1);
    EXPECT_EQ(boxes->texts().first(), Strings::load(StringId::SqlWindowNeedsConnection));

    boxes->clear();
    ScriptedNode* loose = tree->add(QStringLiteral("loose"));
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
    EXPECT_FALSE(opened[0].statement.isEmpty());
    EXPECT_EQ(opened[0].modify, 1);
}

TEST_F(SqlWindowCommandsTest, TheProfilerSwitchFlipsItsState) {
    frame->SetProfiler(true);
    ASSERT_TRUE(run(CommandId::Profiler));
    EXPECT_TRUE(frame->GetProfilerState());
    frame->GetCommandRouter()->Refresh();
    EXPECT_TRUE(frame->GetCommandRouter()->GetAction(CommandId::Profiler)->isChecked());
    ASSERT_TRUE(run(CommandId::Profiler));
    EXPECT_FALSE(frame->GetProfilerState());
}

// The profiler's runner comes with the program; a switch without a runner cannot be given.
TEST_F(SqlWindowCommandsTest, NodesSwitchTheDebuggerOrProfilerOnOnlyWhileARunnerCanRunAStatement) {
    ToolStates& nodes = *frame;
    const auto enabled = [this](int command) {
        frame->GetCommandRouter()->Refresh();
        return frame->GetCommandRouter()->GetAction(command)->isEnabled();
    };
    nodes.SetToolState(ToolFlag::Profiler, true);
    EXPECT_TRUE(enabled(CommandId::Profiler));
    nodes.SetToolState(ToolFlag::Profiler, false);
    EXPECT_FALSE(enabled(CommandId::Profiler));

    CMyGridView::SetPlsqlRunner(CMyGridView::Debugger, nullptr);
    nodes.SetToolState(ToolFlag::Debugger, true);
    EXPECT_FALSE(enabled(CommandId::Debugger));
    EXPECT_FALSE(run(CommandId::Debugger)) << "the switch cannot be given";
    EXPECT_FALSE(frame->GetDebuggerMode());

    CMyGridView::SetPlsqlRunner(CMyGridView::Debugger,
                                [](CMyGridView&, int, AConnection*, const QString&) { return true; });
    nodes.SetToolState(ToolFlag::Debugger, true);
    EXPECT_TRUE(enabled(CommandId::Debugger));
    nodes.SetToolState(ToolFlag::Debugger, false);
    EXPECT_FALSE(enabled(CommandId::Debugger));
    CMyGridView::SetPlsqlRunner(CMyGridView::Debugger, nullptr);
}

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
        session = std::make_unique<AOracleConnection>();
        EXPECT_EQ(session->connect(QStringLiteral("scott"), QStringLiteral("tiger"), QStringLiteral("orcl")),
                  0);
        ScriptedNode* made = connectionNode(120, session.get(), QStringLiteral("orcl"));
        tree->select({made});
        frame->SetDebugger(true);
        return made;
    }

    Scope fake;
    std::unique_ptr<AOracleConnection> session;
};

TEST_F(DebuggerSwitchTest, AFailingSelfCheckSaysSoAndSwitchesModeAndSessionOffAgain) {
    everySession().onPattern("DBMS_DEBUG\\.SELF_CHECK").outBinds({"0"});
    oracleNode();
    ASSERT_TRUE(run(CommandId::Debugger));
    // The self-check answers from the session's worker.
    ASSERT_TRUE(QTest::qWaitFor([this] { return boxes->count() > 0; }, 5000));
    ASSERT_EQ(boxes->count(), 1);
    EXPECT_EQ(boxes->texts().first(), Strings::load(StringId::DebuggerSelfCheckFailed));
    EXPECT_FALSE(frame->GetDebuggerMode());
    EXPECT_EQ(session->GetPlsqlDebug(), 0);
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
    ASSERT_TRUE(QTest::qWaitFor([this] { return frame->GetDebuggerMode(); }, 5000));
    EXPECT_EQ(boxes->count(), 0);
    EXPECT_EQ(session->GetPlsqlDebug(), 1);
    const std::string block =
        "BEGIN    DBMS_DEBUG.SELF_CHECK;    :1 := 1; EXCEPTION    WHEN OTHERS THEN       :1 := 0; END;";
    std::vector<std::string> binds;
    for (const Event& event : FakeOracle::log(0)) {
        if (event.kind == EventKind::Execute && event.statement == block) {
            binds = event.binds;
        }
    }
    ASSERT_EQ(binds.size(), 1u) << "the block ran once with its placeholder";
    EXPECT_EQ(binds[0], "0") << "the placeholder starts as 0";

    // While it runs it cannot be switched off.
    frame->SetDebuggerRunning(true);
    SqlWindowCommands commands(frame->GetToolStateFlags());
    commands.OnDebugger();
    EXPECT_TRUE(frame->GetDebuggerMode());
    EXPECT_EQ(boxes->texts().value(0), Strings::load(StringId::DebuggerCannotBeDeactivated));

    frame->SetDebuggerRunning(false);
    ASSERT_TRUE(run(CommandId::Debugger));
    EXPECT_TRUE(QTest::qWaitFor([this] { return !frame->GetDebuggerMode(); }, 5000));
    EXPECT_EQ(session->GetPlsqlDebug(), 0);
}

} // namespace
