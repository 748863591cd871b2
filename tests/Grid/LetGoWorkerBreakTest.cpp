// The SQL window on MariaDB and MS SQL Server when the next statement is given while the rows of
// the last one still come: the window lets the worker of the shown result go, and that worker
// ends only once the server has answered its stop. The session reaches the server through a
// relay the test holds, as a server slow to take the stop in.
#include "Editor/SqlEditorCommandIds.h"
#include "Grid/ABrowseGridCtrl.h"
#include "Grid/BrowseWindowFixture.h"
#include "Grid/GridFixture.h"
#include "Grid/GridStringIds.h"
#include "Grid/GridSystemCases.h"
#include "Kernel/MSSQL/MSSQLPeer.h"
#include "Kernel/MySql/AMySqlConnection.h"
#include "platform/CommandIds.h"
#include "platform/MessageBox.h"
#include "platform/Strings.h"
#include "support/CuttableProxy.h"
#include "support/Heartbeat.h"
#include "support/TestServers.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <functional>
#include <memory>

namespace {

namespace C = SqlEditorCommand;

// A statement whose rows stream far longer than a worker reads ahead.
struct StreamedRows {
    QString statement;
    // The server's own answer set up for it, kept while the test runs.
    std::shared_ptr<void> keep;
};

// One system: where its server is, a login through the relay, a result that keeps streaming, a
// query of 250 rows and the line the window writes when it stops a statement of the system.
struct HeldSystem {
    const char* name;
    const char* server;
    int dbType;
    std::function<std::unique_ptr<AConnection>(const ServerSettings&, int relayPort)> login;
    std::function<StreamedRows(const ServerSettings&)> streamed;
    QString rows250;
    int stoppedLine;
};

// Wide rows, so that the server's socket fills long before the client has read them.
StreamedRows mssqlStreamed(const ServerSettings& settings) {
    auto peer = std::make_shared<MSSQLPeer>(settings);
    QJsonArray rows;
    const QString wide(400, u'w');
    for (int n = 1; n <= 20000; ++n)
        rows.append(QJsonArray{n, wide});
    const QJsonObject result{{QStringLiteral("columns"),
                              QJsonArray{QJsonObject{{QStringLiteral("name"), QStringLiteral("n")},
                                                     {QStringLiteral("type"), QStringLiteral("int")}},
                                         QJsonObject{{QStringLiteral("name"), QStringLiteral("t")},
                                                     {QStringLiteral("type"), QStringLiteral("nvarchar")},
                                                     {QStringLiteral("size"), 400}}}},
                             {QStringLiteral("rows"), rows}};
    const QString statement = QStringLiteral("SELECT n, t FROM streamed_rows");
    peer->overlay(QJsonObject{{statement + QStringLiteral(" WITH (NOLOCK)"), QJsonArray{result}}});
    return {statement, peer};
}

const HeldSystem heldSystems[] = {
    {"MySQL", "mariadb", DbType::MySql,
     [](const ServerSettings& s, int relayPort) -> std::unique_ptr<AConnection> {
         auto c = std::make_unique<AMySqlConnection>();
         QString host = s.host, user = s.user, password = s.password, port = QString::number(relayPort);
         c->connect(&host, &user, &password, &port);
         return c;
     },
     [](const ServerSettings& s) {
         return StreamedRows{QStringLiteral("SELECT seq FROM `%1`.seq_1_to_50000000").arg(s.database),
                             nullptr};
     },
     GridSystems::systems[1].rows250, GridStringId::MySqlQueryStopped},
    {"MSSQL", "mssql", DbType::MSSQL,
     [](const ServerSettings& s, int relayPort) -> std::unique_ptr<AConnection> {
         auto c = std::make_unique<AMSSQLConnection>();
         QString server = s.host + QLatin1Char(':') + QString::number(relayPort), user = s.user,
                 password = s.password;
         c->connect(&server, &user, &password, 0, 0);
         return c;
     },
     mssqlStreamed, GridSystems::systems[4].rows250, GridStringId::MSSQLQueryStopped},
};

void PrintTo(const HeldSystem& system, std::ostream* out) {
    *out << system.name;
}

class LetGoWorkerBreakTest : public SqlWindowFixture, public ::testing::WithParamInterface<HeldSystem> {
protected:
    QString output() const { return frame->GetOutputBar()->GetOutputEdit()->toPlainText(); }
    bool execute(int command) { return frame->GetCommandRouter()->Execute(command); }
    qsizetype stoppedLines() const { return output().count(Strings::load(GetParam().stoppedLine)); }
};

// The next statement given while the shown result still streams waits for the worker let go of
// it without holding the window. Break, given meanwhile, answers at once and says so; once the
// server has taken the stop in, the next statement in the window runs on the same session and
// gives its rows whole, none of them the stopped result's.
TEST_P(LetGoWorkerBreakTest, BreakWhileTheLetGoWorkerAwaitsTheServerAnswersAtOnceAndTheNextStatementRuns) {
    const HeldSystem& system = GetParam();
    KORVANE_REQUIRE_SERVER(server, system.server);
    CuttableProxy relay(server.host, server.port.toInt());
    ASSERT_NE(relay.Port(), 0);
    std::unique_ptr<AConnection> login = system.login(server, relay.Port());
    const StreamedRows streamed = system.streamed(server);

    ScriptedNode* root = tree->add(QStringLiteral("connection"));
    root->SetType(ConnectionKinds::ofDbType(system.dbType)->rootElement);
    QString shown = QStringLiteral("tester");
    root->SetConnection(login.get(), &shown, nullptr, nullptr, nullptr, nullptr);
    tree->select({root});
    ASSERT_TRUE(execute(CommandId::SqlWindow));
    CSampleView* editor = activeEditor();
    ASSERT_NE(editor, nullptr);
    CMyGridView* grid = loggedOnGrid(editor);
    ASSERT_NE(grid, nullptr);
    ASSERT_NE(grid->GetConnection(), nullptr) << qPrintable(output());
    QSignalSpy finished(grid, &CMyGridView::runFinished);

    typeInto(editor, streamed.statement);
    ASSERT_TRUE(trigger(C::Browse));
    ASSERT_TRUE(finished.wait(20000)) << qPrintable(output());
    ASSERT_EQ(grid->GetGrid()->GetRowCount(), 101) << qPrintable(output());
    ASSERT_NE(grid->GetResult(), nullptr) << qPrintable(output());
    // The worker has read its blocks ahead; the server has more to send.
    ASSERT_TRUE(QTest::qWaitFor([grid] { return !grid->GetResult()->IsRunning(); }, 20000));

    relay.Hold(true);
    finished.clear();
    Heartbeat beats;
    TickWatch heartbeat;
    typeInto(editor, system.rows250);
    ASSERT_TRUE(trigger(C::Browse));
    ASSERT_TRUE(QTest::qWaitFor([&beats] { return beats.Beats() >= 10; }, 20000));
    EXPECT_EQ(editor->GetBusy(), 1) << "the window shows that it waits";
    EXPECT_TRUE(finished.isEmpty()) << "the session is not free before the server has answered";

    // The system asks before it stops a statement.
    boxes->answer(MessageBox::IdYes);
    const qsizetype before = stoppedLines();
    ASSERT_TRUE(trigger(C::BrowseBreak)) << "Cancel is there";
    EXPECT_EQ(stoppedLines(), before + 1) << qPrintable(output());
    beats.Restart();
    ASSERT_TRUE(QTest::qWaitFor([&beats] { return beats.Beats() >= 10; }, 20000));
    EXPECT_LE(heartbeat.longestGapMs(), 50.0) << "the window waits for no worker";
    EXPECT_TRUE(finished.isEmpty());

    relay.Hold(false);
    ASSERT_TRUE(!finished.isEmpty() || finished.wait(20000)) << qPrintable(output());
    EXPECT_FALSE(finished.first().first().toBool()) << "the statement broken while it waited did not run";
    EXPECT_EQ(output().count(QLatin1String("statement processed")), 1)
        << "only the streamed result was processed: " << qPrintable(output());
    EXPECT_EQ(editor->GetBusy(), 0);

    finished.clear();
    ASSERT_TRUE(trigger(C::Browse));
    ASSERT_TRUE(finished.wait(20000)) << qPrintable(output());
    EXPECT_TRUE(finished.first().first().toBool()) << qPrintable(output());
    ABrowseGridCtrl* rows = grid->GetGrid();
    ASSERT_EQ(rows->GetRowCount(), 101) << qPrintable(output());
    for (const int row : {1, 50, 100})
        EXPECT_EQ(rows->GetItemText(row, 2), QStringLiteral("row %1").arg(row)) << row;
    ASSERT_TRUE(editor->OnCommand(C::GridEnd));
    ASSERT_TRUE(QTest::qWaitFor([grid] { return grid->GetThread() == nullptr; }, 20000));
    EXPECT_EQ(rows->GetRowCount(), 251) << qPrintable(output());
    EXPECT_EQ(rows->GetItemText(250, 2), u"row 250");
}

INSTANTIATE_TEST_SUITE_P(Systems, LetGoWorkerBreakTest, ::testing::ValuesIn(heldSystems),
                         [](const ::testing::TestParamInfo<HeldSystem>& system) {
                             return system.param.name;
                         });

} // namespace
